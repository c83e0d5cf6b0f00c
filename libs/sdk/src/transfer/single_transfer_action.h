#pragma once

#include "transfer/transfer_action_processor.h"

namespace corvane {

/// The upload or download of one file.
class SingleTransferAction final : public TransferActionProcessor {
public:
    using TransferActionProcessor::TransferActionProcessor;

    void start() override;

private:
    Transfer describeUpload();
    Transfer describeDownload();
    void onFileFinished(const Transfer& transfer) override;
};

} // namespace corvane
