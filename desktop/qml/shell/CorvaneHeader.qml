import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The bar across the top: logo, search, the account's shortcuts, its storage and its names.
Rectangle {
    id: header

    property string pAccountName
    property string pUserEmail
    property string pUserName
    property string pAccountHandle
    property real pRatio: 0
    property string pTitle
    property string pLastPing
    property alias pSearcher: searcher
    readonly property bool showsAccount: width > Constants.scaled(1100)
    readonly property bool namesDiffer: pUserName !== pAccountName

    signal search(bool edited)
    signal goToSettings()
    signal shareRequested()
    signal contactsRequested()
    signal outboxRequested()
    signal recoveryKeyRequested()

    width: parent.width
    height: Constants.cHEADER_HEIGHT
    color: Constants.cMENU_COLOR

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Constants.scaled(130)
        anchors.rightMargin: Constants.scaled(30)
        spacing: Constants.scaled(10)

        CorvanePicture {
            Layout.preferredWidth: Constants.scaled(130)
            Layout.rightMargin: Constants.scaled(20)
            visible: header.width > Constants.scaled(900)
            source: "qrc:/img/img/corvane_h.webp"

            ClickArea { onClicked: Qt.openUrlExternally(Deployment.productUrl) }
        }

        TextField {
            id: searcher

            objectName: "search"
            Layout.fillWidth: true
            placeholderText: header.pTitle
            placeholderTextColor: Qt.lighter(Constants.cMUTED_COLOR, 1.4)
            color: Constants.cTEXT_COLOR
            selectionColor: Constants.cPRIMARY_COLOR
            selectByMouse: true
            font.family: Constants.corvaneSemiBoldName
            font.weight: Font.DemiBold
            font.pixelSize: Constants.scaled(25)
            background: null
            onTextEdited: header.search(true)
            onTextChanged: header.search(false)
        }

        HeaderButton {
            id: shareCard

            readonly property color ink: hovered ? "white" : Constants.cTEXT_COLOR

            objectName: "shareAccount"
            Layout.preferredWidth: Constants.scaled(180)
            onClickedSignal: header.shareRequested()

            Column {
                anchors.left: parent.left
                anchors.right: shareIcon.left
                anchors.leftMargin: Constants.scaled(12)
                anchors.verticalCenter: parent.verticalCenter

                TitleText { width: parent.width; text: header.pAccountHandle; pSize: 15; color: shareCard.ink }
                BodyText { width: parent.width; text: qsTr("Share my account"); pSize: 10; color: shareCard.ink }
            }

            CorvaneIcon {
                id: shareIcon

                anchors.right: parent.right
                anchors.rightMargin: Constants.scaled(12)
                anchors.verticalCenter: parent.verticalCenter
                pSize: 24
                source: Constants.icon("externalLink")
                color: shareCard.ink
            }
        }

        HeaderButton {
            objectName: "openContacts"
            pIconSource: Constants.icon("add-contact")
            onClickedSignal: header.contactsRequested()
        }

        HeaderButton {
            objectName: "openAddOutbox"
            pIconSource: Constants.icon("inbox")
            onClickedSignal: header.outboxRequested()
        }

        HeaderButton {
            objectName: "openRecoveryKey"
            pIconSource: Constants.icon("key")
            onClickedSignal: header.recoveryKeyRequested()
        }

        CircularProgressBar {
            id: storageRing

            Layout.leftMargin: Constants.scaled(15)
            visible: header.showsAccount
            size: Constants.scaled(54)
            value: header.pRatio
            primaryColor: value >= 0.9 ? Constants.cDANGER_COLOR : Constants.cPRIMARY_COLOR

            TitleText {
                anchors.centerIn: parent
                text: Constants.initialsOf(header.pAccountName)
                pSize: 15
                color: storageRing.primaryColor
            }

            ClickArea { onClicked: header.goToSettings() }
        }

        ColumnLayout {
            Layout.fillWidth: false
            Layout.maximumWidth: Constants.scaled(190)
            visible: header.showsAccount
            spacing: 0

            RowLayout {
                TitleText {
                    Layout.maximumWidth: Constants.scaled(175)
                    text: header.pAccountName
                    pSize: 15
                    color: nameMouse.containsMouse ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR

                    ClickArea { id: nameMouse; onClicked: header.goToSettings() }
                }

                Rectangle {
                    implicitWidth: Constants.scaled(7)
                    implicitHeight: implicitWidth
                    radius: implicitWidth / 2
                    color: header.pLastPing ? Constants.cONLINE_COLOR : Constants.cLINE_COLOR

                    HoverHandler { id: dotHover; margin: Constants.scaled(5) }

                    CorvaneToolTip {
                        visible: dotHover.hovered
                        text: header.pLastPing ? qsTr("Last ping: ") + header.pLastPing : qsTr("Loading session...")
                    }
                }
            }

            BodyText {
                Layout.fillWidth: true
                visible: header.namesDiffer
                text: header.pUserName
                pSize: 9
                color: Constants.cPRIMARY_COLOR
            }

            BodyText {
                Layout.fillWidth: true
                text: header.pUserEmail
                pSize: 9
                color: header.namesDiffer ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR
            }
        }
    }

    component HeaderButton: CorvaneButton {
        implicitHeight: Constants.scaled(50)
        pColor: Constants.cACCENT_COLOR
        pIconColor: Constants.cTEXT_COLOR
        pIconHoverColor: "white"
        pIconMargins: Constants.scaled(13)
        scale: hovered ? 1.05 : 1

        Behavior on scale {
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }
    }
}
