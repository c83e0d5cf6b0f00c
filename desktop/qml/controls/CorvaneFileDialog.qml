import QtQuick
import Qt.labs.platform

FileDialog {
    property string pInitialFolder
    property bool pSingleFile: false
    // The chosen files as local paths, for the handler of acceptedSignal().
    property var paths: []

    signal acceptedSignal()

    title: qsTr("Select a folder")
    // Without a folder of its own choice the platform would start in the program's working folder.
    folder: pInitialFolder ? Constants.fileUrl(pInitialFolder)
                           : StandardPaths.writableLocation(StandardPaths.HomeLocation)
    fileMode: pSingleFile ? FileDialog.OpenFile : FileDialog.OpenFiles
    onAccepted: {
        paths = Array.from(files, Constants.localPath)
        acceptedSignal()
    }
}
