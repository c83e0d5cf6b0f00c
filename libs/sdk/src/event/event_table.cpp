#include "event/event_table.h"

#include "request/account/account_requests.h"
#include "request/node_requests.h"
#include "request/shared_drive_requests.h"
#include "request/storage_requests.h"

namespace corvane {
namespace {

template <class... Requests>
struct EventTable {
    static std::shared_ptr<NetworkRequest> make(std::string_view identifier) {
        std::shared_ptr<NetworkRequest> request;
        (makeIfNamed<Requests>(identifier, request), ...);
        return request;
    }

    template <class Candidate>
    static void makeIfNamed(std::string_view identifier, std::shared_ptr<NetworkRequest>& request) {
        if (identifier == protocol::Root<typename Candidate::Response>::identifier)
            request = std::make_shared<Candidate>();
    }
};

/// Each is default-constructed, has no action, and must finish whatever becomes of its change.
using Events = EventTable<AddNodesRequest, AddMetadataRequest, RenameNodeRequest, DeleteNodeRequest,
                          MoveNodeRequest, RewriteKeysRequest, AccountInfoRequest, NewSharedDriveRequest>;

} // namespace

std::shared_ptr<NetworkRequest> makeEventRequest(std::string_view identifier) {
    return Events::make(identifier);
}

} // namespace corvane
