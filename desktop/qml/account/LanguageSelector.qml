import QtQuick

// Changes the program's language, which takes a restart.
CorvaneComboBox {
    id: selector

    required property var loginManager

    function showCurrent() {
        select(loginManager.getLanguage())
    }

    objectName: "language"
    implicitWidth: Constants.scaled(130)
    // In the order of Utils.cENG and Utils.cESP.
    pSelectorList: [{ name: qsTr("English"), image: "qrc:/img/img/eng.webp" },
                    { name: qsTr("Spanish"), image: "qrc:/img/img/spa.webp" }]

    onVisibleChanged: showCurrent()
    onActivatedSignal: if (currentIndex !== loginManager.getLanguage()) restartPopup.open()

    CorvanePopup {
        id: restartPopup

        pTitle: qsTr("Change language")
        pText: qsTr("To set the language it is necessary to restart the app. Do you want to restart now? If you have transfers in progress, they will be cancelled.")
        pAcceptText: qsTr("Restart now")
        pCloseOnSignal: false
        onAccept: selector.loginManager.installTranslator(selector.currentIndex, true)
        onCancel: close()
        onClosed: selector.showCurrent()
    }
}
