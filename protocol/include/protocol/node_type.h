#pragma once

#include <cstdint>

namespace corvane {

/// What a node is. The numbers travel in the type of a node message, and the service and the client's cache
/// store them as they are.
enum class NodeType : std::int32_t {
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

} // namespace corvane
