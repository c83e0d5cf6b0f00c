import QtQuick

// The menu at the left: the current service's page, the three other pages, and logout.
Rectangle {
    id: menu

    // The current service's entry of the services drawer.
    required property var pService
    property int pCurrentIndex: 0
    property real pTransfersRatio: 0
    readonly property var pMenuList: [
        { name: "menuService", itemText: pService.title, itemIcon: pService.icon },
        { name: "menuTransfers", itemText: qsTr("Transfers"), itemIcon: "transfers" },
        { name: "menuAccounts", itemText: qsTr("Accounts"), itemIcon: "users" },
        { name: "menuSettings", itemText: qsTr("Settings"), itemIcon: "settings" },
        { name: "menuLogout", itemText: qsTr("Logout"), itemIcon: "logout" }
    ]

    signal servicesRequested()
    signal pageChosen(int index)
    signal logoutRequested()

    width: Constants.cMENU_WIDTH
    height: parent.height
    color: Constants.cMENU_COLOR

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Constants.scaled(15)

        Entry {
            objectName: "menuServices"
            text: qsTr("Menu")
            icon: "menu"
            color: "transparent"
            ink: hovered ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR
            onClicked: menu.servicesRequested()
        }

        Repeater {
            model: menu.pMenuList.length

            Entry {
                required property int index

                objectName: menu.pMenuList[index].name
                text: menu.pMenuList[index].itemText
                icon: menu.pMenuList[index].itemIcon
                active: index === menu.pCurrentIndex
                showsProgress: index === Constants.cTRANSFERS_PAGE
                progress: menu.pTransfersRatio
                onClicked: index <= Constants.cSETTINGS_PAGE ? menu.pageChosen(index) : menu.logoutRequested()
            }
        }
    }

    component Entry: Rectangle {
        id: entry

        property alias text: label.text
        property string icon
        property bool active: false
        property bool showsProgress: false
        property real progress: 0
        property color ink: active ? "white" : Constants.cTEXT_COLOR
        readonly property bool hovered: mouse.containsMouse

        signal clicked()

        width: Constants.scaled(74)
        height: width
        radius: Constants.scaled(15)
        color: active ? Constants.cPRIMARY_COLOR : hovered ? Constants.cACCENT_COLOR : Constants.cMENU_COLOR

        CorvaneIcon {
            id: symbol

            anchors.horizontalCenter: parent.horizontalCenter
            y: Constants.scaled(15)
            pSize: entry.showsProgress ? 21 : 25
            height: Constants.scaled(25)
            source: Constants.icon(entry.icon)
            color: entry.ink
        }

        CircularProgressBar {
            anchors.centerIn: symbol
            visible: entry.showsProgress
            size: Constants.scaled(43)
            lineWidth: Constants.scaled(4)
            value: entry.showsProgress ? entry.progress : 0
            primaryColor: entry.active ? "white" : Constants.cPRIMARY_COLOR
            secondaryColor: entry.active ? Constants.cPRIMARY_COLOR : Constants.cACCENT_COLOR
        }

        TitleText {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            y: Constants.scaled(49)
            width: parent.width - Constants.scaled(4)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Constants.scaled(8)
            color: entry.ink
        }

        ClickArea { id: mouse; onClicked: entry.clicked() }
    }
}
