#include "cloud/secret_pictures.h"

#include "cloud/picture_cache.h"
#include "corvane/corvane.h"
#include "platform/private_folders.h"

#include <QDir>

namespace secretPictures {
namespace {

QString markPath() {
    return platform::dataFolder() + "/discard_pictures";
}

QList<QDir> cacheFolders() {
    return {QFileInfo(PictureCache::pathOf(PictureCache::Thumbnail, {})).dir(),
            QFileInfo(PictureCache::pathOf(PictureCache::Preview, {})).dir()};
}

// One at a time, so that a large cache does not hold up what the user asks for.
void checkNext(Manager& manager, QList<corvane::Handle> nodes) {
    if (nodes.isEmpty())
        return;
    const corvane::Handle node = nodes.takeLast();
    const auto onAnswer = [&manager, node, rest = std::move(nodes)](const Action& found) mutable {
        if (failed(found))
            PictureCache::remove(toDecimal(node));
        checkNext(manager, std::move(rest));
    };
    Manager::getSdk()->getNode(node, manager.onFinish(onAnswer));
}

} // namespace

void markCache() {
    platform::writePrivateFile(markPath(), {});
}

void removeUnknown(Manager& manager) {
    QSet<corvane::Handle> nodes;
    for (const QDir& folder : cacheFolders()) {
        for (const QString& name : folder.entryList(QDir::Files, QDir::NoSort)) {
            if (const auto node = parseHandle(name.section('.', 0, 0)))
                nodes << *node;
        }
    }
    checkNext(manager, nodes.values());
}

void emptyMarkedCache() {
    if (!QFile::exists(markPath()))
        return;
    bool emptied = true;
    for (QDir folder : cacheFolders())
        emptied &= folder.removeRecursively();
    if (emptied)
        QFile::remove(markPath());
}

} // namespace secretPictures
