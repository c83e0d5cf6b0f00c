import QtQuick
import QtQuick.Controls

// The last step of a sign-in: choosing one of the account's devices, or naming a new one.
Item {
    id: popups

    required property var loginManager
    required property var accountManager
    // Null until the account manager has answered.
    property var account: null
    readonly property bool mayCreate: account !== null && account.accessLevel === Utils.cRW_ACCESS

    function loadDevices() {
        const count = loginManager.getDevicesCount()
        if (count === 0)
            return askForName()
        devicePopup.pPopupSelectorList = Array.from({ length: count }, (_, index) => {
            const device = loginManager.getDevice(index)
            return { idx: index, id: device.id, name: device.name, image: Constants.picture("crvDevice") }
        })
        account = null
        devicePopup.open()
        accountManager.getAccountInfo()
    }

    function askForName() {
        newDevicePopup.pShowCancelButton = loginManager.getDevicesCount() > 0
        newDevicePopup.ask(qsTr("New device..."))
    }

    Connections {
        target: popups.loginManager

        function onReloadDevices() { popups.loadDevices() }
        function onRequestDevice() { popups.loadDevices() }

        function onRequestDeviceConfirmation(deviceId) {
            existsPopup.deviceId = deviceId
            existsPopup.open()
        }
    }

    Connections {
        target: popups.accountManager

        function onAccountInfoLoaded() { popups.account = popups.accountManager.getAccount() }
    }

    CorvanePopup {
        id: devicePopup

        closePolicy: Popup.CloseOnEscape
        pTitle: qsTr("Select device")
        pText: qsTr("You have successfully logged in to the account: ")
               + `<font color="${Constants.cPRIMARY_COLOR}">${Constants.escaped(popups.account?.name ?? "")}</font>.<br><br>`
               + (popups.mayCreate
                  ? qsTr("Use the device selector to select an existing device, or create a new one by clicking on the button below.")
                  : qsTr("Use the device selector to select an existing device."))
        pInteractive: false
        pAcceptText: qsTr("Accept")
        pCancelText: qsTr("Create new...")
        pShowCancelButton: popups.mayCreate
        onAccept: popups.loginManager.selectDevice(pPopupSelectedItem.id)
        onCancel: Qt.callLater(popups.askForName)
    }

    CorvanePopup {
        id: newDevicePopup

        closePolicy: Popup.CloseOnEscape
        pTitle: qsTr("Create new device")
        pText: qsTr("Type a new name to create a new device.")
        pAcceptText: qsTr("Create")
        pCloseOnSignal: false
        onAccept: {
            if (pPopupFieldText === "")
                return
            close()
            popups.loginManager.registerDevice(pPopupFieldText)
        }
        onCancel: {
            close()
            popups.loadDevices()
        }
    }

    CorvanePopup {
        id: existsPopup

        property string deviceId

        closePolicy: Popup.CloseOnEscape
        pTitle: qsTr("Device already exists")
        pText: qsTr("The device name you have used matches the name of a device you have already created. Do you want to use this device?")
        pAcceptText: qsTr("Accept")
        onAccept: popups.loginManager.selectDevice(deviceId)
        onCancel: Qt.callLater(popups.loadDevices)
    }
}
