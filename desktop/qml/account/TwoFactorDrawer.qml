import QtQuick
import QtQuick.Layouts

// Switches the second factor on or off with a code from the user's authenticator.
CorvaneDrawer {
    id: drawer

    required property var userManager
    property bool pEnabling

    function showEnrolment(url, qrPath) {
        link.text = url
        qrCode.source = Constants.fileUrl(qrPath)
        open()
    }

    function submit() {
        if (pEnabling)
            userManager.enable2fa(code.text)
        else
            userManager.disable2fa(code.text)
        close()
    }

    width: Constants.scaled(450)
    pTitle: pEnabling ? qsTr("Enable Two-Factor Authentication") : qsTr("Disable Two-Factor Authentication")

    onOpened: code.forceActiveFocus()
    onClosed: {
        link.clear()
        code.clear()
        qrCode.source = ""
        userManager.endEnrolment()
    }

    ColumnLayout {
        Layout.fillHeight: false
        visible: drawer.pEnabling
        spacing: Constants.scaled(12)

        Hint {
            text: qsTr("Scan the QR code below or copy this URL to enable Two-Factor (2FA). To complete the process you must use a TOTP Generation to get a six-digit code.")
        }

        RowLayout {
            WideField {
                id: link

                objectName: "twoFactorLink"
                pPlaceholderText: qsTr("Two-Factor Authentication link...")
                pInteractive: false
            }

            SecondButton { pText: qsTr("Copy link"); onClickedSignal: drawer.userManager.copyToClipboard(link.text) }
        }

        Image {
            id: qrCode

            readonly property int side: Constants.scaled(200)

            Layout.alignment: Qt.AlignHCenter
            // A scanner needs a clear border.
            Layout.margins: Constants.scaled(10)
            sourceSize: Qt.size(side, side)
            // Every enrolment has the same path.
            cache: false
        }
    }

    TitleText {
        Layout.fillWidth: true
        text: qsTr("Enter the six-digit code from your TOTP Generator")
        wrapMode: Text.Wrap
    }

    Hint {
        text: drawer.pEnabling
              ? qsTr("After scanning the QR code, your TOTP Generator app will display a six-digit code that you can enter below.")
              : qsTr("Your TOTP Generator app will display a six-digit code that you can enter below.")
    }

    WideField { id: code; pPlaceholderText: qsTr("Six-digit code"); onAccepted: drawer.submit() }

    CorvaneButton {
        Layout.fillWidth: true
        pText: drawer.pEnabling ? qsTr("Enable 2FA") : qsTr("Disable 2FA")
        onClickedSignal: drawer.submit()
    }

    Spacer {}
}
