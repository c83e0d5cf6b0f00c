#pragma once

#include "transfer/transfer_listener.h"

#include <functional>

namespace corvane {

class ApiManager;

/// Downloads one block of a streamed file into memory. Destroying it drops the download. Main loop only.
class StreamingConnection final : private TransferListener {
public:
    /// Called in a later task, and may destroy the connection.
    using Callback = std::function<void(Bytes block, Error error)>;

    /// Starts at once. The transfer has its URL, range and key.
    StreamingConnection(ApiManager& api, Transfer transfer, Callback done);

private:
    void onTransferFinish(const Transfer& transfer) override;

    Callback done;
    std::shared_ptr<TransferProcessor> processor;
};

} // namespace corvane
