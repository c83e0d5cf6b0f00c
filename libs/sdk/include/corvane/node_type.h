#pragma once

#include "corvane/types.h"

namespace corvane {

/// The numbers are those of the service and of the cache.
enum class NodeType : int32_t {
    Unset = -1,
    CloudRoot = 0,
    BackupRoot = 1,
    RubbishRoot = 2,
    RegisterRoot = 3,
    SharedRoot = 4,
    Secret = 6,
    ContactRoot = 7,
    SharedDrive = 8,
    File = 20,
    Folder = 21,
    Device = 40,
    Backup = 41,
    Snapshot = 42,
    Inbox = 43,
    Record = 44,
    Share = 45,
    Contact = 46,
    Outbox = 47,
};

enum class NodeTag : uint8_t { Unset, Personal, Public, General, Confidential, HighlyConfidential };

/// The status of a backup or a snapshot.
enum class BackupStatus : uint8_t { Enabled, Disabled, Pending };

/// The status of a secure-mail record.
enum class RecordStatus : uint32_t { Unread, Read };

} // namespace corvane
