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

/// In place of a direction, where transfers are listed, cancelled or cleared.
inline constexpr TransferDirection bothDirections{4};

/// Which transfers to list: those in one `TransferStatus`, which has the same number, or several.
enum class TransferSelection : int32_t { Starting, Queued, Retrying, Active, Finished, All, Unfinished };

} // namespace corvane
