import QtQuick
import QtQuick.Layouts

// Controls side by side in equal shares of the width.
RowLayout {
    spacing: Constants.scaled(8)

    Component.onCompleted: {
        for (let index = 0; index < children.length; ++index) {
            children[index].Layout.fillWidth = true
            children[index].Layout.preferredWidth = Constants.scaled(100)
        }
    }
}
