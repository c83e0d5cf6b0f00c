import QtQuick
import QtQuick.Layouts

// How much of the account's storage is used.
ColumnLayout {
    id: gauge

    // An AccountType, once it is known.
    property var pAccount: null

    visible: Boolean(pAccount?.tStorage)

    CircularProgressBar {
        id: ring

        Layout.alignment: Qt.AlignHCenter
        size: Constants.scaled(110)
        lineWidth: Constants.scaled(9)
        value: gauge.pAccount?.ratio ?? 0
        primaryColor: value >= 0.9 ? Constants.cDANGER_COLOR : Constants.cPRIMARY_COLOR

        TitleText {
            anchors.centerIn: parent
            text: Math.round(ring.value * 100) + "%"
            pSize: 18
            color: ring.primaryColor
        }
    }

    BodyText {
        objectName: "storageFigures"
        Layout.fillWidth: true
        text: gauge.pAccount ? gauge.pAccount.uStorage + " / " + gauge.pAccount.tStorage : ""
        pSize: 11
        color: Constants.cMUTED_COLOR
        horizontalAlignment: Text.AlignHCenter
    }
}
