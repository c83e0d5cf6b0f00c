#pragma once

#include "corvane/task_manager.h"

#include <QObject>

/// Runs the SDK's callbacks on the GUI thread.
class QtTaskManager : public QObject, public corvane::TaskManager {
    Q_OBJECT

public:
    QtTaskManager() {
        connect(this, &QtTaskManager::runOnGuiThread, this, &QtTaskManager::runningOnGuiThread);
    }

    void wake() override { emit runOnGuiThread(); }

signals:
    void runOnGuiThread();

protected slots:
    void runningOnGuiThread() { runPendingTasks(); }
};
