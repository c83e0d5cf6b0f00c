import QtQuick
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The second step of a sign-up: the plan, and a coupon for it.
ColumnLayout {
    id: step

    required property var loginManager
    required property bool pShowsDetails
    readonly property bool pIsAnnual: annual.checked
    readonly property var plan: planSelector.pSelectedItem
    property bool pSpecialPlan: false
    property int discountPercent: 0
    property string triedCoupon

    signal chosen()

    function listPlans() {
        const otherPeriod = pIsAnnual ? Utils.cSP_MONTHLY : Utils.cSP_YEARLY
        const plans = Array.from({ length: loginManager.getPlansCount() }, (_, index) => loginManager.getPlan(index))
        offer(plans.filter(entry => entry.period !== otherPeriod))
    }

    // The plan of the same name stays selected.
    function offer(plans) {
        const selectedName = plan?.name
        planSelector.pSelectorList = plans.map(({ handle, name, amount, crypto, storage }) =>
                                               ({ handle, name, amount, crypto, storage }))
        planSelector.select(Math.max(0, plans.findIndex(entry => entry.name === selectedName)))
    }

    function dropCoupon() {
        couponField.clear()
        discountPercent = 0
        loginManager.setCoupon("")
    }

    function applyCoupon() {
        triedCoupon = couponField.text
        if (triedCoupon === "")
            dropCoupon()
        else
            loginManager.getDiscount(triedCoupon)
    }

    function price() {
        const amount = Number(plan?.amount ?? 0)
        return (amount - (amount * discountPercent / 100).toFixed(2)).toFixed(2)
    }

    spacing: Constants.scaled(12)

    Component.onCompleted: loginManager.getPlans()
    onPlanChanged: dropCoupon()

    Connections {
        target: step.loginManager

        function onPlansLoaded() { step.listPlans() }

        function onApplyDiscount(discount) {
            step.discountPercent = discount
            couponInfoText.show(qsTr("Coupon applied successfully!"), Constants.cPRIMARY_COLOR)
        }

        function onCouponError(error) {
            couponInfoText.show(qsTr("The provided coupon is not valid: ") + error, Constants.cDANGER_COLOR)
        }

        function onSpecialPlan() {
            step.pSpecialPlan = true
            step.offer([step.loginManager.getSpecialPlan()])
            step.loginManager.setCoupon(step.triedCoupon)
        }
    }

    Paragraph {
        text: qsTr("Do you need a customised plan? Write to us at %1.").arg(Deployment.supportEmail)
        pSize: 11
        color: Constants.cMUTED_COLOR
    }

    RowLayout {
        visible: !step.pSpecialPlan
        spacing: Constants.scaled(12)

        BodyText { text: qsTr("Subscription: ") }

        CorvaneRadioButton {
            id: annual

            visible: !step.plan || step.loginManager.hasYearlySubscription(step.plan.name)
            text: qsTr("Annual (-16%)")
            checked: true
            onClicked: step.loginManager.getPlans()
        }

        CorvaneRadioButton {
            visible: !step.plan || step.loginManager.hasMonthlySubscription(step.plan.name)
            text: qsTr("Monthly")
            onClicked: step.loginManager.getPlans()
        }
    }

    CorvaneComboBox {
        id: planSelector

        objectName: "planSelector"
        Layout.fillWidth: true
        enabled: !step.pSpecialPlan
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: summary.implicitHeight + 2 * summary.anchors.margins
        radius: Constants.scaled(10)
        color: Constants.cBG_COLOR

        ColumnLayout {
            id: summary

            anchors.fill: parent
            anchors.margins: Constants.scaled(18)
            spacing: Constants.scaled(8)

            TitleText {
                text: step.pSpecialPlan ? qsTr("Special plan applied") : qsTr("Subscription info")
                pSize: 14
                opacity: step.pSpecialPlan ? 0.5 : 1
            }

            TitleText {
                objectName: "price"
                visible: !step.pSpecialPlan && step.plan !== undefined
                text: qsTr("Price: ") + `<font color="${Constants.cPRIMARY_COLOR}">${step.price()}</font>`
                      + (step.pIsAnnual ? qsTr("€/year") : qsTr("€/month"))
                textFormat: Text.StyledText
            }

            Paragraph {
                visible: step.pShowsDetails && !step.pSpecialPlan && step.plan !== undefined
                text: qsTr("Encryption algorithm: ") + step.plan?.crypto + "\n" + qsTr("Storage: ") + step.plan?.storage
            }

            Paragraph {
                id: couponInfoText

                function show(message, tint) {
                    text = message
                    color = tint
                    fade.restart()
                }

                visible: !step.pSpecialPlan
                pSize: 11

                SequentialAnimation on opacity {
                    id: fade

                    running: false

                    NumberAnimation { from: 0; to: 1; duration: 500 }
                    PauseAnimation { duration: 4000 }
                    NumberAnimation { to: 0; duration: 500 }
                }
            }

            CorvaneField {
                id: couponField

                objectName: "couponField"
                Layout.fillWidth: true
                visible: !step.pSpecialPlan
                pPlaceholderText: qsTr("Do you have a discount code? Enter it here!")
                onAccepted: step.applyCoupon()
            }

            QuietButton {
                Layout.fillWidth: true
                visible: !step.pSpecialPlan
                pColor: Constants.cACCENT_COLOR
                pTextHoverColor: Constants.cPRIMARY_COLOR
                pText: qsTr("Apply coupon")
                onClickedSignal: step.applyCoupon()
            }
        }
    }

    CorvaneButton {
        Layout.fillWidth: true
        pText: qsTr("Continue")
        pEnabled: step.plan !== undefined
        onClickedSignal: {
            step.loginManager.setPlanId(step.plan.handle)
            step.chosen()
        }
    }
}
