#pragma once

#include "transfer/transfer_action_processor.h"

namespace corvane {

/// A transfer action whose files turn up while it runs. The action's list holds two counters: the files that
/// are pending, and those that are done. A file that fails does not stop the others.
class FolderTransferAction : public TransferActionProcessor {
public:
    FolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action, TransferDirection direction);

protected:
    void addFile(Transfer transfer);

    /// No further file will be added. May end the action.
    void endListing();

    /// Takes note of a file that has ended, and says whether it counts as done.
    virtual bool recordFile(const Transfer& transfer);

    /// The listing has ended, and so has every file. By default the action ends with its first error.
    virtual void conclude() { finish(firstError); }

    void recordError(Error error);

private:
    void onFileFailed(const Transfer&) final {} // Every file that fails is listed, whatever the reason.
    void onFileFinished(const Transfer& transfer) final;
    void publishCounters();
    void checkProgress();

    int64_t pendingCount = 0;
    int64_t doneCount = 0;
    bool isListed = false;
    Error firstError;
};

} // namespace corvane
