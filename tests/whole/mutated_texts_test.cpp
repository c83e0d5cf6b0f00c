#include "action/link_text.h"
#include "backup/cron.h"
#include "corvane/file_names.h"
#include "crypto/crypto_manager.h"
#include "crypto/cryptopp_crypto.h"
#include "crypto/node_attributes.h"
#include "data/mutable_node_data.h"
#include "shell/cron_parser.h"
#include "support/bytes.h"
#include "support/test_cloud.h"
#include "whole/dice.h"

#include <gmock/gmock.h>

// Mutated attribute blobs, links and schedules. Most of what these tests can find, a sanitizer reports.
namespace corvane::test {
namespace {

using testing::PrintToString;

constexpr std::string_view webUrl = "https://example.org";
constexpr int64_t someInstant = 1'700'000'000;

/// Mutates a text, often with pieces that its grammar gives a meaning.
std::string mutateText(Dice& dice, std::string text, const std::vector<std::string>& pieces) {
    if (dice.oneIn(2))
        return dice.mutate(std::move(text));
    do {
        const std::string piece = dice.oneIn(4) ? std::to_string(dice.extreme()) : dice.pick(pieces);
        text.replace(dice.below(text.size() + 1), dice.below(3), piece);
    } while (dice.oneIn(2));
    return text;
}

std::string mutatedCron(Dice& dice) {
    return mutateText(dice,
                      dice.pick(std::array{"0 0 12 * * *", "*/15 1-5 2,4 ? JAN-MAR MON-FRI", "0 30 2 29 2 ?",
                                           "1/7 0 0-23/3 1,15,31 * 0,7", "0 0 0 * DEC sun"}),
                      {"*", "/", "-", ",", "?", " ", "0", "1", "7", "31", "59", "60", "SAT", "FEB", "+"});
}

TEST(MutatedCron, IsRefusedOrFiresInOrder) {
    Dice dice;
    int accepted = 0;
    for (int round = 0; round < rounds(5'000); ++round) {
        const std::string text = mutatedCron(dice);
        std::string_view reason;
        const auto schedule = cronParseExpression(text, &reason);
        ASSERT_EQ(reason.empty(), schedule.has_value()) << PrintToString(text);
        if (!schedule)
            continue;
        ++accepted;
        const auto instant = dice.oneIn(2) ? someInstant : static_cast<int64_t>(dice.extreme());
        const int64_t next = cronNextFireTime(*schedule, instant);
        const int64_t previous = cronPreviousFireTime(*schedule, instant);
        ASSERT_TRUE(next == invalidInstant || next > instant) << PrintToString(text) << instant;
        ASSERT_TRUE(previous == invalidInstant || previous < instant) << PrintToString(text) << instant;
    }
    EXPECT_GT(accepted, 0);
}

TEST(MutatedCron, IsRefusedOrReadByTheDesktop) {
    Dice dice;
    int accepted = 0;
    for (int round = 0; round < rounds(10'000); ++round) {
        const std::string text = mutatedCron(dice);
        try {
            const cron::parsed_cron schedule = cron::parse_cron_text(text);
            ASSERT_TRUE(schedule.second_bits.any() && schedule.minute_bits.any() &&
                        schedule.hour_bits.any() && schedule.month_day_bits.any() &&
                        schedule.month_bits.any() && schedule.weekday_bits.any())
                << PrintToString(text);
            ++accepted;
        } catch (const cron::bad_cronexpr&) {
        }
    }
    EXPECT_GT(accepted, 0);
}

TEST(MutatedCron, IsRefusedOrPlannedByTheSchedulerFromAnyStart) {
    TestCloud cloud;
    Client& client = cloud.signIn(cloud.alice);
    client.ok(&Corvane::registerDevice, "Laptop");
    const TempFolder source;
    Dice dice;
    int planned = 0;
    for (int round = 0; round < rounds(200); ++round) {
        const std::string text = dice.oneIn(2) ? mutatedCron(dice) : "0 0 12 1 1 *";
        const auto start = static_cast<int64_t>(dice.extreme());
        client.call(&Corvane::getNextSnapshotsBySchedule, start, text, 3);
        const ActionPtr creation = client.call(&Corvane::createBackup, std::to_string(round), start, text,
                                               source.path().string(), 1, BackupStatus::Enabled);
        if (creation->getError().isFailure())
            continue;
        ++planned;
        client.ok(&Corvane::getNextSnapshots);
        client.ok(&Corvane::deleteBackup, creation->getNode()->getHandle());
    }
    EXPECT_GT(planned, 0);
}

TEST(MutatedLink, IsRefusedOrSurvivesBeingWrittenAgain) {
    using enum LinkForm;
    const std::initializer_list<LinkForm> forms{Inbox, Record, NewRecord, Folder, Drive, File};
    const Bytes identifier = bytesOf(noise(16)), key = bytesOf(noise(32));
    Dice dice;
    int accepted = 0;
    for (int round = 0; round < rounds(20'000); ++round) {
        const std::string valid = dice.oneIn(8) ? makeAccountLink(webUrl, dice.extreme())
                                                : LinkText{dice.pick(forms), identifier, key}.toText(webUrl);
        const std::string text =
            mutateText(dice, valid, {"#", "/", "=", "%", "/file/", "/inbox/", "/account/"});
        parseAccountLink(text);
        const auto link = LinkText::parse(text, forms);
        if (!link || link->identifier.size() != identifier.size())
            continue;
        ++accepted;
        const auto again = LinkText::parse(link->toText(webUrl), forms);
        ASSERT_TRUE(again && again->form == link->form && again->identifier == link->identifier &&
                    again->key == link->key)
            << PrintToString(text);
    }
    EXPECT_GT(accepted, 0);
}

TEST(MutatedLink, NeverDownloadsWrongContent) {
    TestCloud cloud;
    Client &owner = cloud.signIn(cloud.alice), &visitor = cloud.newClient();
    const TempFolder local;
    const std::string content = noise(1000);
    const auto linkTo = [&](const ActionPtr& creation) {
        return owner.ok(&Corvane::createLink, creation->getNode()->getHandle())->getLinkString();
    };
    const std::array links{
        linkTo(owner.ok(&Corvane::upload, local.write("file", content), owner.root())),
        linkTo(owner.ok(&Corvane::createFolder, owner.root(), "folder")),
        linkTo(owner.ok(&Corvane::createInbox, "inbox", "Welcome")),
        owner.ok(&Corvane::createJoinLink, cloud.bob.email, AccessLevel::ReadWrite)->getLinkString()};
    Dice dice;
    for (int round = 0; round < rounds(100); ++round) {
        const std::string text = mutateText(dice, dice.pick(links), {"#", "A", "AAAA", "/file/", "/record/"});
        SCOPED_TRACE(PrintToString(text));
        for (const auto open : {&Corvane::getLinkInfo, &Corvane::getInboxInfo, &Corvane::getRecordInfo,
                                &Corvane::getPublicAccountInfoByLink, &Corvane::loginLink})
            visitor.call(open, text);
        visitor.call(&Corvane::logoutLink);
        visitor.call(&Corvane::checkJoinLink, text, cloud.bob.email);
        visitor.call(&Corvane::resumeSession, dice.mutate(text));
        const TempFolder target;
        visitor.call(&Corvane::downloadLink, text, target / "copy");
        ASSERT_TRUE(!std::filesystem::is_regular_file(target / "copy") ||
                    readFile(target / "copy") == content);
    }
}

struct MutatedAttributes : testing::Test {
    MutatedAttributes() { Corvane::setLogLevel(log::Level::Off); }

    ~MutatedAttributes() override { loop.finish(); }

    MutableNodeData blankNode() {
        using enum NodeType;
        MutableNodeData node;
        node.setType(dice.pick(
            std::array{File, Folder, Backup, Snapshot, Inbox, Record, Contact, Outbox, SharedDrive}));
        node.setKey(key);
        return node;
    }

    /// With a value in every field that its attributes can carry.
    MutableNodeData filledNode() {
        using Node = MutableNodeData;
        Node node = blankNode();
        node.setName(dice.pick(std::array{"letter.txt", ".,", "a/b"}));
        node.setModificationTime(someInstant);
        node.setStartTime(someInstant);
        node.setStatus(1);
        for (const auto setText : {&Node::setCronExpression, &Node::setLocalPath, &Node::setInboxMessage,
                                   &Node::setContactInfo, &Node::setRecordTarget, &Node::setRecordMessage})
            (node.*setText)("0 0 12 * * *");
        for (const auto setBytes :
             {&Node::setSparseHash, &Node::setFullHash, &Node::setInboxKey, &Node::setPublicHandle})
            (node.*setBytes)(key);
        return node;
    }

    Bytes mutated(const Bytes& bytes) { return bytesOf(dice.mutate(textOf(bytes))); }

    Dice dice;
    TestLoop loop;
    CryptoppCrypto crypto{loop.get(), loop.get()};
    const DefaultCryptoScheme scheme{crypto};
    const Bytes key = bytesOf(noise(CryptoScheme::keySize));
};

TEST_F(MutatedAttributes, DoNotOpen) {
    for (int round = 0; round < rounds(5'000); ++round) {
        const Bytes blob = scheme.encryptAttributes(filledNode(), key).value();
        const Bytes changed = mutated(blob);
        MutableNodeData node = blankNode();
        ASSERT_EQ(scheme.decryptAttributes(changed, node), changed == blob);
        ASSERT_EQ(node.hasName(), changed == blob);
    }
}

// Whoever shares a drive or writes a record has the key, and so chooses the plain text.
TEST_F(MutatedAttributes, ThatAreValidlyEncryptedGiveAUsableNodeOfAnyType) {
    int accepted = 0;
    for (int round = 0; round < rounds(5'000); ++round) {
        const OptionalBytes blob = scheme.encryptBlob(mutated(writeNodeAttributes(filledNode())), key);
        MutableNodeData node = blankNode();
        if (!blob || !scheme.decryptAttributes(*blob, node))
            continue;
        ++accepted;
        const std::string localName = toLocalName(node.getName());
        ASSERT_THAT(localName, testing::Not(testing::AnyOf("", ".", "..")));
        ASSERT_EQ(localName.find_first_of(std::string{'/', '\0'}), localName.npos);
        for (const auto linkOf :
             {&NodeData::getInboxLink, &NodeData::getOutboxInboxLink, &NodeData::getRecordLink})
            (node.*linkOf)(webUrl);

        MutableNodeData again = blankNode();
        ASSERT_TRUE(readNodeAttributes(writeNodeAttributes(node), again));
        ASSERT_EQ(again.getName(), node.getName());
    }
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace corvane::test
