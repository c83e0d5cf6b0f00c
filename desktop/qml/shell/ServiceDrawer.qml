import QtQuick
import QtQuick.Layouts

// Chooses the service that the first page shows.
CorvaneDrawer {
    id: drawer

    property bool pOffersVelmo: true
    property bool pOffersDrovelink: true
    property string description

    // In the order of their numbers in Constants.
    readonly property var allServices: [
        { id: Constants.cBACKUP, name: "Backup", title: qsTr("Backup"), img: "backup", icon: "serviceBackup",
          description: qsTr("Your shield against ransomware: encrypted backups on all your devices.") },
        { id: Constants.cCLOUD, name: "Cloud", title: qsTr("Cloud"), img: "cloud", icon: "serviceCloud",
          description: qsTr("Your secure storage space in the cloud, with Shared Drives and Secret Spaces.") },
        { id: Constants.cSYNC, name: "Sync", title: "Sync", img: "sync", icon: "serviceSync",
          description: qsTr("Secure synchronization and online editing, with your favourite programs.") },
        { id: Constants.cVELMO, name: "Velmo", title: "Velmo", img: "velmo", icon: "serviceVelmo",
          description: qsTr("Velmo is the email manager that puts privacy at the centre.") },
        { id: Constants.cDROVELINK, name: "Drovelink", title: "Drovelink", img: "transfer", icon: "serviceDrovelink",
          description: qsTr("Encrypt and send up to 5GB of files and folders, free of charge.") }
    ]
    readonly property var pServices: allServices.filter(service =>
        (pOffersVelmo || service.id !== Constants.cVELMO) && (pOffersDrovelink || service.id !== Constants.cDROVELINK))

    signal serviceChosen(int service)

    edge: Qt.LeftEdge
    width: Constants.scaled(350)
    pTitle: qsTr("Applications")
    pTitleSize: 30

    Rule { color: Constants.cTEXT_COLOR }

    // Rows are hidden, not removed: Qt 6.4 can crash when a closed drawer's layout loses a repeater's item.
    Repeater {
        model: drawer.allServices

        Rectangle {
            id: row

            required property var modelData

            objectName: "service" + modelData.name
            Layout.fillWidth: true
            visible: drawer.pServices.some(service => service.id === modelData.id)
            implicitHeight: Constants.scaled(70)
            radius: Constants.scaled(10)
            color: mouse.containsMouse ? Constants.cBG_COLOR : "transparent"

            RowLayout {
                anchors.fill: parent
                anchors.margins: Constants.scaled(10)
                spacing: Constants.scaled(15)

                CorvanePicture { source: "qrc:/img/img/" + row.modelData.img + ".webp" }
                TitleText { Layout.fillWidth: true; text: row.modelData.name; pSize: 25 }
            }

            ClickArea {
                id: mouse

                onContainsMouseChanged: drawer.description = containsMouse ? row.modelData.description : ""
                onClicked: {
                    drawer.close()
                    drawer.serviceChosen(row.modelData.id)
                }
            }
        }
    }

    Spacer {}

    Rule { color: Constants.cTEXT_COLOR; opacity: explanation.opacity }

    Paragraph {
        id: explanation

        Layout.preferredHeight: Constants.scaled(55)
        verticalAlignment: Text.AlignTop
        text: drawer.description
        opacity: text ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
