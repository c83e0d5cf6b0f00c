import QtQuick
import QtQuick.Layouts

// What only the account's owner may change: its crypto scheme, and whether it goes on.
ColumnLayout {
    id: settings

    required property var accountManager
    property int pCryptoType

    spacing: Constants.scaled(10)

    onVisibleChanged: deletePopup.close()

    SettingsSection {
        pTitle: qsTr("Encryption settings")
        pExplanation: qsTr("AES-128 encryption is faster but less secure than AES-256, which is configured by default.")

        SegmentedSelector {
            objectName: "encryption"
            Layout.fillWidth: true
            pChoices: [{ id: Utils.cAES_128, name: "AES-128" }, { id: Utils.cAES_256, name: "AES-256" }]
            pCurrentId: settings.pCryptoType
            onChosen: scheme => settings.accountManager.setCryptoScheme(scheme)
        }
    }

    SettingsSection {
        pTitle: qsTr("Delete account")
        pExplanation: qsTr("If you delete your account, you will lose all your uploaded files and backup data.")

        SecondButton {
            Layout.fillWidth: true
            pText: qsTr("Delete account")
            pTextPrimaryColor: Constants.cDANGER_COLOR
            pTextHoverColor: "white"
            pHoverColor: Constants.cDANGER_COLOR
            onClickedSignal: deletePopup.open()
        }
    }

    CorvanePopup {
        id: deletePopup

        pTitle: qsTr("Delete account")
        pText: qsTr("Your data won't like you to leave the secure cloud... Why do you want to delete your account?")
        pPopupSelectorList: [qsTr("I don't care about privacy"),
                             qsTr("I don't want to pay for a secure cloud service"),
                             qsTr("The price of my subscription is high"),
                             qsTr("I have had technical problems with the platform"),
                             qsTr("Corvane does not have the services I need")].map(name => ({ name }))
        pInteractive: false
        pAcceptText: qsTr("Delete account")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: settings.accountManager.deleteAccount(pPopupSelectedItem.name)
    }
}
