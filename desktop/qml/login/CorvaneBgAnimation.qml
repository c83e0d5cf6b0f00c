import QtQuick

// Tiles with file-type pictures that drift upwards behind a blue veil.
Rectangle {
    id: background

    readonly property var pictures: [
        "crvBackupFolder", "crvCalendar", "crvCode", "crvDevice", "crvDoc", "crvFile", "crvFileDownload",
        "crvFileSync", "crvFolder", "crvImage", "crvMusic", "crvPDF", "crvPPT", "crvSecret", "crvSharedDrive",
        "crvSyncFolder", "crvTxt", "crvVideo", "crvXLS", "crvZip"
    ]
    readonly property real blueFrom: Math.min(1, 0.66 * Constants.scaleFactor)
    readonly property int cell: Math.ceil(width * 1.2 / tiles.columns)

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "black" }
        GradientStop { position: background.blueFrom; color: Constants.cPRIMARY_COLOR }
    }

    Grid {
        id: tiles

        x: -Constants.scaled(40)
        columns: 10
        spacing: Constants.scaled(12)

        NumberAnimation on y {
            running: background.visible
            from: -Constants.scaled(40)
            to: -Constants.scaled(800)
            duration: 30000
            easing.type: Easing.OutQuad
            loops: Animation.Infinite
        }

        Repeater {
            model: background.visible ? 100 : 0

            Rectangle {
                width: background.cell - tiles.spacing
                height: width
                radius: Constants.scaled(24)

                CorvanePicture {
                    anchors.fill: parent
                    anchors.margins: Constants.scaled(24)
                    source: Constants.picture(background.pictures[Math.floor(Math.random() * background.pictures.length)])
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#80000000" }
            GradientStop { position: background.blueFrom; color: Constants.cPRIMARY_COLOR }
        }
    }
}
