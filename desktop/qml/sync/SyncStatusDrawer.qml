import QtQuick
import QtQuick.Layouts

// What waits to go up: edited files, and the changes in synchronised folders.
CorvaneDrawer {
    id: drawer

    required property var cloudManager

    function readEdits() {
        edits.pTime = qsTr("Next event: ") + cloudManager.getNextEditEventDate()
        edits.pEvents = cloudManager.getNextEditEvents()
    }

    function readChanges() {
        changes.pTime = qsTr("Next clean resync in: ") + cloudManager.getNextSyncEventDate()
        changes.pEvents = cloudManager.getNextSyncEvents()
    }

    pTitle: qsTr("Sync status")

    onAboutToShow: {
        readEdits()
        readChanges()
    }

    Connections {
        target: drawer.cloudManager
        enabled: drawer.visible

        function onNextEditEventsChanged() {
            drawer.readEdits()
        }

        function onSyncEventsChanged() {
            drawer.readChanges()
        }
    }

    Section {
        id: edits

        pTitle: qsTr("Online file editing")
        pText: qsTr("With online editing, your files are stored in a temporary folder and all the changes you make are synchronized in the cloud every minute.")
        pButtonText: qsTr("Open temp folder")
        onClicked: drawer.cloudManager.openEditedFilesFolder()
    }

    Section {
        id: changes

        pTitle: qsTr("Synchronized folders")
        pText: qsTr("When you synchronize a folder, all the changes you make to it locally are replicated to the cloud, one by one. In addition, the application performs a clean resync of your folder every 30 minutes of inactivity, to ensure data consistency.")
        pButtonText: qsTr("Run a clean resync")
        onClicked: drawer.cloudManager.doCleanResync()
    }

    component Section: ColumnLayout {
        id: section

        property string pTitle
        property string pText
        property string pTime
        property string pButtonText
        property var pEvents: []

        signal clicked()

        spacing: Constants.scaled(8)

        Rule {}
        TitleText { text: section.pTitle; pSize: 14 }
        Paragraph { text: section.pText; pSize: 11; color: Constants.cMUTED_COLOR }

        RowLayout {
            Layout.fillHeight: false
            spacing: Constants.scaled(10)

            Paragraph { text: section.pTime; pSize: 11 }

            CorvaneButton {
                implicitHeight: Constants.scaled(35)
                pText: section.pButtonText
                pTextSize: Constants.scaled(11)
                onClickedSignal: section.clicked()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Constants.scaled(70)
            radius: Constants.scaled(10)
            color: Constants.cBG_COLOR

            CorvaneList {
                anchors.fill: parent
                anchors.margins: Constants.scaled(12)
                spacing: Constants.scaled(6)
                model: section.pEvents
                pEmptyText: qsTr("No pending changes")

                delegate: BodyText {
                    required property string modelData

                    width: ListView.view.width
                    text: modelData
                    pSize: 11
                    maximumLineCount: 1
                }
            }
        }
    }
}
