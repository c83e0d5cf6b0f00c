import QtQuick

// Says at the bottom of the window that the secure mail has changed, until it is clicked.
Rectangle {
    id: banner

    required property var contactManager
    property bool pRaised: false
    property real shown: pRaised ? 1 : 0

    function refresh() {
        pRaised = false
        contactManager.getContacts(true)
    }

    objectName: "velmoBanner"
    y: parent.height - shown * height
    width: parent.width
    height: Constants.scaled(50)
    color: Constants.cPRIMARY_COLOR

    Behavior on shown { NumberAnimation { duration: 200 } }

    TitleText {
        anchors.fill: parent
        anchors.margins: Constants.scaled(15)
        visible: banner.shown > 0
        text: qsTr("New events have been received in Velmo. Click here to update")
        pSize: 14
        color: "white"
        horizontalAlignment: Text.AlignHCenter
    }

    ClickArea { onClicked: banner.refresh() }

    Connections {
        target: banner.contactManager

        function onVelmoEvent() { banner.pRaised = true }
    }
}
