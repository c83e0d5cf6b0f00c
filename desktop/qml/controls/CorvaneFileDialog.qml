import QtQuick
import Qt.labs.platform

FileDialog {
    property string pInitialFolder
    property bool pSingleFile: false
    // The chosen files as local paths, for the handler of acceptedSignal().
    property var paths: []

    signal acceptedSignal()

    title: qsTr("Select a folder")
    folder: Constants.fileUrl(pInitialFolder)
    fileMode: pSingleFile ? FileDialog.OpenFile : FileDialog.OpenFiles
    onAccepted: {
        paths = Array.from(files, Constants.localPath)
        acceptedSignal()
    }
}
