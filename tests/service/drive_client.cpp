#include "drive_client.h"

#include "support/bytes.h"

#include <fmt/format.h>

namespace corvane::test {
namespace {

template <class Response>
Response accepted(Response response) {
    if (response.error)
        throw std::runtime_error(fmt::format("Refused with error {}", response.error));
    return response;
}

std::vector<std::unique_ptr<NodeMessageT>> messagesOf(const std::vector<NodeMessageT>& nodes) {
    std::vector<std::unique_ptr<NodeMessageT>> messages;
    for (const NodeMessageT& node : nodes)
        messages.push_back(std::make_unique<NodeMessageT>(node));
    return messages;
}

} // namespace

NodeMessageT DriveClient::node(std::int8_t type, std::string_view name) {
    return {.type = type, .childkey = bytesOf("child key"), .attributes = bytesOf(name)};
}

std::string DriveClient::nameOf(const NodeMessageT& node) {
    return textOf(node.attributes);
}

std::vector<std::string> DriveClient::namesOf(const std::vector<std::unique_ptr<NodeMessageT>>& nodes) {
    std::vector<std::string> names;
    for (const auto& node : nodes) {
        if (node->parent)
            names.push_back(nameOf(*node) + (node->full ? "/" : ""));
    }
    return names;
}

std::string DriveClient::rangeOf(const std::string& link, std::size_t offset, std::size_t length) {
    return fmt::format("{}/{}-{}", link, offset, offset + length - 1);
}

GetNodesResponseT DriveClient::firstLoad() {
    return accepted(call<GetNodesResponse>(GetNodesMessageT{.mode = 1}));
}

DriveClient::Handle DriveClient::root(Type type) {
    const auto state = firstLoad();
    return (*std::ranges::find(state.nodes, type, &NodeMessageT::type))->handle;
}

GetNodesResponseT DriveClient::list(Handle parent, std::uint32_t levels) {
    return call<GetNodesResponse>(GetNodesMessageT{.parent = parent, .levels = levels});
}

AddNodesResponseT DriveClient::add(Handle parent, const std::vector<NodeMessageT>& nodes) {
    AddNodesMessageT message;
    message.parent = parent;
    message.nodes = messagesOf(nodes);
    return call<AddNodesResponse>(message);
}

int DriveClient::move(Handle node, const NodeMessageT& parent, const std::vector<NodeMessageT>& subtree) {
    MoveNodeMessageT message;
    message.node = node;
    message.parent = parent.handle;
    message.filesystem = parent.filesystem;
    message.childkey = bytesOf("moved key");
    message.nodes = messagesOf(subtree);
    return call<MoveNodeResponse>(message).error;
}

int DriveClient::remove(Handle node) {
    return call<DeleteNodeResponse>(DeleteNodeMessageT{.node = node}).error;
}

NodeMessageT DriveClient::upload(Handle parent, std::string_view name, const std::string& content) {
    NodeMessageT file = node(File, name);
    file.size = content.size();
    const auto link =
        accepted(call<UploadResponse>(UploadMessageT{.size = file.size, .parent = parent})).link;
    for (std::size_t offset = 0; offset < content.size(); offset += blockSize) {
        const std::string block = content.substr(offset, blockSize);
        file.token = bytesOf(post(rangeOf(link, offset, block.size()), block).body);
    }
    return file;
}

NodeMessageT DriveClient::addFolder(Handle parent, std::string_view name) {
    return *accepted(add(parent, {node(Folder, name)})).nodes.at(0);
}

NodeMessageT DriveClient::addFile(Handle parent, std::string_view name, const std::string& content) {
    return *accepted(add(parent, {upload(parent, name, content)})).nodes.at(0);
}

std::string DriveClient::download(Handle file) {
    const auto response = accepted(call<DownloadResponse>(DownloadMessageT{.privateNode = file}));
    std::string content;
    for (std::size_t offset = 0; offset < response.size; offset += blockSize)
        content += post(rangeOf(response.link, offset, std::min(blockSize, response.size - offset))).body;
    return content;
}

std::vector<std::string> DriveClient::eventsSince(std::uint64_t status) {
    const auto response = accepted(call<GetEventsResponse>(GetEventsMessageT{.accountStatus = status}));
    std::vector<std::string> identifiers;
    for (const Bytes& record : split(textOf(response.events)))
        identifiers.emplace_back(protocol::identifierOf(record));
    return identifiers;
}

} // namespace corvane::test
