import QtQuick

// Shows a new link, given through ask(), to open or to copy.
CorvanePopup {
    // Any manager: it reaches the clipboard.
    required property var manager

    pTitle: qsTr("Share node")
    pText: qsTr("You can copy the link to share it or open it in a web browser.")
    pAcceptText: qsTr("Go to link")
    pCancelText: qsTr("Copy URL")
    pInteractive: false
    onAccept: Qt.openUrlExternally(pPopupFieldText)
    onCancel: manager.copyToClipboard(pPopupFieldText)
}
