import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// Announces a newer version, and tells how its installation went.
Item {
    id: drawers

    required property var loginManager
    property string pUpdateVersion
    property string pUpdateError
    property string pChangelog

    Connections {
        target: drawers.loginManager

        function onUpdateApp(newVersion, changeLog) {
            if (updateDrawer.visible)
                return
            drawers.pUpdateVersion = newVersion
            drawers.pChangelog = changeLog
            updateDrawer.open()
        }

        function onUpdateError(error) {
            if (updateErrorDrawer.visible)
                return
            drawers.pUpdateError = error
            updateErrorDrawer.open()
        }

        function onUpdateInstalled() { updateInstalledDrawer.open() }
    }

    UpdateNotice {
        id: updateDrawer

        pVersion: drawers.pUpdateVersion
        pTitle: qsTr("It's time to update!")
        pText: "Corvane Desktop " + pVersion + qsTr(" is now available for your device with new features. Please, install it now.")

        LinkButton { Layout.leftMargin: -inset; pText: qsTr("What's new?"); onClickedSignal: changelogDrawer.open() }
        Spacer {}

        QuietButton {
            Layout.minimumWidth: Constants.scaled(180)
            pText: qsTr("Remind me later")
            onClickedSignal: {
                drawers.loginManager.rescheduleUpdate()
                updateDrawer.close()
            }
        }

        CorvaneButton {
            pText: qsTr("Install update now")
            onClickedSignal: {
                if (drawers.loginManager.isWindows()) {
                    drawers.loginManager.installUpdate()
                } else {
                    Qt.openUrlExternally(Deployment.storeUrl)
                    // The offer has stopped the regular checks, and this copy runs on.
                    drawers.loginManager.rescheduleUpdate()
                }
                updateDrawer.close()
            }
        }
    }

    UpdateNotice {
        id: updateErrorDrawer

        pVersion: drawers.pUpdateVersion
        pTitle: qsTr("Corvane Desktop could not be updated")
        pText: qsTr("An error occurred while trying to update Corvane Desktop: %1. Please contact %2 for more information. The upgrade will be reattempted within 3 days.")
               .arg(drawers.pUpdateError).arg(Deployment.supportEmail)

        Spacer {}
        CorvaneButton { Layout.minimumWidth: Constants.scaled(140); pText: qsTr("Close"); onClickedSignal: updateErrorDrawer.close() }
    }

    UpdateNotice {
        id: updateInstalledDrawer

        pVersion: drawers.pUpdateVersion
        pTitle: qsTr("Corvane Desktop updated successfully!")
        pText: qsTr("Please, restart the app to complete the update.")

        Spacer {}
        CorvaneButton { pText: qsTr("Restart now"); onClickedSignal: drawers.loginManager.finishUpdate() }
    }

    CorvaneDrawer {
        id: changelogDrawer

        width: Constants.scaled(350)
        pTitle: qsTr("Changelog: Corvane ") + drawers.pUpdateVersion
        pTitleSize: 15

        Paragraph { text: drawers.pChangelog }
        Spacer {}
    }
}
