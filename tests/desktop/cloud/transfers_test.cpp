#include "cloud_page_test.h"
#include "support/local_tree.h"

#include <QApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QSignalSpy>

namespace corvane::test {
namespace {

struct CloudTransfers : CloudPageTest {
    void drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QQuickItem& area = window->waitFor("dropArea");
        const QPoint point = area.mapToScene(area.boundingRect().center()).toPoint();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent release(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window->quickWindow(), &enter);
        QCoreApplication::sendEvent(&window->quickWindow(), &release);
    }

    /// Stores a picture as the thumbnail and the preview of `file`, as another client does, and gives its
    /// path.
    std::string storePictures(Handle file) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const std::string picture = local / "picture.webp";
        if (!image.save(toQString(picture)))
            throw std::runtime_error("No picture");
        for (const int kind : {previewKind, thumbnailKind})
            client.ok(&Corvane::uploadMetadata, picture, file, kind);
        return picture;
    }

    static constexpr int thumbnailKind = 1, previewKind = 2;
};

TEST_F(CloudTransfers, FilesAndAFolderGoUpAndComeBack) {
    const LocalTree tree{{"50% #1.txt", "odd name"},
                         {"large.bin", noise(3'000'000)},
                         {"Album/a.txt", "a"},
                         {"Album/Deep/b.txt", "b"}};
    writeTree(local / "up", tree);
    window->click("Options");
    window->click("Upload files");
    window->choose({local / "up/50% #1.txt", local / "up/large.bin"});
    window->waitForMessage("Nodes uploaded successfully");
    window->click("Options");
    window->click("Upload folder");
    window->choose({local / "up/Album"});
    window->waitForMessage("Nodes uploaded successfully");
    expectShown({"Album", "50% #1.txt", "large.bin"});

    std::filesystem::create_directory(local / "down");
    window->click("Select all");
    choose("Album", "Download");
    window->choose({local / "down"});
    window->waitForMessage("Download finished successfully");
    EXPECT_TRUE(holdsTree(local / "down", tree));
}

TEST_F(CloudTransfers, UploadsIntoAChosenFolderAndTakesDrops) {
    const Handle folder = makeFolder("Inbox");
    choose("Inbox", "Upload");
    window->screenshot("cloud-upload");
    window->click("popupAccept");
    window->choose({local.write("chosen.txt", "text")});
    expectStored(folder, {"chosen.txt"});

    const QUrl dropped = QUrl::fromLocalFile(toQString(local.write("100% #2.txt", "text")));
    drop(QList<QUrl>(51, dropped));
    window->waitForError("Upload error: too many files");
    drop({dropped});
    expectShown({"Inbox", "100% #2.txt"});
}

TEST_F(CloudTransfers, AnUploadThinsOutVersionsOfTheSameMinute) {
    int64_t now = std::time(nullptr);
    const std::pair<int, std::string> uploads[] = {{0, "1"}, {60, "22"}, {59, "333"}, {0, "4444"}};
    for (const auto& [secondsLater, content] : uploads) {
        service.setTime(now += secondsLater);
        cloud().upload({toQString(local.write("plan.txt", content))}, toDecimal(root));
        window->waitForMessage("Nodes uploaded successfully");
    }
    waitUntil([&] {
        return cloud().getChild(0).size == "4 Bytes" && cloud().getChildrenCountByName("plan.txt") == 2;
    });
    cloud().getVersions(toDecimal(root), "plan.txt");
    waitUntil([&] { return cloud().getVersionsCount() == 2; });
    EXPECT_EQ(cloud().getVersion(1).size, "1 Bytes");
}

TEST_F(CloudTransfers, ShowsThePicturesThatAnotherClientStored) {
    const Handle photo = makeFile("photo.PNG");
    const std::string picture = storePictures(photo);

    const QString handle = toDecimal(photo);
    waitUntil([&] { return !cloud().getPreview(handle).isEmpty(); });
    EXPECT_EQ(readFile(cloud().getThumbnail(handle).toStdString()), readFile(picture));
    const QQuickItem* tile = window->waitFor("check photo.PNG").parentItem();
    EXPECT_EQ(QUrl(tile->property("pMimetypeSource").toString()).toLocalFile(), cloud().getThumbnail(handle));
    window->click("photo.PNG", Qt::RightButton);
    window->screenshot("cloud-preview");

    window->click("Delete");
    window->click("popupAccept");
    window->waitForMessage("Nodes deleted successfully");
    EXPECT_EQ(cloud().getThumbnail(handle) + cloud().getPreview(handle), "");
}

TEST_F(CloudTransfers, FetchesThePicturesOfTheNodeItIsGiven) {
    const Handle hidden = makeFolder("Hidden");
    const Handle photo = makeFile("photo.JPG", "text", hidden);
    const Handle notes = makeFile("notes.txt", "text", hidden);
    const std::string picture = storePictures(photo);
    storePictures(notes);
    NodePtr photoNode, notesNode;
    const ActionPtr listing = client.ok(&Corvane::getChildren, hidden);
    for (const NodePtr& node : *listing->getNodes())
        (node->getHandle() == photo ? photoNode : notesNode) = node;
    const QDir data(cloud().getDataFolder());
    for (const QString folder : {"thumbs", "previews"})
        QDir(data.filePath(folder)).removeRecursively();
    const auto setMetadata = [&](const NodePtr& node) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&cloud(), "setMetadata", Q_ARG(corvane::NodePtr, node)));
    };

    setMetadata(notesNode);
    EXPECT_TRUE(data.exists("thumbs") && data.exists("previews"));

    // This client's pictures may reach the program's session later; a fetch that fails is tried again.
    QSignalSpy shown(&cloud(), &CloudManager::reloadThumbnail);
    waitUntil([&] { return setMetadata(photoNode), !shown.isEmpty(); }, "the thumbnail");
    const QString handle = toDecimal(photo);
    EXPECT_EQ(shown.first(), (QVariantList{handle, cloud().getThumbnail(handle)}));
    EXPECT_EQ(readFile(cloud().getThumbnail(handle).toStdString()), readFile(picture));
    waitUntil([&] { return !cloud().getPreview(handle).isEmpty(); }, "the preview");
    EXPECT_EQ(cloud().getThumbnail(toDecimal(notes)), "");
}

TEST_F(CloudTransfers, TheMeterFollowsWhatTheServiceCounts) {
    const auto counted = [&] {
        const auto info = client.ok(&Corvane::getAccountInfo)->getAccountInfo();
        return Manager::formatSize(info->getUsedStorage()) + " / " +
               Manager::formatSize(info->getTotalStorage());
    };
    const auto expectShown = [&] {
        const QString figures = counted();
        waitUntil([&] { return window->waitFor("storageFigures").property("text") == figures; }, figures);
    };
    expectShown();
    window->click("Options");
    window->click("Upload files");
    window->choose({local.write("film.bin", noise(2'000'000))});
    window->waitForMessage("Nodes uploaded successfully");
    expectShown();
    makeFile("other.bin", noise(3'000'000));
    expectShown();
}

TEST_F(CloudTransfers, ADownloadGoesIntoTheFolderThatWasTyped) {
    makeFile("a.txt", "A");
    std::filesystem::create_directories(local / "down/Target");
    for (const auto how : {Window::Confirm::Enter, Window::Confirm::Click, Window::Confirm::Enter}) {
        choose("a.txt", "Download");
        window->chooseByTyping(local / "down/Target", how);
        window->waitForMessage("Download finished successfully");
        EXPECT_TRUE(holdsTree(local / "down", {{"Target/a.txt", "A"}}));
        std::filesystem::remove(local / "down/Target/a.txt");
    }
}

TEST_F(CloudTransfers, ADialogStartsOnTheDesktopOrElseAtHome) {
    const auto expectOpenedIn = [&](const std::string& folder) {
        QFileDialog* dialog = nullptr;
        waitUntil([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        EXPECT_EQ(dialog->directory().absolutePath(), toQString(folder));
        dialog->reject();
    };
    makeFile("a.txt");
    choose("a.txt", "Download");
    expectOpenedIn(desktop.home / "Desktop");
    // Not every home has a desktop folder.
    std::filesystem::remove(desktop.home / "Desktop");
    choose("a.txt", "Download");
    expectOpenedIn(desktop.home.path());

    // Copying a local node names no folder to start in.
    std::filesystem::create_directory(local / "Work");
    window->click("menuServices");
    window->click("serviceSync");
    waitUntil([&] { return cloud().getLocalChildrenCount() > 0; });
    cloud().authorizeLocalPath("/", toQString(local.path().native()));
    choose("Work", "Copy");
    window->click("Select...");
    expectOpenedIn(desktop.home.path());
}

} // namespace
} // namespace corvane::test
