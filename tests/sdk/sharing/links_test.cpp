#include "action/link_text.h"
#include "sharing_fixture.h"

#include <fstream>

namespace corvane::test {
namespace {

constexpr std::size_t mebibyte = 1 << 20;

TEST(LinkText, FollowsTheGrammar) {
    const std::string handle(22, 'A');
    const struct {
        std::string text;
        std::optional<LinkForm> form;
        std::size_t identifierSize = 0, keySize = 0;
    } cases[] = {
        {"https://a/inbox/" + handle, LinkForm::Inbox, 16},
        {"/inbox/" + handle + "?more", LinkForm::Inbox, 16},
        {"/inbox/" + handle + "#AAAA", LinkForm::Inbox, 16, 3},
        {"/inbox/" + handle.substr(1), {}},
        {"/inbox/AAAAA#" + handle, {}},
        {"/record/AAAA#", LinkForm::Record, 3},
        {"/record/#AAAA", {}},
        {"/record/" + handle, {}},
        {"/new-record/" + handle + handle + "#AAAA", LinkForm::NewRecord, 22, 3},
        {"/drive/AAAA#AAAA", LinkForm::Drive, 3, 3},
        {"/file/AAAA#AAAA", {}},
        {"/folder/", {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto link = LinkText::parseOpenable(expected.text);
        ASSERT_EQ(link.has_value(), expected.form.has_value());
        if (link) {
            EXPECT_EQ(link->form, expected.form);
            EXPECT_EQ(link->identifier.size(), expected.identifierSize);
            EXPECT_EQ(link->key.size(), expected.keySize);
        }
    }
}

struct LinksTest : SharingTest {
    std::string linkOf(Handle node) { return owner.ok(&Corvane::createLink, node)->getLinkString(); }

    Handle makeAlbum() {
        const Handle top = makeFolder(owner, owner.root(), "Album");
        const Handle summer = makeFolder(owner, top, "Verano ☀");
        makeFolder(owner, top, "Empty");
        makeFile(owner, top, "nothing", "");
        makeFile(owner, top, "notes.txt", "An old version");
        makeFile(owner, top, "notes.txt", album.at("notes.txt"));
        makeFile(owner, summer, "beach.raw", album.at("Verano ☀/beach.raw"));
        return top;
    }

    const LocalTree album{{"Empty/", ""},
                          {"nothing", ""},
                          {"notes.txt", "The current one"},
                          {"Verano ☀/beach.raw", noise(mebibyte + 7)}};
    Client& stranger = newClient();
};

class LinksUnderSchemeTest : public LinksTest, public testing::WithParamInterface<int> {
    void SetUp() override { owner.ok(&Corvane::setAccountValue, GetParam()); }
};

TEST_P(LinksUnderSchemeTest, AFileLinkDownloadsAndStreams) {
    const std::string content = noise(2 * mebibyte + 3);
    const Handle file = makeFile(owner, owner.root(), "film.bin", content);
    const std::string link = linkOf(file);
    EXPECT_TRUE(link.starts_with(deployment().webUrl + "/file/"));
    EXPECT_EQ(linkOf(file), link);
    EXPECT_TRUE(owner.ok(&Corvane::getNode, file)->getNode()->isShared());

    const NodePtr node = stranger.ok(&Corvane::getLinkInfo, link)->getNode();
    EXPECT_EQ(node->getName(), "film.bin");
    EXPECT_EQ(node->getSize(), content.size());
    stranger.ok(&Corvane::downloadLink, link, local / "copy");
    EXPECT_TRUE(readFile(local / "copy") == content);

    const ActionPtr read = stranger.ok(&Corvane::readLinkStream, link, mebibyte - 5, 10);
    EXPECT_EQ(std::string(read->getStreamData().begin(), read->getStreamData().end()),
              content.substr(mebibyte - 5, 10));
}

TEST_P(LinksUnderSchemeTest, AFolderLinkDownloadsWithOrWithoutAnAccount) {
    const std::string link = linkOf(makeAlbum());
    EXPECT_EQ(stranger.ok(&Corvane::getLinkInfo, link)->getName(), "Album");

    stranger.ok(&Corvane::downloadLink, link, local / "first");
    EXPECT_TRUE(holdsTree(local / "first", album));
    EXPECT_EQ(readTree(stranger.getSettings().getBasePath()), LocalTree{});

    Client& other = signIn(bob);
    other.ok(&Corvane::downloadLink, link, local / "second");
    EXPECT_TRUE(holdsTree(local / "second", album));
    makeFolder(other, other.root(), "Still signed in");
}

TEST_P(LinksUnderSchemeTest, DrivesAndSecretSpacesOpenAgain) {
    const Handle drive = owner.ok(&Corvane::createSharedDrive, "Project")->getNodeHandle();
    makeFolder(owner, drive, "Drafts");
    const auto link =
        owner.ok(&Corvane::createSharedDriveLink, drive, AccessLevel::ReadOnly)->getLinkString();
    EXPECT_EQ(childrenOf(visit(link), drive), Names{"Drafts"});

    const Handle space = owner.ok(&Corvane::createSecret, "Den", "password")->getNodeHandle();
    makeFolder(owner, space, "Diaries");
    Client& second = signIn(alice);
    second.ok(&Corvane::openSecret, "Den", "password");
    EXPECT_EQ(childrenOf(second, space), Names{"Diaries"});
}

INSTANTIATE_TEST_SUITE_P(DefaultAndFast, LinksUnderSchemeTest, testing::Values(0, 2));

TEST_F(LinksTest, ABadLinkGetsAClearErrorAndWritesNothing) {
    const Handle file = makeFile(owner, owner.root(), "letter.txt", "Hello");
    const std::string fileLink = linkOf(file);
    const std::string folderLink = linkOf(makeAlbum());
    const auto expectRefusal = [&](const std::string& link, Error error) {
        EXPECT_EQ(stranger.error(&Corvane::getLinkInfo, link), error) << link;
        EXPECT_EQ(stranger.error(&Corvane::downloadLink, link, local / "target"), error) << link;
        EXPECT_FALSE(std::filesystem::exists(local / "target"));
    };
    for (const std::string& link : {fileLink, folderLink}) {
        expectRefusal(withWrongKey(link), Error::Cryptographic);
        expectRefusal(link.substr(0, link.size() - 5), Error::Cryptographic);
        expectRefusal(link.substr(0, link.find('#')), Error::WrongParameters);
    }
    EXPECT_EQ(stranger.error(&Corvane::readLinkStream, withWrongKey(fileLink), 0, 5), Error::Cryptographic);

    EXPECT_EQ(signIn(bob).error(&Corvane::deleteLink, folderLink), Error::NotFound);
    owner.ok(&Corvane::deleteLink, folderLink);
    expectRefusal(folderLink, Error::NotFound);
    owner.ok(&Corvane::deleteNode, file);
    expectRefusal(fileLink, Error::NotFound);
}

TEST_F(LinksTest, AFolderSessionReadsItsFolderAndNothingElse) {
    const Handle original = makeAlbum();
    const std::string link = linkOf(original);
    makeFolder(owner, original, "Added later");

    Client& visitor = visit(link);
    const Handle root = visitor.root();
    EXPECT_EQ(childrenOf(visitor, root), (Names{"Empty", "nothing", "notes.txt", "Verano ☀"}));
    const Handle notes = visitor.ok(&Corvane::getNodeByPath, "/notes.txt")->getNode()->getHandle();
    EXPECT_EQ(contentOf(visitor, notes), album.at("notes.txt"));
    EXPECT_EQ(visitor.ok(&Corvane::readStream, notes, 0, 3)->getStreamData(), (Bytes{'T', 'h', 'e'}));
    visitor.ok(&Corvane::download, root, local / "whole");
    EXPECT_TRUE(holdsTree(local / "whole", album));

    EXPECT_EQ(visitor.error(&Corvane::getNode, original), Error::NotFound);
    EXPECT_EQ(visitor.error(&Corvane::renameNode, notes, "mine.txt"), Error::Forbidden);
    EXPECT_EQ(visitor.error(&Corvane::exitLink), Error::NotFound);
    visitor.ok(&Corvane::logoutLink);
    EXPECT_EQ(visitor.error(&Corvane::getChildren, root), Error::Forbidden);
    EXPECT_EQ(readTree(visitor.getSettings().getBasePath()), LocalTree{});
}

TEST_F(LinksTest, AFailedOpeningLeavesTheSessionAsItWas) {
    const std::string link = linkOf(makeFolder(owner, owner.root(), "Album"));
    const std::string inbox = owner.ok(&Corvane::getDriveLink)->getLinkString();
    EXPECT_EQ(inbox.find('#'), inbox.npos);

    EXPECT_EQ(owner.error(&Corvane::loginLink, withWrongKey(link)), Error::Cryptographic);
    EXPECT_EQ(owner.error(&Corvane::loginLink, "https://example.org/"), Error::WrongParameters);
    EXPECT_EQ(owner.error(&Corvane::loginLink, inbox), Error::NotFound);
    EXPECT_EQ(owner.error(&Corvane::logoutLink), Error::Forbidden);
    makeFolder(owner, owner.root(), "Still signed in");
}

TEST_F(LinksTest, NoNameLeadsOutOfTheTargetFolder) {
    const Handle top = makeFolder(owner, owner.root(), "Trap");
    makeFile(owner, makeFolder(owner, top, ".."), "escaped.txt", "Out");
    std::filesystem::create_directory(local / "outer");

    stranger.ok(&Corvane::downloadLink, linkOf(top), local / "outer/inner");
    EXPECT_TRUE(holdsTree(local / "outer", {{"inner/__/escaped.txt", "Out"}}));
}

TEST_F(LinksTest, AFolderDownloadEndsWithItsFirstError) {
    const std::string link = linkOf(makeAlbum());
    for (const char* command : {"LILM", "GENM"}) {
        service.failCommand(command, Error::Expired);
        EXPECT_EQ(stranger.error(&Corvane::downloadLink, link, local / command), Error::Expired);
    }
    EXPECT_EQ(stranger.error(&Corvane::downloadLink, link, local.write("file", "") + "/below"),
              Error::InputOutput);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(serviceFolder() / "storage")) {
        if (entry.is_regular_file() && entry.file_size() > mebibyte)
            std::fstream(entry.path(), std::ios::in | std::ios::out) << "damage";
    }
    EXPECT_TRUE(stranger.error(&Corvane::downloadLink, link, local / "damaged").isFailure());
    EXPECT_EQ(readFile(local / "damaged/notes.txt"), album.at("notes.txt"));
}

TEST_F(LinksTest, AClientCanEndWhileItOpensAFolderLink) {
    const std::string link = linkOf(makeFolder(owner, owner.root(), "Album"));
    service.addFault(
        {.kind = service::Fault::Kind::Delay, .command = "LILM", .delay = std::chrono::hours(1)});
    stranger->downloadLink(link, local / "never");
    ASSERT_TRUE(service.waitForCount("LILM", 1));
    stranger.close();
    service.clearFaults();
    EXPECT_FALSE(std::filesystem::exists(local / "never"));
}

} // namespace
} // namespace corvane::test
