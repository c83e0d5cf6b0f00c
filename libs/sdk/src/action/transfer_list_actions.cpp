#include "action/action_processor_directory.h"
#include "api/network_manager.h"
#include "transfer/transfer_manager.h"

#include <algorithm>

// The short actions that list and steer transfers.
namespace corvane {
namespace {

bool isOneDirection(TransferDirection direction) {
    return direction == TransferDirection::Upload || direction == TransferDirection::Download;
}

/// An action whose third number is a direction, or both.
class TransferListAction : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

protected:
    static TransferDirection directionOf(const Action& action) {
        return TransferDirection{action->getNumber3()};
    }
    TransferActionQueue& getQueue() const { return api.getTransferManager().getQueue(); }

    bool validateParameters(const Action& action) const override {
        return isOneDirection(directionOf(action)) || directionOf(action) == bothDirections;
    }
};

class GetTransfersAction final : public TransferListAction {
public:
    using TransferListAction::TransferListAction;

private:
    bool validateParameters(const Action& action) const override {
        const TransferSelection selection{action->getNumber()};
        return TransferListAction::validateParameters(action) && selection >= TransferSelection::Starting &&
               selection <= TransferSelection::Unfinished;
    }

    void process(const Action& action) override {
        const TransferSelection selection{action->getNumber()};
        const TransferDirection direction = directionOf(action);
        action->setActions(isOneDirection(direction) ? listOne(direction, selection) : listBoth(selection));
        finish(action);
    }

    /// Those that finished before all others go to the end, newest first.
    SharedList<ActionData> listOne(TransferDirection direction, TransferSelection selection) const {
        auto list = getQueue().getTransfers(direction, selection);
        if (selection == TransferSelection::All) {
            const auto unfinished = std::ranges::find_if(*list, [](const auto& action) {
                return TransferStatus{action->getNumber2()} != TransferStatus::Finished;
            });
            std::reverse(std::rotate(list->begin(), unfinished, list->end()), list->end());
        }
        return list;
    }

    SharedList<ActionData> listBoth(TransferSelection selection) const {
        auto list = getQueue().getTransfers(TransferDirection::Upload, selection);
        std::ranges::copy(*getQueue().getTransfers(TransferDirection::Download, selection),
                          std::back_inserter(*list));
        return list;
    }
};

/// Acts on one direction, on both, or on the one transfer action whose tag is the first number.
template <void (TransferActionQueue::*onDirection)(TransferDirection),
          void (TransferActionQueue::*onTag)(int32_t)>
class SteerTransfersAction final : public TransferListAction {
public:
    using TransferListAction::TransferListAction;

private:
    void process(const Action& action) override {
        TransferActionQueue& queue = getQueue();
        if (isOneDirection(directionOf(action))) {
            (queue.*onDirection)(directionOf(action));
        } else if (const int32_t tag = action->getNumber(); tag != 0) {
            (queue.*onTag)(tag);
        } else {
            (queue.*onDirection)(TransferDirection::Upload);
            (queue.*onDirection)(TransferDirection::Download);
        }
        finish(action);
    }
};

using CancelTransfersAction =
    SteerTransfersAction<&TransferActionQueue::cancelAll, &TransferActionQueue::cancelAction>;
using ClearFinishedTransfersAction =
    SteerTransfersAction<&TransferActionQueue::clearFinished, &TransferActionQueue::clearFinishedAction>;

/// Sets or reads a limit. The action's value is the direction, and its first number the limit.
class SpeedLimitAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override {
        return action->getValue() <= uint64_t{toNumber(TransferDirection::Download)} &&
               action->getNumber() >= 0;
    }

    void process(const Action& action) override {
        NetworkManager& network = api.getNetworkManager();
        const auto direction = static_cast<NetworkManager::Direction>(action->getValue());
        if (action->getType() == ActionType::SetTransferSpeedLimit)
            network.setTransferSpeedLimit(direction, action->getNumber());
        else
            action->setNumber(static_cast<int32_t>(network.getTransferSpeedLimit(direction)));
        finish(action);
    }
};

} // namespace

void addTransferListActions(ActionProcessorDirectory& directory) {
    directory.add<GetTransfersAction>(ActionType::GetTransfers);
    directory.add<CancelTransfersAction>(ActionType::CancelTransfers);
    directory.add<ClearFinishedTransfersAction>(ActionType::ClearFinishedTransfers);
    directory.add<SpeedLimitAction>(ActionType::SetTransferSpeedLimit);
    directory.add<SpeedLimitAction>(ActionType::GetTransferSpeedLimit);
}

} // namespace corvane
