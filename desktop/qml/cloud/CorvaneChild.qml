import QtQuick
import QtQuick.Layouts

// One node, as a tile or as a row.
Rectangle {
    id: child

    property color pNormalColor: "white"
    property color pHoverColor: Constants.cACCENT_COLOR
    property color pActiveColor: Constants.cACCENT_COLOR
    property bool pGridMode: true
    property bool pIsActive: false
    property bool pHoverMode: false
    property bool pIsNodeSelector: false
    property string pId
    property string pMimetypeSource
    property string pName
    property string pDescription
    property int pTag: -1
    property bool pShowTag: true
    property bool pShowDescription: true
    readonly property string tagName: pTag > Utils.cTAG_UNSET ? Constants.getTagNames()[pTag] ?? "" : ""
    readonly property int textAlignment: pGridMode ? Text.AlignHCenter : Text.AlignLeft

    signal leftClickSignal()
    signal rightClickSignal()
    signal doubleClickSignal()
    signal checkClicked()
    signal activeChanged()

    radius: Constants.scaled(pGridMode ? 20 : 5)
    color: pIsActive ? pActiveColor : pHoverMode && mouse.containsMouse ? pHoverColor : pNormalColor
    Accessible.role: Accessible.ListItem
    Accessible.name: pName

    onPIsActiveChanged: activeChanged()

    ClickArea {
        id: mouse

        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: event => event.button === Qt.LeftButton ? child.leftClickSignal() : child.rightClickSignal()
        onDoubleClicked: event => {
            if (event.button === Qt.LeftButton)
                child.doubleClickSignal()
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(child.pGridMode ? 12 : 6)
        anchors.topMargin: Constants.scaled(child.pGridMode ? 24 : 6)
        anchors.leftMargin: child.pGridMode ? anchors.margins : check.x + check.width + Constants.scaled(6)
        anchors.rightMargin: Constants.scaled(12)
        flow: child.pGridMode ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rowSpacing: Constants.scaled(3)
        columnSpacing: Constants.scaled(12)

        NodePicture {
            Layout.fillWidth: child.pGridMode
            Layout.fillHeight: child.pGridMode
            Layout.bottomMargin: child.pGridMode ? Constants.scaled(8) : 0
            pSize: 35
            source: child.pMimetypeSource
            pName: child.pName
            pDate: child.pDescription
        }

        TitleText {
            Layout.fillWidth: true
            text: child.pName
            pSize: child.pGridMode ? 14 : 12
            maximumLineCount: 1
            horizontalAlignment: child.textAlignment
        }

        TitleText {
            visible: !child.pGridMode && !child.pIsNodeSelector && child.pShowTag
            text: child.tagName
            pSize: 10
            color: Constants.cPRIMARY_COLOR
        }

        BodyText {
            Layout.fillWidth: child.pGridMode
            Layout.preferredWidth: Constants.scaled(child.pIsNodeSelector ? 120 : 200)
            visible: child.pGridMode || child.pShowDescription
            text: child.pDescription
            pSize: 10
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Constants.scaled(8)
            color: Constants.cMUTED_COLOR
            horizontalAlignment: child.pGridMode ? Text.AlignHCenter : Text.AlignRight
        }

        TitleText {
            Layout.fillWidth: true
            Layout.preferredHeight: Constants.scaled(16)
            visible: child.pGridMode
            text: child.tagName
            pSize: 10
            color: Constants.cPRIMARY_COLOR
            horizontalAlignment: Text.AlignHCenter
        }
    }

    LinkButton {
        id: check

        objectName: "check " + child.pName
        x: Constants.scaled(6)
        y: child.pGridMode ? x : (child.height - height) / 2
        implicitHeight: Constants.scaled(30)
        opacity: child.pIsActive || hovered ? 1 : 0.15
        activeFocusOnTab: false
        pIconSource: Constants.icon(child.pIsActive ? "check" : "uncheck")
        pIconColor: Constants.cPRIMARY_COLOR
        pIconMargins: Constants.scaled(5)
        onClickedSignal: child.checkClicked()
    }
}
