#pragma once

#include "corvane/types.h"

#include <QObject>
#include <QThreadPool>

namespace corvane {
class Corvane;
}

/// Gives uploaded images their thumbnail and preview, in the cache and in the cloud. Images are decoded on
/// threads of its own. Every failure is silent.
class PictureMaker : public QObject {
public:
    PictureMaker();
    ~PictureMaker() override;

    /// Does nothing for a node whose thumbnail is cached. `sdk` must outlive this object.
    void make(corvane::Corvane* sdk, corvane::Handle node, const QString& imagePath);

    /// Nothing that was asked for so far reaches the cache any more.
    void abandon();

private:
    struct Job {
        corvane::Corvane* sdk;
        corvane::Handle node;
        int generation;
        QByteArray thumbnail = {};
        QByteArray preview = {};
    };

    void storeThumbnail(const Job& job);
    void storePreview(const Job& job);

    int generation = 0;
    QThreadPool workers;
};
