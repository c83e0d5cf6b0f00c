import QtQuick
import QtQuick.Layouts

// A place in the page's left panel.
CorvaneButton {
    id: entry

    property bool pActive: false

    signal rightClicked()

    Layout.fillWidth: true
    implicitHeight: Constants.scaled(44)
    pIconMargins: Constants.scaled(12)
    pColor: pActive ? Constants.cPRIMARY_COLOR : "white"
    pHoverColor: pActive ? Constants.cPRIMARY_COLOR : Constants.cACCENT_COLOR
    pTextPrimaryColor: pActive ? "white" : Constants.cTEXT_COLOR

    TapHandler { acceptedButtons: Qt.RightButton; onTapped: entry.rightClicked() }
}
