import QtQuick

// The state of a backup or, with pPast, the outcome of a snapshot. A backup that is about to run has none.
Rectangle {
    id: label

    property int pStatus
    property bool pPast
    readonly property string statusText: pPast ? outcomeText() : stateText()
    readonly property bool fine: pStatus === (pPast ? Utils.cE_SUCCESS : Utils.cENABLED)
    readonly property bool warns: pPast ? !fine && pStatus !== Utils.cE_INCOMPLETE : pStatus === Utils.cBLOCKED
    readonly property color ink: fine ? Constants.cPRIMARY_COLOR
                                      : warns ? Constants.cDANGER_COLOR : Constants.cMUTED_COLOR

    function stateText() {
        switch (pStatus) {
        case Utils.cENABLED: return qsTr("ENABLED")
        case Utils.cDISABLED: return qsTr("DISABLED")
        case Utils.cBLOCKED: return qsTr("BLOCKED")
        case Utils.cEXTERNAL: return qsTr("EXTERNAL")
        default: return ""
        }
    }

    function outcomeText() {
        switch (pStatus) {
        case Utils.cE_SUCCESS: return qsTr("SUCCESS")
        case Utils.cE_CANCELLED: return qsTr("CANCELLED")
        case Utils.cE_IO: return qsTr("I/O ERROR")
        case Utils.cE_INCOMPLETE: return qsTr("INCOMPLETE")
        default: return qsTr("UNKNOWN")
        }
    }

    implicitWidth: Math.ceil(word.implicitWidth) + Constants.scaled(18)
    implicitHeight: Constants.scaled(24)
    visible: statusText !== ""
    radius: Constants.scaled(6)
    color: Qt.alpha(ink, 0.1)

    TitleText { id: word; anchors.centerIn: parent; text: label.statusText; color: label.ink; pSize: 9 }
}
