import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// Chooses how an account pays.
ColumnLayout {
    id: form

    required property var loginManager
    // The manager that is told the method.
    property var payingManager: loginManager
    property bool pOffersTrial: false
    property int pCopiedDuration: 4000

    // The payment is left to the web site, or for later.
    signal postponed()

    function clear() {
        debitIbanField.clear()
        holderField.clear()
        card.checked = true
    }

    spacing: Constants.scaled(12)

    GridLayout {
        columns: 2
        columnSpacing: Constants.scaled(20)

        CorvaneRadioButton { id: card; text: qsTr("Credit card"); checked: true }
        CorvaneRadioButton { id: transfer; text: qsTr("Bank Transfer") }
        CorvaneRadioButton { id: debit; text: qsTr("Direct Debit") }
        CorvaneRadioButton { id: trial; text: qsTr("Get 7 days free trial"); visible: form.pOffersTrial }
    }

    CorvaneButton {
        Layout.fillWidth: true
        visible: card.checked
        pText: qsTr("Set credit card (on the web)")
        onClickedSignal: {
            Qt.openUrlExternally(Deployment.webUrl + "/profile/invoicing/plans?session=" + form.loginManager.getWebSession())
            form.postponed()
        }
    }

    ColumnLayout {
        visible: transfer.checked
        spacing: form.spacing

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
                    form.loginManager.copyToClipboard(Deployment.providerIban)
                    copied.restart()
                }

                Timer { id: copied; interval: form.pCopiedDuration }
            }
        }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Yes, I'll make a bank transfer")
            onClickedSignal: form.payingManager.setPaymentMethod(Utils.cBANK_TRANSFER, Deployment.providerIban)
        }
    }

    ColumnLayout {
        visible: debit.checked
        spacing: form.spacing

        CorvaneField { id: debitIbanField; Layout.fillWidth: true; pPlaceholderText: qsTr("IBAN") }
        CorvaneField { id: holderField; Layout.fillWidth: true; pPlaceholderText: qsTr("Bank account holder...") }

        CorvaneButton {
            Layout.fillWidth: true
            pText: qsTr("Set direct debit")
            onClickedSignal: form.payingManager.setPaymentMethod(Utils.cDIRECT_DEBIT, debitIbanField.text, holderField.text)
        }
    }

    CorvaneButton {
        Layout.fillWidth: true
        visible: trial.checked
        pText: qsTr("Start free trial")
        onClickedSignal: form.postponed()
    }
}
