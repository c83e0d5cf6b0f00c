import QtQuick

// Square icon buttons. An entry of pButtonsList has opt (reported in pOption), name (the tooltip) and itemIcon, and
// may have active, danger and isVisible. A button's objectName is its name.
Grid {
    id: grid

    property var pButtonsList: []
    property int pColumns: pButtonsList.length
    property real pButtonSize: Constants.scaled(35)
    property real pButtonRadius: Constants.scaled(10)
    property real pSpacing: Constants.scaled(5)
    property int pOption: 0
    // Whether a click leaves its button active.
    property bool pFocusBehaviour: false
    property color pNormalColor: Constants.cTEXT_COLOR
    property color pHoverColor: Constants.cPRIMARY_COLOR
    property color pActiveColor: Constants.cPRIMARY_COLOR
    property color pIconNormalColor: "white"
    property color pIconHoverColor: "white"
    property color pIconActiveColor: "white"
    property int activeIndex: -1

    signal clickedSignal()

    function readActiveEntry() {
        activeIndex = pButtonsList.findIndex(entry => entry.active)
    }

    function choose(index) {
        const wasActive = activeIndex === index
        pOption = pButtonsList[index].opt
        clickedSignal()
        if (pFocusBehaviour)
            activeIndex = wasActive && pButtonsList.length === 1 ? -1 : index
    }

    columns: Math.max(1, pColumns)
    spacing: pSpacing

    Component.onCompleted: readActiveEntry()
    onPButtonsListChanged: readActiveEntry()

    Repeater {
        model: grid.pButtonsList

        CorvaneButton {
            required property var modelData
            required property int index
            readonly property bool active: grid.pFocusBehaviour && grid.activeIndex === index

            objectName: pToolTip
            width: grid.pButtonSize
            height: grid.pButtonSize
            visible: modelData.isVisible ?? true
            pRadius: grid.pButtonRadius
            pToolTip: modelData.name ?? ""
            pIconSource: modelData.itemIcon
            pIconMargins: Math.round(grid.pButtonSize * 0.2)
            pColor: active ? grid.pActiveColor : grid.pNormalColor
            pHoverColor: active ? pColor : modelData.danger ? Constants.cDANGER_COLOR : grid.pHoverColor
            pIconColor: active ? grid.pIconActiveColor : grid.pIconNormalColor
            pIconHoverColor: active ? pIconColor : modelData.danger ? "white" : grid.pIconHoverColor
            onClickedSignal: grid.choose(index)
        }
    }
}
