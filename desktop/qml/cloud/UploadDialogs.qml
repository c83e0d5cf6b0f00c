import QtQuick

// The ways to choose what is uploaded into a folder.
Item {
    id: dialogs

    required property var cloudManager
    readonly property int mostPaths: 50
    property string parentHandle

    signal sendError(string error)

    function upload(paths, folder) {
        if (paths.length > mostPaths)
            sendError(qsTr("Upload error: too many files"))
        else
            cloudManager.upload(paths, folder)
    }

    function askForFiles(folder) {
        parentHandle = folder
        filesDialog.open()
    }

    function askForFolder(folder) {
        parentHandle = folder
        folderDialog.open()
    }

    function askForKind(folder) {
        parentHandle = folder
        kindPopup.open()
    }

    CorvanePopup {
        id: kindPopup

        pTitle: qsTr("Upload")
        pText: qsTr("Specify which type of node you want to upload:")
        pAcceptText: qsTr("Upload")
        pPopupSelectorList: [{ name: qsTr("Files"), isFolder: false }, { name: qsTr("Folder"), isFolder: true }]
        onAccept: (pPopupSelectedItem.isFolder ? folderDialog : filesDialog).open()
    }

    CorvaneFileDialog {
        id: filesDialog

        title: qsTr("Upload files")
        acceptLabel: qsTr("Upload")
        pInitialFolder: dialogs.cloudManager.getDesktopPath()
        onAcceptedSignal: dialogs.upload(paths, dialogs.parentHandle)
    }

    CorvaneFolderDialog {
        id: folderDialog

        acceptLabel: qsTr("Upload folder")
        pInitialFolder: dialogs.cloudManager.getDesktopPath()
        onAcceptedSignal: dialogs.upload([path], dialogs.parentHandle)
    }
}
