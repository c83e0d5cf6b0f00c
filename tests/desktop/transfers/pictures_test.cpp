#include "desktop/cloud/cloud_page_test.h"

#include <QPainter>

namespace corvane::test {
namespace {

struct UploadedPictures : CloudPageTest {
    /// A green square in the middle of a red image.
    void draw(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const int side = std::min(size.width(), size.height());
        QPainter(&image).fillRect((size.width() - side) / 2, (size.height() - side) / 2, side, side,
                                  Qt::green);
        ASSERT_TRUE(image.save(toQString(local / "Album/") + name));
    }

    /// As the other session gets it.
    QImage stored(Handle node, PictureCache::Kind kind) {
        waitUntil([&] { return client.ok(&Corvane::getNode, node)->getNode()->hasMetadata(kind); },
                  "a picture");
        const std::string path = local / "fetched";
        client.ok(&Corvane::downloadMetadata, node, kind, path);
        return QImage::fromData(QByteArray::fromStdString(readFile(path)), "WEBP");
    }
};

TEST_F(UploadedPictures, EveryImageOfAFolderGetsAThumbnailAndAPreview) {
    struct Case {
        QSize source, preview;
    };
    const std::map<QString, Case> images{{"photo.jpg", {{2000, 1500}, {768, 576}}},
                                         {"small.PNG", {{100, 300}, {100, 300}}},
                                         {"tall.webp", {{500, 1000}, {384, 768}}},
                                         {"wide.jpeg", {{1000, 500}, {768, 384}}}};
    local.write("Album/broken.png", "no image");
    draw("other.bmp", {50, 50});
    for (const auto& [name, sizes] : images)
        draw(name, sizes.source);
    cloud().upload({toQString(local / "Album")}, toDecimal(root));
    window->waitForMessage("Nodes uploaded successfully");

    expectStored(root, {"Album"});
    const Handle album = client.ok(&Corvane::getChildren, root)->getNodes()->front()->getHandle();
    expectStored(album, {"broken.png", "other.bmp", "photo.jpg", "small.PNG", "tall.webp", "wide.jpeg"});
    const auto files = client.ok(&Corvane::getChildren, album)->getNodes();
    for (const NodePtr& file : *files) {
        SCOPED_TRACE(file->getName());
        const auto image = images.find(toQString(file->getName()));
        if (image == images.end())
            continue;
        const QImage thumbnail = stored(file->getHandle(), PictureCache::Thumbnail);
        EXPECT_EQ(thumbnail.size(), QSize(192, 192));
        EXPECT_LT(thumbnail.pixelColor(8, 8).red(), 50);
        EXPECT_LT(thumbnail.pixelColor(183, 183).red(), 50);
        EXPECT_EQ(stored(file->getHandle(), PictureCache::Preview).size(), image->second.preview);
    }
    EXPECT_EQ(QDir(cloud().getDataFolder() + "/thumbs").entryList(QDir::Files).size(), std::ssize(images));
    EXPECT_EQ(window->errors, QStringList());
}

} // namespace
} // namespace corvane::test
