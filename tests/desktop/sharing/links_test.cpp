#include "sharing_page_test.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>

namespace corvane::test {
namespace {

struct LinksInWindow : SharingPageTest {
    std::string theirLink(Handle node) { return other.ok(&Corvane::createLink, node)->getLinkString(); }

    std::string theirAlbum() {
        const Handle top = folderIn(other, other.root(), "Album");
        fileIn(other, top, "notes.txt", "An old version");
        fileIn(other, top, "notes.txt", "The current one");
        fileIn(other, folderIn(other, top, "Summer"), "beach.raw", content);
        return theirLink(top);
    }

    const std::string content = noise(1'200'000);
};

TEST_F(LinksInWindow, ASignedOutClientDownloadsWhatIsSharedUntilItIsDeleted) {
    makeFile("film.bin", content);
    makeFile("a.txt", "Inside", makeFolder("Album"));
    Client& stranger = newClient();

    choose("film.bin", "Share");
    window->waitFor("Copy URL");
    window->screenshot("sharing-share");
    window->click("Copy URL");
    stranger.ok(&Corvane::downloadLink, QGuiApplication::clipboard()->text().toStdString(), local / "film");
    EXPECT_TRUE(readFile(local / "film") == content);

    choose("Album", "Share");
    window->click("Go to link");
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    const std::string link = desktop.openedUrls[0].toString().toStdString();
    stranger.ok(&Corvane::downloadLink, link, local / "album");
    EXPECT_TRUE(holdsTree(local / "album", {{"a.txt", "Inside"}}));
    closeDrawer("Share");

    window->click("Corvane Link");
    window->click("Show shared items");
    expectShown({"Album"});
    window->screenshot("sharing-shared-items");
    window->doubleClick("Album");
    expectShown({"a.txt"});
    window->click("Go to parent");
    expectShown({"Album"});
    choose("Album", "Delete");
    window->click("popupAccept");
    expectShown({});
    EXPECT_EQ(stranger.error(&Corvane::downloadLink, link, local / "late"), Error::NotFound);
}

TEST_F(LinksInWindow, AFileLinkDownloadsAndACancelledOneIsForgotten) {
    const std::string link = theirLink(fileIn(other, other.root(), "film.bin", content));
    followLink(link);
    const std::string folder = chooseNewFolder();
    window->waitForMessage("Link downloaded successfully");
    EXPECT_TRUE(holdsTree(folder, {{"film.bin", content}}));
    window->screenshot("sharing-link-panel");

    window->click("followLink");
    QFileDialog* dialog = nullptr;
    waitUntil([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
    dialog->reject();
    makeFile("mine.txt", "Mine");
    window->click("Cloud Drive");
    choose("mine.txt", "Download");
    const std::string second = chooseNewFolder();
    window->waitForMessage("Download finished successfully");
    EXPECT_TRUE(holdsTree(second, {{"mine.txt", "Mine"}}));
}

TEST_F(LinksInWindow, AFolderLinkIsBrowsedAndDownloadedBesideTheOwnDrive) {
    makeFolder("Mine");
    followLink(theirAlbum());
    expectShown({"Summer", "notes.txt"});
    window->screenshot("sharing-link-folder");
    window->click("Options");
    window->waitFor("Download");
    EXPECT_FALSE(window->shows("Upload"));
    window->click("Download");
    const std::string folder = chooseNewFolder();
    window->waitForMessage("Download finished successfully");
    EXPECT_TRUE(
        holdsTree(folder, {{"Album/notes.txt", "The current one"}, {"Album/Summer/beach.raw", content}}));

    window->doubleClick("Summer");
    expectShown({"beach.raw"});
    window->click("newTab");
    window->click("Cloud Drive");
    expectShown({"Mine"});
    window->click("tab 0");
    expectShown({"beach.raw"});
    window->click("beach.raw", Qt::RightButton);
    window->waitFor("Download");
    EXPECT_FALSE(window->shows("Delete"));
    closeDrawer("Download");

    window->click("Go to parent");
    expectShown({"Summer", "notes.txt"});
    window->click("Go to parent");
    window->click("followLink");
    expectShown({"Summer", "notes.txt"});
    EXPECT_EQ(window->errors, QStringList());
}

TEST_F(LinksInWindow, ABadLinkGetsAClearError) {
    const Handle file = fileIn(other, other.root(), "letter.txt", "Hello");
    const std::string fileLink = theirLink(file);
    const std::string folderLink = theirAlbum();
    const auto expectRefusal = [&](const std::string& link, const QString& error) {
        followLink(link);
        const std::string folder = link.find("/file/") != link.npos ? chooseNewFolder() : "";
        window->waitForError(error);
        EXPECT_TRUE(folder.empty() || std::filesystem::is_empty(folder));
        window->waitFor("linkField");
    };
    for (const std::string& link : {fileLink, folderLink}) {
        expectRefusal(withWrongKey(link), "The key of the link does not open its content");
        expectRefusal(link.substr(0, link.find('#')), "The link is incomplete or damaged");
    }
    other.ok(&Corvane::deleteNode, file);
    expectRefusal(fileLink, "The requested cloud element is not available");
    other.ok(&Corvane::deleteLink, folderLink);
    expectRefusal(folderLink, "The requested data are not available");
}

TEST_F(LinksInWindow, ADriveLinkAllowsWhatItsLevelDoes) {
    const Handle drive = makeDrive(other, "Project", makeDrive(other, "Outer"));
    fileIn(other, drive, "plan.txt", "Step one");
    const auto linkFor = [&](AccessLevel level) {
        return other.ok(&Corvane::createSharedDriveLink, drive, level)->getLinkString();
    };
    followLink(linkFor(AccessLevel::ReadOnly));
    window->click("plan.txt", Qt::RightButton);
    window->waitFor("Verify hash");
    EXPECT_FALSE(window->shows("Rename"));
    closeDrawer("Verify hash");

    followLink(linkFor(AccessLevel::ReadWrite));
    window->waitFor("Change link");
    window->screenshot("sharing-change-link");
    window->click("popupAccept");
    expectShown({"plan.txt"});
    chooseOption("Upload");
    window->click("popupAccept");
    window->choose({local.write("note.txt", "From a visitor")});
    expectShown({"note.txt", "plan.txt"});
    choose("plan.txt", "Rename");
    answer("scheme");
    expectShown({"note.txt", "scheme.txt"});
    other.events.take(EventType::NodeRenamed,
                      [](auto& event) { return event.getNode()->getName() == "scheme.txt"; });

    window->click("Go to parent");
    window->waitFor("linkField");
    EXPECT_EQ(window->errors, QStringList());
}

} // namespace
} // namespace corvane::test
