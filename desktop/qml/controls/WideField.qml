import QtQuick
import QtQuick.Layouts

// A field that fills the width of its layout, in equal shares with others of its kind.
CorvaneField {
    Layout.fillWidth: true
    Layout.preferredWidth: Constants.scaled(100)
}
