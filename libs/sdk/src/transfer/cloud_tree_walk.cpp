#include "transfer/cloud_tree_walk.h"

#include "cloud/cloud.h"
#include "corvane/node_data.h"
#include "request/node_query_requests.h"
#include "transfer/local_path.h"

#include <unordered_set>

namespace corvane {
namespace {

constexpr std::size_t maxActiveFolders = 8;

struct NamedNode {
    NodePtr node;
    std::string localName;
};

/// "a (2).txt" for "a.txt".
std::string withNumber(const std::string& name, int number) {
    const std::size_t dot = name.rfind('.');
    const std::size_t stemEnd = dot == 0 || dot == std::string::npos ? name.size() : dot;
    return fmt::format("{} ({}){}", name.substr(0, stemEnd), number, name.substr(stemEnd));
}

/// Leaves the older versions of files out, and gives no two children the same local name. One whose name
/// needs no change keeps it; one whose local name is taken gets a number.
std::vector<NamedNode> nameChildren(const NodeList& children) {
    std::vector<NamedNode> named;
    std::vector<NamedNode> renamed;
    std::unordered_set<std::string_view> fileNames;
    std::unordered_set<std::string> localNames;
    for (const NodePtr& child : children) {
        if (child->isFile() && !fileNames.insert(child->getName()).second)
            continue;
        std::string name = toLocalName(child->getName());
        const bool keepsName = name == child->getName() && localNames.insert(name).second;
        (keepsName ? named : renamed).push_back({child, std::move(name)});
    }
    for (const auto& [child, wanted] : renamed) {
        std::string name = wanted;
        for (int number = 2; !localNames.insert(name).second; ++number)
            name = withNumber(wanted, number);
        named.push_back({child, std::move(name)});
    }
    return named;
}

void listLoadedFolder(Cloud& cloud, Handle folder, const CloudTreeWalk::ChildrenCallback& done) {
    const auto answer = [done](const NodeListPtr& children) {
        done(children, children ? Error::Success : Error::Cancelled);
    };
    cloud.getAllChildren(folder, answer, CloudTreeWalk::precedence);
}

void loadAndListFolder(ApiManager& api, const NodePtr& folder, const CloudTreeWalk::ChildrenCallback& done) {
    const Handle handle = folder->getHandle();
    if (folder->isFull())
        return listLoadedFolder(api.getCloud(), handle, done);
    const auto load = std::make_shared<MutableActionData>(ActionType::GetNodeTree);
    const auto list = [&api, load, handle, done] {
        if (load->getError().isFailure())
            done(nullptr, load->getError());
        else
            listLoadedFolder(api.getCloud(), handle, done);
    };
    api.sendRequest(std::make_shared<GetNodesRequest>(load, handle, GetNodesRequest::wholeSubtree), list);
}

} // namespace

CloudTreeWalk::Lister CloudTreeWalk::listFromModel(ApiManager& api) {
    return std::bind_front(loadAndListFolder, std::ref(api));
}

CloudTreeWalk::CloudTreeWalk(Lister lister, Listener& listener, std::string_view logTag)
    : lister(std::move(lister)), listener(&listener), logTag(logTag) {}

void CloudTreeWalk::start(NodePtr folder, std::string path) {
    waitingFolders.push_back({std::move(folder), std::move(path)});
    advance();
}

void CloudTreeWalk::advance() {
    while (listener && activeFolders < maxActiveFolders && !waitingFolders.empty()) {
        const Folder folder = std::move(waitingFolders.front());
        waitingFolders.pop_front();
        ++activeFolders;
        lister(folder.node, std::bind_front(&CloudTreeWalk::announceFolder, shared_from_this(), folder));
    }
    if (listener && activeFolders == 0)
        std::exchange(listener, nullptr)->onWalkFinished();
}

void CloudTreeWalk::announceFolder(const Folder& folder, NodeListPtr children, Error error) {
    if (!listener)
        return LOG_DEBUG("[{}] Transfer action is finished", logTag);
    if (!children) {
        LOG_ERROR("[{}] Unable to get child nodes: {}", logTag, folder.node->getHandle());
        return std::exchange(listener, nullptr)->onWalkFailed(error);
    }
    listener->onFolderFound(
        folder.path, children->empty(),
        std::bind_front(&CloudTreeWalk::visitChildren, shared_from_this(), folder.path, children));
}

void CloudTreeWalk::visitChildren(const std::string& path, const NodeListPtr& children) {
    for (auto& [child, name] : nameChildren(*children)) {
        if (child->isNotFile())
            waitingFolders.push_back({std::move(child), path + '/' + name});
        else if (listener)
            listener->onFileFound(child, path + '/' + name);
    }
    --activeFolders;
    advance();
}

} // namespace corvane
