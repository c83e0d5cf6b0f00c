import QtQuick
import QtQuick.Layouts

// Picks from a list of rows, which have handle, name, type and creationDate. With browse() the rows are the
// folders of the drive, and the user walks among them; otherwise the owner sets pTargets and opens it.
CorvaneDrawer {
    id: selector

    required property var cloudManager
    property var pTargets: []
    property string pCancelText: qsTr("Cancel")
    property string pAcceptText
    // Follows the buttons' texts while nothing is chosen.
    property string pInitialText
    property color pAcceptColor: Constants.cPRIMARY_COLOR
    property bool pShowAccept: true
    property bool pShowPath: true
    property bool pSelectMultiple: false
    property var pSelectedTargets: []

    // The folder whose content is shown, which is the choice until a row is.
    property var folder: null
    readonly property var pSelectedTarget: pSelectedTargets[0] ?? folder
    readonly property bool hasChoice: Boolean(pSelectedTarget)
    property bool cancelActs: pCancelText !== qsTr("Cancel")
    readonly property string choiceText: !hasChoice ? pInitialText
        : pSelectMultiple ? pSelectedTargets.length + qsTr(" nodes") : pSelectedTarget.name
    property bool browsing: false
    property bool nesting: false

    signal acceptSignal()
    signal cancelSignal()

    function browse(handle, isNest) {
        browsing = true
        nesting = isNest ?? false
        folder = null
        pTargets = []
        cloudManager.getTargets(handle, nesting)
        open()
    }

    function takeTargets() {
        folder = cloudManager.getSelectedTarget()
        pTargets = Array.from({ length: cloudManager.getTargetsCount() }, (_, i) => cloudManager.getTarget(i))
        if (folder.handle)
            cloudManager.getNodePath(folder.handle, true)
    }

    function isChosen(row) {
        return pSelectedTargets.some(other => other.handle === row.handle)
    }

    function toggle(row) {
        if (isChosen(row))
            pSelectedTargets = pSelectedTargets.filter(other => other.handle !== row.handle)
        else
            pSelectedTargets = pSelectMultiple ? pSelectedTargets.concat([row]) : [row]
    }

    width: Constants.scaled(450)
    pTitleSize: 22
    pMargin: Constants.scaled(22)

    onAboutToShow: pSelectedTargets = []
    onPTargetsChanged: pSelectedTargets = []
    onClosed: browsing = false

    Connections {
        target: selector.cloudManager
        enabled: selector.browsing

        function onReloadTargets() {
            selector.takeTargets()
        }
    }

    RowLayout {
        Layout.fillHeight: false
        visible: selector.pShowPath
        spacing: Constants.scaled(8)

        ToolButtons {
            pEntries: [{ name: qsTr("Go to parent"), itemIcon: Constants.icon("parent"), run: () => {
                if (selector.folder)
                    selector.cloudManager.getTargets(selector.folder.parentHandle, selector.nesting)
            } }]
        }

        PathField { pPath: selector.folder?.handle ? selector.cloudManager.targetPath : "/" }
    }

    CorvaneList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Constants.scaled(2)
        model: selector.pTargets.length
        pEmptyText: qsTr("There's nothing to see here...")

        delegate: CorvaneChild {
            required property int index
            readonly property var row: selector.pTargets[index] ?? ({ handle: "", name: "" })

            objectName: "choice " + index
            width: ListView.view.width
            height: Constants.scaled(56)
            pGridMode: false
            pIsNodeSelector: true
            pHoverMode: true
            pHoverColor: Constants.cBG_COLOR
            pId: row.handle
            pName: row.name
            pDescription: row.creationDate ?? ""
            pMimetypeSource: Constants.fileUrl(selector.cloudManager.getThumbnail(pId))
                             || Constants.getMimeType(row.type, row.name)
            pIsActive: selector.isChosen(row)
            onLeftClickSignal: selector.toggle(row)
            onCheckClicked: selector.toggle(row)
            onDoubleClickSignal: {
                if (selector.browsing && [Utils.cFOLDER, Utils.cSHARED_DRIVE].includes(row.type))
                    selector.cloudManager.getTargets(pId, selector.nesting)
            }
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(10)

        FooterButton {
            objectName: "selectorCancel"
            pText: selector.pCancelText + (selector.pCancelText.endsWith(": ") ? selector.choiceText : "")
            pEnabled: !selector.cancelActs || selector.hasChoice || selector.pInitialText !== ""
            onClickedSignal: selector.cancelActs ? selector.cancelSignal() : selector.close()
        }

        FooterButton {
            objectName: "selectorAccept"
            visible: selector.pShowAccept
            pText: selector.pAcceptText + selector.choiceText
            pHoverColor: selector.pAcceptColor
            pEnabled: selector.hasChoice || selector.pInitialText !== ""
            onClickedSignal: selector.acceptSignal()
        }
    }

    component FooterButton: CorvaneButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
}
