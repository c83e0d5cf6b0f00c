import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The four steps of a sign-up and the screens that close it.
Item {
    id: steps

    readonly property int cUSER_INFO_STEP: 0
    readonly property int cSELECT_PLAN_STEP: 1
    readonly property int cACCOUNT_INFO_STEP: 2
    readonly property int cPAYMENT_STEP: 3
    readonly property int cPAYMENT_WAIT_STEP: 4
    readonly property int cTRANSACTION_OK_STEP: 5
    readonly property int cTRANSACTION_ERROR_STEP: 6

    required property var loginManager
    property int pRegisterStep: cUSER_INFO_STEP
    property string error
    readonly property bool concluded: pRegisterStep >= cTRANSACTION_OK_STEP
    readonly property bool paymentFailed: pRegisterStep === cTRANSACTION_ERROR_STEP

    signal finished()

    // The customer signs in afresh from the login card.
    function conclude(step) {
        pRegisterStep = step
        loginManager.logout()
    }

    Connections {
        target: steps.loginManager

        function onEmailVerified() { steps.pRegisterStep = steps.cSELECT_PLAN_STEP }
        function onWaitForCredit() { steps.pRegisterStep = steps.cPAYMENT_WAIT_STEP }
        function onPaymentSet() { steps.conclude(steps.cTRANSACTION_OK_STEP) }

        function onVerifyEmailError(errorType, error) {
            steps.error = errorType === Utils.cE_DUPLICATE ? qsTr("This email address already exists.")
                                                           : qsTr("Email validation failed: ") + error
        }

        function onAccountCreated(selfManaged) {
            if (selfManaged)
                steps.conclude(steps.cTRANSACTION_OK_STEP)
            else
                steps.pRegisterStep = steps.cPAYMENT_STEP
        }

        function onCreateAccountError(errorType, error) {
            steps.error = errorType === Utils.cE_FORBIDDEN ? qsTr("The verification code entered is not correct.")
                                                           : qsTr("Account creation failed: ") + error
        }

        function onPaymentError(errorType, error) {
            steps.error = error
            steps.conclude(steps.cTRANSACTION_ERROR_STEP)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 2 * column.y
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CorvaneScrollBar {}

        ColumnLayout {
            id: column

            x: Math.round((steps.width - width) / 2)
            y: Math.max(Constants.scaled(30), Math.round((steps.height - Constants.scaled(640)) / 2))
            width: Math.min(Constants.scaled(480), steps.width - Constants.scaled(60))
            spacing: Constants.scaled(12)

            SignUpProgress {
                visible: steps.pRegisterStep <= steps.cPAYMENT_STEP
                pStep: steps.pRegisterStep
            }

            SignUpEmailStep {
                id: emailStep

                visible: steps.pRegisterStep === steps.cUSER_INFO_STEP
                loginManager: steps.loginManager
                onChecked: fault => steps.error = fault
            }

            SignUpPlanStep {
                visible: steps.pRegisterStep === steps.cSELECT_PLAN_STEP
                loginManager: steps.loginManager
                pShowsDetails: steps.height > Constants.scaled(700)
                onChosen: steps.pRegisterStep = steps.cACCOUNT_INFO_STEP
            }

            SignUpAccountStep {
                visible: steps.pRegisterStep === steps.cACCOUNT_INFO_STEP
                loginManager: steps.loginManager
                pEmail: emailStep.pEmail
                onChecked: fault => steps.error = fault
            }

            SignUpPaymentStep {
                visible: steps.pRegisterStep === steps.cPAYMENT_STEP
                loginManager: steps.loginManager
                onPostponed: steps.conclude(steps.cTRANSACTION_OK_STEP)
            }

            CorvaneIcon {
                Layout.topMargin: Constants.scaled(130)
                visible: steps.concluded
                source: Constants.icon(steps.paymentFailed ? "credit" : "success")
                color: Constants.cPRIMARY_COLOR
                pSize: 64
            }

            TitleText {
                Layout.fillWidth: true
                visible: steps.concluded
                text: steps.paymentFailed ? qsTr("Your payment method could not be verified")
                                          : qsTr("Your account has been created successfully!")
                pSize: 26
                wrapMode: Text.Wrap
            }

            Paragraph {
                Layout.bottomMargin: Constants.scaled(10)
                visible: steps.concluded
                text: steps.paymentFailed
                      ? qsTr("Your account has been created. You can set up the payment again on the web during your 7-day free trial. If you need help, write to %1.").arg(Deployment.supportEmail)
                      : qsTr("Your account is ready and comes with a 7-day free trial. Log in to start protecting your data.")
            }

            Paragraph { visible: text !== ""; text: steps.error; color: Constants.cDANGER_COLOR }

            QuietButton {
                Layout.fillWidth: true
                visible: steps.paymentFailed
                pText: qsTr("Configure payment on the web")
                onClickedSignal: {
                    Qt.openUrlExternally(Deployment.webUrl + "/login")
                    steps.finished()
                }
            }

            CorvaneButton {
                Layout.fillWidth: true
                visible: steps.concluded
                pText: qsTr("Login")
                onClickedSignal: steps.finished()
            }
        }
    }

    CorvaneLoader {
        visible: steps.pRegisterStep === steps.cPAYMENT_WAIT_STEP
        pSize: Constants.scaled(250)
        pLineWidth: Constants.scaled(18)
        pText: qsTr("Please wait while we verify your payment method...")
        pSubText: qsTr("If no payment method is received within 5 minutes, the transaction will be cancelled.")
    }

    CorvaneLoader {
        objectName: "loadingCover"
        visible: steps.loginManager.loading && !steps.loginManager.offline
        pSize: Constants.scaled(250)
        pLineWidth: Constants.scaled(18)
        pText: qsTr("Please wait...")
    }
}
