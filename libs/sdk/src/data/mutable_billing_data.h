#pragma once

#include "corvane/billing_data.h"
#include "data/table_row.h"

namespace corvane {

class MutableSubscriptionInfoData : public SubscriptionInfoData,
                                    public TableRow<MutableSubscriptionInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setType(int32_t given) { type = given; }
    void setName(std::string given) { name = std::move(given); }
    void setPeriod(SubscriptionPeriod given) { period = given; }
    void setAmount(int32_t given) { amount = given; }
    void setDiscount(int32_t given) { discount = given; }
    void setStorage(uint64_t given) { storage = given; }
    void setFeatures(uint32_t given) { features = given; }
};

class MutablePaymentMethodInfoData : public PaymentMethodInfoData,
                                     public TableRow<MutablePaymentMethodInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setType(PaymentType given) { type = given; }
    void setName(std::string given) { name = std::move(given); }
    void setExpirationTime(int64_t given) { expirationTime = given; }
    void setStatus(int32_t given) { status = given; }
};

class MutableInvoiceInfoData : public InvoiceInfoData, public TableRow<MutableInvoiceInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setSubject(std::string given) { subject = std::move(given); }
    void setTotal(int32_t given) { total = given; }
    void setPaid(bool given) { paid = given; }
};

class MutableInvoicingInfoData : public InvoicingInfoData, public TableRow<MutableInvoicingInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setName(std::string given) { name = std::move(given); }
    void setAddress(std::string given) { address = std::move(given); }
    void setAddress2(std::string given) { address2 = std::move(given); }
    void setNIF(std::string given) { nif = std::move(given); }
    void setRenewTime(int64_t given) { renewTime = given; }
    void setHasCredit(bool given) { credit = given; }
    void setSubscription(std::shared_ptr<SubscriptionInfoData> given) { subscription = std::move(given); }
    void setPaymentMethod(std::shared_ptr<PaymentMethodInfoData> given) { paymentMethod = std::move(given); }
    void setInvoices(SharedList<InvoiceInfoData> given) { invoices = std::move(given); }
};

class MutablePaymentInfoData : public PaymentInfoData, public TableRow<MutablePaymentInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setInfo(std::string given) { info = std::move(given); }
    void setSignature(std::string given) { signature = std::move(given); }
    void setSignatureVersion(std::string given) { signatureVersion = std::move(given); }
    void setUrl(std::string given) { url = std::move(given); }
};

class MutableBalanceInfoData : public BalanceInfoData, public TableRow<MutableBalanceInfoData> {
public:
    void setId(int32_t given) { id = given; }
    void setCreationTime(int64_t given) { creationTime = given; }
    void setType(int32_t given) { type = given; }
    void setSubject(std::string given) { subject = std::move(given); }
    void setAmount(int32_t given) { amount = given; }
};

class MutableBalancesInfoData : public BalancesInfoData, public TableRow<MutableBalancesInfoData> {
public:
    void setTotal(int32_t given) { total = given; }
    void setBalances(SharedList<BalanceInfoData> given) { balances = std::move(given); }
};

} // namespace corvane
