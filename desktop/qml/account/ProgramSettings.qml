import QtQuick
import QtQuick.Layouts

// How the program behaves on this computer.
ColumnLayout {
    id: settings

    required property var accountManager
    required property var loginManager
    property bool pAutostart
    property bool pDebug
    readonly property var offAndOn: [{ id: false, name: qsTr("Disabled") }, { id: true, name: qsTr("Enabled") }]

    function readSettings() {
        pAutostart = accountManager.getStartup()
        pDebug = accountManager.getLogger()
    }

    spacing: Constants.scaled(10)

    onVisibleChanged: readSettings()

    Connections {
        target: settings.accountManager

        function onAutostartChanged(enabled) { settings.pAutostart = enabled }
        function onDebugChanged(enabled) { settings.pDebug = enabled }
    }

    Connections {
        target: settings.loginManager

        function onAutostartChanged(enabled) { settings.pAutostart = enabled }
    }

    SettingsSection {
        pTitle: qsTr("Autostart")
        pExplanation: qsTr("Autostart allows Corvane to launch automatically every time you log on to your computer.")

        SegmentedSelector {
            objectName: "autostart"
            Layout.fillWidth: true
            pChoices: settings.offAndOn
            pCurrentId: settings.pAutostart
            onChosen: on => settings.accountManager.setupStartup(on)
        }
    }

    SettingsSection {
        pTitle: qsTr("Application data")
        pExplanation: qsTr("Application data includes error reports and image preview metadata.")

        EvenRow {
            CorvaneButton { pText: qsTr("Show folder..."); onClickedSignal: settings.accountManager.openDataFolder() }
            SecondButton { pText: qsTr("Clean data"); onClickedSignal: settings.accountManager.cleanDataFolder() }
        }
    }

    SettingsSection {
        pTitle: qsTr("Debug Mode")
        pExplanation: qsTr("Debugging allows you to extract a report of all the internal processes taking place in your application.")

        EvenRow {
            SegmentedSelector {
                objectName: "debug"
                Layout.minimumWidth: implicitWidth
                pChoices: settings.offAndOn
                pCurrentId: settings.pDebug
                onChosen: on => settings.accountManager.setupLogger(on)
            }

            SecondButton { pText: qsTr("Show log folder..."); onClickedSignal: settings.accountManager.openLogFolder() }
        }
    }
}
