#pragma once

#include "shell/manager.h"

#include <QSet>

class CloudManager;

/// The thumbnails and previews of image files, kept in the data folder under the node's handle.
class PictureCache {
public:
    /// The kinds of metadata item.
    enum Kind : uint8_t { Thumbnail = 1, Preview = 2 };

    explicit PictureCache(CloudManager& manager) : manager(manager) {}

    static bool isImage(const corvane::NodeData& node);

    /// Where a picture belongs, whether or not it is there.
    static QString pathOf(Kind kind, const QString& handle);

    /// The path of the cached picture, or empty.
    static QString thumbnail(const QString& handle);
    static QString preview(const QString& handle);
    static void remove(const QString& handle);

    /// Creates the folders of both kinds where they are missing.
    static void makeFolders();

    /// Fetches the pictures of an image whose thumbnail is not cached. A failure is silent.
    void fetch(const corvane::NodeData& node);

private:
    void onThumbnailFetched(corvane::Corvane* sdk, corvane::Handle node);

    CloudManager& manager;
    QSet<corvane::Handle> fetching;
};
