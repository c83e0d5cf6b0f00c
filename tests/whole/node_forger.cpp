#include "whole/node_forger.h"

#include "corvane/node_type.h"
#include "protocol/events.h"
#include "protocol/links.h"
#include "protocol/nodes.h"
#include "protocol/spaces.h"
#include "support/bytes.h"
#include "support/scripted_service.h"
#include "whole/relay.h"

namespace corvane::test {
namespace {

using enum NodeType;
constexpr std::array types{Unset,  CloudRoot, BackupRoot, RubbishRoot, Secret, SharedDrive, File,    Folder,
                           Device, Backup,    Snapshot,   Inbox,       Record, Share,       Contact, Outbox};
constexpr std::array byteFields{&NodeMessageT::nodekey,  &NodeMessageT::childkey,  &NodeMessageT::attributes,
                                &NodeMessageT::metadata, &NodeMessageT::pubhandle, &NodeMessageT::extraData};
constexpr std::size_t longestBytes = 50;
constexpr std::size_t schemeIds = 4; ///< One more than there are.

enum class Field { Handle, Parent, Type, Filesystem, Scheme, Size, Full, Bytes, Count };

} // namespace

std::string NodeForger::forge(const std::string& records) {
    std::string forged;
    for (std::string& one : splitRecords(records)) {
        [[maybe_unused]] const bool hadNodes =
            forgeAs<GetEventsResponse>(one) || forgeAs<GetNodesResponse>(one) ||
            forgeAs<AddNodesResponse>(one) || forgeAs<MoveNodeResponse>(one) ||
            forgeAs<RenameNodeResponse>(one) || forgeAs<CreateLinkResponse>(one) ||
            forgeAs<GetNodeByFingerprintResponse>(one) || forgeAs<RecordInfoResponse>(one) ||
            forgeAs<RewriteKeysResponse>(one) || forgeAs<NewSharedDriveResponse>(one);
        forged += one;
    }
    return forged;
}

template <class Table>
bool NodeForger::forgeAs(std::string& bytes) {
    const Bytes aligned = bytesOf(bytes.substr(protocol::prefixSize));
    const Table* table = protocol::readRecord<Table>(aligned);
    if (!table)
        return false;
    typename Table::NativeTableType fields;
    table->UnPackTo(&fields);

    std::vector<NodeMessageT*> nodes;
    if constexpr (requires { fields.nodes; }) {
        for (const auto& node : fields.nodes)
            nodes.push_back(node.get());
    } else if (fields.node) {
        nodes.push_back(fields.node.get());
    }
    forgeOneOf(nodes);
    if constexpr (requires { fields.events; })
        fields.events = bytesOf(forge(textOf(fields.events)));
    bytes = record(fields);
    return true;
}

void NodeForger::forgeOneOf(const std::vector<NodeMessageT*>& nodes) {
    for (const NodeMessageT* node : nodes) {
        handles.push_back(node->handle);
        filesystems.push_back(node->filesystem);
    }
    for (; !nodes.empty() && dice.oneIn(2); ++forgeries)
        forgeField(*dice.pick(nodes));
}

void NodeForger::forgeField(NodeMessageT& node) {
    // The latest are the node's own relatives.
    constexpr std::size_t recent = 8;
    const std::uint64_t handle =
        dice.oneIn(8) ? 0 : dice.pick(std::span(handles).last(std::min(recent, handles.size())));
    switch (static_cast<Field>(dice.below(toNumber(Field::Count)))) {
    case Field::Handle: node.handle = handle; break;
    case Field::Parent: node.parent = handle; break;
    case Field::Type: node.type = static_cast<std::int8_t>(dice.pick(types)); break;
    case Field::Filesystem: node.filesystem = dice.pick(filesystems); break;
    case Field::Scheme: node.crypto = static_cast<std::uint8_t>(dice.below(schemeIds)); break;
    case Field::Size: node.size = node.extraNumber = dice.extreme(); break;
    case Field::Full: node.full = !node.full; break;
    default: (node.*dice.pick(byteFields)).resize(dice.oneIn(2) ? 0 : dice.below(longestBytes));
    }
}

} // namespace corvane::test
