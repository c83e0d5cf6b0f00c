import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// Takes a link that somebody has shared: a file's is downloaded, a folder's or a drive's is opened.
Item {
    id: panel

    required property var cloudManager
    readonly property string link: field.text.trim()
    readonly property bool isFile: link.includes("/file/")
    readonly property bool isOpenable: link.includes("/folder/") || link.includes("/drive/")
    readonly property bool isLarge: width > Constants.scaled(600) && height > Constants.scaled(480)

    signal downloadRequested(string link)
    signal sharedItemsRequested()

    function showOpenLink() {
        field.text = cloudManager.getOpenLink()
        field.cursorPosition = 0
    }

    function follow() {
        const openLink = cloudManager.getOpenLink()
        if (isFile)
            downloadRequested(link)
        else if (!isOpenable)
            return
        else if (link === openLink)
            cloudManager.openLink()
        else if (openLink)
            changeLinkPopup.open()
        else
            cloudManager.loginLink(link)
    }

    onVisibleChanged: showOpenLink()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - Constants.scaled(30), Constants.scaled(620))
        spacing: Constants.scaled(12)

        CorvanePicture {
            Layout.alignment: Qt.AlignHCenter
            pSize: panel.isLarge ? 110 : 70
            source: Constants.picture("crvFileDownload")
        }

        Heading { text: qsTr("Corvane Link") }

        Explanation {
            text: panel.isLarge ? qsTr("Copy and paste a Corvane Link to start your file download or browse through folders or shared drives via link. If you have several tabs open, the same link will remain open in all of them, since only one open link is allowed.")
                                : qsTr("Copy and paste a Corvane Link here:")
        }

        RowLayout {
            spacing: Constants.scaled(8)

            CorvaneField {
                id: field

                objectName: "linkField"
                Layout.fillWidth: true
                pPlaceholderText: Deployment.webUrl + "/..."
                onAccepted: panel.follow()
            }

            CorvaneButton {
                objectName: "followLink"
                Layout.minimumWidth: Constants.scaled(110)
                pText: panel.isFile ? qsTr("Download") : qsTr("Open")
                pEnabled: panel.isFile || panel.isOpenable
                onClickedSignal: panel.follow()
            }
        }

        Rule { Layout.topMargin: Constants.scaled(16); Layout.bottomMargin: Constants.scaled(16) }

        Heading { text: qsTr("Shared items") }
        Explanation { text: qsTr("Here you can see all the folders you have shared via link.") }

        CorvaneButton {
            Layout.alignment: Qt.AlignHCenter
            pText: qsTr("Show shared items")
            onClickedSignal: panel.sharedItemsRequested()
        }
    }

    CorvanePopup {
        id: changeLinkPopup

        pTitle: qsTr("Change link")
        pText: qsTr("Are you sure you want to change the link? If you have transfers in progress for this link, they will be automatically cancelled.")
        pAcceptText: qsTr("Change link")
        onAccept: panel.cloudManager.loginLink(panel.link)
        onCancel: panel.showOpenLink()
    }

    component Heading: TitleText {
        Layout.fillWidth: true
        pSize: 18
        horizontalAlignment: Text.AlignHCenter
    }

    component Explanation: Paragraph {
        color: Constants.cMUTED_COLOR
        horizontalAlignment: Text.AlignHCenter
    }
}
