#pragma once

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

/// Runs `work` on a pool and hands its result to `done` on the GUI thread, unless `owner` is gone by then.
template <class Work, class Done>
void runInBackground(QObject* owner, Work work, Done done,
                     QThreadPool* pool = QThreadPool::globalInstance()) {
    auto* watcher = new QFutureWatcher<std::invoke_result_t<Work>>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(pool, std::move(work)));
}
