#pragma once

#include "shell/sdk_calls.h"

#include <QStringList>

class CloudManager;

/// One operation on several nodes, carried out for one after the other under the loading cover. The first
/// failure is shown and ends it.
struct NodeChain {
    /// Starts the action for one node, which must end in `listener`.
    using Step = std::function<void(corvane::Handle node, corvane::ActionListener* listener)>;

    QStringList handles;
    const char* label = ""; ///< Names the operation in the error for a handle that is no number.
    QString pendingText;    ///< For the cover, which adds the count and ")". None if empty.
    QString successText;
    bool covers = true;
    Step step;
    Completion afterEach;
    Completion afterLast;
};

void runChain(CloudManager& manager, NodeChain chain);
