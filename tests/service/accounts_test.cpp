#include "plain_client.h"

#include "protocol/accounts.h"
#include "protocol/billing.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int forbiddenStatus = 403;
constexpr int day = 24 * 60 * 60;

struct ServiceAccountsTest : testing::Test {
    TempFolder folder;
    service::Service service{{folder.path()}};
    PlainClient ada{service};
    PlainClient other{service};

    int createAccount(const CreateAccountMessageT& message) {
        return ada.call<CreateAccountResponse>(message).error;
    }

    /// Invites `other`, who then shows the link.
    void invite(const std::string& email, std::uint8_t level) {
        const auto link = ada.call<CreateJoinLinkResponse>(
            CreateJoinLinkMessageT{.email = email, .access = {1}, .accessLevel = level});
        ASSERT_EQ(other
                      .call<CheckJoinLinkResponse>(
                          CheckJoinLinkMessageT{.email = email, .pubhandle = link.pubhandle})
                      .error,
                  Success);
    }

    JoinAccountResponseT join() {
        return other.call<JoinAccountResponse>(JoinAccountMessageT{.account = ada.account, .accessKey = {1}});
    }
};

TEST_F(ServiceAccountsTest, ARefusedSignUpChangesNothing) {
    using Damage = void (*)(CreateAccountMessageT&);
    const std::vector<std::pair<Damage, ServiceCode>> cases = {
        {[](auto& message) { ++message.pin; }, Forbidden},
        {[](auto& message) { message.registrationId = "made up"; }, NotFound},
        {[](auto& message) { message.email = "unverified@example.org"; }, NotFound},
        {[](auto& message) { message.auth.clear(); }, WrongParameters},
        {[](auto& message) {
             message.publicKey = {1, 2, 3};
         },
         WrongParameters},
        {[](auto& message) { message.nodes.pop_back(); }, WrongParameters},
        {[](auto& message) { message.plan = 1234; }, NotFound},
        {[](auto& message) { message.registrationId.clear(); }, SessionNotValid},
    };
    const auto sound = ada.prepareSignUp("ada@example.org");
    for (const auto& [damage, code] : cases) {
        auto message = sound;
        damage(message);
        EXPECT_EQ(createAccount(message), code);
    }
    EXPECT_EQ(createAccount(sound), Success);
    EXPECT_EQ(createAccount(sound), AlreadyExists);
}

TEST_F(ServiceAccountsTest, PinsExpireAndGuessingIsThrottled) {
    service.setTime(day);
    const auto stale = ada.prepareSignUp("ada@example.org");
    service.setTime(2 * day);
    EXPECT_EQ(createAccount(stale), Expired);
    ada.signUp("ada@example.org");

    const auto right = PlainClient::loginMessage("ada@example.org");
    auto wrong = right;
    wrong.auth = {1};
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(other.call<LoginResponse>(wrong).error, NotFound);
    EXPECT_EQ(other.call<LoginResponse>(right).error, TooManyAttempts);
    service.setTime(3 * day);
    EXPECT_EQ(other.call<LoginResponse>(right).error, Success);
}

TEST_F(ServiceAccountsTest, StoresNeitherSessionsNorAuthenticationValues) {
    ada.signUp("ada@example.org");
    const auto stored = readFile(folder / "service.db") + readFile(folder / "service.db-wal");
    EXPECT_THAT(stored, HasSubstr("ada@example.org"));
    EXPECT_THAT(stored, Not(HasSubstr(ada.session)));
    EXPECT_THAT(stored, Not(HasSubstr("password of")));
    EXPECT_THAT(readFile(folder / "outbox.txt"),
                HasSubstr(std::to_string(service.mailedPin("ada@example.org"))));
}

TEST_F(ServiceAccountsTest, ALogoutTakesEffectWithinItsBatch) {
    EXPECT_EQ(ada.call<UserInfoResponse>(UserInfoMessageT{}).error, SessionNotValid);
    EXPECT_EQ(ada.call<AccountInfoResponse>(AccountInfoMessageT{}).error, SessionNotValid);
    ada.signUp("ada@example.org");

    const auto ping = PlainClient::framed(PingMessageT{});
    const auto answers =
        PlainClient::split(ada.postBatch(ping + PlainClient::framed(LogoutMessageT{}) + ping).body);
    EXPECT_EQ(PlainClient::unpack<PingResponse>(answers.at(0)).error, Success);
    EXPECT_EQ(PlainClient::unpack<PingResponse>(answers.at(2)).error, SessionNotValid);
    EXPECT_EQ(ada.postBatch(ping).status, forbiddenStatus);
}

TEST_F(ServiceAccountsTest, JoiningTakesALiveInvitationWhoseLinkWasShown) {
    ada.signUp("ada@example.org");
    other.signUp("other@example.org");
    EXPECT_EQ(join().error, Forbidden);
    ada.call<CreateJoinLinkResponse>(CreateJoinLinkMessageT{.email = "other@example.org", .access = {1}});
    EXPECT_EQ(join().error, Forbidden);

    invite("other@example.org", 0);
    service.setTime(service.time() + 8 * day);
    EXPECT_EQ(join().error, Expired);
    invite("other@example.org", 0);
    EXPECT_EQ(join().error, Success);
    EXPECT_EQ(join().error, AlreadyExists);
}

TEST_F(ServiceAccountsTest, TheServiceItselfRefusesAReadOnlyUser) {
    ada.signUp("ada@example.org");
    other.signUp("other@example.org");
    invite("other@example.org", 1);
    other.session = PlainClient::openSession(join().session);

    const std::vector<int> errors = {
        other.call<SetAccessLevelResponse>(SetAccessLevelMessageT{.userHandle = other.user}).error,
        other.call<RevokeAccountAccessResponse>(RevokeAccountAccessMessageT{.user = ada.user}).error,
        other.call<CreateJoinLinkResponse>(CreateJoinLinkMessageT{.email = "a@b", .access = {1}}).error,
        other.call<SetAccountValueResponse>(SetAccountValueMessageT{}).error,
        other.call<AddContactResponse>(AddContactMessageT{.email = "ada@example.org"}).error,
        other.call<SetSubscriptionResponse>(SetSubscriptionMessageT{.id = 1}).error,
        other.call<AddPaymentMethodResponse>(AddPaymentMethodMessageT{.type = 4}).error,
        other.call<SetInvoicingAddressResponse>(SetInvoicingAddressMessageT{}).error,
    };
    EXPECT_THAT(errors, testing::Each(Forbidden));
    EXPECT_EQ(other.call<AccountInfoResponse>(AccountInfoMessageT{}).handle, ada.account);

    // Nor may they sign up a client of the account, which as a self-hosted one is a reseller's.
    other.call<VerifyEmailResponse>(VerifyEmailMessageT{.email = "client@example.org"});
    EXPECT_EQ(service.outbox().back().to, "client@example.org");
}

TEST_F(ServiceAccountsTest, AddsAContactOnce) {
    ada.signUp("ada@example.org");
    const AddContactMessageT contact{.email = "other@example.org"};
    EXPECT_EQ(ada.call<AddContactResponse>(contact).error, NotFound);
    other.signUp(contact.email);
    EXPECT_EQ(ada.call<AddContactResponse>(contact).error, Success);
    EXPECT_EQ(ada.call<AddContactResponse>(contact).error, AlreadyExists);
}

} // namespace
} // namespace corvane::test
