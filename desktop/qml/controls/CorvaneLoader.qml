import QtQuick
import QtQuick.Layouts

// Covers its parent while work is under way, and keeps the mouse from what lies below.
Rectangle {
    id: loader

    readonly property string defaultText: qsTr("Please wait while we decrypt your data...")
    property string pText: defaultText
    property string pSubText
    property int pSize: Constants.scaled(200)
    property int pLineWidth: Constants.scaled(15)
    property int pTextSize: Constants.scaled(14)
    property color pBackgroundColor: "white"
    property real pValue: 0.5
    property color pLoaderPrimaryColor: Constants.cPRIMARY_COLOR
    property color pLoaderBgColor: Constants.cACCENT_COLOR
    // Whether it stays unseen at first, so that quick work does not make the window flash.
    property bool pDelayed: false

    function changeLoaderText(text) {
        pText = text || defaultText
    }

    anchors.fill: parent
    color: pBackgroundColor

    SequentialAnimation on opacity {
        running: loader.visible && loader.pDelayed
        onStopped: loader.opacity = 1

        PropertyAction { value: 0 }
        PauseAnimation { duration: 250 }
        NumberAnimation { to: 1; duration: 150 }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - Constants.scaled(30)
        spacing: Constants.scaled(5)

        CircularProgressBar {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Constants.scaled(15)
            size: loader.pSize
            lineWidth: loader.pLineWidth
            value: loader.pValue
            primaryColor: loader.pLoaderPrimaryColor
            secondaryColor: loader.pLoaderBgColor

            NumberAnimation on rotation {
                running: loader.visible
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }

        TitleText {
            Layout.fillWidth: true
            text: loader.pText
            font.pixelSize: loader.pTextSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Paragraph { text: loader.pSubText; pSize: 11; horizontalAlignment: Text.AlignHCenter }
    }
}
