import QtQuick
import QtQuick.Layouts

// The main switch of the shutdown after backups.
CorvaneDrawer {
    id: drawer

    required property var backupManager
    readonly property bool isSnap: backupManager.isSnap()

    pTitle: qsTr("Automatic shutdown")
    onAboutToShow: shutdownSwitch.checked = backupManager.getShutdown()

    Hint { text: qsTr("Automatic shutdown allows you to turn off the computer when your backups are finished.") }
    TitleText { Layout.topMargin: Constants.scaled(10); text: qsTr("Enable / Disable shutdown"); pSize: 14 }

    CorvaneSwitch {
        id: shutdownSwitch

        objectName: "shutdownSwitch"
        text: qsTr("Shutdown")
        onToggled: drawer.backupManager.setShutdown(checked)
    }

    ColumnLayout {
        Layout.fillHeight: false
        Layout.topMargin: Constants.scaled(20)
        visible: drawer.backupManager.isLinux()
        spacing: Constants.scaled(12)

        TitleText {
            text: drawer.isSnap ? qsTr("Additional Setup (Linux Snap)") : qsTr("Additional Setup (Linux)")
            pSize: 14
        }

        Hint {
            text: drawer.isSnap ? qsTr("To let Corvane turn off the computer, run this command in a terminal:")
                                : qsTr("Backups run only while Corvane does. To start it with your session, put a file like this one in ~/.config/autostart:")
        }

        TextEdit {
            Layout.fillWidth: true
            padding: Constants.scaled(14)
            text: drawer.isSnap ? "snap connect corvane:shutdown"
                                : "[Desktop Entry]\nType=Application\nName=Corvane\nExec=corvane"
            font.family: "monospace"
            font.pixelSize: Constants.scaled(12)
            selectionColor: Constants.cPRIMARY_COLOR
            selectByMouse: true
            readOnly: true

            Rectangle { anchors.fill: parent; z: -1; radius: Constants.scaled(10); color: Constants.cHOVER_COLOR }
        }
    }

    Spacer {}
}
