import QtQuick
import QtQuick.Layouts

// Who is invoiced and how the account pays.
CorvaneDrawer {
    id: drawer

    required property var accountManager
    required property var loginManager
    required property var pAccount
    property int paymentType: Utils.cUNSET_PAYMENT
    // Once the user has typed, a refresh leaves the fields alone.
    property bool edited: false
    readonly property real taxFactor: 1.21
    readonly property string pAmount: ((pAccount.amount - pAccount.discount) * taxFactor / 100).toFixed(2) + "€"
    readonly property var paymentLabels: ({
        [Utils.cCREDIT_CARD]: qsTr("CREDIT CARD"),
        [Utils.cBANK_TRANSFER]: qsTr("BANK TRANSFER"),
        [Utils.cDIRECT_DEBIT]: qsTr("DIRECT DEBIT"),
        [Utils.cRESELLER_CODE]: qsTr("RESELLER CODE")
    })
    readonly property string pPaymentMethodType: pAccount.credit ? paymentLabels[paymentType] ?? qsTr("SELF-HOSTED")
                                                                 : qsTr("INCORRECT")
    readonly property bool tall: height > Constants.scaled(700)

    function readInvoicing() {
        const invoicing = accountManager.getInvoicing()
        paymentType = invoicing.paymentType
        if (edited)
            return
        nameField.text = invoicing.name
        nifField.text = invoicing.nif
        addressField.text = invoicing.address
        address2Field.text = invoicing.address2
    }

    width: Constants.scaled(450)
    pTitle: qsTr("Invoicing information")

    onAboutToShow: {
        edited = false
        readInvoicing()
    }
    onAboutToHide: {
        paymentDrawer.close()
        invoicesDrawer.close()
    }

    Connections {
        target: drawer.accountManager

        function onInvoicingLoaded() { drawer.readInvoicing() }
        function onInvoicesLoaded() { if (drawer.visible) invoicesDrawer.open() }

        function onPaymentSet() {
            drawer.accountManager.getAccountInfo(true, false)
            drawer.close()
        }
    }

    Hint { visible: drawer.tall; text: qsTr("In this panel you can configure the invoicing information of your account.") }

    WideField { id: nameField; pPlaceholderText: qsTr("Full name or company name"); onTextEdited: drawer.edited = true }
    WideField { id: nifField; pPlaceholderText: qsTr("DNI / NIF"); onTextEdited: drawer.edited = true }
    WideField { id: addressField; pPlaceholderText: qsTr("Address"); onTextEdited: drawer.edited = true }

    WideField {
        id: address2Field

        pPlaceholderText: qsTr("Line 2 of the address (optional)")
        onTextEdited: drawer.edited = true
    }

    CorvaneButton {
        Layout.fillWidth: true
        pText: qsTr("Update invoicing information")
        onClickedSignal: {
            drawer.accountManager.setInvoicing(nameField.text, addressField.text, address2Field.text, nifField.text)
            drawer.close()
        }
    }

    TitleText { Layout.topMargin: Constants.scaled(drawer.tall ? 20 : 0); text: qsTr("Set payment method"); pSize: 15 }

    Hint {
        visible: drawer.tall
        text: qsTr("Please setup a credit card to have an automatic billing method. You can also request a manual payment method, such as bank transfer or direct debit receipt.")
    }

    GridLayout {
        Layout.fillHeight: false
        columns: 2

        BodyText { text: qsTr("Payment type: ") }

        TitleText {
            text: drawer.pPaymentMethodType
            color: drawer.pAccount.credit ? Constants.cPRIMARY_COLOR : Constants.cDANGER_COLOR
        }

        BodyText { text: qsTr("Amount: ") }
        TitleText { text: drawer.pAmount }

        BodyText { Layout.alignment: Qt.AlignTop; text: qsTr("Next payment: ") }
        TitleText { Layout.fillWidth: true; text: drawer.pAccount.rDate; wrapMode: Text.Wrap }
    }

    EvenRow {
        Layout.fillHeight: false

        CorvaneButton { pText: qsTr("Setup payment method"); onClickedSignal: paymentDrawer.open() }

        SecondButton {
            pText: qsTr("Remove payment method")
            onClickedSignal: {
                drawer.accountManager.removePaymentMethod()
                drawer.close()
            }
        }
    }

    Spacer {}

    RowLayout {
        Layout.fillHeight: false

        TitleText { Layout.fillWidth: true; text: qsTr("My invoices"); pSize: 15 }
        CorvaneButton { pText: qsTr("Show invoices"); onClickedSignal: drawer.accountManager.getInvoicingInfo(true) }
    }

    CorvaneDrawer {
        id: paymentDrawer

        width: drawer.width
        pTitle: qsTr("Add payment method")
        onClosed: form.clear()

        Hint {
            text: qsTr("If you want the billing process to be automatic, please setup the payment method by credit card. This payment method allows you to view the invoices in the application.")
        }

        // An accepted method closes this drawer through paymentSet, and a refused one can be corrected.
        PaymentMethodForm {
            id: form

            Layout.fillHeight: false
            loginManager: drawer.loginManager
            payingManager: drawer.accountManager
            onPostponed: paymentDrawer.close()
        }

        Spacer {}
    }

    InvoicesDrawer {
        id: invoicesDrawer

        width: drawer.width
        accountManager: drawer.accountManager
    }
}
