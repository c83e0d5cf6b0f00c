import QtQuick
import Qt.labs.platform

// A platform folder dialog that starts afresh every time it opens. One kept from an earlier opening may
// still hold the folder it showed then as a second choice, and name that one instead of the chosen folder.
QtObject {
    id: chooser

    property string pInitialFolder
    property string acceptLabel
    // The chosen folder as a local path, for the handler of acceptedSignal().
    property string path
    property FolderDialog dialog: null

    signal acceptedSignal()
    signal rejected()

    function open() {
        close()
        dialog = asking.createObject(chooser)
        dialog.open()
        // Only a dialog that has opened takes a folder to show. Without one of its own choice the platform
        // would start in the program's working folder.
        dialog.currentFolder = pInitialFolder ? Constants.fileUrl(pInitialFolder)
                                              : StandardPaths.writableLocation(StandardPaths.HomeLocation)
    }

    function close() {
        if (!dialog)
            return
        dialog.close()
        dialog.destroy()
        dialog = null
    }

    readonly property Component asking: Component {
        FolderDialog {
            title: qsTr("Select a folder")
            acceptLabel: chooser.acceptLabel
            onAccepted: {
                chooser.path = Constants.localPath(folder)
                chooser.close()
                chooser.acceptedSignal()
            }
            onRejected: {
                chooser.close()
                chooser.rejected()
            }
        }
    }
}
