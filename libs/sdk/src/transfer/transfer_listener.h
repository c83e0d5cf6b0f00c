#pragma once

#include "data/mutable_transfer_data.h"

namespace corvane {

/// The movement of one file, as its owner and its processor share it.
using Transfer = std::shared_ptr<MutableTransferData>;

/// Hears how a transfer gets on, on the main loop. Each attempt brings a start, then progress and data, then
/// either an error or the finish. A listener may cancel or drop the processor in any call.
class TransferListener {
public:
    virtual ~TransferListener() = default;

    virtual void onTransferStart(const Transfer&) {}
    virtual void onTransferProgress(const Transfer&) {}

    /// The next bytes of a download that has no local file, in file order. By default they are collected in
    /// the transfer. A whole file is verified at its end, so trust them only after a finish without an error.
    virtual void onTransferData(const Transfer& transfer, Bytes bytes) {
        if (Bytes& all = transfer->getChunks(); all.empty())
            all = std::move(bytes);
        else
            all.insert(all.end(), bytes.begin(), bytes.end());
    }

    /// The attempt has failed, and the transfer waits for another.
    virtual void onTransferError(const Transfer&) {}

    /// Comes before the finish of a transfer whose local path belongs in the list of failed files.
    virtual void onFileFailed(const Transfer&) {}

    /// The end; the transfer holds its error.
    virtual void onTransferFinish(const Transfer&) {}
};

} // namespace corvane
