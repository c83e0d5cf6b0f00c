#include "sharing_fixture.h"

namespace corvane::test {
namespace {

struct SecretsTest : SharingTest {
    const Handle space = owner.ok(&Corvane::createSecret, "Hideaway", "open sesame")->getNodeHandle();
};

TEST_F(SecretsTest, OpensOnlyWithItsNameAndPassword) {
    const Handle file = makeFile(owner, makeFolder(owner, space, "Diaries"), "1999.txt", "Dear diary");
    EXPECT_EQ(namesOf(owner.ok(&Corvane::getOpenSecrets)), Names{"Hideaway"});
    EXPECT_EQ(owner.error(&Corvane::createSecret, "hideaway", "open sesame"), Error::AlreadyExists);
    EXPECT_EQ(owner.error(&Corvane::createSecret, "a/b", "open sesame"), Error::WrongParameters);

    Client& second = signIn(alice);
    EXPECT_EQ(second.error(&Corvane::openSecret, "Hideaway", "open barley"), Error::NotFound);
    EXPECT_EQ(second.error(&Corvane::getNode, file), Error::NotFound);
    EXPECT_EQ(signIn(bob).error(&Corvane::openSecret, "Hideaway", "open sesame"), Error::NotFound);

    EXPECT_EQ(second.ok(&Corvane::openSecret, "Hideaway", "open sesame")->getNode()->getName(), "Hideaway");
    EXPECT_EQ(childrenOf(second, space), Names{"Diaries"});
    second.ok(&Corvane::getNode, file);
    EXPECT_EQ(contentOf(second, file), "Dear diary");
}

TEST_F(SecretsTest, AClosedSpaceIsOutOfReach) {
    const Handle folder = makeFolder(owner, space, "Diaries");
    owner.ok(&Corvane::closeSecret, space);

    EXPECT_EQ(namesOf(owner.ok(&Corvane::getOpenSecrets)), Names{});
    EXPECT_EQ(owner.error(&Corvane::getChildren, folder), Error::NotFound);
    EXPECT_TRUE(owner.error(&Corvane::getNode, folder).isFailure());
    for (const auto operation : {&Corvane::closeSecret, &Corvane::getSecret, &Corvane::deleteSecret})
        EXPECT_EQ(owner.error(operation, space), Error::NotFound);
    EXPECT_EQ(owner.error(&Corvane::updateSecret, space, "Mine", "now"), Error::NotFound);
}

TEST_F(SecretsTest, OnlyTheRightRecoveryKeySetsANewPassword) {
    makeFolder(owner, space, "Diaries");
    const std::string recovery = owner.ok(&Corvane::getSecret, space)->getTextString();
    ASSERT_EQ(recovery.size(), 8 + 1 + 43);

    Client& second = signIn(alice);
    EXPECT_EQ(second.error(&Corvane::recoverSecret, withWrongKey(recovery), "Den", "new"),
              Error::Cryptographic);
    EXPECT_EQ(second.error(&Corvane::recoverSecret, recovery.substr(0, 9), "Den", "new"),
              Error::Cryptographic);
    EXPECT_EQ(second.error(&Corvane::recoverSecret, recovery.substr(0, 8), "Den", "new"),
              Error::WrongParameters);
    EXPECT_EQ(signIn(bob).error(&Corvane::recoverSecret, recovery, "Den", "new"), Error::NotFound);
    EXPECT_EQ(namesOf(second.ok(&Corvane::getOpenSecrets)), Names{});

    second.ok(&Corvane::recoverSecret, recovery, "Den", "new");
    EXPECT_EQ(namesOf(second.ok(&Corvane::getOpenSecrets)), Names{"Den"});

    owner.restart();
    EXPECT_EQ(owner.error(&Corvane::openSecret, "Hideaway", "open sesame"), Error::NotFound);
    owner.ok(&Corvane::openSecret, "Den", "new");
    EXPECT_EQ(childrenOf(owner, space), Names{"Diaries"});
}

TEST_F(SecretsTest, ADeletedSpaceIsGoneForAllClients) {
    Client& second = signIn(alice);
    second.ok(&Corvane::openSecret, "Hideaway", "open sesame");
    owner.ok(&Corvane::deleteSecret, space);

    second.events.take(EventType::NodeDeleted);
    EXPECT_EQ(namesOf(second.ok(&Corvane::getOpenSecrets)), Names{});
    EXPECT_EQ(owner.error(&Corvane::openSecret, "Hideaway", "open sesame"), Error::NotFound);
}

TEST_F(SecretsTest, LeavesNoNameOrKeyOnDisk) {
    makeFolder(owner, owner.root(), "An ordinary folder");
    const Handle folder = makeFolder(owner, space, "Confessions");
    const Handle file = makeFile(owner, folder, "affair.txt", "It was the butler");
    owner.ok(&Corvane::renameNode, file, "scandal.txt");
    owner.ok(&Corvane::updateSecret, space, "Bolthole", "open sesame");

    std::vector<std::string> secrets{"Hideaway",   "Bolthole",    "Confessions",
                                     "affair.txt", "scandal.txt", "butler"};
    for (const Handle node : {space, folder, file}) {
        const Bytes key = owner.ok(&Corvane::getNode, node)->getNode()->getKey().value();
        secrets.emplace_back(key.begin(), key.end());
    }
    owner.close();

    const std::string cache = owner.getSettings().getBasePath();
    ASSERT_TRUE(anyFileHolds(cache, "An ordinary folder"));
    for (const std::string& secret : secrets) {
        EXPECT_FALSE(anyFileHolds(cache, secret)) << secret;
        EXPECT_FALSE(anyFileHolds(serviceFolder(), secret)) << secret;
    }
}

} // namespace
} // namespace corvane::test
