import QtQuick

// The questions on the way to editing a cloud file in the user's own program.
Item {
    id: popups

    required property var cloudManager
    // The file that waits to be told whether it lies in a synchronised folder.
    property string pEditFileHandle
    property string handle
    property int uploadTag

    signal sendError(string error)

    function edit(file) {
        pEditFileHandle = file
        cloudManager.isSyncNode(file)
    }

    function confirm(popup, file, tag) {
        handle = file
        uploadTag = tag
        popup.open()
    }

    Connections {
        target: popups.cloudManager

        function onIsSyncNodeLoaded(isSync) {
            const file = popups.pEditFileHandle
            popups.pEditFileHandle = ""
            if (file && isSync)
                popups.sendError(qsTr("It is not possible to edit files of sync-folders online. To synchronize the changes, edit the file locally."))
            else if (file)
                popups.cloudManager.editFile(file)
        }

        function onOverwriteFile(handle, tag) {
            popups.confirm(overwritePopup, handle, tag)
        }

        function onStartEditFile(handle) {
            popups.confirm(startPopup, handle, 0)
        }
    }

    CorvanePopup {
        id: overwritePopup

        pTitle: qsTr("File sync in progress")
        pText: qsTr("You are trying to download a file that is synchronizing. If you download the file again, your previous changes will be lost. Are you sure you want to continue?")
        pAcceptColor: Constants.cDANGER_COLOR
        onAccept: popups.cloudManager.editFile(popups.handle, false, popups.uploadTag)
    }

    CorvanePopup {
        id: startPopup

        pTitle: qsTr("File editing")
        pText: qsTr("Your file will be downloaded and opened from a temporary folder on your computer. Only files up to 500Mb are allowed to be edited.")
        pAcceptText: qsTr("Download")
        onAccept: popups.cloudManager.editFile(popups.handle, false)
    }
}
