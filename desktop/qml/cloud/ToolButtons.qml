import QtQuick

// The light icon buttons of a page's bars. Besides what ButtonsGrid reads, an entry has run, which a click calls.
ButtonsGrid {
    property var pEntries: []

    pButtonsList: pEntries.map((entry, index) => Object.assign({ opt: index }, entry))
    pNormalColor: Constants.cHOVER_COLOR
    pIconNormalColor: Constants.cTEXT_COLOR
    onClickedSignal: pEntries[pOption].run()
}
