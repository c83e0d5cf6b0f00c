#pragma once

#include "protocol/billing.h"
#include "protocol/coupons.h"
#include "request/service_request.h"

namespace corvane {

class AddPaymentMethodRequest final
    : public ServiceRequest<AddPaymentMethodMessage, AddPaymentMethodResponse> {
public:
    explicit AddPaymentMethodRequest(const Action& action)
        : ServiceRequest(action, {.type = action->getNumber(),
                                  .data = action->getTextString(),
                                  .name = action->getNameString()}) {}
};

class RemovePaymentMethodRequest final
    : public ServiceRequest<RemovePaymentMethodMessage, RemovePaymentMethodResponse> {
public:
    explicit RemovePaymentMethodRequest(const Action& action) : ServiceRequest(action, {}) {}
};

class PaymentInfoRequest final : public ServiceRequest<PaymentInfoMessage, PaymentInfoResponse> {
public:
    explicit PaymentInfoRequest(const Action& action)
        : ServiceRequest(action, {.subscriptionId = static_cast<int32_t>(action->getValue())}) {}

private:
    void read(const Response& response) override;
};

class BalancesInfoRequest final : public ServiceRequest<BalanceInfoMessage, BalanceInfoResponse> {
public:
    explicit BalancesInfoRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void read(const Response& response) override;
};

class SubscriptionOptionsRequest final
    : public ServiceRequest<SubscriptionOptionsMessage, SubscriptionOptionsResponse> {
public:
    explicit SubscriptionOptionsRequest(const Action& action)
        : ServiceRequest(action, {.features = static_cast<uint32_t>(action->getNumber2())}) {}

private:
    void read(const Response& response) override;
};

class SetSubscriptionRequest final : public ServiceRequest<SetSubscriptionMessage, SetSubscriptionResponse> {
public:
    explicit SetSubscriptionRequest(const Action& action)
        : ServiceRequest(action, {.id = action->getNumber()}) {}
};

/// Fills the action's two lists: when each referred account was created, and its e-mail.
class ReferralsInfoRequest final : public ServiceRequest<ReferralsInfoMessage, ReferralsInfoResponse> {
public:
    explicit ReferralsInfoRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void read(const Response& response) override;
};

/// Writes the invoice to the path in the action's name slot.
class GetInvoiceRequest final : public ServiceRequest<GetInvoiceMessage, GetInvoiceResponse> {
public:
    explicit GetInvoiceRequest(const Action& action)
        : ServiceRequest(action, {.invoiceId = action->getValue()}) {}

private:
    void apply(ApiManager& api, const Response& response) override;
    void finishWriting(bool written);
};

class InvoicingInfoRequest final : public ServiceRequest<InvoicingInfoMessage, InvoicingInfoResponse> {
public:
    explicit InvoicingInfoRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void read(const Response& response) override;
};

class SetInvoicingAddressRequest final
    : public ServiceRequest<SetInvoicingAddressMessage, SetInvoicingAddressResponse> {
public:
    explicit SetInvoicingAddressRequest(const Action& action);
};

class GetCouponsRequest final : public ServiceRequest<GetCouponsMessage, GetCouponsResponse> {
public:
    explicit GetCouponsRequest(const Action& action) : ServiceRequest(action, {}) {}

private:
    void read(const Response& response) override;
};

class CreateCouponRequest final : public ServiceRequest<GenerateCouponMessage, GenerateCouponResponse> {
public:
    explicit CreateCouponRequest(const Action& action)
        : ServiceRequest(action, {.type = action->getNumber(),
                                  .email = action->getEmailString(),
                                  .plan = action->getNumber2()}) {}

private:
    void read(const Response& response) override;
};

class DeleteCouponRequest final : public ServiceRequest<DeleteCouponMessage, DeleteCouponResponse> {
public:
    explicit DeleteCouponRequest(const Action& action)
        : ServiceRequest(action, {.id = action->getNumber()}) {}
};

/// Leaves the discount, in percent, in the action's first number and the coupon's type in the second.
class GetCouponInfoRequest final : public ServiceRequest<CouponInfoMessage, CouponInfoResponse> {
public:
    explicit GetCouponInfoRequest(const Action& action)
        : ServiceRequest(action, {.coupon = action->getTextString()}) {}

private:
    void read(const Response& response) override;
};

} // namespace corvane
