import QtQuick
import QtQuick.Layouts

// The account's storage and subscription at a glance.
Rectangle {
    id: summary

    required property var pAccount
    property string pPaymentMethodType
    property bool pOffersInvoices
    readonly property int longestName: 30
    readonly property color storageColor: pAccount.ratio >= 0.9 ? Constants.cDANGER_COLOR : Constants.cPRIMARY_COLOR
    readonly property bool tall: Window.height > Constants.scaled(700)

    signal invoicesRequested()

    width: Constants.scaled(200)
    radius: Constants.scaled(14)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(18)
        spacing: Constants.scaled(18)

        CircularProgressBar {
            Layout.alignment: Qt.AlignHCenter
            lineWidth: Constants.scaled(10)
            value: summary.pAccount.ratio
            primaryColor: summary.storageColor

            TitleText {
                anchors.centerIn: parent
                text: Math.round(summary.pAccount.ratio * 100) + "%"
                pSize: 28
                color: summary.storageColor
            }
        }

        Hint {
            Layout.topMargin: -Constants.scaled(14)
            text: summary.pAccount.uStorage + " / " + summary.pAccount.tStorage
            horizontalAlignment: Text.AlignHCenter
        }

        TitleText {
            readonly property string name: summary.pAccount.name

            Layout.fillWidth: true
            text: name.length > summary.longestName ? name.slice(0, summary.longestName) + "..." : name
            pSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Rule {}

        Fact {
            title: qsTr("Suscription")
            value: summary.pAccount.plan + " - " + (summary.pAccount.period === Utils.cSP_MONTHLY
                                                    ? qsTr("Monthly Suscription") : qsTr("Annual Suscription"))
        }

        Fact {
            visible: summary.tall
            title: qsTr("Credit Status")
            value: summary.pPaymentMethodType
            valueColor: summary.pAccount.credit ? Constants.cTEXT_COLOR : Constants.cDANGER_COLOR
        }

        Fact { title: qsTr("Renew Time"); value: summary.pAccount.rDate.split(" (")[0] }

        Spacer {}

        CorvaneButton {
            Layout.fillWidth: true
            visible: summary.pOffersInvoices
            pText: qsTr("Get invoices")
            onClickedSignal: summary.invoicesRequested()
        }
    }

    component Fact: ColumnLayout {
        property alias title: titleText.text
        property alias value: valueText.text
        property alias valueColor: valueText.color

        Layout.fillHeight: false
        spacing: Constants.scaled(2)

        Hint { id: titleText; pSize: 10 }
        TitleText { id: valueText; Layout.fillWidth: true; wrapMode: Text.Wrap }
    }
}
