import QtQuick
import QtQuick.Layouts

// The head of the sign-up: its four steps, coloured as far as they are reached, and the current one's name.
ColumnLayout {
    id: progress

    required property int pStep
    readonly property var icons: ["mail", "drive", "user", "credit"]
    readonly property var titles: [qsTr("Verify email"), qsTr("Choose your storage plan"), qsTr("Create your account"),
                                   qsTr("Add payment method")]

    spacing: Constants.scaled(22)

    TitleText { text: qsTr("Register now"); pSize: 30 }

    RowLayout {
        spacing: 0

        Repeater {
            model: progress.icons

            RowLayout {
                id: step

                required property string modelData
                required property int index
                readonly property bool reached: index <= progress.pStep
                readonly property color color: reached ? Constants.cPRIMARY_COLOR : Constants.cACCENT_COLOR

                Layout.fillWidth: index > 0
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    visible: step.index > 0
                    implicitHeight: Constants.scaled(4)
                    color: step.color
                }

                Rectangle {
                    implicitWidth: Constants.scaled(44)
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: step.color

                    CorvaneIcon {
                        anchors.centerIn: parent
                        source: Constants.icon(step.modelData)
                        color: step.reached ? "white" : Constants.cPRIMARY_COLOR
                    }
                }
            }
        }
    }

    TitleText { text: progress.titles[progress.pStep] ?? ""; pSize: 18 }
}
