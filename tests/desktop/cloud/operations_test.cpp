#include "cloud_page_test.h"
#include "shell/settings.h"

#include <QSignalSpy>

namespace corvane::test {
namespace {

struct Operations : CloudPageTest {
    /// Versions far enough apart for none to be thinned out.
    void makeVersions(const std::string& name, const std::vector<std::string>& contents) {
        for (const std::string& content : contents) {
            service.setTime(now += 120);
            makeFile(name, content);
        }
        waitUntil([&] { return cloud().getChildrenCountByName(toQString(name)) == std::ssize(contents); });
    }

    const Handle bin = client.root(NodeType::RubbishRoot);
    int64_t now = std::time(nullptr);
};

TEST_F(Operations, MakesAFolderAndRefusesBadNames) {
    const auto create = [&](const QString& name) {
        window->click("Options");
        window->click("Create folder");
        answer(name);
    };
    create("Letters");
    window->waitForMessage("Folder Letters created successfully");
    expectShown({"Letters"});

    create("a/b");
    window->waitForError("The name must not include special characters");
    choose("Letters", "Rename");
    answer("a/b");
    window->waitForError("The name must not include special characters");
    window->waitFor("Letters");
    expectStored(root, {"Letters"});
}

TEST_F(Operations, RenamesAndTags) {
    makeFile("report.pdf");
    choose("report.pdf", "Rename");
    window->screenshot("cloud-rename");
    answer("final");
    choose("final.pdf", "Rename");
    answer("final.txt");
    expectStored(root, {"final.txt"});

    choose("final.txt", "tagSelector");
    window->click("Confidential");
    window->waitForMessage("final.txt tagged successfully");
    waitUntil([&] { return cloud().getChild(0).tag == Utils::TAG_CONFIDENTIAL; });
}

TEST_F(Operations, MovesAndCopiesASelection) {
    const Handle outer = makeFolder("Outer"), inner = makeFolder("Inner", outer);
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        makeFile(name);
    expectShown({"Outer", "a.txt", "b.txt", "c.txt"});

    window->click("a.txt");
    window->click("c.txt", Qt::LeftButton, Qt::ControlModifier);
    window->click("a.txt", Qt::RightButton);
    window->waitFor("a.txt, c.txt");
    window->screenshot("cloud-several");
    window->click("Copy");
    window->click("Outer");
    window->click("Copy to: Outer");
    window->waitForMessage("Nodes copied successfully");
    expectStored(outer, {"Inner", "a.txt", "c.txt"});

    window->click("b.txt");
    window->click("check c.txt");
    choose("b.txt", "Move");
    window->doubleClick("Outer");
    window->doubleClick("Inner");
    window->waitFor("/Outer/Inner");
    window->click("Go to parent");
    window->waitFor("Move to: Outer");
    window->click("Inner");
    window->click("selectorAccept");
    expectShown({"Outer", "a.txt"});
    expectStored(inner, {"b.txt", "c.txt"});
}

TEST_F(Operations, AFailureEndsTheListAndLiftsTheCover) {
    const Handle target = makeFolder("Target");
    const QStringList nodes{toDecimal(makeFile("a.txt")), "987654321", toDecimal(makeFile("c.txt"))};
    expectShown({"Target", "a.txt", "c.txt"});
    QSignalSpy texts(&cloud(), &Manager::setLoaderText);
    cloud().moveNodes(nodes, toDecimal(target));
    window->waitForError("The requested data are not available");
    expectShown({"Target", "c.txt"});
    EXPECT_FALSE(cloud().isLoading());
    EXPECT_EQ(texts.value(1), QVariantList{"Moving nodes (pending: 2)"});
    EXPECT_FALSE(window->messages.contains("Nodes moved successfully"));
}

TEST_F(Operations, DeletesRecoversAndEmptiesTheBin) {
    makeFile("kept.txt");
    makeFile("waste.txt");
    makeFile("deep.txt", "text", makeFolder("Old"));
    expectShown({"Old", "kept.txt", "waste.txt"});
    window->click("Select all");
    choose("Old", "Delete");
    window->waitFor("Delete node");
    window->screenshot("cloud-delete");
    window->click("popupAccept");
    expectShown({});

    window->click("Recycle Bin");
    choose("kept.txt", "Recover");
    window->click("Move to: Cloud Drive");
    expectShown({"Old", "waste.txt"});

    service.failCommand("DENM", Error::Forbidden);
    window->click("Options");
    window->click("Empty Bin");
    window->waitForError("You do not have permission to delete the data");
    expectStored(bin, {"Old", "waste.txt"});
    window->click("Options");
    window->click("Empty Bin");
    expectShown({});
    expectStored(root, {"kept.txt"});
}

TEST_F(Operations, DeletingTheShownFolderLeadsToTheRoot) {
    makeFolder("Stays");
    makeFolder("Goes");
    window->doubleClick("Goes");
    window->click("Click here to show item options...");
    window->click("Delete");
    window->click("popupAccept");
    expectShown({"Stays"});
}

TEST_F(Operations, VersionsTravelTogetherAndCanBeTakenApart) {
    const Handle folder = makeFolder("Drafts");
    makeVersions("plan.txt", {"first", "second", "third", "fourth"});
    expectShown({"Drafts", "plan.txt"});

    choose("plan.txt", "Show versions");
    window->click("choice 3");
    window->screenshot("cloud-versions");
    window->click("Download: 1 nodes");
    window->choose({local.path()});
    window->waitForMessage("Download finished successfully");
    EXPECT_EQ(readFile(local / "plan.txt"), "first");

    choose("plan.txt", "Show versions");
    window->click("choice 2");
    window->click("Delete: 1 nodes");
    waitUntil([&] { return cloud().getChildrenCountByName("plan.txt") == 3; });
    choose("plan.txt", "Delete");
    window->click("Current version");
    window->waitFor("Delete node");
    window->click("popupAccept");
    waitUntil([&] { return cloud().getChildrenCountByName("plan.txt") == 2; });
    EXPECT_EQ(cloud().getChild(1).size, "5 Bytes");

    choose("plan.txt", "Rename");
    answer("scheme");
    expectShown({"Drafts", "scheme.txt"});
    choose("scheme.txt", "Move");
    window->click("Drafts");
    window->click("selectorAccept");
    expectStored(folder, {"scheme.txt", "scheme.txt"});

    window->doubleClick("Drafts");
    window->waitFor("/Drafts");
    choose("scheme.txt", "Delete");
    window->click("All versions");
    window->click("popupAccept");
    expectStored(folder, {});
}

TEST_F(Operations, VerifiesAHash) {
    makeFile("a.txt", "the content");
    const auto verify = [&](const std::string& content) {
        choose("a.txt", "Verify hash");
        window->type("popupPath", toQString(local.write("compared", content)));
        window->screenshot("cloud-verify-hash");
        window->click("popupAccept");
    };
    verify("the content");
    window->waitForMessage("The hashes match");
    verify("the CONTENT");
    window->waitForError("The hashes do not match");
}

TEST_F(Operations, RenamesThisDeviceAndSignsOutWhenItIsDeleted) {
    window->click("Backups");
    choose("Laptop", "Rename device");
    answer("Study");
    expectShown({"Study"});
    window->waitForMessage("Device renamed successfully");
    EXPECT_EQ(Manager::getSetting(setting::deviceName).toString(), "Study");

    choose("Study", "Delete");
    window->click("popupAccept");
    waitUntil([] { return !Manager::hasSession(); });
    waitUntil([&] { return cloud().getChildrenCount() == 0; });
}

TEST_F(Operations, AReaderIsOfferedNoChanges) {
    makeFile("a.txt");
    quit();
    openSignedInAs(join(client, bob, AccessLevel::ReadOnly));
    showCloud();
    window->click("a.txt", Qt::RightButton);
    window->waitFor("Download");
    window->waitUntilGone("Rename");
    for (const char* control : {"Move", "Delete", "tagSelector"})
        EXPECT_FALSE(window->shows(control)) << control;
}

} // namespace
} // namespace corvane::test
