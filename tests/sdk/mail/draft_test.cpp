#include "sdk/mail/mail_fixture.h"

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using Fault = service::Fault;

struct DraftTest : MailTest {
    void expectNoTrace() {
        Client& fresh = signIn(alice);
        EXPECT_TRUE(received(fresh).empty());
        EXPECT_EQ(usedStorage(fresh), 0u);
    }
};

TEST_F(DraftTest, ADraftIsReopenedChangedAndOnlyThenSeen) {
    const std::string session = startRecord(inbox.link);
    courier.ok(&Corvane::setRecordInfo, "from@example.org", "Desk 4", "First try", "The text");
    attach("kept", "one");
    const Handle mistake = attach("mistake", "two");
    courier.ok(&Corvane::logoutLink);
    EXPECT_TRUE(received(signIn(alice)).empty());

    courier.ok(&Corvane::resumeLinkSession, session);
    courier.ok(&Corvane::getNodes);
    courier.ok(&Corvane::setRecordInfoFields, "", "Second try", "");
    courier.ok(&Corvane::removeFromRecord, mistake);
    EXPECT_EQ(namesOf(courier.ok(&Corvane::exitLink)), Names{"kept"});

    const NodePtr record = awaitRecord(owner);
    EXPECT_EQ(record->getName(), "Second try");
    EXPECT_EQ(record->getContactInfo(), "from@example.org");
    EXPECT_EQ(record->getRecordTarget(), "Desk 4");
    EXPECT_EQ(record->getRecordMessage(), "The text");
    EXPECT_EQ(filesOf(owner, record->getHandle()), (LocalTree{{"kept", "one"}}));
    EXPECT_EQ(courier.error(&Corvane::resumeLinkSession, session), Error::NotFound);
}

TEST_F(DraftTest, TwoAttachmentsOfOneNameBothArrive) {
    send(inbox.link, "Scans", {{"front/scan.png", "one"}, {"back/scan.png", "two"}});
    Names contents;
    const NodeListPtr files =
        owner.ok(&Corvane::getChildrenMode1, awaitRecord(owner)->getHandle())->getNodes();
    for (const NodePtr& file : *files)
        contents.insert(contentOf(owner, file->getHandle()));
    EXPECT_EQ(contents, (Names{"one", "two"}));
}

TEST_F(DraftTest, WhatCannotBeWrittenIsRefused) {
    const std::string file = local.write("file", "x");
    const auto expectAll = [&](Client& client, Error error) {
        EXPECT_EQ(client.error(&Corvane::setRecordInfoFields, "a", "b", "c"), error);
        EXPECT_EQ(client.error(&Corvane::uploadToRecord, file), error);
        EXPECT_EQ(client.error(&Corvane::removeFromRecord, inbox.handle), error);
    };
    expectAll(owner, Error::Forbidden);
    expectAll(visit(owner.ok(&Corvane::createLink, makeFolder(owner, owner.root(), "Open"))->getLinkString()),
              Error::NotFound);

    startRecord(inbox.link);
    EXPECT_EQ(courier.error(&Corvane::setRecordInfoFields, "a", "b/c", "d"), Error::WrongParameters);
    EXPECT_EQ(courier.error(&Corvane::setRecordInfoLink, inbox.link.substr(0, inbox.link.find('#'))),
              Error::WrongParameters);
    EXPECT_EQ(courier.error(&Corvane::uploadToRecord, local.path()), Error::WrongParameters);
    EXPECT_EQ(courier.error(&Corvane::uploadToRecord, local / "missing"), Error::InputOutput);
    EXPECT_EQ(courier.error(&Corvane::removeFromRecord, courier.root()), Error::Forbidden);
    EXPECT_EQ(courier.error(&Corvane::removeFromRecord, inbox.handle), Error::NotFound);
}

TEST_F(DraftTest, AFailedSendLeavesNothing) {
    service.setQuota(alice.account, 1000);
    startRecord(inbox.link);
    attach("small", "fits");
    EXPECT_EQ(courier.error(&Corvane::uploadToRecord, local.write("large", noise(2000))),
              Error::QuotaExceeded);
    courier.ok(&Corvane::removeLinkSession);
    expectNoTrace();

    send(inbox.link, "Next");
    EXPECT_EQ(awaitRecord(owner)->getName(), "Next");
}

TEST_F(DraftTest, ACancelledSendLeavesNothing) {
    startRecord(inbox.link);
    attach("first", "arrives");
    service.addFault({.kind = Fault::Kind::Delay, .endpoint = "upload", .delay = 1h});
    auto upload = courier.start(&Corvane::uploadToRecord, local.write("second", "never arrives"));
    ASSERT_TRUE(service.waitForCount("upload", 2));
    courier.ok(&Corvane::cancelTransfers);
    EXPECT_EQ(await(std::move(upload))->getError(), Error::Cancelled);
    courier.ok(&Corvane::removeLinkSession);
    service.clearFaults();
    expectNoTrace();
}

TEST_F(DraftTest, AnAbandonedDraftExpires) {
    const std::string session = startRecord(inbox.link);
    attach("file", "forgotten");
    courier.ok(&Corvane::logoutLink);
    service.setTime(service.time() + std::chrono::seconds(std::chrono::days(8)).count());
    startRecord(inbox.link);
    EXPECT_EQ(newClient().error(&Corvane::resumeLinkSession, session), Error::NotFound);
    expectNoTrace();
}

TEST_F(DraftTest, ADraftIsNotDeliveredToADeletedInbox) {
    startRecord(inbox.link);
    attach("file", "late");
    owner.ok(&Corvane::deleteNode, inbox.handle);
    EXPECT_EQ(courier.error(&Corvane::exitLink), Error::NotFound);
    EXPECT_EQ(courier.error(&Corvane::getInboxInfo, inbox.link), Error::NotFound);
    expectNoTrace();
}

TEST_F(DraftTest, ALostAnswerDeliversOnce) {
    service.addFault({.kind = Fault::Kind::DropAnswer, .command = "LOLM"});
    const std::string link = send(inbox.link, "Once");
    EXPECT_EQ(service.count("LOLM"), 2);
    EXPECT_EQ(courier.ok(&Corvane::getRecordInfo, link)->getNode()->getName(), "Once");
    EXPECT_EQ(received(signIn(alice)).size(), 1u);
}

TEST_F(DraftTest, ADeliveredRecordIsNotTheSendersToChange) {
    Client& visitor = visit(send(inbox.link, "Final", {{"file", "content"}}));
    const Handle file = visitor.ok(&Corvane::getChildren, visitor.root())->getNodes()->at(0)->getHandle();
    EXPECT_EQ(contentOf(visitor, file), "content");
    EXPECT_TRUE(visitor.error(&Corvane::setRecordInfoFields, "a", "Forged", "c").isFailure());
    EXPECT_EQ(visitor.error(&Corvane::uploadToRecord, local.write("more", "x")), Error::Forbidden);
    EXPECT_EQ(visitor.error(&Corvane::removeFromRecord, file), Error::Forbidden);
    EXPECT_EQ(visitor.error(&Corvane::removeLinkSession), Error::Forbidden);

    Client& fresh = signIn(alice);
    const NodePtr record = received(fresh).at(0);
    EXPECT_EQ(record->getName(), "Final");
    EXPECT_EQ(filesOf(fresh, record->getHandle()), (LocalTree{{"file", "content"}}));
}

} // namespace
} // namespace corvane::test
