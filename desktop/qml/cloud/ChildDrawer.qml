import QtQuick
import QtQuick.Layouts

// The options of the selected nodes, of the shown folder, or of a root.
CorvaneDrawer {
    id: drawer

    required property var cloudManager
    required property var downloadDialog
    required property UploadDialogs uploadDialogs
    required property var currentNode
    required property int currentRoot
    // Whether the user may change the account's data.
    required property bool canWrite

    // Entries as CloudPanel builds them.
    property var pNodeList: []
    property var pContext: cloudManager.getContext()
    property bool pIsEditor: true
    property bool pArchived: false

    readonly property var node: pNodeList[0] ?? ({})
    readonly property var handles: pNodeList.map(entry => entry.handle)
    readonly property bool single: pNodeList.length === 1
    readonly property bool pTaggingVisible: single && [Utils.cFILE, Utils.cFOLDER].includes(node.type) && pIsEditor
        && canWrite && ![Utils.cBACKUP_ROOT, Utils.cSHARED_ROOT].includes(pContext.type)
    readonly property var snapshotResults: ({
        [Utils.cE_SUCCESS]: qsTr("SUCCESS"),
        [Utils.cE_CANCELLED]: qsTr("CANCELLED"),
        [Utils.cE_IO]: qsTr("I/O ERROR"),
        [Utils.cE_INCOMPLETE]: qsTr("INCOMPLETE")
    })

    function show(entries) {
        pContext = cloudManager.getContext()
        pIsEditor = pContext.isEditor
        pArchived = pContext.isArchived || entries[0].archived
        pNodeList = entries
        tagSelector.select(node.tag ?? Utils.cTAG_UNSET)
        open()
    }

    // How many files of the shown folder an entry stands for.
    function versionCount(entry) {
        const listed = entry.type === Utils.cFILE && entry.parentHandle === currentNode.handle
        return listed ? Math.max(1, cloudManager.getChildrenCountByName(entry.storedName)) : 1
    }

    function hasVersions(entry) {
        return versionCount(entry) > 1
    }

    function shortened(name) {
        const longest = 70
        return name.length > longest ? name.slice(0, longest) + "..." : name
    }

    function listOfNames() {
        const most = 10
        const names = pNodeList.slice(0, most).map(entry => shortened(entry.name)).join(", ")
        return pNodeList.length > most ? names + qsTr(" and %1 more.").arg(pNodeList.length - most) : names
    }

    width: Constants.scaled(350)
    pMargin: Constants.scaled(22)

    onClosed: pNodeList = []

    NodePicture {
        readonly property string preview: drawer.single ? drawer.cloudManager.getPreview(drawer.node.handle) : ""

        Layout.fillWidth: true
        Layout.topMargin: Constants.scaled(20)
        pSize: preview ? 180 : 100
        source: drawer.pNodeList.length > 1 ? Constants.picture("crvVersions")
                                            : Constants.fileUrl(preview) || (drawer.node.picture ?? "")
        pName: drawer.node.name ?? ""
        pDate: drawer.node.description ?? ""
        pShowMonth: true
    }

    TitleText {
        Layout.fillWidth: true
        text: drawer.single ? drawer.shortened(drawer.node.name ?? "") : drawer.pNodeList.length + qsTr(" nodes")
        pSize: 16
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        readonly property bool isSnapshot: drawer.node.type === Utils.cSNAPSHOT

        Layout.alignment: Qt.AlignHCenter
        visible: drawer.single && badge.text !== ""
        implicitWidth: badge.implicitWidth + Constants.scaled(24)
        implicitHeight: Constants.scaled(22)
        radius: height / 2
        color: isSnapshot && drawer.node.status !== Utils.cE_SUCCESS ? Constants.cDANGER_COLOR
                                                                     : Constants.cPRIMARY_COLOR

        TitleText {
            id: badge

            anchors.centerIn: parent
            text: (parent.isSnapshot ? drawer.snapshotResults[drawer.node.status] : drawer.node.encryption) ?? ""
            pSize: 10
            color: "white"
        }
    }

    Paragraph {
        visible: text !== ""
        text: drawer.single ? drawer.node.description ?? "" : drawer.listOfNames()
        pSize: 11
        color: Constants.cMUTED_COLOR
        horizontalAlignment: Text.AlignHCenter
    }

    ActionGrid {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Constants.scaled(12)
        pActions: rules.offered.map(name => actions.table[name]).filter(action => action)
    }

    TitleText { Layout.topMargin: Constants.scaled(8); visible: drawer.pTaggingVisible; text: qsTr("Tagging") }

    CorvaneComboBox {
        id: tagSelector

        objectName: "tagSelector"
        Layout.fillWidth: true
        visible: drawer.pTaggingVisible
        pSelectorList: Constants.getTagNames().map(name => ({ name, image: Constants.icon("tag") }))
        onActivatedSignal: drawer.cloudManager.setNodeTag(drawer.node.handle, currentIndex)
    }

    Spacer {
        NodeActionRules { id: rules; drawer: drawer }
        NodeActions { id: actions; drawer: drawer }
    }
}
