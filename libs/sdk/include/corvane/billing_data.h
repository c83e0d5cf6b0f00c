#pragma once

#include "corvane/types.h"

namespace corvane {

// An account's money matters. Amounts are in the service's units and times are Unix seconds.

enum class SubscriptionPeriod : int32_t { None, Monthly, Yearly };

enum class PaymentType : int32_t { None, CreditCard, ResellerCode, DirectDebit, BankTransfer };

/// A subscription on offer.
class SubscriptionInfoData {
public:
    virtual ~SubscriptionInfoData() = default;

    int32_t getId() const { return id; }
    int32_t getType() const { return type; }
    const std::string& getName() const { return name; }
    SubscriptionPeriod getPeriod() const { return period; }
    int32_t getAmount() const { return amount; }
    int32_t getDiscount() const { return discount; }
    uint64_t getStorage() const { return storage; }
    uint32_t getFeatures() const { return features; }

    int32_t getTotal() const { return static_cast<int32_t>(int64_t{amount} - discount); }

private:
    friend class MutableSubscriptionInfoData;

    int32_t id = 0;
    int32_t type = 0;
    std::string name;
    SubscriptionPeriod period{};
    int32_t amount = 0;
    int32_t discount = 0;
    uint64_t storage = 0;
    uint32_t features = 0;
};

/// How the account pays.
class PaymentMethodInfoData {
public:
    virtual ~PaymentMethodInfoData() = default;

    int32_t getId() const { return id; }
    PaymentType getType() const { return type; }
    const std::string& getName() const { return name; }
    int64_t getExpirationTime() const { return expirationTime; }
    int32_t getStatus() const { return status; }

private:
    friend class MutablePaymentMethodInfoData;

    int32_t id = 0;
    PaymentType type{};
    std::string name;
    int64_t expirationTime = 0;
    int32_t status = 0;
};

/// One invoice.
class InvoiceInfoData {
public:
    virtual ~InvoiceInfoData() = default;

    int32_t getId() const { return id; }
    int64_t getCreationTime() const { return creationTime; }
    const std::string& getSubject() const { return subject; }
    int32_t getTotal() const { return total; }
    bool isPaid() const { return paid; }

private:
    friend class MutableInvoiceInfoData;

    int32_t id = 0;
    int64_t creationTime = 0;
    std::string subject;
    int32_t total = 0;
    bool paid = false;
};

/// Who is invoiced, and for what. Subscription and payment method may be null; the list never is.
class InvoicingInfoData {
public:
    virtual ~InvoicingInfoData() = default;

    int32_t getId() const { return id; }
    const std::string& getName() const { return name; }
    const std::string& getAddress() const { return address; }
    const std::string& getAddress2() const { return address2; }
    const std::string& getNIF() const { return nif; }
    int64_t getRenewTime() const { return renewTime; }
    bool hasCredit() const { return credit; }
    const std::shared_ptr<SubscriptionInfoData>& getSubscription() const { return subscription; }
    const std::shared_ptr<PaymentMethodInfoData>& getPaymentMethod() const { return paymentMethod; }
    SharedList<InvoiceInfoData> getInvoices() const { return listOrEmpty(invoices); }

private:
    friend class MutableInvoicingInfoData;

    int32_t id = 0;
    std::string name;
    std::string address;
    std::string address2;
    std::string nif;
    int64_t renewTime = 0;
    bool credit = false;
    std::shared_ptr<SubscriptionInfoData> subscription;
    std::shared_ptr<PaymentMethodInfoData> paymentMethod;
    SharedList<InvoiceInfoData> invoices;
};

/// What it takes to open the payment page.
class PaymentInfoData {
public:
    virtual ~PaymentInfoData() = default;

    int32_t getId() const { return id; }
    const std::string& getInfo() const { return info; }
    const std::string& getSignature() const { return signature; }
    const std::string& getSignatureVersion() const { return signatureVersion; }
    const std::string& getUrl() const { return url; }

private:
    friend class MutablePaymentInfoData;

    int32_t id = 0;
    std::string info;
    std::string signature;
    std::string signatureVersion;
    std::string url;
};

/// One movement of the balance.
class BalanceInfoData {
public:
    virtual ~BalanceInfoData() = default;

    int32_t getId() const { return id; }
    int64_t getCreationTime() const { return creationTime; }
    int32_t getType() const { return type; }
    const std::string& getSubject() const { return subject; }
    int32_t getAmount() const { return amount; }

private:
    friend class MutableBalanceInfoData;

    int32_t id = 0;
    int64_t creationTime = 0;
    int32_t type = 0;
    std::string subject;
    int32_t amount = 0;
};

/// The balance and its movements. The list is never null.
class BalancesInfoData {
public:
    virtual ~BalancesInfoData() = default;

    int32_t getTotal() const { return total; }
    SharedList<BalanceInfoData> getBalances() const { return listOrEmpty(balances); }

private:
    friend class MutableBalancesInfoData;

    int32_t total = 0;
    SharedList<BalanceInfoData> balances;
};

} // namespace corvane
