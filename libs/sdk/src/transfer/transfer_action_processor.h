#pragma once

#include "api/api_manager.h"
#include "data/mutable_action_data.h"
#include "transfer/growing_list.h"
#include "transfer/pending_transfer_queue.h"

namespace corvane {

class ActionProcessor;

/// Carries one upload, download or backup run from its acceptance to its finish. A subclass decides which
/// files move; this class queues them, retries them, and keeps the action's status (its second number),
/// current transfer, byte counts and failed files. Main loop only, and always owned by `std::shared_ptr`.
class TransferActionProcessor : public TransferListener,
                                public std::enable_shared_from_this<TransferActionProcessor> {
public:
    /// `owner` passes the reports on to the client.
    TransferActionProcessor(ActionProcessor& owner, ApiManager& api, Action action,
                            TransferDirection direction);
    ~TransferActionProcessor() override;

    /// Called once, when the action is in the queue. Must lead to `finish`, at once or later.
    virtual void start() = 0;

    /// Called only while the action is not finished. Must lead to `finish(error)`.
    virtual void cancel(Error error) { finish(error); }

    /// The transfer that a free processor is to run, and will; null if none may start now. Not asked while
    /// the status is `Starting`.
    virtual Transfer takeNextTransfer();

    TransferDirection getDirection() const { return direction; }
    TransferStatus getStatus() const { return TransferStatus{action->getNumber2()}; }
    bool isFinished() const { return getStatus() == TransferStatus::Finished; }
    const Action& getActionData() const { return action; }

    void onTransferStart(const Transfer& transfer) override;
    void onTransferProgress(const Transfer& transfer) override;
    void onTransferError(const Transfer& transfer) final;
    void onFileFailed(const Transfer& transfer) override;
    void onTransferFinish(const Transfer& transfer) final;

protected:
    /// A transfer has ended for good, with or without an error, and is no longer pending. The next one starts
    /// after this call. Not called for those that `stopTransfers` or `finish` ended.
    virtual void onFileFinished(const Transfer& transfer) = 0;

    /// The record for sending a local file into a cloud folder. Keys are the processor's business.
    Transfer makeUpload(std::string path, uint64_t size, Handle parent);

    /// The record for fetching all of a file: into memory, if there is no path.
    Transfer makeDownload(const NodeData& file, OptionalText path);

    /// Adds the transfer's size to the action's total, and starts it when its turn comes.
    void queueTransfer(Transfer transfer);

    /// Starts what may start: for a subclass whose status or `takeNextTransfer` held transfers back.
    void checkPendingTransfers();

    /// Cancels every pending transfer, and all that are queued afterwards.
    void stopTransfers();

    /// Stops the transfers and ends the action. The client hears of it once they have let go of their files.
    /// Does nothing if the action is finished.
    void finish(Error error);

    /// Transfers that are queued, running or waiting for a retry.
    std::size_t getPendingFiles() const { return waiting.getCount() + running.size(); }
    std::size_t getRunningFiles() const { return running.size(); }

    // The action's lists of finished transfers and of failed files. Long ones lag behind until the finish.
    void listFinishedTransfer(Transfer transfer);
    void listFailedFile(std::string path);

    /// Does nothing if the action is finished.
    void setStatus(TransferStatus status);
    void notifyProgress();

    /// A callback that goes on with the member `next`, unless the action is finished by then. Its arguments
    /// are `bound`, then the callback's own.
    template <class Self, class... Parameters, class... Bound>
    auto step(void (Self::*next)(Parameters...), Bound... bound) {
        return [weak = weak_from_this(), next, ... bound = std::move(bound)](auto&&... results) {
            if (const auto self = weak.lock(); self && !self->isFinished())
                (static_cast<Self&>(*self).*next)(bound..., std::forward<decltype(results)>(results)...);
        };
    }

    ApiManager& api;
    const Action action;

private:
    /// A transfer that has a processor, and what the action's byte counts hold of it.
    struct Running {
        Transfer transfer;
        uint64_t countedSize = 0;
        uint64_t countedProgress = 0;
    };

    Transfer makeTransfer(Handle node, uint64_t size, OptionalText path);
    void countBytes(const Transfer& transfer);
    void detach(const Transfer& transfer);
    void reportFinishOnceIdle();

    ActionProcessor& owner;
    const TransferDirection direction;
    PendingTransferQueue waiting;
    std::map<int64_t, Running> running; ///< By priority.
    GrowingList<std::shared_ptr<TransferData>> finishedTransfers;
    GrowingList<std::string> failedFiles;
    bool stopped = false;
    bool finishReported = false;
};

/// The processor that fits a transfer action which its own processor has prepared; null if none does.
std::shared_ptr<TransferActionProcessor> chooseTransferAction(ActionProcessor& owner, ApiManager& api,
                                                              const Action& action);

} // namespace corvane
