import QtQuick
import QtQuick.Layouts

// A bar that fills as a password meets the rules.
Rectangle {
    id: bar

    required property string pPassword
    readonly property var rules: [/.{8,}/, /[A-Z]/, /[!@#$%^&.*]/, /^(?=.*[A-Z])(?=.*[!@#$%^&.*])(?=.*[0-9]).{8,}$/]
    // From 0 to 1; only 1 is good enough.
    readonly property real value: rules.filter(rule => rule.test(pPassword)).length / rules.length

    Layout.fillWidth: true
    implicitHeight: Constants.scaled(6)
    radius: height / 2
    color: Constants.cACCENT_COLOR

    Rectangle {
        width: bar.width * bar.value
        height: bar.height
        radius: bar.radius
        color: Constants.cPRIMARY_COLOR
    }
}
