import QtQuick
import com.corvane.deployment 1.0

// Asks for a folder and writes a recovery key's document there: a secret space's if pNodeHandle is set, and
// otherwise the account's.
CorvaneFolderDialog {
    required property var cloudManager
    required property var pAccount
    required property var pUser
    property string pNodeHandle
    property var pNode
    readonly property string pRecoveryUrl: Deployment.webUrl + "/recover?email="
                                           + Qt.btoa(pUser.email).replace(/=/g, "").replace(/\+/g, "-").replace(/\//g, "_")

    function forgetNode() {
        pNodeHandle = ""
        pNode = undefined
    }

    function openForAccount() {
        forgetNode()
        open()
    }

    function write(url, labels, values) {
        cloudManager.getRecoveryKey(pNodeHandle, path, url, labels, values, pUser.firstName + " " + pUser.lastName,
                                    pUser.email)
    }

    acceptLabel: qsTr("Download here")
    pInitialFolder: cloudManager.getDesktopPath()

    onRejected: forgetNode()
    onAcceptedSignal: {
        if (pNodeHandle) {
            write("", [qsTr("Name: "), qsTr("Creation Date: "), qsTr("Recovery: ")],
                  [pNode.name, pNode.description,
                   qsTr("When trying to open a Secret Space, if you don't remember your credentials, click on the option: \"I forgot my credentials\". Use this Recovery Key to define a new name and password for your Secret Space.")])
        } else {
            write(pRecoveryUrl, [qsTr("Account name: "), qsTr("Email: "), qsTr("Recovery url: ")],
                  [pAccount.name, pUser.email, pRecoveryUrl])
        }
        forgetNode()
    }
}
