#include "crypto/crypto_types.h"
#include "sharing_fixture.h"

namespace corvane::test {
namespace {

struct SharedDrivesTest : SharingTest {
    Handle makeDrive(const std::string& name) {
        return owner.ok(&Corvane::createSharedDrive, name)->getNode()->getHandle();
    }

    NodePtr nodeOf(Client& client, Handle handle) { return client.ok(&Corvane::getNode, handle)->getNode(); }

    void shareWithGuest(AccessLevel level) {
        guest.events.clear();
        owner.ok(&Corvane::shareDriveByHandle, drive, bob.account, level);
        guest.events.take(EventType::NodesAdded);
    }

    std::string makeLink(AccessLevel level) {
        return owner.ok(&Corvane::createSharedDriveLink, drive, level)->getLinkString();
    }

    static auto permissionsOf(Client& client, Handle drive) {
        std::map<std::string, AccessLevel> levels;
        const auto entries = client.ok(&Corvane::getSharedDrivePermissions, drive)->getPermissions();
        for (const auto& entry : *entries)
            levels[entry->getHandle() ? entry->getBase64Handle() : entry->getName()] =
                entry->getAccessLevel();
        return levels;
    }

    using Levels = std::map<std::string, AccessLevel>;
    Client& guest = signIn(bob);
    const Handle drive = makeDrive("Project");
};

TEST_F(SharedDrivesTest, AGuestMayDoWhatItWasGivenAndNoMore) {
    const Handle plan = makeFile(owner, drive, "plan.txt", "Step one");
    EXPECT_EQ(guest.error(&Corvane::getNode, plan), Error::NotFound);

    shareWithGuest(AccessLevel::ReadOnly);
    EXPECT_EQ(namesOf(guest.ok(&Corvane::getSharedDrives)), Names{"Project"});
    EXPECT_TRUE(nodeOf(guest, drive)->isExternal());
    EXPECT_EQ(childrenOf(guest, drive), Names{"plan.txt"});
    EXPECT_EQ(contentOf(guest, plan), "Step one");
    EXPECT_EQ(guest.error(&Corvane::createFolder, drive, "Mine"), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::renameNode, plan, "mine.txt"), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::upload, local.write("mine.txt", "x"), drive), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::createLink, plan), Error::Forbidden);

    shareWithGuest(AccessLevel::ReadWrite);
    const Handle answer = makeFile(guest, drive, "answer.txt", "Step two");
    owner.events.take(EventType::NodesAdded,
                      [&](auto& event) { return event.getNode()->getHandle() == answer; });
    EXPECT_EQ(contentOf(owner, answer), "Step two");
    owner.ok(&Corvane::renameNode, plan, "old plan.txt");
    guest.events.take(EventType::NodeRenamed);
    EXPECT_EQ(childrenOf(guest, drive), (Names{"answer.txt", "old plan.txt"}));

    EXPECT_EQ(guest.error(&Corvane::shareDrive, drive, carol.account), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::unshareDrive, drive, alice.account), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::createSharedDriveLink, drive, AccessLevel::ReadOnly), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::deleteLink, makeLink(AccessLevel::ReadOnly)), Error::Forbidden);
    EXPECT_EQ(guest.error(&Corvane::archiveSharedDrive, drive), Error::Forbidden);

    owner.ok(&Corvane::unshareDrive, drive, bob.account);
    guest.events.take(EventType::NodeDeleted);
    EXPECT_EQ(namesOf(guest.ok(&Corvane::getSharedDrives)), Names{});
    EXPECT_EQ(guest.error(&Corvane::getNode, plan), Error::NotFound);
}

TEST_F(SharedDrivesTest, AShareOutlastsRestartsUntilTheGuestLeaves) {
    makeFolder(owner, drive, "Drafts");
    shareWithGuest(AccessLevel::ReadWrite);
    guest.restart();
    EXPECT_EQ(childrenOf(guest, drive), Names{"Drafts"});
    EXPECT_EQ(childrenOf(signIn(bob), drive), Names{"Drafts"});

    guest.ok(&Corvane::deleteSharedDrive, drive);
    EXPECT_EQ(namesOf(guest.ok(&Corvane::getSharedDrives)), Names{});
    EXPECT_EQ(permissionsOf(owner, drive), Levels{});
    EXPECT_EQ(childrenOf(signIn(alice), drive), Names{"Drafts"});
}

TEST_F(SharedDrivesTest, LinksOpenTheDriveAtTheirLevel) {
    const Handle plan = makeFile(owner, makeFolder(owner, drive, "Drafts"), "plan.txt", "Step one");
    const std::string reading = makeLink(AccessLevel::ReadOnly);
    const std::string writing = makeLink(AccessLevel::ReadWrite);
    EXPECT_EQ(newClient().error(&Corvane::loginLink, withWrongKey(reading)), Error::Cryptographic);
    EXPECT_EQ(newClient().ok(&Corvane::loginLink, reading)->getName(), "Project");

    Client& reader = visit(reading);
    EXPECT_EQ(childrenOf(reader, drive), Names{"Drafts"});
    nodeOf(reader, plan);
    EXPECT_EQ(contentOf(reader, plan), "Step one");
    EXPECT_EQ(reader.error(&Corvane::createFolder, drive, "Mine"), Error::Forbidden);
    EXPECT_EQ(reader.error(&Corvane::getNode, owner.root()), Error::NotFound);

    owner.events.clear();
    Client& writer = visit(writing);
    const Handle note = makeFile(writer, drive, "note.txt", "From a visitor");
    owner.events.take(EventType::NodesAdded);
    EXPECT_EQ(contentOf(owner, note), "From a visitor");
    writer.ok(&Corvane::deleteNode, note);
    owner.events.take(EventType::NodeDeleted);

    // Whoever has the key could use any link that it learned of.
    shareWithGuest(AccessLevel::ReadOnly);
    EXPECT_EQ(permissionsOf(reader, drive), (Levels{{reading, AccessLevel::ReadOnly}}));
    EXPECT_EQ(permissionsOf(guest, drive), (Levels{{handleToText(bob.account), AccessLevel::ReadOnly}}));
    EXPECT_EQ(permissionsOf(owner, drive), (Levels{{handleToText(bob.account), AccessLevel::ReadOnly},
                                                   {reading, AccessLevel::ReadOnly},
                                                   {writing, AccessLevel::ReadWrite}}));
}

TEST_F(SharedDrivesTest, ArchivingWithdrawsEveryAccessAndAllowsDeletion) {
    shareWithGuest(AccessLevel::ReadWrite);
    const std::string link = makeLink(AccessLevel::ReadWrite);
    Client& visitor = visit(link);
    EXPECT_EQ(owner.error(&Corvane::deleteSharedDrive, drive), Error::Forbidden);

    owner.ok(&Corvane::archiveSharedDrive, drive);
    guest.events.take(EventType::NodeDeleted);
    EXPECT_TRUE(nodeOf(signIn(alice), drive)->isArchived());
    EXPECT_EQ(permissionsOf(owner, drive), Levels{});
    EXPECT_EQ(visitor.error(&Corvane::createFolder, drive, "Late"), Error::SessionNotValid);
    EXPECT_EQ(newClient().error(&Corvane::loginLink, link), Error::NotFound);
    EXPECT_EQ(owner.error(&Corvane::shareDrive, drive, bob.account), Error::Forbidden);
    EXPECT_EQ(owner.error(&Corvane::createSharedDriveLink, drive, AccessLevel::ReadOnly), Error::Forbidden);
    EXPECT_EQ(owner.error(&Corvane::getMeetingLink, drive), Error::Forbidden);

    owner.ok(&Corvane::unarchiveSharedDrive, drive);
    EXPECT_FALSE(nodeOf(owner, drive)->isArchived());
    owner.ok(&Corvane::archiveSharedDrive, drive);
    owner.ok(&Corvane::deleteSharedDrive, drive);
    EXPECT_EQ(namesOf(signIn(alice).ok(&Corvane::getSharedDrives)), Names{});
}

TEST_F(SharedDrivesTest, ARefusedStepIsReportedAndChangesNothing) {
    shareWithGuest(AccessLevel::ReadWrite);
    service.failCommand("RENM", Error::Unknown);
    EXPECT_EQ(owner.error(&Corvane::archiveSharedDrive, drive), Error::Unknown);
    EXPECT_FALSE(nodeOf(owner, drive)->isArchived());

    service.failCommand("SHFM", Error::Expired);
    EXPECT_EQ(owner.error(&Corvane::archiveSharedDrive, drive), Error::Expired);
    EXPECT_EQ(permissionsOf(owner, drive).size(), 1);
}

TEST_F(SharedDrivesTest, NothingIsSharedWithAnAccountThatHasNoPublicKey) {
    service.failCommand("ACIM", Error::Success); // An answer with nothing in it.
    EXPECT_EQ(owner.error(&Corvane::shareDrive, drive, bob.account), Error::Cryptographic);
    EXPECT_EQ(service.count("SHFM"), 0);
}

TEST_F(SharedDrivesTest, DrivesNestButNotInACircle) {
    const Handle inner = owner.ok(&Corvane::createSharedDriveWithParent, drive, "Inner")->getNodeHandle();
    const Handle other = makeDrive("Other");
    owner.ok(&Corvane::nestSharedDrive, other, inner);
    EXPECT_EQ(owner.error(&Corvane::nestSharedDrive, drive, drive), Error::Forbidden);
    EXPECT_EQ(owner.error(&Corvane::nestSharedDrive, drive, other), Error::Forbidden);
    EXPECT_EQ(owner.error(&Corvane::nestSharedDrive, drive, owner.root()), Error::NotFound);

    Client& second = signIn(alice);
    EXPECT_EQ(namesOf(second.ok(&Corvane::getSharedDrives)), (Names{"Inner", "Other", "Project"}));
    EXPECT_EQ(nodeOf(second, inner)->getSharedDriveExtraNumber(), drive);
    EXPECT_EQ(nodeOf(second, other)->getSharedDriveExtraNumber(), inner);
    owner.ok(&Corvane::unnestSharedDrive, other);
    EXPECT_EQ(second.events.take(EventType::NodeRenamed)->getNode()->getSharedDriveExtraNumber(), 0);
}

TEST_F(SharedDrivesTest, MembersMeetInOneRoom) {
    shareWithGuest(AccessLevel::ReadOnly);
    const auto first = owner.ok(&Corvane::getMeetingLink, drive);
    const auto second = guest.ok(&Corvane::getMeetingLink, drive);
    EXPECT_EQ(first->getText(), second->getText());
    EXPECT_NE(first->getSession(), second->getSession());
    EXPECT_NE(first->getText(), owner.ok(&Corvane::getMeetingLink, makeDrive("Other"))->getText());
}

TEST_F(SharedDrivesTest, AContactKeepsItsAccountAndItsLinkSharesADrive) {
    const Handle contact = owner.ok(&Corvane::addContact, bob.account, "Bob")->getNode()->getHandle();
    EXPECT_EQ(owner.error(&Corvane::addContact, bob.account, "Robert"), Error::AlreadyExists);
    owner.ok(&Corvane::modifyContact, contact, "Bob: the builder");
    const NodePtr stored = nodeOf(signIn(alice), contact);
    EXPECT_EQ(stored->getName(), "Bob: the builder");
    EXPECT_EQ(stored->getContactExtraNumber(), bob.account);

    const std::string link = owner.ok(&Corvane::createLink, contact)->getLinkString();
    EXPECT_EQ(owner.error(&Corvane::shareDriveByEmail, drive, bob.email), Error::WrongParameters);
    owner.ok(&Corvane::shareDriveByLink, drive, link, AccessLevel::ReadOnly);
    EXPECT_EQ(guest.events.take(EventType::NodesAdded)->getNode()->getName(), "Project");

    EXPECT_EQ(owner.error(&Corvane::removeContact, makeFolder(owner, drive, "Kept")), Error::WrongParameters);
    owner.ok(&Corvane::removeContact, contact);
    EXPECT_EQ(childrenOf(owner, owner.root(NodeType::ContactRoot)), Names{});
}

TEST_F(SharedDrivesTest, WhatAGuestCopiesAndMovesOpensForTheOwnerAndByLink) {
    // The guest holds the drive's key under its public key, and the file is of another scheme than the drive.
    owner.ok(&Corvane::setAccountValue, SchemeId::Fast);
    const Handle source = makeFolder(owner, drive, "source");
    makeFile(owner, source, "plan.txt", "The plan");
    shareWithGuest(AccessLevel::ReadWrite);
    EXPECT_EQ(childrenOf(guest, drive), Names{"source"});

    const Handle target = makeFolder(guest, drive, "target");
    const Handle copy = guest.ok(&Corvane::copyNode, source, target)->getNode()->getHandle();
    guest.ok(&Corvane::renameNode, copy, "copy");
    guest.ok(&Corvane::moveNode, source, target);
    EXPECT_EQ(guest.error(&Corvane::moveNode, source, guest.root()), Error::Forbidden);

    for (Client* client : {&guest, &signIn(alice), &visit(makeLink(AccessLevel::ReadOnly))}) {
        EXPECT_EQ(childrenOf(*client, target), (Names{"copy", "source"}));
        for (const Handle folder : {source, copy}) {
            const NodePtr file = client->ok(&Corvane::getChildren, folder)->getNodes()->at(0);
            EXPECT_EQ(contentOf(*client, file->getHandle()), "The plan");
        }
    }
}

TEST_F(SharedDrivesTest, AReadOnlyUserOfTheAccountOpensSpacesAndNeitherWritesNorShares) {
    const Handle file = makeFile(owner, drive, "plan.txt", "The plan");
    const std::string link = makeLink(AccessLevel::ReadWrite);
    const Handle space = owner.ok(&Corvane::createSecret, "vault", "password")->getNode()->getHandle();
    Client& reader = join(owner, carol, AccessLevel::ReadOnly);

    EXPECT_EQ(contentOf(reader, file), "The plan");
    reader.ok(&Corvane::openSecret, "vault", "password");
    const std::string recovery = reader.ok(&Corvane::getSecret, space)->getTextString();
    const std::string path = local.write("new.txt", "No");
    for (const Error error :
         {reader.error(&Corvane::upload, path, drive), reader.error(&Corvane::uploadMetadata, path, file, 1),
          reader.error(&Corvane::createSecret, "other", "password"),
          reader.error(&Corvane::updateSecret, space, "vault", "mine"),
          reader.error(&Corvane::recoverSecret, recovery, "vault", "mine"),
          reader.error(&Corvane::deleteSecret, space), reader.error(&Corvane::createSharedDrive, "No"),
          reader.error(&Corvane::shareDrive, drive, bob.account),
          reader.error(&Corvane::archiveSharedDrive, drive), reader.error(&Corvane::createLink, file),
          reader.error(&Corvane::deleteLink, link)})
        EXPECT_EQ(error, Error::Forbidden);

    // The text of a link that writes would lift the user's restriction.
    EXPECT_EQ(permissionsOf(reader, drive), Levels{});
    const std::string reading = makeLink(AccessLevel::ReadOnly);
    EXPECT_EQ(permissionsOf(reader, drive), (Levels{{reading, AccessLevel::ReadOnly}}));
}

} // namespace
} // namespace corvane::test
