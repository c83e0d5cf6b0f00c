#include "corvane/billing_data.h"
#include "corvane/corvane.h"
#include "login/login_manager.h"
#include "shell/settings.h"
#include "shell/utils.h"

// Signing up: the address, the plan and its coupon, the account, and how it pays.

namespace {

constexpr int allFeatures = 15;
constexpr int hiddenPlan = 99;
constexpr int creditCheckLimit = 10;

enum class CouponKind { SpecialPlan = 2, Discount = 3 };

/// The codes of `paymentError` that are not the service's.
constexpr int paymentTimedOut = -1;
constexpr int paymentCancelled = -3;

QString errorText(const Action& action) {
    return toQString(action->getErrorMessage());
}

PlanType toPlanRow(int index, const corvane::SubscriptionInfoData& option) {
    constexpr double centsPerEuro = 100;
    const double taxFactor = toQString(Manager::getDeployment().taxFactor).toDouble();
    return {.idx = index,
            .handle = option.getId(),
            .name = toQString(option.getName()),
            .storage = Manager::formatSize(option.getStorage()),
            .crypto = "AES-256",
            .period = corvane::toNumber(option.getPeriod()),
            .amount = QString::number(option.getTotal() / centsPerEuro * taxFactor, 'f', 2),
            .discount = QString::number(option.getDiscount())};
}

} // namespace

void LoginManager::verifyEmail(QString email, QString firstName, QString lastName) {
    if (parseHandle(getSetting(setting::device).toString()) || !getSession().isEmpty())
        return;
    setLoading(true);
    sdk->verifyEmail(email.toStdString(), firstName.toStdString(), lastName.toStdString(),
                     onFinish([=, this](const Action& action) {
                         setLoading(false);
                         if (failed(action))
                             return emit verifyEmailError(action->getErrorCode(), errorText(action));
                         signUp.registrationId = action->getTextString();
                         signUp.email = email.toStdString();
                         signUp.firstName = firstName.toStdString();
                         signUp.lastName = lastName.toStdString();
                         emit emailVerified();
                     }));
}

void LoginManager::getPlans() {
    plans.clear();
    sdk->getSubscriptionOptions(allFeatures, onFinish(std::bind_front(&LoginManager::listPlans, this)));
}

void LoginManager::listPlans(const Action& action) {
    if (failed(action))
        return;
    plans.clear();
    const auto options = action->getSubscriptions();
    for (int index = 0; const auto& option : *options) {
        if (option->getId() != hiddenPlan)
            plans << toPlanRow(index, *option);
        ++index;
    }
    emit plansLoaded();
}

int LoginManager::getPlansCount() {
    return static_cast<int>(plans.size());
}

PlanType LoginManager::getPlan(int idx) {
    return plans.value(idx);
}

PlanType LoginManager::getSpecialPlan() {
    return {.name = tr("Special plan")};
}

bool LoginManager::hasMonthlySubscription(QString planName) {
    return hasSubscription(planName, Utils::SP_MONTHLY);
}

bool LoginManager::hasYearlySubscription(QString planName) {
    return hasSubscription(planName, Utils::SP_YEARLY);
}

bool LoginManager::hasSubscription(const QString& planName, int period) const {
    return std::ranges::any_of(
        plans, [&](const PlanType& plan) { return plan.name == planName && plan.period == period; });
}

void LoginManager::setPlanId(int planId) {
    signUp.planId = planId;
}

void LoginManager::setCoupon(QString coupon) {
    signUp.coupon = coupon.toStdString();
}

void LoginManager::getDiscount(QString coupon) {
    setLoading(true);
    sdk->getCouponInfo(coupon.toStdString(),
                       onFinish(std::bind_front(&LoginManager::useCoupon, this, coupon)));
}

void LoginManager::useCoupon(const QString& coupon, const Action& action) {
    setLoading(false);
    const auto kind = CouponKind{action->getNumber2()};
    if (failed(action)) {
        emit couponError(errorText(action));
    } else if (kind == CouponKind::Discount) {
        const int percent = action->getNumber();
        setCoupon(coupon);
        emit applyDiscount(percent);
    } else if (kind == CouponKind::SpecialPlan) {
        emit specialPlan();
    } else {
        emit couponError(tr("This is not a discount coupon"));
    }
}

void LoginManager::createAccount(QString password, int pin) {
    if (signUp.registrationId.empty()) {
        emit sendError(tr("Error in action CREATE_ACCOUNT: Invalid Registration Id"));
        return;
    }
    setLoading(true);
    sdk->createAccount(
        signUp.registrationId, signUp.firstName, signUp.lastName, signUp.email, password.toStdString(), pin,
        signUp.coupon, signUp.planId, orCreationError([this](const Action&) {
            sdk->getAccountInfo(orCreationError(std::bind_front(&LoginManager::startFirstSession, this)));
        }));
}

void LoginManager::startFirstSession(const Action& accountInfo) {
    const bool selfManaged = accountInfo->getAccountInfo()->getRenewTime() == selfManagedRenewTime;
    sdk->newSession(orCreationError([this, selfManaged](const Action& action) {
        setSetting(setting::session, toQString(action->getSession()));
        setLoading(false);
        emit accountCreated(selfManaged);
    }));
}

corvane::ActionListener* LoginManager::orCreationError(Completion next) {
    return onFinish([this, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        setLoading(false);
        emit createAccountError(action->getErrorCode(), errorText(action));
    });
}

void LoginManager::setPaymentMethod(int paymentType, QString iban, QString holder, QString resellerCode) {
    switch (paymentType) {
    case Utils::UNSET_PAYMENT: return emit paymentSet();
    case Utils::RESELLER_CODE:
        sdk->addResellerCodePaymentMethod(resellerCode.toStdString(), onPaymentSet("RESELLER_CODE"));
        break;
    case Utils::DIRECT_DEBIT:
        sdk->addDirectDebitPaymentMethod(iban.toStdString(), holder.toStdString(),
                                         onPaymentSet("DIRECT_DEBIT"));
        break;
    case Utils::BANK_TRANSFER: sdk->addBankTransferPaymentMethod(onPaymentSet("BANK_TRANSFER")); break;
    default: return; // A credit card is entered on the web.
    }
    setLoading(true);
}

corvane::ActionListener* LoginManager::onPaymentSet(const QString& method) {
    return onFinish([this, method](const Action& action) {
        setLoading(false);
        if (failed(action))
            emit paymentError(action->getErrorCode(), QString("[%1] %2").arg(method, errorText(action)));
        else
            emit paymentSet();
    });
}

void LoginManager::checkPaymentStatus() {
    checkPayment([this] { failPaymentCheck(paymentCancelled, tr("[PAYMENT_ERROR] Cancelled by the user")); });
}

void LoginManager::onCheckCredit() {
    if (++creditChecks == creditCheckLimit)
        failPaymentCheck(paymentTimedOut, tr("Set payment method failed: [CHECK_CREDIT] Timeout exceeded."));
    else
        checkPayment([] {});
}

void LoginManager::checkPayment(Step whenUnpaid) {
    getLinkSdk()->getAccountInfo(onFinish([this, whenUnpaid](const Action& action) {
        if (failed(action))
            return failPaymentCheck(action->getErrorCode(), "[GET_ACCOUNT_INFO] " + errorText(action));
        const auto account = action->getAccountInfo();
        if (!account->hasPaymentMethod() || !account->hasCredit())
            return whenUnpaid();
        emit paymentSet();
        getLinkSdk()->logout();
    }));
}

void LoginManager::failPaymentCheck(int code, const QString& text) {
    emit paymentError(code, text);
    getLinkSdk()->logout();
}
