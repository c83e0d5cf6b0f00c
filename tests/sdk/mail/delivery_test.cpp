#include "crypto/base64.h"
#include "sdk/mail/mail_fixture.h"
#include "support/bytes.h"

namespace corvane::test {
namespace {

using DeliveryTest = MailTest;

const LocalTree attachments{{"blank sheet.txt", ""},
                            {"payslip.txt", "wages of the whole year"},
                            {"payslip again.txt", "wages of the whole year"},
                            {"scanned forms.bin", noise(2'500'000)}};

TEST_F(DeliveryTest, ARecordArrivesWithItsFilesAndIsAnswered) {
    const Inbox replies = makeInbox(sender, "Replies");
    send(inbox.link, "Annual return", attachments, replies.link);

    const NodePtr announced = awaitRecord(owner);
    EXPECT_TRUE(announced->isExternal());
    EXPECT_EQ(announced->getContactInfo(), "from@example.org");
    EXPECT_EQ(announced->getName(), "Annual return");

    // Once on arrival, once after its keys were rewritten, from the cache, and on another device.
    const auto expectRecord = [&](Client& client) {
        const NodeList records = received(client);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->getParentHandle(), inbox.handle);
        EXPECT_EQ(records[0]->getRecordMessage(), "Text of Annual return");
        EXPECT_EQ(records[0]->getRecordTarget(), "Tax office");
        EXPECT_EQ(records[0]->getRecordStatus(), RecordStatus::Unread);
        EXPECT_EQ(records[0]->getInboxLink(webUrl), replies.link);
        EXPECT_TRUE(filesOf(client, records[0]->getHandle()) == attachments);
    };
    expectRecord(owner);
    owner.events.take(EventType::KeysRewritten);
    expectRecord(owner);
    owner.restart();
    expectRecord(owner);
    expectRecord(signIn(alice));

    send(announced->getInboxLink(webUrl).value(), "Received with thanks", {}, inbox.link);
    const NodePtr reply = awaitRecord(sender);
    EXPECT_EQ(reply->getParentHandle(), replies.handle);
    EXPECT_EQ(reply->getInboxLink(webUrl), inbox.link);
}

TEST_F(DeliveryTest, RecordsThatCameWhileAwayCanBeListedMarkedRenamedAndDeleted) {
    owner.close();
    for (const std::string subject : {"b", "c", "a"})
        send(inbox.link, subject, {{"file", subject}});
    // Their keys stay under the account's public key throughout.
    service.failCommand("REKM", Error::Unknown, service::always);
    Client& reader = signIn(alice);
    const NodeList records = received(reader, SortOrder::NameReversed);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->getName(), "c");

    reader.ok(&Corvane::setRecordStatus, records[0]->getHandle(), RecordStatus::Read);
    reader.ok(&Corvane::renameNode, records[0]->getHandle(), "z");
    reader.ok(&Corvane::deleteNode, records[1]->getHandle());
    reader.ok(&Corvane::setRecordStatus, records[2]->getHandle(), RecordStatus::Read);
    reader.ok(&Corvane::setRecordStatus, records[2]->getHandle(), RecordStatus::Unread);
    EXPECT_EQ(reader.error(&Corvane::setRecordStatus, records[2]->getHandle(), RecordStatus{2}),
              Error::WrongParameters);
    EXPECT_EQ(reader.error(&Corvane::setRecordStatus, inbox.handle, RecordStatus::Read),
              Error::WrongParameters);

    for (Client* client : {&reader, &signIn(alice)}) {
        const NodeList left = received(*client);
        ASSERT_EQ(left.size(), 2u);
        EXPECT_EQ(left[0]->getRecordStatus(), RecordStatus::Unread);
        EXPECT_EQ(left[1]->getRecordStatus(), RecordStatus::Read);
        EXPECT_EQ(left[1]->getName(), "z");
        EXPECT_EQ(left[1]->getRecordMessage(), "Text of c");
    }
}

TEST_F(DeliveryTest, RewritingKeysDoesNotUndoARename) {
    service.addFault(
        {.kind = service::Fault::Kind::Delay, .command = "REKM", .delay = std::chrono::hours(1)});
    send(inbox.link, "Old");
    ASSERT_TRUE(service.waitForCount("REKM", 1));
    signIn(alice).ok(&Corvane::renameNode, awaitRecord(owner)->getHandle(), "New");
    service.clearFaults();
    owner.events.take(EventType::KeysRewritten, [](const EventData& event) { return !event.getFlag(); });
    EXPECT_EQ(received(signIn(alice)).at(0)->getName(), "New");
}

TEST_F(DeliveryTest, AChangeOfStatusReachesOtherDevices) {
    Client& other = signIn(alice);
    send(inbox.link, "News");
    const Handle record = awaitRecord(owner)->getHandle();
    owner.ok(&Corvane::setRecordStatus, record, RecordStatus::Read);
    other.events.take(EventType::NodeRenamed, [&](const EventData& event) {
        return event.getNodeHandle() == record && event.getNode()->getRecordStatus() == RecordStatus::Read;
    });
}

TEST_F(DeliveryTest, ARecordLinkIsReadWithoutASession) {
    const std::string link = send(inbox.link, "Annual return", attachments);
    owner.ok(&Corvane::setRecordStatus, awaitRecord(owner)->getHandle(), RecordStatus::Read);
    owner.events.take(EventType::KeysRewritten);

    const ActionPtr info = courier.ok(&Corvane::getRecordInfo, link);
    EXPECT_EQ(info->getName(), owner.ok(&Corvane::getInboxInfo, inbox.link)->getName());
    EXPECT_EQ(info->getNode()->getRecordMessage(), "Text of Annual return");
    EXPECT_EQ(info->getNode()->getRecordStatus(), RecordStatus::Unread)
        << "reading is the recipient's secret";
    EXPECT_EQ(namesOf(info),
              (Names{"blank sheet.txt", "payslip.txt", "payslip again.txt", "scanned forms.bin"}));

    const auto mark = link.find('#');
    const std::string inboxAsRecord = "/record/" + inbox.link.substr(inbox.link.rfind('/') + 1);
    const std::pair<std::string, Error> refusals[] = {
        {withWrongKey(link), Error::Cryptographic},
        {link.substr(0, mark + 2), Error::WrongParameters},
        {std::string(link).erase(mark - 1, 1), Error::WrongParameters},
        {inbox.link, Error::WrongParameters},
        {inboxAsRecord, Error::NotFound}};
    for (const auto& [text, error] : refusals)
        EXPECT_EQ(courier.error(&Corvane::getRecordInfo, text), error) << text;
}

TEST_F(DeliveryTest, TheSenderKeepsACopyUnderTheOutbox) {
    const NodePtr outbox = makeOutbox();
    const std::string link =
        send(inbox.link, "Annual return", attachments, makeInbox(sender, "Replies").link);
    const Handle delivered = awaitRecord(owner)->getHandle();
    EXPECT_EQ(sender.error(&Corvane::saveSentRecord, outbox->getHandle(), withWrongKey(link)),
              Error::Cryptographic);
    EXPECT_EQ(sender.error(&Corvane::saveSentRecord, outbox->getParentHandle(), link),
              Error::WrongParameters);
    const NodePtr filed = sender.ok(&Corvane::saveSentRecord, outbox->getHandle(), link)->getNode();
    EXPECT_EQ(sender.error(&Corvane::saveSentRecord, outbox->getHandle(), link), Error::AlreadyExists);

    owner.ok(&Corvane::deleteNode, delivered);
    EXPECT_EQ(courier.error(&Corvane::getRecordInfo, link), Error::NotFound);
    EXPECT_EQ(usedStorage(owner), 0u);

    for (Client* client : {&sender, &signIn(bob)}) {
        const NodeList records = sent(*client);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->getHandle(), filed->getHandle());
        EXPECT_EQ(records[0]->getParentHandle(), outbox->getHandle());
        EXPECT_EQ(records[0]->getName(), "Annual return");
        EXPECT_EQ(records[0]->getRecordMessage(), "Text of Annual return");
        EXPECT_EQ(records[0]->getRecordTarget(), "Tax office");
        EXPECT_EQ(records[0]->getContactInfo(), "from@example.org");
        EXPECT_EQ(records[0]->getRecordLink(webUrl), link);
        EXPECT_TRUE(filesOf(*client, filed->getHandle()) == attachments);
        EXPECT_TRUE(received(*client).empty());
    }
    sender.ok(&Corvane::removeOutbox, outbox->getHandle());
    EXPECT_TRUE(sent(sender).empty());
    EXPECT_EQ(usedStorage(sender), 0u);
}

TEST_F(DeliveryTest, TheServiceHoldsNothingInTheClear) {
    const Inbox replies = makeInbox(sender, "Replies to me");
    const std::string link = send(inbox.link, "Annual return", attachments, replies.link);
    sender.ok(&Corvane::saveSentRecord, makeOutbox()->getHandle(), link);
    owner.events.take(EventType::KeysRewritten);

    std::vector<std::string> secrets{"Annual return", "from@example.org", "Tax office",
                                     "Replies to me", "payslip",          "whole year"};
    for (const std::string& text : {link, inbox.link, replies.link}) {
        const std::string key = text.substr(text.find('#') + 1);
        secrets.insert(secrets.end(), {key, textOf(Base64::decodeUrl(key))});
    }
    for (const std::string& secret : secrets)
        EXPECT_FALSE(anyFileHolds(serviceFolder(), secret)) << secret;
}

TEST_F(DeliveryTest, TheServiceMailsTheLinkWhenAsked) {
    send(inbox.link, "Quiet");
    EXPECT_TRUE(service.outbox().empty());

    startRecord(inbox.link);
    const std::string link = courier.ok(&Corvane::exitLinkSession, "clerk@example.org")->getLinkString();
    ASSERT_EQ(service.outbox().size(), 1u);
    EXPECT_EQ(service.outbox()[0].to, "clerk@example.org");
    EXPECT_TRUE(service.outbox()[0].text.ends_with(link));
}

TEST_F(DeliveryTest, ALinkWithoutAKeyStillDelivers) {
    for (const std::string& link :
         {inbox.link.substr(0, inbox.link.find('#')), owner.ok(&Corvane::getDriveLink)->getLinkString()}) {
        send(link, "Blind");
        const NodePtr record = awaitRecord(owner);
        EXPECT_EQ(record->getParentHandle(), inbox.handle);
        EXPECT_EQ(record->getName(), "Blind");
        EXPECT_EQ(record->getRecordTargetString(), "");
    }
}

TEST_F(DeliveryTest, AttachmentsTakenIntoTheDriveOutliveTheirRecord) {
    // The record's key stays under the account's public key throughout.
    service.failCommand("REKM", Error::Unknown, service::always);
    send(inbox.link, "Forms", {{"copied", "one"}, {"hidden", "two"}, {"moved", "three"}});
    const Handle record = awaitRecord(owner)->getHandle();
    const NodeList files = *owner.ok(&Corvane::getChildren, record)->getNodes();
    const Handle folder = makeFolder(owner, owner.root(), "Kept");
    const Handle space = owner.ok(&Corvane::createSecret, "vault", "password")->getNode()->getHandle();

    owner.ok(&Corvane::copyNode, files.at(0)->getHandle(), folder);
    owner.ok(&Corvane::moveNode, files.at(1)->getHandle(), space);
    owner.ok(&Corvane::moveNode, files.at(2)->getHandle(), folder);
    owner.ok(&Corvane::deleteNode, record);

    for (Client* client : {&owner, &signIn(alice)}) {
        client->ok(&Corvane::openSecret, "vault", "password");
        EXPECT_EQ(filesOf(*client, folder), (LocalTree{{"copied", "one"}, {"moved", "three"}}));
        EXPECT_EQ(filesOf(*client, space), (LocalTree{{"hidden", "two"}}));
    }
}

TEST_F(DeliveryTest, AReadOnlyUserReadsMailAndChangesNone) {
    const std::string link = send(inbox.link, "News", {{"file", "content"}});
    const Handle record = awaitRecord(owner)->getHandle();
    const Handle contact = owner.ok(&Corvane::addContact, bob.account, "Bob")->getNode()->getHandle();
    const Handle outbox = owner.ok(&Corvane::saveOutbox, contact, inbox.link, "Out")->getNode()->getHandle();
    Client& reader = join(owner, carol, AccessLevel::ReadOnly);

    EXPECT_EQ(filesOf(reader, record), (LocalTree{{"file", "content"}}));
    for (const Error error :
         {reader.error(&Corvane::createInbox, "No", ""),
          reader.error(&Corvane::setInboxInfo, inbox.handle, "No", ""),
          reader.error(&Corvane::setRecordStatus, record, RecordStatus::Read),
          reader.error(&Corvane::deleteNode, record), reader.error(&Corvane::removeContact, contact),
          reader.error(&Corvane::removeOutbox, outbox), reader.error(&Corvane::saveSentRecord, outbox, link)})
        EXPECT_EQ(error, Error::Forbidden);
}

} // namespace
} // namespace corvane::test
