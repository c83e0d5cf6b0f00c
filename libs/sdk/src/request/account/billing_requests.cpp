#include "request/account/billing_requests.h"

#include "data/mutable_billing_data.h"
#include "filesystem/filesystem_module.h"
#include "request/account/records.h"

namespace corvane {
namespace {

std::shared_ptr<SubscriptionInfoData> toSubscription(const SubscriptionInfoMessage& message) {
    auto option = std::make_shared<MutableSubscriptionInfoData>();
    option->setId(message.id());
    option->setType(message.type());
    option->setName(toShownText(message.name()));
    option->setPeriod(SubscriptionPeriod{message.period()});
    option->setAmount(message.amount());
    option->setDiscount(message.discount());
    option->setStorage(message.storage());
    option->setFeatures(message.features());
    return option;
}

std::shared_ptr<BalanceInfoData> toBalance(const BalanceMessage& message) {
    auto balance = std::make_shared<MutableBalanceInfoData>();
    balance->setId(message.id());
    balance->setCreationTime(message.creationTime());
    balance->setType(message.type());
    balance->setSubject(toShownText(message.subject()));
    balance->setAmount(message.amount());
    return balance;
}

std::shared_ptr<PaymentMethodInfoData> toPaymentMethod(const PaymentMethodMessage& message) {
    auto method = std::make_shared<MutablePaymentMethodInfoData>();
    method->setType(PaymentType{message.type()});
    method->setName(toShownText(message.name()));
    method->setExpirationTime(message.expirationTime());
    method->setStatus(message.status());
    return method;
}

std::shared_ptr<InvoiceInfoData> toInvoice(const InvoiceMessage& message) {
    auto invoice = std::make_shared<MutableInvoiceInfoData>();
    invoice->setId(message.id());
    invoice->setCreationTime(message.creationTime());
    invoice->setSubject(toShownText(message.subject()));
    invoice->setTotal(message.total());
    invoice->setPaid(message.paid());
    return invoice;
}

std::shared_ptr<CouponInfoData> toCoupon(const CouponMessage& message) {
    auto coupon = std::make_shared<MutableCouponInfoData>();
    coupon->setId(message.id());
    coupon->setCode(toShownText(message.code()));
    coupon->setType(message.type());
    coupon->setEmail(toShownText(message.email()));
    coupon->setCreationTime(message.creationTime());
    coupon->setUsedTime(message.usedTime());
    return coupon;
}

} // namespace

void PaymentInfoRequest::read(const Response& response) {
    const auto payment = std::make_shared<MutablePaymentInfoData>();
    payment->setId(response.id());
    payment->setInfo(toShownText(response.info()));
    payment->setSignature(toShownText(response.signature()));
    payment->setSignatureVersion(toShownText(response.signatureVersion()));
    payment->setUrl(toShownText(response.url()));
    action->setPaymentInfo(payment);
}

void BalancesInfoRequest::read(const Response& response) {
    const auto balances = std::make_shared<MutableBalancesInfoData>();
    balances->setTotal(response.total());
    balances->setBalances(toRecords(response.balances(), toBalance));
    action->setBalancesInfo(balances);
}

void SubscriptionOptionsRequest::read(const Response& response) {
    action->setSubscriptions(toRecords(response.subscriptions(), toSubscription));
}

void ReferralsInfoRequest::read(const Response& response) {
    const auto times = std::make_shared<std::vector<int64_t>>();
    const auto emails = std::make_shared<std::vector<std::string>>();
    if (response.referrals()) {
        for (const ReferralMessage* referral : *response.referrals()) {
            times->push_back(referral->creationTime());
            emails->push_back(toText(referral->email()));
        }
    }
    action->setList(times);
    action->setList2(emails);
}

void GetInvoiceRequest::apply(ApiManager& api, const Response& response) {
    // An answer without a document must not empty the user's file.
    if (!response.pdfData())
        return fail(Error::Unknown);
    api.getFilesystem().writeFile(action->getNameString(), toBytes(response.pdfData()),
                                  step(&GetInvoiceRequest::finishWriting));
}

void GetInvoiceRequest::finishWriting(bool written) {
    if (!written)
        return fail(Error::InputOutput);
    notifyFinished();
}

void InvoicingInfoRequest::read(const Response& response) {
    const auto invoicing = std::make_shared<MutableInvoicingInfoData>();
    invoicing->setName(toShownText(response.name()));
    invoicing->setAddress(toShownText(response.address()));
    invoicing->setAddress2(toShownText(response.address2()));
    invoicing->setNIF(toShownText(response.nif()));
    invoicing->setRenewTime(response.renewTime());
    invoicing->setHasCredit(response.hasCredit());
    if (response.subscription())
        invoicing->setSubscription(toSubscription(*response.subscription()));
    if (response.paymentMethod())
        invoicing->setPaymentMethod(toPaymentMethod(*response.paymentMethod()));
    invoicing->setInvoices(toRecords(response.invoices(), toInvoice));
    action->setInvoicingInfo(invoicing);
}

// Built by hand, because an empty text is sent too: it clears its line.
SetInvoicingAddressRequest::SetInvoicingAddressRequest(const Action& action) : ServiceRequest(action) {
    const OptionalText secondLine = action->getText();
    flatbuffers::FlatBufferBuilder builder;
    setMessage(builder, CreateSetInvoicingAddressMessageDirect(
                            builder, action->getNameString().c_str(), action->getEmailString().c_str(),
                            secondLine ? secondLine->c_str() : nullptr, action->getLinkString().c_str()));
}

void GetCouponsRequest::read(const Response& response) {
    action->setCoupons(toRecords(response.coupons(), toCoupon));
}

void CreateCouponRequest::read(const Response& response) {
    if (!response.coupon())
        return action->setError(Error::Unknown);
    action->setCoupon(toCoupon(*response.coupon()));
}

void GetCouponInfoRequest::read(const Response& response) {
    action->setNumber(response.discount());
    action->setNumber2(response.type());
}

} // namespace corvane
