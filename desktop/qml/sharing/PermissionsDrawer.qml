import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The accounts that the node drawer's shared drive is shared with.
CorvaneDrawer {
    id: drawer

    required property var nodeDrawer
    readonly property var cloudManager: nodeDrawer.cloudManager
    readonly property string drive: nodeDrawer.node.handle ?? ""
    readonly property var accounts: nodeDrawer.pPermissions.filter(entry => entry.handle !== "0")

    // What has not been committed: a new row, and the levels that were chosen for accounts, by their handles.
    property bool adding: false
    property var chosenLevels: ({})
    readonly property bool changed: adding || accounts.some(entry => levelOf(entry) !== entry.accessLevel)
    // The new row stays until the service has taken it, so that a mistyped link can be mended.
    property bool awaitingShare: false

    function levelOf(entry) {
        return chosenLevels[entry.handle] ?? entry.accessLevel
    }

    function chooseLevel(entry, level) {
        chosenLevels = Object.assign({}, chosenLevels, { [entry.handle]: level })
    }

    width: Constants.scaled(450)
    pMargin: Constants.scaled(22)
    closePolicy: changed ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
    interactive: !changed

    onAccountsChanged: {
        adding = adding && !awaitingShare
        awaitingShare = false
        chosenLevels = accounts.filter(entry => levelOf(entry) !== entry.accessLevel)
            .reduce((open, entry) => Object.assign(open, { [entry.handle]: levelOf(entry) }), {})
    }
    onClosed: {
        adding = false
        awaitingShare = false
        chosenLevels = {}
    }

    TitleText { Layout.fillWidth: true; text: qsTr("Manage permissions"); pSize: 22 }

    Paragraph {
        text: qsTr("Choose one of your contacts, or paste the link or id of a Corvane account.")
        pSize: 11
        color: Constants.cMUTED_COLOR
    }

    // No layout: in Qt 6.4 a hidden one crashes on the rows that a Repeater has taken from it.
    Column {
        id: rows

        Layout.fillWidth: true
        spacing: Constants.scaled(10)

        Repeater {
            model: drawer.accounts.length

            PermissionRow {
                required property int index
                readonly property var entry: drawer.accounts[index] ?? ({ handle: "", name: "", accessLevel: 0 })

                objectName: "permission " + index
                width: rows.width
                pAccountName: drawer.nodeDrawer.contacts.find(contact => contact.accountHandle === entry.handle)?.name
                              ?? entry.name
                pAccessLevel: drawer.levelOf(entry)
                pChanged: pAccessLevel !== entry.accessLevel
                onLevelChosen: level => drawer.chooseLevel(entry, level)
                onShareRequested: drawer.cloudManager.shareDriveByHandle(drawer.drive, entry.handle, pAccessLevel)
                onDeleteRequested: drawer.cloudManager.unshareDrive(drawer.drive, entry.handle)
            }
        }

        Repeater {
            model: drawer.adding ? 1 : 0

            PermissionRow {
                objectName: "newPermission"
                width: rows.width
                pIsNew: true
                pChanged: true
                pContacts: drawer.nodeDrawer.contacts
                onLevelChosen: level => pAccessLevel = level
                onShareRequested: {
                    drawer.awaitingShare = true
                    if (chosenContact)
                        drawer.cloudManager.shareDriveByHandle(drawer.drive, chosenContact.accountHandle, pAccessLevel)
                    else
                        drawer.cloudManager.shareDriveByLink(drawer.drive, typedAccount, pAccessLevel)
                }
            }
        }
    }

    Spacer {
        CorvanePopup {
            id: closeWithoutSavingPopup

            pTitle: qsTr("Close without saving")
            pText: qsTr("Some changes have not been committed. Are you sure you want to close? If you close, any unsaved changes will be lost.")
            pAcceptText: qsTr("Close anyway")
            onAccept: drawer.close()
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(10)

        QuietButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            pText: qsTr("Close")
            pColor: Constants.cHOVER_COLOR
            onClickedSignal: drawer.changed ? closeWithoutSavingPopup.open() : drawer.close()
        }

        CorvaneButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            pText: qsTr("Add permission")
            pEnabled: !drawer.adding
            onClickedSignal: drawer.adding = true
        }
    }
}
