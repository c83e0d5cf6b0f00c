import QtQuick
import Qt.labs.platform

FolderDialog {
    property string pInitialFolder
    // The chosen folder as a local path, for the handler of acceptedSignal().
    property string path

    signal acceptedSignal()

    title: qsTr("Select a folder")
    currentFolder: Constants.fileUrl(pInitialFolder)
    onAccepted: {
        path = Constants.localPath(folder)
        acceptedSignal()
    }
}
