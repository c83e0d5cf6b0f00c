import QtQuick
import QtQuick.Layouts

// The way that the program's traffic takes, and how fast it may go.
ColumnLayout {
    id: settings

    required property var accountManager

    function setLimits(upload, download) {
        accountManager.setBandWidth(upload, download)
        uploadLimit.clear()
        downloadLimit.clear()
    }

    spacing: Constants.scaled(10)

    // The field can reveal its text, also to whoever signs in next.
    onVisibleChanged: password.clear()

    SettingsSection {
        pTitle: qsTr("Proxy settings")

        RowLayout {
            spacing: Constants.scaled(8)

            CorvaneComboBox {
                id: protocol

                objectName: "proxyProtocol"
                implicitWidth: Constants.scaled(110)
                pSelectorList: ["HTTP", "HTTPS", "SOCKS4", "SOCKS4A", "SOCKS5", "SOCKS5H"].map(name => ({ name }))
            }

            WideField { id: address; pPlaceholderText: qsTr("IP Address") }
            CorvaneField { id: port; Layout.preferredWidth: Constants.scaled(80); pPlaceholderText: qsTr("Port") }
        }

        CorvaneRadioButton { id: authenticates; text: qsTr("Requires authentation"); autoExclusive: false }

        EvenRow {
            visible: authenticates.checked

            CorvaneField { id: user; pPlaceholderText: qsTr("Email") }
            PasswordField { id: password; pPlaceholderText: qsTr("Password") }
        }

        EvenRow {
            CorvaneButton {
                pText: qsTr("Setup proxy")
                onClickedSignal: settings.accountManager.setupProxy(protocol.pSelectorText, address.text, port.text,
                                                                    user.text, password.text)
            }

            SecondButton { pText: qsTr("Delete proxy"); onClickedSignal: settings.accountManager.removeProxy() }
        }
    }

    SettingsSection {
        pTitle: qsTr("Bandwidth settings")

        EvenRow {
            CorvaneField { id: uploadLimit; pPlaceholderText: qsTr("Upload limit (KB/s)") }
            CorvaneField { id: downloadLimit; pPlaceholderText: qsTr("Download limit (KB/s)") }
        }

        EvenRow {
            CorvaneButton {
                pText: qsTr("Setup bandwidth")
                onClickedSignal: settings.setLimits(uploadLimit.text, downloadLimit.text)
            }

            SecondButton { pText: qsTr("Delete bandwidth"); onClickedSignal: settings.setLimits("", "") }
        }
    }
}
