#include "corvane/billing_data.h"
#include "support/command.h"
#include "support/test_cloud.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int personalMonthly = 1;
constexpr int professionalYearly = 4;
constexpr int64_t now = 1'800'000'000;

struct BillingTest : testing::Test, TestCloud {
    BillingTest() { service.setTime(now); }

    std::shared_ptr<InvoicingInfoData> invoicing() {
        return client.ok(&Corvane::getInvoicingInfo)->getInvoicingInfo();
    }

    Client& client = signIn(alice);
};

TEST_F(BillingTest, APlanIsChosenInvoicedAndPaid) {
    const auto plans = *newClient().ok(&Corvane::getSubscriptionOptions, 15)->getSubscriptions();
    const auto& plan = *plans.at(professionalYearly - 1);
    EXPECT_EQ(plan.getId(), professionalYearly);
    EXPECT_EQ(plan.getName(), "Professional");
    EXPECT_EQ(plan.getPeriod(), SubscriptionPeriod::Yearly);
    EXPECT_EQ(plan.getTotal(), 150'00);

    EXPECT_EQ(client.error(&Corvane::setSubscription, 77), Error::NotFound);
    EXPECT_THAT(client.ok(&Corvane::getPaymentInfo, plan.getId())->getPaymentInfo()->getInfo(),
                HasSubstr("150.00"));
    client.ok(&Corvane::setSubscription, plan.getId());
    const auto account = client.ok(&Corvane::getAccountInfo)->getAccountInfo();
    EXPECT_EQ(account->getPlan(), "Professional");
    EXPECT_EQ(account->getTotalStorage(), plan.getStorage());
    EXPECT_EQ(account->getRenewTime(), now + 365 * 24 * 3600);
    EXPECT_EQ(account->getBalance(), -150'00);
    EXPECT_FALSE(account->hasPaymentMethod());
    EXPECT_FALSE(invoicing()->getInvoices()->at(0)->isPaid());

    client.ok(&Corvane::addDirectDebitPaymentMethod, "DE89 3704 0044 0532 0130 00", "A. Example");
    const auto paid = invoicing();
    EXPECT_EQ(paid->getSubscription()->getId(), plan.getId());
    EXPECT_EQ(paid->getPaymentMethod()->getType(), PaymentType::DirectDebit);
    EXPECT_EQ(paid->getPaymentMethod()->getName(), "A. Example, ****3000");
    EXPECT_TRUE(paid->getInvoices()->at(0)->isPaid());
    const auto balances = client.ok(&Corvane::getBalances)->getBalancesInfo();
    EXPECT_EQ(balances->getTotal(), 0);
    ASSERT_THAT(*balances->getBalances(), SizeIs(2));
    EXPECT_EQ(balances->getBalances()->back()->getAmount(), 150'00);
    EXPECT_EQ(balances->getBalances()->back()->getCreationTime(), now);
}

TEST_F(BillingTest, PaymentMethodsAreChecked) {
    EXPECT_EQ(client.error(&Corvane::removePaymentMethod), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::addDirectDebitPaymentMethod, "DE89370400440532013001", "A"),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::addDirectDebitPaymentMethod, "DE89370400440532013000", ""),
              Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::addResellerCodePaymentMethod, ""), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::addResellerCodePaymentMethod, "MADEUP"), Error::InvalidCoupon);
    EXPECT_EQ(client.error(&Corvane::getPaymentInfo, 0), Error::WrongParameters);
    EXPECT_FALSE(invoicing()->getPaymentMethod());

    client.ok(&Corvane::addBankTransferPaymentMethod);
    EXPECT_EQ(invoicing()->getPaymentMethod()->getType(), PaymentType::BankTransfer);
    client.ok(&Corvane::removePaymentMethod);
    EXPECT_FALSE(invoicing()->getPaymentMethod());
}

TEST_F(BillingTest, DownloadsAnInvoiceAndNeverEmptiesAFile) {
    client.ok(&Corvane::setInvoicingAddress, "Peña (S.L.)", "Calle Mayor 1", "", "B123");
    client.ok(&Corvane::setSubscription, personalMonthly);
    const auto info = invoicing();
    EXPECT_EQ(info->getName(), "Peña (S.L.)");
    EXPECT_EQ(info->getAddress(), "Calle Mayor 1");
    EXPECT_EQ(info->getNIF(), "B123");
    const int invoice = info->getInvoices()->at(0)->getId();

    const TempFolder folder;
    const auto file = folder.write("invoice.pdf", "precious");
    EXPECT_EQ(signIn(bob).error(&Corvane::downloadInvoice, invoice, file), Error::NotFound);
    service.failCommand("GINM", Error::Success);
    EXPECT_EQ(client.error(&Corvane::downloadInvoice, invoice, file), Error::Unknown);
    EXPECT_EQ(readFile(file), "precious");
    EXPECT_EQ(client.error(&Corvane::downloadInvoice, invoice, file + "/below a file"), Error::InputOutput);

    client.ok(&Corvane::downloadInvoice, invoice, file);
    EXPECT_THAT(runCommand({"pdftotext", file, "-"}).output,
                AllOf(HasSubstr("Peña (S.L.)"), HasSubstr("5.00 EUR")));
}

TEST_F(BillingTest, ACouponIsUsedOnceByItsAddressee) {
    const auto coupon = client.ok(&Corvane::createCoupon, bob.email)->getCoupon();
    const auto spare = client.ok(&Corvane::createCouponForPlan, professionalYearly, "")->getCoupon();
    Client& visitor = newClient();
    EXPECT_EQ(visitor.ok(&Corvane::getCouponInfo, coupon->getCode())->getNumber2(), 1);
    EXPECT_EQ(visitor.ok(&Corvane::getCouponInfo, spare->getCode())->getNumber2(), 2);

    Client& customer = signIn(bob);
    EXPECT_EQ(signIn(carol).error(&Corvane::addResellerCodePaymentMethod, coupon->getCode()),
              Error::InvalidCoupon);
    customer.ok(&Corvane::addResellerCodePaymentMethod, coupon->getCode());
    EXPECT_EQ(visitor.error(&Corvane::getCouponInfo, coupon->getCode()), Error::InvalidCoupon);

    EXPECT_EQ(customer.error(&Corvane::deleteCoupon, spare->getId()), Error::NotFound);
    client.ok(&Corvane::deleteCoupon, spare->getId());
    const auto left = *client.ok(&Corvane::getAccountCoupons)->getCoupons();
    ASSERT_THAT(left, SizeIs(1));
    EXPECT_EQ(left[0]->getEmail(), bob.email);
    EXPECT_EQ(left[0]->getUsedTime(), now);

    customer.ok(&Corvane::setSubscription, personalMonthly);
    EXPECT_EQ(customer.error(&Corvane::createCoupon, ""), Error::Forbidden);
}

TEST_F(BillingTest, AReferralGivesADiscountAndAReward) {
    const auto code = client.ok(&Corvane::getAccountInfo)->getAccountInfo()->getReferrerCode();
    EXPECT_THAT(*client.ok(&Corvane::getReferralsInfo)->getList(), IsEmpty());

    Client& referred = signIn(bob);
    const auto offer = referred.ok(&Corvane::getCouponInfo, code);
    EXPECT_EQ(offer->getNumber(), 10);
    EXPECT_EQ(offer->getNumber2(), 3);
    referred.ok(&Corvane::createAccountForCurrentUser, code, personalMonthly);
    EXPECT_EQ(referred.ok(&Corvane::getAccountInfo)->getAccountInfo()->getTotal(), 4'50);

    const auto referrals = client.ok(&Corvane::getReferralsInfo);
    EXPECT_THAT(*referrals->getList(), ElementsAre(now));
    EXPECT_THAT(*referrals->getList2(), ElementsAre(bob.email));
    EXPECT_EQ(client.ok(&Corvane::getBalances)->getBalancesInfo()->getTotal(), 5'00);
}

} // namespace
} // namespace corvane::test
