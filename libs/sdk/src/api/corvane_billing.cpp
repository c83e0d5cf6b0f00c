#include "api/corvane_slots.h"

namespace corvane {
namespace {

/// The one type of coupon that an account can give out.
constexpr int32_t couponType = 1;

} // namespace

void Corvane::addBankTransferPaymentMethod(ActionListener* listener) {
    send(ActionType::AddPaymentMethod, listener, {.number = PaymentType::BankTransfer});
}

void Corvane::addDirectDebitPaymentMethod(const std::string& iban, const std::string& holder,
                                          ActionListener* listener) {
    send(ActionType::AddPaymentMethod, listener,
         {.text = iban, .name = holder, .number = PaymentType::DirectDebit});
}

void Corvane::addResellerCodePaymentMethod(const std::string& code, ActionListener* listener) {
    send(ActionType::AddPaymentMethod, listener, {.text = code, .number = PaymentType::ResellerCode});
}

void Corvane::removePaymentMethod(ActionListener* listener) {
    send(ActionType::RemovePaymentMethod, listener, {});
}

void Corvane::getPaymentInfo(int32_t subscriptionId, ActionListener* listener) {
    send(ActionType::PaymentInfo, listener, {.value = subscriptionId});
}

void Corvane::getSubscriptionOptions(int32_t features, ActionListener* listener) {
    send(ActionType::SubscriptionOptions, listener, {.number2 = features});
}

void Corvane::getSubscriptionOptionsAll(ActionListener* listener) {
    send(ActionType::SubscriptionOptions, listener, {});
}

void Corvane::setSubscription(int32_t subscriptionId, ActionListener* listener) {
    send(ActionType::SubscriptionOptions, listener, {.number = subscriptionId});
}

void Corvane::getInvoicingInfo(ActionListener* listener) {
    send(ActionType::InvoicingInfo, listener, {});
}

void Corvane::setInvoicingAddress(const std::string& company, const std::string& address,
                                  const std::string& address2, const std::string& taxNumber,
                                  ActionListener* listener) {
    send(ActionType::SetInvoicingAddress, listener,
         {.email = address, .text = address2, .name = company, .link = taxNumber});
}

void Corvane::downloadInvoice(int32_t invoiceId, const std::string& localPath, ActionListener* listener) {
    send(ActionType::GetInvoice, listener, {.name = localPath, .value = invoiceId});
}

void Corvane::getBalances(ActionListener* listener) {
    send(ActionType::BalancesInfo, listener, {});
}

void Corvane::getReferralsInfo(ActionListener* listener) {
    send(ActionType::ReferralsInfo, listener, {});
}

void Corvane::getAccountCoupons(ActionListener* listener) {
    send(ActionType::Coupons, listener, {.number3 = CouponOperation::List});
}

void Corvane::createCoupon(const std::string& email, ActionListener* listener) {
    send(ActionType::Coupons, listener,
         {.email = email, .number = couponType, .number3 = CouponOperation::Create});
}

void Corvane::createCouponForPlan(int32_t plan, const std::string& email, ActionListener* listener) {
    send(ActionType::Coupons, listener,
         {.email = email, .number = couponType, .number2 = plan, .number3 = CouponOperation::Create});
}

void Corvane::deleteCoupon(int32_t couponId, ActionListener* listener) {
    send(ActionType::Coupons, listener, {.number = couponId, .number3 = CouponOperation::Delete});
}

void Corvane::getCouponInfo(const std::string& code, ActionListener* listener) {
    send(ActionType::Coupons, listener, {.text = code, .number3 = CouponOperation::Info});
}

} // namespace corvane
