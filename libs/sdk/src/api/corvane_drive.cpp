#include "api/corvane_slots.h"

#include "data/mutable_node_data.h"

namespace corvane {

void Corvane::getNodes(ActionListener* listener) {
    send(ActionType::GetNodes, listener, {});
}

void Corvane::getRoot(NodeType type, ActionListener* listener) {
    send(ActionType::GetRoot, listener, {.number = type});
}

void Corvane::getRootOfType9(ActionListener* listener) {
    send(ActionType::GetRoot, listener, {.number = allRoots});
}

void Corvane::getChildren(Handle folder, ActionListener* listener) {
    getSortedChildren(folder, SortOrder::Name, listener);
}

void Corvane::getChildrenMode1(Handle folder, ActionListener* listener) {
    getSortedChildrenMode1(folder, SortOrder::Name, listener);
}

void Corvane::getChildrenMode2(Handle folder, ActionListener* listener) {
    getSortedChildrenMode2(folder, SortOrder::Name, listener);
}

void Corvane::getSortedChildren(Handle folder, SortOrder order, ActionListener* listener) {
    send(ActionType::GetChildren, listener, {.node = folder, .parent = folder, .number3 = order});
}

void Corvane::getSortedChildrenMode1(Handle folder, SortOrder order, ActionListener* listener) {
    send(ActionType::GetChildren, listener,
         {.node = folder, .parent = folder, .number = ChildFilter::Files, .number3 = order});
}

void Corvane::getSortedChildrenMode2(Handle folder, SortOrder order, ActionListener* listener) {
    send(ActionType::GetChildren, listener,
         {.node = folder, .parent = folder, .number = ChildFilter::NonFiles, .number3 = order});
}

void Corvane::getNode(Handle node, ActionListener* listener) {
    send(ActionType::GetNode, listener, {.node = node});
}

void Corvane::getNodeByPath(const std::string& path, ActionListener* listener) {
    send(ActionType::GetNode, listener, {.text = path});
}

void Corvane::getNodePath(Handle node, ActionListener* listener) {
    send(ActionType::GetPath, listener, {.node = node});
}

void Corvane::createFolder(Handle parent, const std::string& name, ActionListener* listener) {
    auto folder = std::make_shared<MutableNodeData>();
    folder->setType(NodeType::Folder);
    folder->setName(name);
    folder->setParentHandle(parent);
    send(ActionType::AddNodes, listener, {.parent = parent, .nodes = std::make_shared<NodeList>(1, folder)});
}

void Corvane::renameNode(Handle node, const std::string& name, ActionListener* listener) {
    send(ActionType::RenameNode, listener, {.node = node, .name = name});
}

void Corvane::moveNode(Handle node, Handle newParent, ActionListener* listener) {
    send(ActionType::MoveNode, listener, {.node = node, .parent = newParent});
}

void Corvane::setNodeTag(Handle node, NodeTag tag, ActionListener* listener) {
    send(ActionType::ManageNodeTag, listener, {.node = node, .number = tag});
}

void Corvane::copyNode(Handle node, Handle newParent, ActionListener* listener) {
    sendAfterTreeLoad(ActionType::CopyNode, listener, {.node = node, .parent = newParent});
}

void Corvane::deleteNode(Handle node, ActionListener* listener) {
    send(ActionType::DeleteNode, listener, {.node = node, .number3 = DeleteMode::ToRecycleBin});
}

void Corvane::deleteNodeByHandle(Handle node, ActionListener* listener) {
    send(ActionType::DeleteNode, listener, {.node = node});
}

void Corvane::verifyHash(const std::string& hash, const std::string& localPath, ActionListener* listener) {
    send(ActionType::VerifyHash, listener, {.text = localPath, .session = hash});
}

void Corvane::manageFolderSync(Handle folder, ActionListener* listener) {
    send(ActionType::ManageFolderSync, listener, {.node = folder});
}

void Corvane::createLink(Handle node, ActionListener* listener) {
    sendAfterTreeLoad(ActionType::CreateLink, listener, {.node = node});
}

void Corvane::getDriveLink(ActionListener* listener) {
    send(ActionType::CreateLink, listener, {.value = LinkKind::Drive});
}

void Corvane::getLinkInfo(const std::string& link, ActionListener* listener) {
    send(ActionType::GetLinkInfo, listener, {.link = link});
}

void Corvane::deleteLink(const std::string& link, ActionListener* listener) {
    send(ActionType::DeleteLink, listener, {.link = link});
}

void Corvane::getMeetingLink(Handle node, ActionListener* listener) {
    send(ActionType::ManageMeetings, listener, {.node = node});
}

} // namespace corvane
