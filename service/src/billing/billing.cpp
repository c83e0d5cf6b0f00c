#include "billing/billing.h"

#include "accounts/administration.h"
#include "billing/coupons.h"
#include "billing/pdf.h"
#include "billing/plans.h"
#include "protocol/accounts.h"
#include "protocol/billing.h"

#include <fmt/chrono.h>

namespace corvane::service {
namespace {

constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS billing (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, plan INTEGER, renewTime INTEGER,
    upgrades INTEGER DEFAULT 0, discountPercent INTEGER, referralCode TEXT UNIQUE,
    referrer INTEGER REFERENCES accounts ON DELETE SET NULL, paymentType INTEGER DEFAULT 0, paymentName TEXT,
    companyName TEXT, address TEXT, address2 TEXT, nif TEXT);

CREATE TABLE IF NOT EXISTS invoices (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    creationTime INTEGER, subject TEXT, total INTEGER, paid INTEGER DEFAULT 0);

CREATE TABLE IF NOT EXISTS movements (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    creationTime INTEGER, type INTEGER, subject TEXT, amount INTEGER);

CREATE TABLE IF NOT EXISTS coupons (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    code TEXT UNIQUE, type INTEGER, email TEXT, plan INTEGER, creationTime INTEGER, usedTime INTEGER DEFAULT 0);
)";

enum class PaymentType { None = 0, ResellerCode = 2, DirectDebit = 3, BankTransfer = 4 };
enum class Movement { Charge = 1, Payment = 2, Reward = 3 };

constexpr int referralReward = 5'00;
constexpr int hundred = 100;

struct Billing {
    int planId;
    std::int64_t renewTime;
    int upgrades;
    int discountPercent;
    std::string referralCode;
    PaymentType paymentType;
    std::string paymentName;
    std::string companyName;
    std::string address;
    std::string address2;
    std::string nif;

    const Plan& plan() const { return planWithId(planId); }
    int discountOn(const Plan& plan) const { return plan.amount * discountPercent / hundred; }
};

Billing loadBilling(Database& database, Handle account) {
    auto row =
        database.query("SELECT plan, renewTime, upgrades, discountPercent, referralCode, paymentType, "
                       "paymentName, companyName, address, address2, nif FROM billing WHERE account = ?",
                       account);
    require(row.next(), Code::NotFound);
    Billing billing;
    row.read(billing.planId, billing.renewTime, billing.upgrades, billing.discountPercent,
             billing.referralCode, billing.paymentType, billing.paymentName, billing.companyName,
             billing.address, billing.address2, billing.nif);
    return billing;
}

int balanceOf(Database& database, Handle account) {
    return database.value<int>("SELECT sum(amount) FROM movements WHERE account = ?", account).value();
}

std::string titleOf(const Plan& plan) {
    return fmt::format("{}, one {}", plan.name, plan.period == Period::Monthly ? "month" : "year");
}

std::string euros(int amount) {
    return fmt::format("{}.{:02} EUR", amount / hundred, amount % hundred);
}

std::int64_t renewalOf(Period period, std::int64_t now) {
    using namespace std::chrono;
    // By this date, 1 January 2100, clients know an account that nobody is billed for.
    constexpr std::int64_t never = 4102444800;
    if (period == Period::None)
        return never;
    return now + seconds(period == Period::Monthly ? days(30) : days(365)).count();
}

std::unique_ptr<SubscriptionInfoMessageT> describe(const Plan& plan, int discount) {
    auto option = std::make_unique<SubscriptionInfoMessageT>();
    option->id = plan.id;
    option->name = plan.name;
    option->period = static_cast<std::uint8_t>(plan.period);
    option->amount = plan.amount;
    option->discount = discount;
    option->storage = plan.storage;
    option->features = allFeatures;
    return option;
}

void book(Call& call, Handle account, Movement type, std::string_view subject, int amount) {
    call.database.run("INSERT INTO movements VALUES (NULL, ?, ?, ?, ?, ?)", account, call.now, type, subject,
                      amount);
}

void payOpenInvoices(Call& call, Handle account) {
    if (loadBilling(call.database, account).paymentType == PaymentType::None)
        return;
    for (auto row =
             call.database.query("SELECT id, total FROM invoices WHERE account = ? AND NOT paid", account);
         row.next();)
        book(call, account, Movement::Payment, fmt::format("Payment of invoice {}", row.get<int>(0)),
             row.get<int>(1));
    call.database.run("UPDATE invoices SET paid = 1 WHERE account = ?", account);
}

void subscribe(Call& call, Handle account, const Plan& plan) {
    call.database.run("UPDATE billing SET plan = ?, renewTime = ? WHERE account = ?", plan.id,
                      renewalOf(plan.period, call.now), account);
    call.database.run("UPDATE accounts SET storageTotal = ? WHERE handle = ?", plan.storage, account);
    if (plan.amount == 0)
        return;
    const int total = plan.amount - loadBilling(call.database, account).discountOn(plan);
    call.database.run("INSERT INTO invoices (account, creationTime, subject, total) VALUES (?, ?, ?, ?)",
                      account, call.now, titleOf(plan), total);
    book(call, account, Movement::Charge, titleOf(plan), -total);
    payOpenInvoices(call, account);
}

void storePaymentMethod(Call& call, Handle account, PaymentType type, std::string_view name) {
    call.database.run("UPDATE billing SET paymentType = ?, paymentName = ? WHERE account = ?", type, name,
                      account);
}

/// Checks the digits of an IBAN (ISO 13616) and returns its last four letters, which are all that is kept.
std::string endOfIban(std::string_view typed) {
    constexpr std::size_t shortest = 15, longest = 34, moved = 4, kept = 4;
    constexpr int modulus = 97, firstLetterValue = 10;

    std::string iban(typed);
    std::erase(iban, ' ');
    require(iban.size() >= shortest && iban.size() <= longest, Code::WrongParameters);
    int remainder = 0;
    for (const unsigned char letter : iban.substr(moved) + iban.substr(0, moved)) {
        require(std::isalnum(letter), Code::WrongParameters);
        remainder = std::isdigit(letter) ? remainder * 10 + (letter - '0')
                                         : remainder * 100 + (std::toupper(letter) - 'A' + firstLetterValue);
        remainder %= modulus;
    }
    require(remainder == 1, Code::WrongParameters);
    return iban.substr(iban.size() - kept);
}

std::string acceptPaymentMethod(Call& call, const AddPaymentMethodMessage& message) {
    const std::string_view data = textOf(message.data());
    switch (PaymentType{message.type()}) {
    case PaymentType::ResellerCode:
        redeemCoupon(call, loadAccount(call.database, call.caller.account), data);
        return std::string(data);
    case PaymentType::DirectDebit:
        require(!textOf(message.name()).empty(), Code::WrongParameters);
        return fmt::format("{}, ****{}", textOf(message.name()), endOfIban(data));
    case PaymentType::BankTransfer: return "Bank transfer";
    default: throw Refusal{Code::NotFound};
    }
}

void addPaymentMethod(Call& call, const AddPaymentMethodMessage& message, AddPaymentMethodResponseT&) {
    storePaymentMethod(call, call.caller.account, PaymentType{message.type()},
                       acceptPaymentMethod(call, message));
    payOpenInvoices(call, call.caller.account);
    announceAccount(call);
}

void removePaymentMethod(Call& call, const RemovePaymentMethodMessage&, RemovePaymentMethodResponseT&) {
    require(loadBilling(call.database, call.caller.account).paymentType != PaymentType::None, Code::NotFound);
    storePaymentMethod(call, call.caller.account, PaymentType::None, {});
    announceAccount(call);
}

/// There is no payment page to send anybody to: the answer has the order and its digest, and no address.
void paymentInfo(Call& call, const PaymentInfoMessage& message, PaymentInfoResponseT& response) {
    const Plan& plan = planWithId(message.subscriptionId());
    const int total = plan.amount - loadBilling(call.database, call.caller.account).discountOn(plan);
    response.id = plan.id;
    response.info = fmt::format("{}: {}", titleOf(plan), euros(total));
    response.signature = toBase64Url(digest(bytesOf(response.info)));
    response.signatureVersion = "SHA-256";
}

void listPlans(Call&, const SubscriptionOptionsMessage& message, SubscriptionOptionsResponseT& response) {
    if ((message.features() & ~allFeatures) == 0)
        for (const Plan& plan : plans)
            response.subscriptions.push_back(describe(plan, 0));
}

void setSubscription(Call& call, const SetSubscriptionMessage& message, SetSubscriptionResponseT&) {
    const Account account = loadAccount(call.database, call.caller.account);
    const Plan& plan = planWithId(message.id());
    if (loadBilling(call.database, account.handle).planId == plan.id)
        return;
    require(account.storageUsed <= plan.storage, Code::QuotaExceeded);
    call.database.run("UPDATE billing SET upgrades = upgrades + 1 WHERE account = ?", account.handle);
    subscribe(call, account.handle, plan);
    announceAccount(call);
}

void listBalances(Call& call, const BalanceInfoMessage&, BalanceInfoResponseT& response) {
    response.total = balanceOf(call.database, call.caller.account);
    for (auto row = call.database.query(
             "SELECT id, creationTime, type, subject, amount FROM movements WHERE account = ? ORDER BY id",
             call.caller.account);
         row.next();) {
        auto& entry = *response.balances.emplace_back(std::make_unique<BalanceMessageT>());
        row.read(entry.id, entry.creationTime, entry.type, entry.subject, entry.amount);
    }
}

void listReferrals(Call& call, const ReferralsInfoMessage&, ReferralsInfoResponseT& response) {
    for (auto row = call.database.query(
             "SELECT a.creationTime, email FROM billing JOIN accounts a ON a.handle = account "
             "JOIN users u ON u.handle = owner WHERE referrer = ? ORDER BY a.creationTime",
             call.caller.account);
         row.next();) {
        auto& referral = *response.referrals.emplace_back(std::make_unique<ReferralMessageT>());
        row.read(referral.creationTime, referral.email);
    }
}

void invoicingInfo(Call& call, const InvoicingInfoMessage&, InvoicingInfoResponseT& response) {
    const Billing billing = loadBilling(call.database, call.caller.account);
    response.name = billing.companyName;
    response.address = billing.address;
    response.address2 = billing.address2;
    response.nif = billing.nif;
    response.subscription = describe(billing.plan(), billing.discountOn(billing.plan()));
    response.renewTime = billing.renewTime;
    response.hasCredit = !loadAccount(call.database, call.caller.account).suspended;
    if (billing.paymentType != PaymentType::None) {
        response.paymentMethod = std::make_unique<PaymentMethodMessageT>();
        response.paymentMethod->type = static_cast<int>(billing.paymentType);
        response.paymentMethod->name = billing.paymentName;
    }
    for (auto row = call.database.query(
             "SELECT id, creationTime, subject, total, paid FROM invoices WHERE account = ? ORDER BY id DESC",
             call.caller.account);
         row.next();) {
        auto& invoice = *response.invoices.emplace_back(std::make_unique<InvoiceMessageT>());
        row.read(invoice.id, invoice.creationTime, invoice.subject, invoice.total, invoice.paid);
    }
}

void setInvoicingAddress(Call& call, const SetInvoicingAddressMessage& message,
                         SetInvoicingAddressResponseT&) {
    call.database.run(
        "UPDATE billing SET companyName = ?, address = ?, address2 = ?, nif = ? WHERE account = ?",
        textOf(message.companyName()), textOf(message.companyAddress()), textOf(message.companyAddress2()),
        textOf(message.companyID()), call.caller.account);
    announceAccount(call);
}

void getInvoice(Call& call, const GetInvoiceMessage& message, GetInvoiceResponseT& response) {
    auto row = call.database.query(
        "SELECT creationTime, subject, total, paid FROM invoices WHERE id = ? AND account = ?",
        message.invoiceId(), call.caller.account);
    require(row.next(), Code::NotFound);
    InvoiceMessageT invoice;
    row.read(invoice.creationTime, invoice.subject, invoice.total, invoice.paid);

    const Billing billing = loadBilling(call.database, call.caller.account);
    response.pdfData = makePdf({
        fmt::format("Corvane invoice {} of {:%F}", message.invoiceId(), fmt::gmtime(invoice.creationTime)),
        "",
        billing.companyName,
        billing.address,
        billing.address2,
        billing.nif,
        "",
        fmt::format("{}: {} ({})", invoice.subject, euros(invoice.total), invoice.paid ? "paid" : "due"),
        "Issued by the local service. No money moves.",
    });
}

} // namespace

void openBilling(Call& call, const Account& account, int plan, std::string_view coupon) {
    call.database.run("INSERT INTO billing (account, plan, referralCode) VALUES (?, ?, ?)", account.handle,
                      selfHostedPlan, newCouponCode());
    if (const auto referrer = findReferrer(call.database, coupon)) {
        call.database.run("UPDATE billing SET referrer = ?, discountPercent = ? WHERE account = ?", *referrer,
                          referralPercent, account.handle);
        book(call, *referrer, Movement::Reward, "Referral of " + account.email, referralReward);
    } else if (!coupon.empty()) {
        if (const int specialPlan = redeemCoupon(call, account, coupon))
            plan = specialPlan;
        storePaymentMethod(call, account.handle, PaymentType::ResellerCode, coupon);
    }
    subscribe(call, account.handle, planWithId(plan != 0 ? plan : selfHostedPlan));
}

void describeBilling(Database& database, Handle account, AccountInfoResponseT& response) {
    const Billing billing = loadBilling(database, account);
    const Plan& plan = billing.plan();
    response.renewTime = billing.renewTime;
    response.period = static_cast<std::uint8_t>(plan.period);
    response.amount = plan.amount;
    response.discount = billing.discountOn(plan);
    response.plan = plan.name;
    response.nif = billing.nif;
    response.hasPaymentMethod = billing.paymentType != PaymentType::None;
    response.referrerCode = billing.referralCode;
    response.balance = balanceOf(database, account);
    response.upgrades = billing.upgrades;
    response.isReseller = plan.reseller;
    response.features = allFeatures;
}

void installBilling(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    Commands& commands = context.commands;
    commands.add(Access::Anyone, listPlans);
    commands.add(Access::Writer, setSubscription);
    commands.add(Access::Writer, addPaymentMethod);
    commands.add(Access::Writer, removePaymentMethod);
    commands.add(Access::Writer, paymentInfo);
    commands.add(Access::Member, listBalances);
    commands.add(Access::Member, listReferrals);
    commands.add(Access::Member, invoicingInfo);
    commands.add(Access::Writer, setInvoicingAddress);
    commands.add(Access::Member, getInvoice);
    addCouponCommands(commands);
}

} // namespace corvane::service
