#include "sdk/mail/mail_fixture.h"

namespace corvane::test {
namespace {

using BoxesTest = MailTest;

TEST_F(BoxesTest, AnInboxLinkTellsWhatItsOwnerWrote) {
    const ActionPtr info = courier.ok(&Corvane::getInboxInfo, inbox.link);
    EXPECT_EQ(info->getAccountHandle(), alice.account);
    EXPECT_EQ(info->getNode()->getName(), "Tax office");
    EXPECT_EQ(info->getNode()->getInboxMessage(), "Welcome to Tax office");

    owner.ok(&Corvane::setInboxInfo, inbox.handle, "In/out", "");
    const NodePtr changed = sender.ok(&Corvane::getInboxInfo, inbox.link)->getNode();
    EXPECT_EQ(changed->getName(), "In/out");
    EXPECT_EQ(changed->getInboxMessageString(), "");
    EXPECT_EQ(childrenOf(owner, owner.root(NodeType::RegisterRoot)), Names{"In/out"});

    const std::string keyless = inbox.link.substr(0, inbox.link.find('#') + 1);
    EXPECT_EQ(courier.ok(&Corvane::getInboxInfo, keyless)->getNode()->getName(), "");
}

TEST_F(BoxesTest, WhatIsNoInboxIsRefused) {
    const Handle file = makeFile(owner, owner.root(), "file", "x");
    const std::string fileLink = owner.ok(&Corvane::createLink, file)->getLinkString();
    const std::pair<std::string, Error> links[] = {
        {withWrongKey(inbox.link), Error::Cryptographic},
        {inbox.link.substr(0, inbox.link.find('#') - 1), Error::WrongParameters},
        {fileLink, Error::WrongParameters},
        {"/inbox/" + fileLink.substr(fileLink.rfind('/') + 1), Error::NotFound}};
    for (const auto& [link, error] : links) {
        EXPECT_EQ(courier.error(&Corvane::getInboxInfo, link), error) << link;
        EXPECT_TRUE(courier.error(&Corvane::showLink, link).isFailure()) << link;
    }
    EXPECT_EQ(owner.error(&Corvane::createInbox, "a/b", ""), Error::WrongParameters);
    EXPECT_EQ(owner.error(&Corvane::setInboxInfo, file, "a", ""), Error::WrongParameters);
    EXPECT_EQ(sender.error(&Corvane::setInboxInfo, inbox.handle, "a", ""), Error::NotFound);
}

TEST_F(BoxesTest, AnOutboxKeepsItsLinkThroughARename) {
    const NodePtr outbox = makeOutbox();
    const Handle contact = outbox->getParentHandle();
    EXPECT_EQ(outbox->getOutboxInboxLink(webUrl), inbox.link);

    const ActionPtr again = sender.call(&Corvane::saveOutbox, contact, inbox.link, outbox->getName());
    EXPECT_EQ(again->getError(), Error::AlreadyExists);
    EXPECT_EQ(again->getNode()->getHandle(), outbox->getHandle());
    EXPECT_EQ(sender.error(&Corvane::saveOutbox, contact, "no link", "x"), Error::WrongParameters);
    EXPECT_EQ(sender.error(&Corvane::saveOutbox, sender.root(), inbox.link, "x"), Error::WrongParameters);
    EXPECT_EQ(sender.error(&Corvane::modifyOutbox, outbox->getHandle(), ""), Error::WrongParameters);
    EXPECT_EQ(sender.error(&Corvane::removeOutbox, contact), Error::WrongParameters);

    sender.ok(&Corvane::modifyOutbox, outbox->getHandle(), "Taxes");
    const NodePtr stored = signIn(bob).ok(&Corvane::getChildren, contact)->getNodes()->at(0);
    EXPECT_EQ(stored->getName(), "Taxes");
    EXPECT_EQ(stored->getOutboxInboxLink(webUrl), inbox.link);

    sender.ok(&Corvane::removeOutbox, outbox->getHandle());
    EXPECT_EQ(childrenOf(sender, contact), Names{});
}

} // namespace
} // namespace corvane::test
