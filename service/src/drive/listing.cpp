#include "drive/listing.h"

#include "drive/event_log.h"
#include "drive/rights.h"
#include "protocol/nodes.h"

namespace corvane::service {
namespace {

constexpr std::uint8_t firstLoadMode = 1;

/// Writes nodes straight into a response, so that a long list is held only once.
class NodeWriter {
public:
    NodeWriter(Database& database, flatbuffers::FlatBufferBuilder& builder)
        : store(database), builder(builder) {}

    void add(std::span<const Node> list) {
        for (const Node& node : list)
            nodes.push_back(NodeMessage::Pack(builder, &node));
    }

    void addTree(Node top, const NodeStore::Descend& descend) {
        store.walk(std::move(top), descend, [this](const Node& node) { add({&node, 1}); });
    }

    TableVector<NodeMessage> finish() { return builder.CreateVector(nodes); }

private:
    NodeStore store;
    flatbuffers::FlatBufferBuilder& builder;
    std::vector<flatbuffers::Offset<NodeMessage>> nodes;
};

bool opensInFirstLoad(const Node& node, std::uint32_t depth) {
    using enum NodeType;
    return depth == 0 || (node.kind() != Folder && node.kind() != Snapshot && node.kind() != Share);
}

flatbuffers::Offset<GetNodesResponse> getFirstLoad(Call& call, flatbuffers::FlatBufferBuilder& builder) {
    const auto [filesystems, nodes] = buildFirstLoad(call, builder);
    // A link session follows no events, which a status of 0 tells it.
    if (!call.caller.account)
        return CreateGetNodesResponse(builder, 0, filesystems, nodes);
    const std::uint64_t status = statusOf(call.database, call.caller.account);
    return CreateGetNodesResponse(builder, 0, filesystems, nodes, status,
                                  builder.CreateString(pollLink(call.context, status)));
}

flatbuffers::Offset<GetNodesResponse> getNodes(Call& call, const GetNodesMessage& message,
                                               flatbuffers::FlatBufferBuilder& builder) {
    if (message.mode() == firstLoadMode)
        return getFirstLoad(call, builder);
    require(message.parent() || message.node(), Code::WrongParameters);

    const Rights rights(call.database, call.caller);
    NodeWriter writer(call.database, builder);
    if (message.node() && message.node() != message.parent()) {
        const Place place = rights.readable(message.node());
        writer.add(rights.belowRoot(place));
    }
    if (message.parent()) {
        writer.addTree(rights.asSeen(rights.readable(message.parent()).node()),
                       [levels = message.levels()](const Node&, std::uint32_t depth) {
                           return levels == 0 || depth < levels;
                       });
    }
    return CreateGetNodesResponse(builder, 0, 0, writer.finish());
}

flatbuffers::Offset<GetNodeByFingerprintResponse>
getNodeByFingerprint(Call& call, const GetNodeByFingerprintMessage& message,
                     flatbuffers::FlatBufferBuilder& builder) {
    const NodeStore store(call.database);
    for (const Handle file : store.findByFingerprint(call.caller.account, bytesOf(message.fingerprint()))) {
        const Path path = store.pathTo(file);
        // The client may have closed a secret space without telling, and then could not read the answer.
        if (path.front().isSpace() || !store.findFilesystem(call.caller.account, path.front().handle) ||
            (message.size() && message.size() != path.back().size))
            continue;
        NodeWriter writer(call.database, builder);
        writer.add(std::span(path).subspan(1));
        return CreateGetNodeByFingerprintResponse(builder, 0, writer.finish());
    }
    // The usual answer to every new file, so not worth an exception.
    return CreateGetNodeByFingerprintResponse(builder, static_cast<std::int32_t>(Code::NotFound));
}

} // namespace

void installListing(Context& context) {
    context.commands.add(Access::Anyone, getNodes);
    context.commands.add(Access::Member, getNodeByFingerprint);
}

FirstLoad buildFirstLoad(Call& call, flatbuffers::FlatBufferBuilder& builder) {
    const NodeStore store(call.database);
    const Rights rights(call.database, call.caller);
    NodeWriter writer(call.database, builder);
    std::vector<flatbuffers::Offset<FilesystemMessage>> filesystems;

    if (const auto linked = rights.linkNode()) {
        const Node root = rights.asSeen(rights.readable(*linked).node());
        if (auto filesystem = store.findFilesystem(root.account, root.handle)) {
            filesystem->nodekey.clear(); // The link brings this key.
            filesystems.push_back(FilesystemMessage::Pack(builder, &*filesystem));
        }
        writer.addTree(root, opensInFirstLoad);
    } else {
        require(call.caller.account, Code::SessionNotValid);
        for (const Handle handle : store.rootsOf(call.caller.account)) {
            const Node root = store.find(handle).value();
            if (root.kind() == NodeType::Secret)
                continue;
            const auto filesystem = store.findFilesystem(call.caller.account, handle).value();
            filesystems.push_back(FilesystemMessage::Pack(builder, &filesystem));
            writer.addTree(root, opensInFirstLoad);
        }
    }
    return {builder.CreateVector(filesystems), writer.finish()};
}

} // namespace corvane::service
