#pragma once

#include "corvane/types.h"
#include "protocol/node_type.h"

namespace corvane {

enum class NodeTag : uint8_t { Unset, Personal, Public, General, Confidential, HighlyConfidential };

/// The status of a backup or a snapshot.
enum class BackupStatus : uint8_t { Enabled, Disabled, Pending };

/// The status of a secure-mail record.
enum class RecordStatus : uint32_t { Unread, Read };

} // namespace corvane
