#include "transfers/picture_maker.h"

#include "cloud/picture_cache.h"
#include "corvane/corvane.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr int thumbnailSide = 192;
constexpr int previewSide = 768;
constexpr int webpQuality = 75;

/// Each holds a whole decoded image.
constexpr int workerCount = 2;

QImage readUpright(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage fitted(const QImage& image, int side) {
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage toThumbnail(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    return fitted(image.copy(image.width() / 2 - side / 2, image.height() / 2 - side / 2, side, side),
                  thumbnailSide);
}

QImage toPreview(const QImage& image) {
    return std::max(image.width(), image.height()) > previewSide ? fitted(image, previewSide) : image;
}

QByteArray toWebp(const QImage& image) {
    QBuffer buffer;
    return image.save(&buffer, "WEBP", webpQuality) ? buffer.data() : QByteArray();
}

/// False if the file exists already. A picture that cannot be written whole is not left behind.
bool writeNew(const QString& path, const QByteArray& picture) {
    QFile file(path);
    if (picture.isEmpty() || !QFileInfo(path).dir().mkpath(".") || !file.open(QIODevice::NewOnly))
        return false;
    const bool written = file.write(picture) == picture.size() && file.flush();
    if (!written)
        file.remove();
    return written;
}

} // namespace

PictureMaker::PictureMaker() {
    workers.setMaxThreadCount(workerCount);
}

PictureMaker::~PictureMaker() {
    abandon();
    workers.waitForDone();
}

void PictureMaker::make(corvane::Corvane* sdk, corvane::Handle node, const QString& imagePath) {
    workers.start([this, imagePath, job = Job{sdk, node, generation}]() mutable {
        const QImage image = readUpright(imagePath);
        if (image.isNull())
            return;
        job.thumbnail = toWebp(toThumbnail(image));
        job.preview = toWebp(toPreview(image));
        QMetaObject::invokeMethod(this, [this, job] { storeThumbnail(job); });
    });
}

void PictureMaker::abandon() {
    ++generation;
    workers.clear();
}

void PictureMaker::storeThumbnail(const Job& job) {
    const QString path = PictureCache::pathOf(PictureCache::Thumbnail, toDecimal(job.node));
    if (job.generation != generation || !writeNew(path, job.thumbnail))
        return;
    const auto onUploaded = [this, job](const Action& action) {
        if (!failed(action))
            storePreview(job);
    };
    job.sdk->uploadMetadata(path.toStdString(), job.node, PictureCache::Thumbnail,
                            whenFinished(this, onUploaded));
}

void PictureMaker::storePreview(const Job& job) {
    const QString path = PictureCache::pathOf(PictureCache::Preview, toDecimal(job.node));
    if (job.generation == generation && writeNew(path, job.preview))
        job.sdk->uploadMetadata(path.toStdString(), job.node, PictureCache::Preview);
}
