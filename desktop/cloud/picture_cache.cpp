#include "cloud/picture_cache.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "platform/private_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using corvane::Handle;

namespace {

using Kind = PictureCache::Kind;

QString pathIfCached(Kind kind, const QString& handle) {
    const QString path = PictureCache::pathOf(kind, handle);
    return QFile::exists(path) ? path : QString();
}

void download(corvane::Corvane& sdk, Handle node, Kind kind, corvane::ActionListener* listener = nullptr) {
    const QString path = PictureCache::pathOf(kind, toDecimal(node));
    QFileInfo(path).dir().mkpath(".");
    sdk.downloadMetadata(node, kind, path.toStdString(), listener);
}

} // namespace

bool PictureCache::isImage(const corvane::NodeData& node) {
    static const QStringList extensions{"png", "jpg", "jpeg", "webp"};
    return node.isFile() &&
           extensions.contains(toQString(node.getName()).section('.', -1), Qt::CaseInsensitive);
}

QString PictureCache::pathOf(Kind kind, const QString& handle) {
    return platform::dataFolder() + (kind == Thumbnail ? "/thumbs/" : "/previews/") + handle + ".webp";
}

QString PictureCache::thumbnail(const QString& handle) {
    return pathIfCached(Thumbnail, handle);
}

QString PictureCache::preview(const QString& handle) {
    return pathIfCached(Preview, handle);
}

void PictureCache::remove(const QString& handle) {
    for (const Kind kind : {Thumbnail, Preview})
        QFile::remove(pathOf(kind, handle));
}

void PictureCache::makeFolders() {
    for (const Kind kind : {Thumbnail, Preview})
        QFileInfo(pathOf(kind, {})).dir().mkpath(".");
}

void PictureCache::fetch(const corvane::NodeData& node) {
    const Handle handle = node.getHandle();
    if (!isImage(node) || !node.hasMetadata(Thumbnail) || fetching.contains(handle) ||
        !thumbnail(toDecimal(handle)).isEmpty())
        return;
    fetching << handle;
    const auto sdk = manager.activeSdk();
    download(*sdk, handle, Thumbnail, manager.onFinish([=, this](const Action& action) {
        fetching.remove(handle);
        if (!failed(action))
            onThumbnailFetched(sdk, handle);
    }));
}

void PictureCache::onThumbnailFetched(corvane::Corvane* sdk, Handle node) {
    const QString handle = toDecimal(node);
    emit manager.reloadThumbnail(handle, pathOf(Thumbnail, handle));
    if (preview(handle).isEmpty())
        download(*sdk, node, Preview);
}
