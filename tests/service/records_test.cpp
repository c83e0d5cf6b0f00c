#include "crypto/base64.h"
#include "drive_client.h"
#include "protocol/links.h"
#include "support/bytes.h"

namespace corvane::test {
namespace {

/// Ada has an inbox, and Eve knows its link.
struct RecordsTest : DriveTest {
    static constexpr std::int8_t registerRoot = 3, contactsRoot = 7, inboxType = 43, recordType = 44,
                                 contactType = 46, outboxType = 47;

    struct Record {
        Bytes link;
        Handle handle = 0;
        NodeMessageT file;
    };

    RecordsTest() { eve.signUp("eve@example.com"); }

    static Handle add(DriveClient& client, Handle parent, std::int8_t type) {
        return client.add(parent, {DriveClient::node(type, "name")}).nodes.at(0)->handle;
    }

    Bytes startDraft() {
        const LoginLinkMessageT message{
            .auth = inboxLink, .shareKey = bytesOf("key"), .attributes = bytesOf("subject")};
        return eve.call<LoginLinkResponse>(message).session;
    }

    template <class Response, class Message>
    typename Response::NativeTableType callIn(const Bytes& session, const Message& message) {
        const auto answer = eve.post("/api?link=" + Base64::encodeUrl(session), PlainClient::framed(message));
        return PlainClient::unpack<Response>(PlainClient::split(answer.body).at(0));
    }

    Record deliver(const std::string& content) {
        Record record{callIn<LogoutLinkResponse>(startDraft(), LogoutLinkMessageT{}).pubhandle};
        record.handle =
            eve.call<RecordInfoResponse>(RecordInfoMessageT{.publicNode = record.link}).nodes.at(0)->handle;
        record.file = ada.addFile(record.handle, "file", content);
        return record;
    }

    DriveClient eve{service};
    const Handle inbox = add(ada, ada.root(DriveClient::Type{registerRoot}), inboxType);
    const Bytes inboxLink = ada.call<CreateLinkResponse>(CreateLinkMessageT{.node = inbox}).pubhandle;
};

TEST_F(RecordsTest, WhoeverWritesToAnInboxCannotReadIt) {
    const Record other = deliver("private");
    const Bytes session = startDraft();
    for (const Handle node : {inbox, other.handle, other.file.handle}) {
        EXPECT_EQ(eve.list(node).error, NotFound);
        EXPECT_EQ(callIn<GetNodesResponse>(session, GetNodesMessageT{.parent = node}).error, NotFound);
        EXPECT_EQ(callIn<DownloadResponse>(session, DownloadMessageT{.privateNode = node}).error, NotFound);
        EXPECT_EQ(callIn<RenameNodeResponse>(session, RenameNodeMessageT{.node = node}).error, NotFound);
        EXPECT_EQ(callIn<DeleteNodeResponse>(session, DeleteNodeMessageT{.node = node}).error, NotFound);
    }
    EXPECT_EQ(eve.call<RecordInfoResponse>(RecordInfoMessageT{.publicNode = inboxLink}).error, NotFound);
    EXPECT_EQ(eve.call<DeleteLinkResponse>(DeleteLinkMessageT{.pubhandle = other.link}).error, NotFound);
}

TEST_F(RecordsTest, ARecipientCannotSmuggleLinesIntoTheMail) {
    const Bytes session = startDraft();
    const auto deliverTo = [&](std::string recipient) {
        return callIn<LogoutLinkResponse>(session, LogoutLinkMessageT{.recipient = recipient}).error;
    };
    EXPECT_EQ(deliverTo("bob@example.com\nSubject: Recover your account"), WrongParameters);
    EXPECT_EQ(deliverTo("bob@example.com"), Success);
    EXPECT_EQ(service.outbox().back().to, "bob@example.com");
}

TEST_F(RecordsTest, ARecordLinkAllowsCopiesOfItsOwnFilesOnly) {
    const Record mine = deliver("mine");
    const Record other = deliver("private");
    const Handle outbox =
        add(eve, add(eve, eve.root(DriveClient::Type{contactsRoot}), contactType), outboxType);
    const auto file = [&](const Bytes& link, NodeMessageT copy) {
        NodeMessageT record = DriveClient::node(recordType, "sent");
        record.handle = copy.parent;
        record.extraData = link;
        return eve.add(outbox, {record, copy});
    };

    EXPECT_EQ(file(mine.link, other.file).error, NotFound);
    EXPECT_EQ(file(inboxLink, other.file).error, NotFound);
    EXPECT_EQ(file({}, mine.file).error, NotFound);
    EXPECT_EQ(eve.download(file(mine.link, mine.file).nodes.at(1)->handle), "mine");
}

} // namespace
} // namespace corvane::test
