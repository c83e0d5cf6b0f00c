import QtQuick
import QtQuick.Layouts

// Running text that fills the width of its layout.
BodyText {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
