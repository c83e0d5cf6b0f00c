#include "crypto/crypto_types.h"
#include "support/test_cloud.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

std::vector<std::pair<Handle, AccessLevel>> levelsIn(const SharedList<PermissionInfoData>& permissions) {
    std::vector<std::pair<Handle, AccessLevel>> levels;
    for (const auto& permission : *permissions)
        levels.emplace_back(permission->getHandle(), permission->getAccessLevel());
    return levels;
}

struct AccountsTest : testing::Test, TestCloud {
    Client& owner = signIn(alice);
};

TEST_F(AccountsTest, DescribesOwnAndOtherAccountsAndUsers) {
    service.setQuota(alice.account, 12345);
    const auto own = owner.ok(&Corvane::getAccountInfo);
    EXPECT_EQ(own->getAccountInfo()->getHandle(), alice.account);
    EXPECT_EQ(own->getAccountInfo()->getName(), "Alice Example");
    EXPECT_EQ(own->getAccountInfo()->getTotalStorage(), 12345u);
    EXPECT_EQ(own->getTotalBytes(), 12345u);
    EXPECT_EQ(own->getEmail(), alice.email);
    EXPECT_EQ(own->getLink(), service.url() + "/account/" + handleToText(alice.account));
    EXPECT_THAT(levelsIn(own->getAccountUsers()), ElementsAre(Pair(alice.user, AccessLevel::ReadWrite)));

    Client& other = signIn(bob);
    for (const auto& seen : {other.ok(&Corvane::getPublicAccountInfo, alice.account),
                             newClient().ok(&Corvane::getPublicAccountInfoByLink, own->getLinkString())}) {
        EXPECT_EQ(seen->getAccountHandle(), alice.account);
        EXPECT_EQ(seen->getName(), "Alice Example");
        EXPECT_EQ(seen->getLink(), own->getLink());
        EXPECT_FALSE(seen->getAccountInfo());
    }
    EXPECT_EQ(other.error(&Corvane::getPublicAccountInfo, 12345), Error::NotFound);

    const auto user = owner.ok(&Corvane::getUserInfo);
    EXPECT_EQ(user->getUserInfo()->getId(), alice.user);
    EXPECT_EQ(user->getUserInfo()->getFirstName(), "Alice");
    const auto seenUser = other.ok(&Corvane::getPublicUserInfo, alice.user);
    EXPECT_EQ(seenUser->getEmail(), alice.email);
    EXPECT_FALSE(seenUser->getUserInfo());
}

TEST_F(AccountsTest, ANewUserJoinsByLinkAndKeepsTheirOwnPassword) {
    const std::string email = "guest@example.org";
    owner.ok(&Corvane::createFolder, owner.root(), "Shared work");
    const auto link = owner.ok(&Corvane::createJoinLinkForEmail, email)->getLinkString();

    Client& guest = newClient();
    EXPECT_EQ(guest.error(&Corvane::checkJoinLink, link, bob.email), Error::NotFound);
    const auto withOtherKey = link.substr(0, link.find('#') + 1) + std::string(43, 'A');
    EXPECT_EQ(guest.error(&Corvane::checkJoinLink, withOtherKey, email), Error::Cryptographic);
    const auto checked = guest.ok(&Corvane::checkJoinLink, link, email);
    guest.ok(&Corvane::joinAccountAsNewUser, checked->getAccountHandle(), checked->getSessionString(),
             checked->getTextString(), "Gus", "Guest", email, "first", service.mailedPin(email));
    EXPECT_EQ(guest.error(&Corvane::checkJoinLink, link, email), Error::NotFound);
    guest.ok(&Corvane::logout);

    // The action names the account's address, but the password must stay salted with the guest's.
    EXPECT_EQ(guest.ok(&Corvane::login, email, "first")->getEmail(), alice.email);
    guest.ok(&Corvane::changePassword, "second");
    guest.ok(&Corvane::logout);
    guest.ok(&Corvane::login, email, "second");
    guest.loadCloud();
    EXPECT_EQ(guest.error(&Corvane::getNodeByPath, "/Shared work"), Error::Success);
}

TEST_F(AccountsTest, AReadOnlyUserIsRefusedEveryWrite) {
    const Handle folder = owner.ok(&Corvane::createFolder, owner.root(), "Folder")->getNode()->getHandle();
    Client& guest = join(owner, bob);
    const Handle root = guest.root();
    guest.ok(&Corvane::createFolder, root, "By the guest");
    EXPECT_EQ(guest.error(&Corvane::setAccessLevel, alice.user, AccessLevel::ReadOnly), Error::Forbidden);

    owner.ok(&Corvane::setAccessLevel, bob.user, AccessLevel::ReadOnly);
    EXPECT_EQ(guest.events.take(EventType::AccountInfoChanged)->getAccountInfo()->getAccessLevel(),
              AccessLevel::ReadOnly);
    const std::vector<Error> writes = {
        guest.error(&Corvane::createFolder, root, "No"),
        guest.error(&Corvane::renameNode, folder, "No"),
        guest.error(&Corvane::moveNode, folder, guest.root(NodeType::RubbishRoot)),
        guest.error(&Corvane::copyNode, folder, root),
        guest.error(&Corvane::deleteNode, folder),
        guest.error(&Corvane::createJoinLinkForEmail, carol.email),
        guest.error(&Corvane::setAccessLevel, bob.user, AccessLevel::ReadWrite),
        guest.error(&Corvane::revokeAccess, alice.user),
        guest.error(&Corvane::setAccountValue, SchemeId::Fast),
        guest.error(&Corvane::deleteAccount, "No"),
        guest.error(&Corvane::setSubscription, 1),
        guest.error(&Corvane::addBankTransferPaymentMethod),
        guest.error(&Corvane::removePaymentMethod),
        guest.error(&Corvane::setInvoicingAddress, "A", "B", "C", "D"),
        guest.error(&Corvane::createCoupon, ""),
        guest.error(&Corvane::deleteCoupon, 1),
    };
    EXPECT_THAT(writes, testing::Each(Error::Forbidden));
    EXPECT_THAT(*guest.ok(&Corvane::getChildren, root)->getNodes(), SizeIs(2));
    EXPECT_THAT(levelsIn(owner.ok(&Corvane::getAccountInfo)->getAccountUsers()),
                ElementsAre(Pair(alice.user, AccessLevel::ReadWrite), Pair(bob.user, AccessLevel::ReadOnly)));

    // A change made while the guest was away reaches it through the cached account.
    guest.close();
    owner.ok(&Corvane::setAccessLevel, bob.user, AccessLevel::ReadWrite);
    guest.restart();
    guest.ok(&Corvane::createFolder, root, "Again");
}

TEST_F(AccountsTest, AnAccessLevelEventConcernsOnlyItsUser) {
    Client& bystander = signIn(alice);
    join(owner, bob);
    owner.ok(&Corvane::setAccessLevel, bob.user, AccessLevel::ReadOnly);
    owner.ok(&Corvane::setAccountValue, SchemeId::Fast);

    const auto account = bystander.events.take(EventType::AccountInfoChanged)->getAccountInfo();
    EXPECT_EQ(account->getCrypto(), SchemeId::Fast);
    EXPECT_EQ(account->getAccessLevel(), AccessLevel::ReadWrite);
    EXPECT_EQ(owner.error(&Corvane::setAccountValue, SchemeId::Asymmetric), Error::WrongParameters);
}

TEST_F(AccountsTest, RevokedAccessEndsTheSession) {
    Client& removed = join(owner, bob);
    Client& leaving = join(owner, carol, AccessLevel::ReadOnly);
    EXPECT_EQ(owner.error(&Corvane::revokeOwnAccess), Error::Forbidden);

    owner.ok(&Corvane::revokeAccess, bob.user);
    removed.events.take(EventType::LoggedOut);
    EXPECT_EQ(removed.error(&Corvane::resumeSession, removed.session), Error::SessionNotValid);
    EXPECT_EQ(removed.error(&Corvane::loginIntoAccount, bob.email, bob.password, alice.account),
              Error::Forbidden);

    EXPECT_EQ(leaving.ok(&Corvane::revokeOwnAccess)->getAccountHandle(), carol.account);
    EXPECT_EQ(leaving.error(&Corvane::currentEmail), Error::Forbidden);
    EXPECT_THAT(*owner.ok(&Corvane::getAccountInfo)->getAccountUsers(), SizeIs(1));
}

TEST_F(AccountsTest, AUserHasSeveralAccounts) {
    owner.ok(&Corvane::createFolder, owner.root(), "In the first");
    owner.ok(&Corvane::createAccountForCurrentUser, "", 1);
    owner.loadCloud();
    const Handle second = owner.ok(&Corvane::getAccountInfo)->getAccountHandle();
    EXPECT_THAT(*owner.ok(&Corvane::getChildren, owner.root())->getNodes(), IsEmpty());
    owner.ok(&Corvane::createFolder, owner.root(), "In the second");

    EXPECT_EQ(owner.error(&Corvane::setDefaultAccount, bob.account), Error::Forbidden);
    EXPECT_EQ(owner.error(&Corvane::newSessionIntoAccount, bob.account), Error::Forbidden);
    owner.ok(&Corvane::setDefaultAccount, second);
    Client& other = newClient();
    EXPECT_THAT(*other.ok(&Corvane::login, alice.email, alice.password)->getPermissions(), SizeIs(2));
    other.loadCloud();
    EXPECT_EQ(other.error(&Corvane::getNodeByPath, "/In the second"), Error::Success);
    other.resume(other.ok(&Corvane::newSessionIntoAccount, alice.account)->getSessionString());
    EXPECT_EQ(other.error(&Corvane::getNodeByPath, "/In the first"), Error::Success);

    owner.ok(&Corvane::deleteAccount, "Not needed");
    EXPECT_EQ(owner.error(&Corvane::currentEmail), Error::Forbidden);
    EXPECT_EQ(other.ok(&Corvane::getUserInfo)->getAccountHandle(), alice.account);
}

TEST_F(AccountsTest, OnlyTheOwnerDeletesAnAccount) {
    Client& guest = join(owner, bob);
    EXPECT_EQ(guest.error(&Corvane::deleteAccount, "Mischief"), Error::Forbidden);
    owner.ok(&Corvane::deleteAccount, "Done with it");
    guest.events.take(EventType::LoggedOut);
    EXPECT_EQ(owner.error(&Corvane::login, alice.email, alice.password), Error::NotFound);
    EXPECT_EQ(owner.error(&Corvane::verifyEmail, alice.email, "Alice", "Again"), Error::Success);
}

TEST_F(AccountsTest, TheLogShowsWhoDidWhatInPages) {
    constexpr int renames = 55;
    EXPECT_THAT(*owner.ok(&Corvane::getAccountLog, 1)->getCommandsLog(), IsEmpty());
    const Handle folder = owner.ok(&Corvane::createFolder, owner.root(), "Name")->getNode()->getHandle();
    for (int count = 1; count <= renames; ++count)
        owner.ok(&Corvane::renameNode, folder, "Name " + std::to_string(count));
    service.setTime(1'900'000'000);
    join(owner, bob).ok(&Corvane::deleteNodeByHandle, folder);

    const auto first = *owner.ok(&Corvane::getAccountLog, 1)->getCommandsLog();
    ASSERT_THAT(first, SizeIs(50));
    EXPECT_EQ(first[0]->getCommandId(), "DENM");
    EXPECT_EQ(first[0]->getUserId(), bob.user);
    EXPECT_EQ(first[0]->getHandle(), folder);
    EXPECT_EQ(first[0]->getCreationTime(), 1'900'000'000);
    EXPECT_EQ(first[0]->getNode()->getName(), "Name 55");
    EXPECT_EQ(first[2]->getCommandId(), "RENM");
    EXPECT_EQ(first[2]->getUserId(), alice.user);
    EXPECT_EQ(first[2]->getNode()->getName(), "Name 54");
    EXPECT_EQ(owner.ok(&Corvane::getAccountLog, 2)->getCommandsLog()->front()->getNode()->getName(),
              "Name 6");
    EXPECT_THAT(*signIn(carol).ok(&Corvane::getAccountLog, 1)->getCommandsLog(), IsEmpty());
}

} // namespace
} // namespace corvane::test
