import QtQuick
import QtQuick.Layouts

ChoicePopup {
    id: popup

    // -1 for all.
    property int pTag

    signal chosen(int tag)

    pTitle: qsTr("Tag filter")

    Repeater {
        model: [qsTr("View all")].concat(Constants.getTagNames())

        QuietButton {
            required property string modelData
            required property int index
            readonly property int tag: index - 1

            Layout.fillWidth: true
            implicitHeight: Constants.scaled(36)
            pText: modelData
            pColor: "white"
            pIconSource: Constants.icon(tag === popup.pTag ? "check" : "uncheck")
            pIconColor: tag === popup.pTag ? Constants.cPRIMARY_COLOR : Constants.cMUTED_COLOR
            pIconMargins: Constants.scaled(8)
            onClickedSignal: {
                popup.close()
                popup.chosen(tag)
            }
        }
    }
}
