#pragma once

#include <QSharedMemory>
#include <QSystemSemaphore>

/// Lets one copy of the program run for each user: the copy that holds a named shared-memory segment.
class SingleInstanceGuard {
public:
    SingleInstanceGuard();

    /// Tries for a few seconds, so that a copy that is restarting can end first; then tells the user and
    /// fails.
    bool acquire();

private:
    bool attempt();

    QSystemSemaphore semaphore;
    QSharedMemory segment;
};
