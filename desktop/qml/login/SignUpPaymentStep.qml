import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The last step of a sign-up: how the account pays.
ColumnLayout {
    id: step

    required property var loginManager

    // The payment is left to the web site, or for later.
    signal postponed()

    spacing: Constants.scaled(12)

    Paragraph {
        text: qsTr("All our plans offer a 7-day free trial. After that trial period, if there is no payment method, your account will be blocked.")
        pSize: 11
        color: Constants.cMUTED_COLOR
    }

    GridLayout {
        columns: 2
        columnSpacing: Constants.scaled(20)

        CorvaneRadioButton { id: card; text: qsTr("Credit card"); checked: true }
        CorvaneRadioButton { id: transfer; text: qsTr("Bank Transfer") }
        CorvaneRadioButton { id: debit; text: qsTr("Direct Debit") }
        CorvaneRadioButton { id: trial; text: qsTr("Get 7 days free trial") }
    }

    CorvaneButton {
        Layout.fillWidth: true
        visible: card.checked
        pText: qsTr("Set credit card (on the web)")
        onClickedSignal: {
            Qt.openUrlExternally(Deployment.webUrl + "/profile/invoicing/plans?session=" + step.loginManager.getWebSession())
            step.postponed()
        }
    }

    ColumnLayout {
        visible: transfer.checked
        spacing: step.spacing

        Paragraph {
            text: qsTr("Make a bank transfer to the account number below and our team will activate your payment method manually.")
        }

        RowLayout {
            CorvaneField {
                Layout.fillWidth: true
                pPlaceholderText: qsTr("IBAN")
                pText: Deployment.providerIban
                pInteractive: false
            }

            QuietButton {
                Layout.minimumWidth: Constants.scaled(130)
                pText: copied.running ? qsTr("IBAN copied!") : qsTr("Copy IBAN")
                onClickedSignal: {
                    step.loginManager.copyToClipboard(Deployment.providerIban)
                    copied.restart()
                }

                Timer { id: copied; interval: 2000 }
            }
        }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Yes, I'll make a bank transfer")
            onClickedSignal: step.loginManager.setPaymentMethod(Utils.cBANK_TRANSFER, Deployment.providerIban)
        }
    }

    ColumnLayout {
        visible: debit.checked
        spacing: step.spacing

        CorvaneField { id: debitIbanField; Layout.fillWidth: true; pPlaceholderText: qsTr("IBAN") }
        CorvaneField { id: holderField; Layout.fillWidth: true; pPlaceholderText: qsTr("Bank account holder...") }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Set direct debit")
            onClickedSignal: step.loginManager.setPaymentMethod(Utils.cDIRECT_DEBIT, debitIbanField.text, holderField.text)
        }
    }

    CorvaneButton {
        Layout.fillWidth: true
        visible: trial.checked
        pText: qsTr("Start free trial")
        onClickedSignal: step.postponed()
    }
}
