#include "drive/drive.h"

#include "drive/blob_store.h"
#include "drive/changes.h"
#include "drive/event_log.h"
#include "drive/listing.h"
#include "drive/storage.h"

#include <algorithm>

namespace corvane::service {

void installDrive(Context& context) {
    context.transact([](Database& database) {
        NodeStore::createTables(database);
        Rights::createTables(database);
        BlobStore::createTables(database);
    });
    installEventLog(context);
    installListing(context);
    installChanges(context);
    installStorageCommands(context);
    installStorageEndpoints(context);
}

void createRoots(Call& call, Handle account,
                 const flatbuffers::Vector<flatbuffers::Offset<NodeMessage>>& roots) {
    using enum NodeType;
    constexpr std::array expected{CloudRoot, BackupRoot, RubbishRoot, RegisterRoot, SharedRoot, ContactRoot};
    require(roots.size() == expected.size(), Code::WrongParameters);
    for (flatbuffers::uoffset_t i = 0; i < roots.size(); ++i) {
        Node root = nodeFrom(*roots[i], call.now);
        require(root.kind() == expected[i], Code::WrongParameters);
        root.account = account;
        NodeStore(call.database).insertRoot(root, root.nodekey, root.crypto);
    }
}

void removeDrive(Call& call, Handle account) {
    const NodeStore store(call.database);
    for (const Handle root :
         call.database.values<Handle>("SELECT handle FROM nodes WHERE parent = 0 AND account = ?", account))
        deleteTree(call, Place{store.pathTo(root)}, 0);
}

} // namespace corvane::service
