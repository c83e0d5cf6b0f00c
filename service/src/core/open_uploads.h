#pragma once

#include "core/crypto.h"

#include <mutex>
#include <unordered_map>

namespace corvane::service {

/// The uploads that were begun and have not been taken by a node, as committed. A blob that arrives in one
/// piece is admitted from here, without waiting for the database while a batch holds it. After a restart the
/// list is empty, and the database answers instead.
class OpenUploads {
public:
    struct Upload {
        Handle account = 0;
        std::uint64_t size = 0;
        std::string secret;
    };

    void add(Handle blob, Upload upload) {
        const std::scoped_lock lock(mutex);
        uploads.insert_or_assign(blob, std::move(upload));
    }

    void remove(Handle blob) {
        const std::scoped_lock lock(mutex);
        uploads.erase(blob);
    }

    std::optional<Upload> find(Handle blob) const {
        const std::scoped_lock lock(mutex);
        const auto found = uploads.find(blob);
        return found == uploads.end() ? std::nullopt : std::optional(found->second);
    }

private:
    mutable std::mutex mutex;
    std::unordered_map<Handle, Upload> uploads;
};

} // namespace corvane::service
