#include "login/login_manager.h"
#include "platform/private_folders.h"
#include "sync_test.h"

#include <QSignalSpy>

#include <fstream>

namespace corvane::test {
namespace {

struct Editing : SyncTest {
    /// Answers the question that a double click brings, and gives the copy that is opened.
    fs::path openForEditing(const QString& name, const QString& question) {
        window->doubleClick(name);
        window->waitFor(question);
        window->screenshot("edit-" + QString(question).replace(' ', '-'));
        window->click("popupAccept");
        waitUntil([&] { return !desktop.openedUrls.isEmpty(); }, "the copy to be opened");
        return desktop.openedUrls.takeFirst().toLocalFile().toStdString();
    }

    void waitForPending(const QStringList& names) {
        waitUntil([&] { return cloud().getNextEditEvents() == names; }, "the pending edits");
    }

    void expectUploaded(const std::string& name, const std::string& content) {
        service.setTime(service.time() + 1);
        waitUntil([&] { return !cloud().getNextEditEvents().isEmpty(); }, "the save to be noticed");
        cloud().processEditFile();
        waitUntil([&] { return cloudTree(root) == LocalTree{{name, content}}; }, toQString(content));
    }

    void signOut() {
        window->click("menuLogout");
        window->type("popupField", toQString(alice.password) + '\n');
        window->waitForMessage("Logout successfully");
    }

    int versionsOf(const std::string& name) {
        return static_cast<int>(std::ranges::count(childrenOf(root), name, &NodeData::getName));
    }

    const fs::path keptEdits = desktop.home / "Documents/Corvane edits";
};

TEST_F(Editing, EverySaveIsUploadedHoweverTheEditorSaves) {
    makeFile("notes.txt", "first");
    const fs::path copy = openForEditing("notes.txt", "File editing");
    EXPECT_EQ(readFile(copy), "first");
    EXPECT_EQ(cloud().getNextEditEvents(), QStringList());
    const fs::path beside = copy.native() + ".tmp";

    std::ofstream(copy) << "in place";
    expectUploaded("notes.txt", "in place");
    for (const std::string content : {"renamed over it", "and again"}) {
        std::ofstream(beside) << content;
        fs::rename(beside, copy);
        expectUploaded("notes.txt", content);
    }

    fs::rename(copy, beside);
    window->click("Sync status");
    window->waitFor("Online file editing");
    std::ofstream(copy) << "after a gap";
    expectUploaded("notes.txt", "after a gap");
    std::ofstream(copy) << "in place again";
    expectUploaded("notes.txt", "in place again");
}

TEST_F(Editing, ChangesThatAreNotInTheCloudAreNeverOverwrittenUnasked) {
    const QString file = toDecimal(makeFile("notes.txt", "first"));
    const fs::path copy = openForEditing("notes.txt", "File editing");
    QSignalSpy warnings(&cloud(), &CloudManager::overwriteFile);
    const auto warnedTag = [&] {
        cloud().editFile(file);
        window->click("popupCancel");
        return warnings.isEmpty() ? -1 : warnings.takeFirst().last().toInt();
    };
    EXPECT_EQ(warnedTag(), -1);

    std::ofstream(copy) << "waits";
    waitForPending({"notes.txt"});
    EXPECT_EQ(warnedTag(), 0);

    service.failCommand("UPLM", Error::QuotaExceeded);
    cloud().processEditFile();
    window->waitForError("The changes to notes.txt could not be uploaded");
    EXPECT_EQ(warnedTag(), 0);

    service.addFault({.kind = service::Fault::Kind::Delay, .endpoint = "upload", .delay = patience});
    const int uploads = service.count("upload");
    std::ofstream(copy) << noise(2'000'000);
    waitForPending({"notes.txt"});
    cloud().processEditFile();
    waitUntil([&] { return service.count("upload") > uploads; });
    EXPECT_GT(warnedTag(), 0);

    EXPECT_EQ(readFile(openForEditing("notes.txt", "File sync in progress")), "first");
    EXPECT_EQ(cloud().getNextEditEvents(), QStringList());
    expectStored(root, {"notes.txt"});
}

TEST_F(Editing, ANameCannotLeadOutOfTheFolderOfCopiesAndIsKeptForTheNewVersion) {
    const Handle file = makeFile("harmless");
    client.ok(&Corvane::renameNode, file, "..");
    expectShown({".."});
    const fs::path copy = openForEditing("..", "File editing");
    EXPECT_EQ(copy, fs::path(platform::editedFilesFolder().toStdString()) / std::to_string(root) / "__");

    std::ofstream(copy) << "changed";
    expectUploaded("__", "changed");
    expectStored(root, {"..", ".."});
}

TEST_F(Editing, SigningOutUploadsTheLastSaveFirstAndNothingElse) {
    makeFile("notes.txt", "first");
    makeFile("plan.txt", "as it was");
    const fs::path notes = openForEditing("notes.txt", "File editing");
    const fs::path plan = openForEditing("plan.txt", "File editing");
    std::ofstream(notes) << "within the minute";

    signOut();
    EXPECT_EQ(cloudTree(root), (LocalTree{{"notes.txt", "within the minute"}, {"plan.txt", "as it was"}}));
    EXPECT_EQ(versionsOf("plan.txt"), 1);
    EXPECT_FALSE(fs::exists(notes));
    EXPECT_FALSE(fs::exists(plan));
    EXPECT_FALSE(fs::exists(keptEdits));
}

TEST_F(Editing, ASaveThatCannotBeUploadedAtSignOutIsKeptAmongTheDocuments) {
    makeFile("notes.txt", "first");
    const fs::path notes = openForEditing("notes.txt", "File editing");
    std::ofstream(notes) << "unsent";
    service.failCommand("UPLM", Error::QuotaExceeded);

    signOut();
    window->waitForError("The changes to notes.txt could not be uploaded");
    window->waitForError("The changes that could not be uploaded are kept in " +
                         toQString(keptEdits.native()));
    EXPECT_FALSE(fs::exists(notes));
    const std::vector<fs::path> folders{fs::directory_iterator(keptEdits), {}};
    ASSERT_EQ(folders.size(), 1U);
    EXPECT_EQ(readTree(folders.front()), (LocalTree{{"notes.txt", "unsent"}}));
    EXPECT_EQ(fs::status(folders.front()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(cloudTree(root), (LocalTree{{"notes.txt", "first"}}));
}

TEST_F(Editing, ASaveOutlastsASessionThatTheServiceEndedAndIsUploadedAtTheNextSignOut) {
    makeFile("notes.txt", "first");
    const fs::path notes = openForEditing("notes.txt", "File editing");
    std::ofstream(notes) << "unsent";
    Client& twin = newClient();
    twin.ok(&Corvane::resumeSession, window->manager<LoginManager>().getSession().toStdString());
    twin.ok(&Corvane::logout);
    window->manager<LoginManager>().onRegularChecksTimer();
    window->waitForError("Your session has ended");
    EXPECT_EQ(readFile(notes), "unsent");

    openSignedIn();
    EXPECT_EQ(readFile(notes), "unsent");
    signOut();
    EXPECT_EQ(cloudTree(root), (LocalTree{{"notes.txt", "unsent"}}));
    EXPECT_FALSE(fs::exists(notes));
    EXPECT_FALSE(fs::exists(keptEdits));
}

TEST_F(Editing, ClosingOrDeletingASecretSpaceSavesAndRemovesTheCopiesOfItsFilesAlone) {
    makeFile("ordinary.txt", "mine");
    const fs::path ordinary = openForEditing("ordinary.txt", "File editing");
    const Handle space = client.ok(&Corvane::createSecret, "Den", "open sesame")->getNodeHandle();
    makeFile("letter.txt", "dear", makeFolder("Drafts", space));
    makeFile("diary.txt", "monday", space);
    const auto openSpace = [&] {
        cloud().openSecret("Den", "open sesame");
        window->doubleClick("Den");
        expectShown({"Drafts", "diary.txt"});
    };
    const auto closeSpace = [&](const std::vector<fs::path>& copies) {
        cloud().closeSecrets({toDecimal(space)});
        const auto gone = [](const fs::path& copy) { return !fs::exists(copy); };
        waitUntil([&] { return std::ranges::all_of(copies, gone); }, "the copies to go");
        expectShown({});
        for (const fs::path& copy : copies)
            EXPECT_FALSE(fs::exists(copy.parent_path()));
    };

    openSpace();
    const fs::path diary = openForEditing("diary.txt", "File editing");
    window->doubleClick("Drafts");
    const fs::path letter = openForEditing("letter.txt", "File editing");
    std::ofstream(diary) << "tuesday";
    waitForPending({"diary.txt"});
    closeSpace({diary, letter});
    EXPECT_EQ(cloudTree(space), (LocalTree{{"Drafts/letter.txt", "dear"}, {"diary.txt", "tuesday"}}));
    EXPECT_EQ(cloud().getNextEditEvents(), QStringList());
    EXPECT_FALSE(fs::exists(keptEdits));
    std::ofstream(ordinary) << "still edited";
    expectUploaded("ordinary.txt", "still edited");

    openSpace();
    openForEditing("diary.txt", "File editing");
    std::ofstream(diary) << "unsent";
    service.failCommand("UPLM", Error::QuotaExceeded);
    closeSpace({diary});
    window->waitForError("The changes that could not be uploaded are kept in " +
                         toQString(keptEdits.native()));
    const std::vector<fs::path> folders{fs::directory_iterator(keptEdits), {}};
    ASSERT_EQ(folders.size(), 1U);
    EXPECT_EQ(readTree(folders.front()), (LocalTree{{"diary.txt", "unsent"}}));
    EXPECT_EQ(readFile(ordinary), "still edited");

    openSpace();
    openForEditing("diary.txt", "File editing");
    cloud().deleteNodes({toDecimal(space)});
    window->waitForMessage("Nodes deleted successfully");
    EXPECT_FALSE(fs::exists(diary.parent_path()));
    EXPECT_EQ(readFile(ordinary), "still edited");
}

} // namespace
} // namespace corvane::test
