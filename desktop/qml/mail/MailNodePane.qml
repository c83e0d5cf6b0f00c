import QtQuick
import QtQuick.Layouts

// The chosen inbox, outbox or contact with its actions, or else the invitation to choose something.
ColumnLayout {
    id: pane

    required property var browser
    required property var popups
    readonly property var node: browser.listedType === Utils.cRECORD ? null : browser.current
    readonly property var kind: ({
        [Utils.cRECORD]: { picture: "crvRecord", hint: qsTr("Select a message...") },
        [Utils.cINBOX]: { picture: "crvInbox", hint: qsTr("Select an inbox..."), share: qsTr("Share inbox"),
                          rename: qsTr("Rename inbox"), remove: qsTr("Delete inbox") },
        [Utils.cOUTBOX]: { picture: "crvOutbox", hint: qsTr("Select an outbox..."),
                           rename: qsTr("Rename outbox"), remove: qsTr("Delete outbox") },
        [Utils.cCONTACT]: { picture: "crvContact", hint: qsTr("Select a contact..."), share: qsTr("Share contact"),
                            rename: qsTr("Rename contact"), remove: qsTr("Delete contact") }
    })[browser.listedType]

    spacing: Constants.scaled(10)

    CorvanePicture { Layout.alignment: Qt.AlignHCenter; pSize: 130; source: Constants.picture(pane.kind.picture) }

    Centred {
        text: pane.node?.name ?? pane.kind.hint
        pSize: pane.node ? 18 : 14
        font.weight: Font.DemiBold
        color: pane.node ? Constants.cTEXT_COLOR : Constants.cMUTED_COLOR
    }

    Centred { visible: pane.node !== null; text: pane.node?.creationDate ?? ""; color: Constants.cMUTED_COLOR }

    Centred {
        visible: pane.node?.type === Utils.cOUTBOX && !pane.browser.available
        text: qsTr("This outbox is no longer available")
        color: Constants.cDANGER_COLOR
    }

    ActionGrid {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Constants.scaled(14)
        visible: pane.node !== null
        pActions: [
            { name: pane.kind.share, icon: "share", run: () => pane.browser.contactManager.shareNode(pane.node.handle) },
            { name: pane.kind.rename, icon: "edit", run: () => pane.popups.askToRename(pane.node) },
            { name: pane.kind.remove, icon: "bin", danger: true, run: () => pane.popups.askToDelete(pane.node) }
        ].filter(action => action.name)
    }

    component Centred: Paragraph { horizontalAlignment: Text.AlignHCenter }
}
