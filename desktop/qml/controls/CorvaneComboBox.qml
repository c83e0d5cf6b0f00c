import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Chooses one of pSelectorList, whose entries have a name and perhaps an image.
ComboBox {
    id: box

    property var pSelectorList: []
    property var pSelectedItem
    property string pSelectorText
    property string pSelectorImage
    property bool pEditable: false
    property bool pAutoselect: true
    property bool pForceVisible: false

    signal selectorTextEdited()
    signal activatedSignal()

    // Shows an entry as chosen, without a signal.
    function select(index) {
        currentIndex = index
        pSelectedItem = pSelectorList[index]
        pSelectorText = pSelectedItem?.name ?? ""
    }

    function applyList() {
        if (pSelectorList.length === 0)
            return
        const chosen = pSelectedItem
        model = pSelectorList
        if (chosen)
            currentIndex = Math.max(0, pSelectorList.findIndex(entry => entry.name === chosen.name))
        else
            currentIndex = pAutoselect ? 0 : -1
        if (pAutoselect && !pSelectorText)
            pSelectorText = pSelectorList[0].name
    }

    implicitHeight: Constants.scaled(40)
    implicitWidth: Constants.scaled(200)
    visible: pSelectorList.length > 0 || pForceVisible
    clip: true
    editable: pEditable

    Component.onCompleted: applyList()
    onPSelectorListChanged: applyList()
    onActivated: index => {
        select(index)
        activatedSignal()
        input.cursorPosition = 0
    }

    background: Rectangle {
        radius: Constants.scaled(10)
        color: box.pEditable ? "white" : Constants.cLINE_COLOR
        border.width: box.pEditable || box.visualFocus ? Constants.scaled(2) : 0
    }

    contentItem: RowLayout {
        spacing: 0

        CorvanePicture {
            Layout.leftMargin: Constants.scaled(10)
            pSize: 20
            source: box.pSelectorImage || (box.pSelectorList[box.currentIndex]?.image ?? "")
            visible: source.toString() !== ""
        }

        TextInput {
            id: input

            Layout.fillWidth: true
            Layout.fillHeight: true
            leftPadding: Constants.scaled(10)
            verticalAlignment: Text.AlignVCenter
            clip: true
            enabled: box.pEditable
            autoScroll: box.pEditable
            selectByMouse: true
            text: box.pSelectorText
            color: Constants.cTEXT_COLOR
            selectionColor: Constants.cPRIMARY_COLOR
            font.family: Constants.corvaneSemiBoldName
            font.weight: Font.DemiBold
            font.pixelSize: Constants.scaled(11)
            onAccepted: box.accepted()
            onTextEdited: {
                box.pSelectorText = text
                box.pSelectedItem = undefined
                box.selectorTextEdited()
            }
        }
    }

    indicator: Column {
        objectName: box.objectName + " arrows"
        x: box.width - width
        y: (box.height - height) / 2
        rightPadding: Constants.scaled(5)
        spacing: -Constants.scaled(11)
        opacity: box.pEditable ? 1 : 0.25

        CorvaneIcon { source: Constants.icon("chevron-up") }
        CorvaneIcon { source: Constants.icon("chevron-down") }
    }

    delegate: ItemDelegate {
        id: entry

        required property var modelData
        required property int index

        width: ListView.view.width
        height: Constants.scaled(32)
        highlighted: box.highlightedIndex === index
        contentItem: TitleText { text: entry.modelData.name; pSize: 10 }
        background: Rectangle {
            radius: Constants.scaled(5)
            color: entry.highlighted || entry.hovered ? Constants.cHOVER_COLOR : "transparent"
        }
    }

    popup: Popup {
        y: box.height + Constants.scaled(5)
        width: box.width
        height: Math.min(contentItem.implicitHeight + 2 * padding, Constants.scaled(300))
        padding: Constants.scaled(5)
        margins: 0

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: Constants.scaled(5)
            border.width: Constants.scaled(3)
            border.color: Constants.cHOVER_COLOR
        }
    }
}
