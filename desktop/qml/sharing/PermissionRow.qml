import QtQuick
import QtQuick.Layouts

// An account and its access to a shared drive. In a new row the account is typed, or chosen among pContacts.
RowLayout {
    id: row

    property string pAccountName
    property int pAccessLevel: Utils.cRO_ACCESS
    property bool pIsNew: false
    property bool pChanged: false
    property var pContacts: []
    readonly property var chosenContact: contactSelector.pSelectedItem
    readonly property string typedAccount: contactSelector.pSelectorText

    signal levelChosen(int level)
    signal shareRequested()
    signal deleteRequested()

    spacing: Constants.scaled(6)

    Component.onCompleted: accessSelector.select(pAccessLevel)
    onPAccessLevelChanged: accessSelector.select(pAccessLevel)

    CorvaneField {
        Layout.fillWidth: true
        visible: !row.pIsNew
        pInteractive: false
        pText: row.pAccountName
    }

    CorvaneComboBox {
        id: contactSelector

        objectName: row.objectName + " account"
        Layout.fillWidth: true
        visible: row.pIsNew
        textRole: "name"
        pEditable: true
        pAutoselect: false
        pSelectorList: row.pContacts
    }

    CorvaneComboBox {
        id: accessSelector

        objectName: row.objectName + " level"
        Layout.preferredWidth: Constants.scaled(120)
        // In the order of the levels' numbers.
        pSelectorList: [{ name: qsTr("Editor") }, { name: qsTr("Read only") }]
        onActivatedSignal: row.levelChosen(currentIndex)
    }

    CorvaneButton {
        objectName: pToolTip
        pToolTip: row.pChanged ? qsTr("Share drive") : qsTr("Delete permission")
        pIconSource: Constants.icon(row.pChanged ? "check" : "bin")
        pColor: row.pChanged ? Constants.cPRIMARY_COLOR : Constants.cTEXT_COLOR
        pHoverColor: row.pChanged ? Qt.darker(pColor, 1.25) : Constants.cDANGER_COLOR
        pEnabled: !row.pIsNew || row.typedAccount.trim() !== ""
        onClickedSignal: row.pChanged ? row.shareRequested() : row.deleteRequested()
    }
}
