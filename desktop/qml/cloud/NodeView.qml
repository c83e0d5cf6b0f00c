import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One page of a listing as a grid or a list, with its paging and its selection. Children go into the footer.
ColumnLayout {
    id: view

    // An entry has key (unique), name, description, picture and perhaps tag.
    property var pEntries: []
    property int pTotal: 0
    property int pPage: 0
    // Styled text.
    property string pCaption
    property string pEmptyText
    property bool pCtrlPressed: false
    property bool pAcceptsDrops: false
    property bool pGridMode: true
    // Pictures that arrived after their entry, by key.
    property var pLatePictures: ({})
    default property alias footerItems: footerSlot.data

    property var selectedKeys: []
    readonly property var selection: pEntries.filter(entry => selectedKeys.includes(entry.key))
    readonly property bool allSelected: selection.length > 0 && selection.length === pEntries.length
    readonly property bool isWide: width > Constants.scaled(800)
    readonly property int firstIndex: pPage * Utils.cPAGE_LIMIT

    signal pageRequested(int page)
    signal opened(var entry)
    signal optionsRequested(var entries)
    signal emptyClicked()
    signal dropped(var paths)

    // For another folder or page; the same one, listed again, keeps its selection and its place.
    function reset() {
        selectedKeys = []
        pLatePictures = {}
        scroller.contentY = 0
    }

    function setPicture(key, picture) {
        pLatePictures = Object.assign({ [key]: picture }, pLatePictures)
    }

    function toggle(key) {
        selectedKeys = selectedKeys.includes(key) ? selectedKeys.filter(other => other !== key)
                                                  : selectedKeys.concat([key])
    }

    function selectOnly(key) {
        selectedKeys = selection.length === 1 && selection[0].key === key ? [] : [key]
    }

    function showOptions(key) {
        if (!selectedKeys.includes(key))
            selectedKeys = [key]
        optionsRequested(selection)
    }

    spacing: Constants.scaled(10)

    onPPageChanged: reset()
    onPGridModeChanged: scroller.contentY = 0

    RowLayout {
        spacing: Constants.scaled(5)

        PageButton {
            pToolTip: qsTr("Previous page")
            pIconSource: Constants.icon("chevron-left")
            pEnabled: view.pPage > 0
            onClickedSignal: view.pageRequested(view.pPage - 1)
        }

        PageButton {
            pToolTip: qsTr("Next page")
            pIconSource: Constants.icon("chevron-right")
            pEnabled: view.firstIndex + Utils.cPAGE_LIMIT < view.pTotal
            onClickedSignal: view.pageRequested(view.pPage + 1)
        }

        BodyText {
            Layout.leftMargin: Constants.scaled(7)
            text: qsTr("%1 to %2 (total: %3 items)").arg(String(view.pTotal > 0 ? view.firstIndex + 1 : 0))
                  .arg(String(view.firstIndex + view.pEntries.length)).arg(String(view.pTotal))
            pSize: 11
            color: Constants.cMUTED_COLOR
        }

        BodyText {
            Layout.fillWidth: true
            text: view.pCaption
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            pSize: 11
            horizontalAlignment: Text.AlignRight
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Flickable {
            id: scroller

            anchors.fill: parent
            contentHeight: grid.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: CorvaneScrollBar {}

            Grid {
                id: grid

                readonly property int cellWidth: (scroller.width - Constants.scaled(12) + spacing) / columns - spacing

                columns: !view.pGridMode ? 1 : view.isWide ? columnSlider.value : 3
                spacing: Constants.scaled(view.pGridMode ? 8 : 2)

                // The cells stay while the entries change, so a refresh neither flickers nor scrolls.
                Repeater {
                    model: Utils.cPAGE_LIMIT

                    CorvaneChild {
                        required property int index
                        readonly property var entry: view.pEntries[index]

                        width: grid.cellWidth
                        height: view.pGridMode ? Math.min(Constants.scaled(220), width / 2 + Constants.scaled(90))
                                               : Constants.scaled(52)
                        visible: index < view.pEntries.length
                        pGridMode: view.pGridMode
                        pHoverMode: true
                        pHoverColor: Constants.cBG_COLOR
                        pId: entry?.key ?? ""
                        pName: entry?.name ?? ""
                        pDescription: entry?.description ?? ""
                        pTag: entry?.tag ?? -1
                        pMimetypeSource: view.pLatePictures[pId] ?? entry?.picture ?? ""
                        pIsActive: view.selectedKeys.includes(pId)
                        pShowTag: view.isWide
                        pShowDescription: view.width > Constants.scaled(600)
                        onLeftClickSignal: view.pCtrlPressed ? view.toggle(pId) : view.selectOnly(pId)
                        onCheckClicked: view.toggle(pId)
                        onRightClickSignal: view.showOptions(pId)
                        onDoubleClickSignal: view.opened(entry)
                    }
                }
            }
        }

        TitleText {
            anchors.fill: parent
            visible: view.pEntries.length === 0
            text: view.pEmptyText
            pSize: 16
            color: emptyMouse.containsMouse ? Constants.cPRIMARY_COLOR : Constants.cMUTED_COLOR
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap

            ClickArea { id: emptyMouse; onClicked: view.emptyClicked() }
        }

        DropArea {
            objectName: "dropArea"
            anchors.fill: parent
            enabled: view.pAcceptsDrops
            onEntered: drag => drag.accepted = drag.hasUrls
            onDropped: drop => {
                // As a copy, or the source might delete what it takes to have been moved.
                drop.accept(Qt.CopyAction)
                view.dropped(Array.from(drop.urls, Constants.localPath))
            }

            Rectangle {
                anchors.fill: parent
                visible: parent.containsDrag
                radius: Constants.scaled(20)
                color: Qt.alpha(Constants.cPRIMARY_COLOR, 0.08)
                border.width: Constants.scaled(2)
                border.color: Constants.cPRIMARY_COLOR
            }
        }
    }

    Rule {}

    RowLayout {
        spacing: Constants.scaled(10)

        QuietButton {
            implicitHeight: Constants.scaled(35)
            pText: view.allSelected ? qsTr("Deselect all") : qsTr("Select all")
            pTextSize: Constants.scaled(11)
            pColor: Constants.cHOVER_COLOR
            pEnabled: view.pEntries.length > 0
            onClickedSignal: view.selectedKeys = view.allSelected ? [] : view.pEntries.map(entry => entry.key)
        }

        BodyText {
            Layout.fillWidth: true
            text: view.selection.length + qsTr(" items")
            pSize: 11
            color: Constants.cMUTED_COLOR

            // Not a cell of the row, which would miss an item that appears while it is being laid out.
            ColumnSlider {
                id: columnSlider

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: view.pGridMode && view.isWide
            }
        }

        RowLayout { id: footerSlot; Layout.fillWidth: false }

        ToolButtons {
            pFocusBehaviour: true
            pEntries: [
                { name: qsTr("Grid View"), itemIcon: Constants.icon("grid"), active: true,
                  run: () => view.pGridMode = true },
                { name: qsTr("List View"), itemIcon: Constants.icon("list"), run: () => view.pGridMode = false }
            ]
        }
    }

    component PageButton: QuietButton {
        objectName: pToolTip
        implicitWidth: Constants.scaled(35)
        implicitHeight: Constants.scaled(26)
        pRadius: Constants.scaled(8)
        pColor: Constants.cHOVER_COLOR
        pIconMargins: Constants.scaled(4)
    }
}
