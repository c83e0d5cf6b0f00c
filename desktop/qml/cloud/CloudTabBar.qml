import QtQuick
import QtQuick.Layouts

// The tabs above the cloud area.
Item {
    id: bar

    required property CloudNavigator navigator
    readonly property int count: navigator.pTabs.length

    Layout.fillWidth: true
    implicitHeight: Constants.scaled(34)

    Row {
        id: row

        height: parent.height
        spacing: Constants.scaled(4)

        Repeater {
            model: bar.count

            Rectangle {
                id: tab

                required property int index
                readonly property var entry: bar.navigator.pTabs[index]
                readonly property bool active: index === bar.navigator.pCurrentTab

                objectName: "tab " + index
                width: Math.min(Constants.scaled(180), (bar.width - addButton.width) / bar.count - row.spacing)
                // The lower corners lie under the area.
                height: bar.height + radius
                radius: Constants.scaled(10)
                color: active ? "white" : mouse.containsMouse ? Constants.cACCENT_COLOR : Constants.cHOVER_COLOR

                ClickArea { id: mouse; onClicked: bar.navigator.selectTab(tab.index) }

                RowLayout {
                    x: Constants.scaled(14)
                    width: parent.width - x - Constants.scaled(5)
                    height: bar.height
                    spacing: 0

                    TitleText {
                        Layout.fillWidth: true
                        text: tab.entry ? tab.entry.name || bar.navigator.rootEntry(tab.entry.root).name : ""
                        pSize: 11
                        maximumLineCount: 1
                        color: tab.active ? Constants.cPRIMARY_COLOR : Constants.cMUTED_COLOR
                    }

                    LinkButton {
                        objectName: "closeTab " + tab.index
                        visible: bar.count > 1
                        implicitHeight: Constants.scaled(24)
                        pIconSource: Constants.icon("x")
                        pIconMargins: Constants.scaled(5)
                        onClickedSignal: bar.navigator.closeTab(tab.index)
                    }
                }
            }
        }

        LinkButton {
            id: addButton

            objectName: "newTab"
            implicitHeight: bar.height
            pIconSource: Constants.icon("plus")
            pIconMargins: Constants.scaled(8)
            onClickedSignal: bar.navigator.addTab()
        }
    }
}
