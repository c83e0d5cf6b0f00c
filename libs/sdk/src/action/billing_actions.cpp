#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "corvane/billing_data.h"
#include "request/account/billing_requests.h"

namespace corvane {
namespace {

bool describesPaymentMethod(const Action& action) {
    const bool hasData = !action->getTextString().empty();
    switch (PaymentType{action->getNumber()}) {
    case PaymentType::ResellerCode: return hasData;
    case PaymentType::DirectDebit: return hasData && !action->getNameString().empty();
    case PaymentType::BankTransfer: return true;
    default: return false;
    }
}

bool namesSubscription(const Action& action) {
    return action->getValue() != 0;
}

bool namesFile(const Action& action) {
    return !action->getNameString().empty();
}

bool hasInvoicingAddress(const Action& action) {
    return action->getName() && action->getEmail() && action->getLink();
}

class SubscriptionOptionsAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        const bool choosesPlan = action->getNumber() != 0;
        choosesPlan ? send<SetSubscriptionRequest>(action) : send<SubscriptionOptionsRequest>(action);
    }
};

class CouponsAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    void process(const Action& action) override {
        switch (CouponOperation{action->getNumber3()}) {
        case CouponOperation::List: return send<GetCouponsRequest>(action);
        case CouponOperation::Create: return send<CreateCouponRequest>(action);
        case CouponOperation::Delete: return send<DeleteCouponRequest>(action);
        case CouponOperation::Info: return send<GetCouponInfoRequest>(action);
        }
        finish(action, Error::WrongParameters);
    }
};

} // namespace

void addBillingActions(ActionProcessorDirectory& directory) {
    directory.add<SendRequest<AddPaymentMethodRequest, describesPaymentMethod>>(ActionType::AddPaymentMethod);
    directory.add<SendRequest<RemovePaymentMethodRequest>>(ActionType::RemovePaymentMethod);
    directory.add<SendRequest<PaymentInfoRequest, namesSubscription>>(ActionType::PaymentInfo);
    directory.add<SendRequest<BalancesInfoRequest>>(ActionType::BalancesInfo);
    directory.add<SendRequest<ReferralsInfoRequest>>(ActionType::ReferralsInfo);
    directory.add<SubscriptionOptionsAction>(ActionType::SubscriptionOptions);
    directory.add<SendRequest<GetInvoiceRequest, namesFile>>(ActionType::GetInvoice);
    directory.add<SendRequest<InvoicingInfoRequest>>(ActionType::InvoicingInfo);
    directory.add<SendRequest<SetInvoicingAddressRequest, hasInvoicingAddress>>(
        ActionType::SetInvoicingAddress);
    directory.add<CouponsAction>(ActionType::Coupons);
}

} // namespace corvane
