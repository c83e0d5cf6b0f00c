import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// Presents sending by link, which is a web service of its own.
Rectangle {
    id: page

    // Set it to play the pretended transfer once.
    property bool pRun: false
    readonly property bool roomy: width > Constants.scaled(900) && height > Constants.scaled(700)

    function openSite() {
        Qt.openUrlExternally(Deployment.sendByLinkUrl)
    }

    onPRunChanged: {
        if (pRun)
            transfer.restart()
        pRun = false
    }

    SequentialAnimation {
        id: transfer

        PropertyAction { target: ring; property: "value"; value: 0.12 }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: ring; property: "value"; value: 0.33 }
        PauseAnimation { duration: 750 }
        PropertyAction { target: ring; property: "value"; value: 0.52 }
        PauseAnimation { duration: 1200 }
        PropertyAction { target: ring; property: "value"; value: 0.79 }
        PauseAnimation { duration: 500 }
        PropertyAction { target: ring; property: "value"; value: 0.93 }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: ring; property: "value"; value: 1 }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Constants.scaled(20)
        anchors.topMargin: Constants.scaled(5)
        anchors.leftMargin: 0
        radius: Constants.scaled(20)
        gradient: Gradient {
            GradientStop { position: 0; color: Constants.cPRIMARY_COLOR }
            GradientStop { position: 0.95; color: "black" }
        }

        Rectangle {
            id: card

            x: Constants.scaled(40)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width / 2 - x, Constants.scaled(440))
            height: Math.min(parent.height - 2 * x, Constants.scaled(500))
            radius: Constants.scaled(20)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Constants.scaled(20)
                spacing: Constants.scaled(12)

                CorvanePicture { Layout.fillWidth: true; source: "qrc:/img/img/drovelink_logo.webp" }

                Spacer {}

                CircularProgressBar {
                    id: ring

                    Layout.alignment: Qt.AlignHCenter
                    size: Constants.scaled(200)
                    lineWidth: Constants.scaled(15)

                    TitleText {
                        anchors.centerIn: parent
                        text: ring.value < 1 ? Math.round(ring.value * 100) + "%" : qsTr("Try now")
                        pSize: ring.value < 1 ? 40 : 30
                        color: ringMouse.containsMouse ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR

                        ClickArea { id: ringMouse; onClicked: page.openSite() }
                    }
                }

                Spacer {}

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Constants.scaled(60)
                    radius: Constants.scaled(10)
                    color: Constants.cBG_COLOR

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Constants.scaled(8)
                        anchors.rightMargin: Constants.scaled(14)

                        CorvanePicture { source: Constants.picture("crvFolder"); pSize: 46 }
                        TitleText { Layout.fillWidth: true; text: qsTr("My folder"); pSize: 18 }
                        BodyText { text: qsTr("442.4 Mb") }
                    }
                }

                LinkButton {
                    Layout.alignment: Qt.AlignHCenter
                    pText: qsTr("Discover Drovelink")
                    pTextSize: Constants.scaled(14)
                    pTextPrimaryColor: Constants.cPRIMARY_COLOR
                    scale: hovered ? 1.05 : 1
                    onClickedSignal: page.openSite()

                    Behavior on scale {
                        NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }

        ColumnLayout {
            anchors.left: card.right
            anchors.right: parent.right
            anchors.leftMargin: Constants.scaled(page.roomy ? 60 : 40)
            anchors.rightMargin: Constants.scaled(30)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Constants.scaled(15)

            TitleText {
                Layout.fillWidth: true
                text: qsTr("Encrypt and send<br>up to 5Gb free")
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                pSize: page.roomy ? 50 : 30
                font.letterSpacing: -pSize / 25 * Constants.scaleFactor
                color: "white"
            }

            Paragraph {
                readonly property string claim: qsTr("Drovelink guarantees data and metadata encryption on your device before<br>it is sent, ensuring complete privacy of your messages.")

                text: page.roomy ? claim : claim.replace("<br>", " ")
                textFormat: Text.StyledText
                pSize: 14
                color: "white"
            }

            CorvaneButton {
                Layout.minimumWidth: Constants.scaled(170)
                pText: qsTr("Send 5Gb free")
                pTextSize: Constants.scaled(14)
                pColor: "white"
                pHoverColor: "white"
                pTextPrimaryColor: Constants.cTEXT_COLOR
                pTextHoverColor: Constants.cPRIMARY_COLOR
                onClickedSignal: page.openSite()
            }
        }
    }
}
