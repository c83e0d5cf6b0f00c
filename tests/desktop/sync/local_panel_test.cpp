#include "sync_test.h"

namespace corvane::test {
namespace {

struct LocalPanel : SyncTest {
    /// Shows a folder in the local panel, which otherwise starts at the top of a drive.
    void showLocal(const fs::path& folder) {
        window->click("menuServices");
        window->click("serviceSync");
        waitUntil([&] { return cloud().getLocalChildrenCount() > 0; });
        cloud().authorizeLocalPath("/", toQString(folder.native()));
        expectPath(folder);
    }

    void expectPath(const fs::path& folder) {
        waitUntil(
            [&] { return window->waitFor("localPath").property("pPath") == toQString(folder.native()); });
    }

    void expectListed(const QStringList& names) { expectShown(names, "localView"); }

    void answerPath(const fs::path& target) {
        window->type("popupPath", toQString(target.native()));
        window->click("popupAccept");
    }

    void expectOffered(const QStringList& offered, const QStringList& withheld) {
        for (const QString& action : offered)
            window->waitFor(action);
        for (const QString& action : withheld)
            EXPECT_FALSE(window->shows(action)) << action.toStdString();
    }
};

TEST_F(LocalPanel, BrowsesAndChangesTheDisk) {
    writeTree(work, {{"b.txt", "b"}, {"a.txt", "a"}, {"v1.0/deep/c.txt", "c"}, {".hidden", "h"}});
    showLocal(work);
    expectListed({"..", "v1.0", "a.txt", "b.txt"});
    window->screenshot("local-panel");
    window->doubleClick("a.txt");
    EXPECT_EQ(desktop.openedUrls, QList{QUrl::fromLocalFile(workPath + "a.txt")});
    window->doubleClick("v1.0");
    expectListed({"..", "deep"});
    window->click("Go to parent");
    expectPath(work);

    window->click("Options");
    window->click("Create folder");
    answer("Target");
    window->waitForMessage("Local folder created successfully");
    choose("a.txt", "Rename");
    answer("first.txt");
    window->waitForMessage("Node has been renamed successfully");
    choose("v1.0", "Copy");
    window->screenshot("local-copy");
    answerPath(work / "Target");
    window->waitForMessage("Nodes have been copied successfully");
    window->click("first.txt");
    window->click("b.txt", Qt::LeftButton, Qt::ControlModifier);
    choose("b.txt", "Move");
    answerPath(work / "Target");
    window->waitForMessage("Nodes have been moved successfully");
    choose("v1.0", "Delete");
    window->click("popupAccept");
    window->waitForMessage("Nodes have been deleted successfully");
    expectListed({"..", "Target"});
    EXPECT_TRUE(holdsTree(work, {{".hidden", "h"},
                                 {"Target/first.txt", "a"},
                                 {"Target/b.txt", "b"},
                                 {"Target/v1.0/deep/c.txt", "c"}}));

    choose("Target", "Upload");
    expectStored(root, {"Target"});

    fs::remove_all(work);
    emit cloud().reloadLocalChildren();
    expectPath(cloud().getLocalDrive(0).path.toStdString());
    EXPECT_FALSE(window->shows("Go to parent"));
}

TEST_F(LocalPanel, AFailureIsReportedAsOneAndHarmsNothing) {
    const LocalTree tree{{"a.txt", "a"}, {"b.txt", "b"}, {"sub/a.txt", "other"}, {"sub/in/", ""}};
    writeTree(work, tree);
    const QString file = workPath + "a.txt", folder = workPath + "sub";
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { cloud().renameLocalNode(file, "b.txt", Utils::FILE); }, "Rename failed"},
        {[&] { cloud().renameLocalNode(file, "../out.txt", Utils::FILE); }, "Rename failed"},
        {[&] { cloud().moveLocalNode(file, folder, Utils::FILE); }, "Move failed"},
        {[&] { cloud().moveLocalNode(file, "", Utils::FILE); }, "Move failed"},
        {[&] { cloud().moveLocalNode(folder, folder + "/in", Utils::FOLDER); }, "Move failed"},
        {[&] { cloud().copyLocalNode(file, folder, Utils::FILE); }, "Copy failed"},
        {[&] { cloud().copyLocalNode(folder, folder + "/in", Utils::FOLDER); }, "Copy failed"},
        {[&] { cloud().deleteLocalNode(workPath + "missing", Utils::FOLDER); }, "Delete failed"},
        {[&] { cloud().createLocalFolder(workPath, "sub"); }, "Local folder already exists"},
        {[&] { cloud().createLocalFolder(file, "below"); }, "The local folder could not be created"},
    };
    window->messages.clear();
    for (const auto& [operation, error] : cases) {
        operation();
        window->waitForError(error);
    }
    EXPECT_EQ(window->messages, QStringList());

    // Deleting a link spares what it leads to.
    fs::create_directory_symlink(work / "sub", work / "link");
    cloud().deleteLocalNode(workPath + "link", Utils::FOLDER);
    window->waitForMessage("Nodes have been deleted successfully");
    EXPECT_TRUE(holdsTree(work, tree));
}

TEST_F(LocalPanel, SynchronisesAFolderWhichBothDrawersThenShow) {
    writeTree(work, {{"a.txt", "a"}, {"sub/", ""}});
    showLocal(local.path());
    window->click("Synchronize folder...");
    window->choose({work});
    waitForHash();
    window->click("Work", Qt::RightButton);
    expectOffered({"Unsync Folder", "Create folder", "Copy", "Delete"}, {"Sync Folder", "Rename", "Move"});
    window->screenshot("local-drawer");
    window->press(Qt::Key_Escape);

    window->click("mode/Corvane");
    window->doubleClick("Work");
    window->doubleClick("a.txt");
    window->waitForError("It is not possible to edit files of sync-folders online");
    window->click("a.txt", Qt::RightButton);
    expectOffered({"Download", "Verify hash"}, {"Rename", "Move", "Delete"});
    window->press(Qt::Key_Escape);

    window->click("Sync status");
    service.addFault({.kind = service::Fault::Kind::Delay, .endpoint = "upload", .delay = patience});
    write("large.bin", noise(2'000'000));
    fs::remove(work / "a.txt");
    expectOffered({"Add: large.bin", "Delete: a.txt"}, {});
    window->screenshot("sync-status");
    service.clearFaults();
    window->click("Run a clean resync");
    waitForHash();
    expectMirrored();
    window->click("closeDrawer");

    window->click("Home");
    window->click("Work", Qt::RightButton);
    window->waitFor(workPath);
    window->screenshot("cloud-synced-folder");
    window->click("Unsync Folder");
    window->waitForMessage("Folder unsynchronized successfully");
    window->click("mode/Local PC");
    choose("Work", "Sync Folder");
    window->waitForError("A folder with the same name already exists");
}

TEST_F(LocalPanel, AsksBeforeAuthorisingAnotherPath) {
    fs::create_directory(work);
    showLocal(local.path());
    cloud().authorizeLocalPath("/some/disk", toQString("file://" + work.native()));
    window->waitFor("Path authorization mismatch");
    window->click("popupAccept");
    expectPath(work);
    EXPECT_EQ(Manager::getSetting("AUTHORIZE_LOCAL_%2Fsome%2Fdisk").toString(), toQString(work.native()));
}

TEST_F(LocalPanel, SpeaksSpanish) {
    writeTree(work, {{"a.txt", "a"}, {"sub/", ""}});
    reopenInSpanish();
    showLocal(work);
    window->screenshot("local-panel-es");
    window->click("sub", Qt::RightButton);
    window->waitFor("Sincronizar carpeta");
    window->screenshot("local-drawer-es");
    window->press(Qt::Key_Escape);
    window->click("Estado de sincronización");
    window->screenshot("sync-status-es");
}

} // namespace
} // namespace corvane::test
