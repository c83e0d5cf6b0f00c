#include "crypto/crypto_types.h"
#include "folders_fixture.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

LocalTree below(const std::string& folder, const LocalTree& tree) {
    LocalTree moved;
    for (const auto& [name, content] : tree)
        moved[folder + '/' + name] = content;
    return moved;
}

struct SchemeRoundTripTest : FoldersFixture, testing::WithParamInterface<int> {};

TEST_P(SchemeRoundTripTest, ATreeReturnsByteForByteAsFilesAndAsAnArchive) {
    const LocalTree tree{{"empty file", ""},
                         {"empty folder/", ""},
                         {"deep/er/est/", ""},
                         {"años/日本語 😀.txt", "a confidential sentence"},
                         {"chunks/below", noise(mebibyte - 1, 1)},
                         {"chunks/exact", noise(mebibyte, 2)},
                         {"chunks/above", noise(mebibyte + 1, 3)},
                         {"large/exact", noise(32 * mebibyte, 4)},
                         {"large/above", noise(32 * mebibyte + 1, 5)}};
    constexpr int files = 7;
    constexpr int folders = 8;
    constexpr uint64_t bytes = 67 * mebibyte + 24;
    client.ok(&Corvane::setAccountValue, GetParam());
    Client& other = signIn(alice);

    const ActionPtr upload = client.ok(&Corvane::upload, writeTop(tree), client.root());
    EXPECT_EQ(upload->getNode()->getName(), "top");
    EXPECT_EQ(upload->getList3()->size(), files);
    for (int added = 0; added < files + folders; ++added)
        other.events.take(EventType::NodesAdded);

    const Handle top = upload->getNode()->getHandle();
    const ActionPtr download = other.ok(&Corvane::download, top, target / "");
    EXPECT_TRUE(holdsTree(target / "top", tree));
    const ActionPtr zip = other.ok(&Corvane::downloadZip, top, target / "");
    EXPECT_TRUE(unzip(target / "top.zip") == below("top", tree));

    for (const ActionPtr& action : {upload, download, zip}) {
        SCOPED_TRACE(action->getTypeName());
        EXPECT_THAT(*action->getList(), ElementsAre(0, files));
        EXPECT_EQ(action->getTotalBytes(), bytes);
        EXPECT_EQ(action->getTransferredBytes(), bytes);
    }
    for (const auto& [name, stored] : readTree(serviceFolder())) {
        for (const char* secret : {"empty folder", "日本語", "confidential sentence"})
            EXPECT_EQ(stored.find(secret), std::string::npos) << secret << " lies in " << name;
    }
}

// The asymmetric scheme is that of mail records: no account can choose it.
INSTANTIATE_TEST_SUITE_P(OfAccounts, SchemeRoundTripTest, testing::Values(SchemeId::Default, SchemeId::Fast));

using RoundTripTest = FoldersFixture;

TEST_F(RoundTripTest, ManyFilesInManyFoldersReachAClientThatHasNotLoadedThem) {
    const LocalTree tree = smallFiles(300, 70);
    const Handle top = uploadTop(tree);

    signIn(alice).ok(&Corvane::downloadWithName, top, target / "", "renamed");
    EXPECT_TRUE(holdsTree(target / "renamed", tree));
    client.ok(&Corvane::downloadZipWithName, top, target / "", "archive");
    EXPECT_EQ(unzip(target / "archive.zip"), below("archive", tree));
}

TEST_F(RoundTripTest, AnEmptyFolderIsATree) {
    const Handle top = uploadTop({});

    EXPECT_THAT(*client.ok(&Corvane::download, top, target / "")->getList(), ElementsAre(0, 0));
    client.ok(&Corvane::downloadZip, top, target / "");

    EXPECT_TRUE(holdsTree(target / "top", {}));
    EXPECT_EQ(unzip(target / "top.zip"), (LocalTree{{"top/", ""}}));
}

TEST_F(RoundTripTest, DroppedConnectionsAndCutBodiesChangeNothing) {
    LocalTree tree = smallFiles(12, 3);
    tree["big"] = noise(3 * mebibyte);
    service.addFault({.kind = Fault::Kind::DropRequest, .endpoint = "upload", .skip = 2, .times = 2});
    service.addFault({.kind = Fault::Kind::DropRequest, .command = "ADNM", .skip = 1});
    const Handle top = uploadTop(tree);

    service.addFault({.kind = Fault::Kind::CutBody, .endpoint = "download", .skip = 1, .times = 2});
    EXPECT_TRUE(fetch(top) == tree);
    service.addFault({.kind = Fault::Kind::CutBody, .endpoint = "download", .skip = 1});
    client.ok(&Corvane::downloadZip, top, target / "");
    EXPECT_TRUE(unzip(target / "top.zip") == below("top", tree));
}

TEST_F(RoundTripTest, EveryCloudNameGetsAPlaceOfItsOwnInsideTheChosenFolder) {
    const Handle top = uploadTop({{"up/escaped", "1"},
                                  {"here", "2"},
                                  {"a:b.txt", "colon"},
                                  {"a?b.txt", "colon"},
                                  {"a_b.txt", "plain"},
                                  {"versioned", "old"}});
    client.ok(&Corvane::renameNode, childOf(top, "up"), "..");
    client.ok(&Corvane::renameNode, childOf(top, "here"), ".");
    service.setTime(service.time() + 60);
    client.ok(&Corvane::upload, source.write("versioned", "new"), top);
    const LocalTree expected{{"__/escaped", "1"},      {"_", "2"},           {"a_b (2).txt", "colon"},
                             {"a_b (3).txt", "colon"}, {"a_b.txt", "plain"}, {"versioned", "new"}};

    client.ok(&Corvane::download, top, target / "");
    EXPECT_TRUE(holdsTree(target.path(), below("top", expected)));
    client.ok(&Corvane::downloadZip, top, target / "");
    EXPECT_EQ(unzip(target / "top.zip"), below("top", expected));
}

TEST_F(RoundTripTest, AFileIsNotTakenForAnOlderVersionOfAFolderOfItsName) {
    const Handle top = uploadTop({{"name/inner", "1"}, {"other", "2"}});
    client.ok(&Corvane::renameNode, childOf(top, "other"), "name");

    EXPECT_EQ(fetch(top), (LocalTree{{"name/inner", "1"}, {"name (2)", "2"}}));
}

} // namespace
} // namespace corvane::test
