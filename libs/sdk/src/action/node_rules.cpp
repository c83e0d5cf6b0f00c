#include "action/node_rules.h"

#include "cloud/cloud.h"
#include "data/mutable_node_data.h"

namespace corvane {

bool isValidNodeName(std::string_view name) {
    return !name.empty() && name.find_first_of(R"(\/:*?"<>|)") == std::string_view::npos;
}

void liesInBackups(Cloud& cloud, const NodeData& node, std::function<void(bool)> done) {
    if (const NodeType type = cloud.getFilesystemType(node.getFilesystem()); type != NodeType::Unset)
        return done(type == NodeType::BackupRoot);
    // A snapshot starts a filesystem that has no record, and itself lies in that of the backups.
    cloud.getNodeById(
        filesystemRootHandle(node.getFilesystem()), [&cloud, done = std::move(done)](NodePtr start) {
            done(start && cloud.getFilesystemType(start->getFilesystem()) == NodeType::BackupRoot);
        });
}

} // namespace corvane
