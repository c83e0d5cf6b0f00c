import QtQuick
import QtQuick.Layouts

// The last step of a sign-up: how the account pays.
ColumnLayout {
    id: step

    required property var loginManager

    // The payment is left to the web site, or for later.
    signal postponed()

    spacing: Constants.scaled(12)

    Hint {
        text: qsTr("All our plans offer a 7-day free trial. After that trial period, if there is no payment method, your account will be blocked.")
    }

    PaymentMethodForm {
        loginManager: step.loginManager
        pOffersTrial: true
        pCopiedDuration: 2000
        onPostponed: step.postponed()
    }
}
