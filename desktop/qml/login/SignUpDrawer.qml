import QtQuick
import QtQuick.Controls

// Covers the login page while a new customer signs up.
Drawer {
    id: drawer

    required property var loginManager

    parent: Overlay.overlay
    edge: Qt.RightEdge
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    interactive: false
    focus: true

    onAboutToShow: {
        // A sign-in that never got to its device would block the sign-up.
        if (loginManager.getSession() !== "")
            loginManager.logout()
    }

    background: Rectangle {}

    Rectangle {
        id: poster

        width: Math.round(parent.width * (parent.width > Constants.scaled(900) ? 0.5 : 0.4))
        height: parent.height
        color: "black"

        CorvanePicture {
            anchors.fill: parent
            clip: true
            source: drawer.visible ? "qrc:/img/img/bg.webp" : ""
            fillMode: Image.PreserveAspectCrop
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 0.9; color: "#d0000820" }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.width * 0.1
            width: parent.width * 0.8
            spacing: Constants.scaled(20)

            TitleText {
                width: parent.width
                text: qsTr("Protection for<br>your data.")
                textFormat: Text.StyledText
                elide: Text.ElideNone
                fontSizeMode: Text.HorizontalFit
                pSize: 50
                color: "white"
            }

            Paragraph {
                width: parent.width
                text: qsTr("Back up, store and share your files in a cloud that only you can read.")
                pSize: 16
                color: "white"
            }
        }

        LinkButton {
            x: Constants.scaled(20)
            y: Constants.scaled(20)
            pText: qsTr("Back to Login")
            pIconSource: Constants.icon("chevron-left")
            pTextPrimaryColor: "white"
            pTextHoverColor: Constants.cONLINE_COLOR
            onClickedSignal: {
                drawer.loginManager.logout()
                drawer.close()
            }
        }
    }

    // Made anew for each opening, so that nothing typed outlives the drawer.
    Loader {
        anchors.fill: parent
        anchors.leftMargin: poster.width
        active: drawer.visible
        sourceComponent: SignUpSteps {
            loginManager: drawer.loginManager
            onFinished: drawer.close()
        }
    }
}
