#pragma once

#include "corvane/types.h"

namespace corvane {

enum class TransferStatus : int32_t {
    Starting,
    Queued,   ///< Waiting for a processor.
    Retrying, ///< Failed, and waiting to be tried again.
    Active,
    Finished, ///< Done, with or without an error.
};

enum class TransferDirection : int32_t { Upload, Download };

} // namespace corvane
