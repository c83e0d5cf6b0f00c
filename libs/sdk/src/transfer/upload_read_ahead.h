#pragma once

#include "transfer/transfer_listener.h"

#include <deque>

namespace corvane {

class ApiManager;
class UploadPreparation;

/// Prepares small files shortly before their turn. Their questions to the service ride in the batches of the
/// files that are running, so a file's own turn takes two exchanges instead of four. Main loop only.
class UploadReadAhead {
public:
    /// How many places ahead in the queue a file is prepared.
    static constexpr std::size_t distance = 20;

    explicit UploadReadAhead(ApiManager& api) : api(api) {}

    /// Does nothing unless the file is one chunk.
    void read(const Transfer& transfer);

    /// Null if there is none. It may still be under way.
    std::shared_ptr<UploadPreparation> take(const Transfer& transfer);

    void clear() { preparations.clear(); }

private:
    ApiManager& api;
    std::deque<std::shared_ptr<UploadPreparation>> preparations; ///< Oldest first.
};

} // namespace corvane
