#include "transfer/local_tree_walk.h"

#include "cloud/cloud.h"
#include "corvane/file_names.h"
#include "data/mutable_node_data.h"
#include "request/node_query_requests.h"
#include "request/node_requests.h"

namespace corvane {
namespace {

/// Enough to stay ahead of the uploads, and few enough to leave them room in the request batches.
constexpr std::size_t maxActiveFolders = 32;

} // namespace

bool isOmittedFileName(std::string_view name) {
    return name == ".DS_Store" || name == "thumbs.db";
}

struct LocalTreeWalk::Folder {
    std::string path;
    std::string name;
    FileIdentity identity;
    FolderPtr above; ///< Null for the top folder.

    Handle cloudParent = 0;
    Handle cloudFolder = 0;    ///< 0 until it is found or created.
    NodesByNamePtr cloudNames; ///< Null where the cloud folder is new.

    bool liesIn(const FileIdentity& other) const {
        for (const Folder* folder = this; folder; folder = folder->above.get()) {
            if (folder->identity == other)
                return true;
        }
        return false;
    }

    NodePtr findInCloud(const std::string& child) const {
        return cloudNames && cloudNames->contains(child) ? cloudNames->at(child) : nullptr;
    }
};

template <class... Parameters, class... Bound>
auto LocalTreeWalk::step(void (LocalTreeWalk::*next)(Parameters...), Bound... bound) {
    return [self = shared_from_this(), next, bound...](auto... results) {
        if (self->listener)
            (self.get()->*next)(bound..., std::move(results)...);
        else
            LOG_DEBUG("[{}] Transfer action is finished", self->logTag);
    };
}

LocalTreeWalk::LocalTreeWalk(ApiManager& api, Listener& listener, std::string_view logTag)
    : api(api), listener(&listener), logTag(logTag) {}

void LocalTreeWalk::startBelow(Handle parent, std::string path, std::string name) {
    auto top = std::make_shared<Folder>(Folder{.path = path, .name = std::move(name), .cloudParent = parent});
    api.getFilesystem().stat(std::move(path), step(&LocalTreeWalk::identifyTop, top));
}

void LocalTreeWalk::startInside(Handle target, std::string path) {
    auto top = std::make_shared<Folder>(Folder{.path = path, .cloudFolder = target});
    api.getFilesystem().stat(std::move(path), step(&LocalTreeWalk::identifyTop, top));
}

void LocalTreeWalk::identifyTop(const FolderPtr& top, std::optional<FileStatus> status) {
    // Without a status the scan fails too, and reports that.
    if (status)
        top->identity = status->identity;
    if (!top->cloudFolder)
        return api.getCloud().getNodeByName(top->cloudParent, top->name,
                                            step(&LocalTreeWalk::lookUpTop, top));
    ++activeFolders;
    scanFolder(top);
}

void LocalTreeWalk::lookUpTop(const FolderPtr& top, NodePtr namesake) {
    addFolder(top, std::move(namesake));
    advance();
}

void LocalTreeWalk::addFolder(const FolderPtr& folder, NodePtr namesake) {
    if (namesake && namesake->isFile()) {
        LOG_ERROR("A file with the name of the new folder already exists");
        return listener->onEntryFailed(folder->path, Error::AlreadyExists);
    }
    if (namesake)
        folder->cloudFolder = namesake->getHandle();
    waitingFolders.push_back(folder);
}

void LocalTreeWalk::advance() {
    while (listener && activeFolders < maxActiveFolders && !waitingFolders.empty()) {
        const FolderPtr folder = std::move(waitingFolders.front());
        waitingFolders.pop_front();
        ++activeFolders;
        if (folder->cloudFolder)
            reuseFolder(folder);
        else
            createFolder(folder);
    }
    if (listener && activeFolders == 0)
        std::exchange(listener, nullptr)->onWalkFinished();
}

void LocalTreeWalk::endFolder() {
    --activeFolders;
    advance();
}

void LocalTreeWalk::createFolder(const FolderPtr& folder) {
    auto node = std::make_shared<MutableNodeData>();
    node->setType(NodeType::Folder);
    node->setName(folder->name);
    node->setCrypto(api.getCloud().getCryptoScheme());
    node->setParentHandle(folder->cloudParent);
    api.getCloud().encryptNodeList(std::make_shared<NodeList>(1, node),
                                   step(&LocalTreeWalk::sendFolder, folder));
}

void LocalTreeWalk::sendFolder(const FolderPtr& folder, EncryptedNodeListPtr nodes) {
    if (!nodes)
        return refuse(folder, Error::Cryptographic);
    const auto request = std::make_shared<MutableActionData>(ActionType::AddNodes);
    request->setParentHandle(folder->cloudParent);
    api.sendRequest(std::make_shared<AddNodesRequest>(request, nodes, api.getInstanceId()),
                    step(&LocalTreeWalk::takeCreatedFolder, folder, request));
}

void LocalTreeWalk::takeCreatedFolder(const FolderPtr& folder, const Action& request) {
    if (request->getError().isFailure())
        return refuse(folder, request->getError());
    const NodePtr created = request->getNode();
    folder->cloudFolder = created->getHandle();
    listener->onFolderCreated(created);
    scanFolder(folder);
}

void LocalTreeWalk::reuseFolder(const FolderPtr& folder) {
    LOG_DEBUG("Folder already exist");
    const auto request = std::make_shared<MutableActionData>(ActionType::GetChildren);
    api.sendRequest(
        std::make_shared<GetNodesRequest>(request, folder->cloudFolder, GetNodesRequest::childrenOnly),
        step(&LocalTreeWalk::listCloudFolder, folder, request));
}

void LocalTreeWalk::listCloudFolder(const FolderPtr& folder, const Action& request) {
    if (request->getError().isFailure())
        return refuse(folder, request->getError());
    api.getCloud().getChildrenByName(folder->cloudFolder, step(&LocalTreeWalk::takeCloudNames, folder));
}

void LocalTreeWalk::takeCloudNames(const FolderPtr& folder, NodesByNamePtr names) {
    if (!names)
        return refuse(folder, Error::Unknown);
    folder->cloudNames = std::move(names);
    scanFolder(folder);
}

void LocalTreeWalk::refuse(const FolderPtr& folder, Error error) {
    listener->onFolderRefused(folder->path, error);
    endFolder();
}

void LocalTreeWalk::scanFolder(const FolderPtr& folder) {
    api.getFilesystem().scandir(folder->path, step(&LocalTreeWalk::visitEntries, folder));
}

void LocalTreeWalk::visitEntries(const FolderPtr& folder, std::optional<std::vector<FolderEntry>> entries) {
    if (!entries) {
        LOG_ERROR("[ufta] Unable to get child files: {}", folder->path);
        listener->onEntryFailed(folder->path, Error::InputOutput);
        return endFolder();
    }
    for (const FolderEntry& entry : *entries) {
        if (listener)
            visitEntry(folder, entry);
    }
    folder->cloudNames = nullptr;
    endFolder();
}

void LocalTreeWalk::visitEntry(const FolderPtr& folder, const FolderEntry& entry) {
    if (isOmittedFileName(entry.name))
        return LOG_DEBUG("[{}] Omitting file with name: {}", logTag, entry.name);

    const std::string path = folder->path + (folder->path.ends_with('/') ? "" : "/") + entry.name;
    if (!entry.status) {
        LOG_ERROR("[ufta] Unable to get file data: {}", path);
        listener->onEntryFailed(path, Error::InputOutput);
    } else if (entry.status->kind == FileKind::File) {
        addFile(path, entry.status->size, folder->cloudFolder, folder->findInCloud(entry.name));
    } else if (entry.status->kind == FileKind::Other) {
        LOG_WARN("[{}] Omitting a pipe, socket or device: {}", logTag, path);
    } else if (folder->liesIn(entry.status->identity)) {
        LOG_WARN("[{}] Omitting a link to a folder above it: {}", logTag, path);
    } else {
        addFolder(std::make_shared<Folder>(Folder{.path = path,
                                                  .name = entry.name,
                                                  .identity = entry.status->identity,
                                                  .above = folder,
                                                  .cloudParent = folder->cloudFolder}),
                  folder->findInCloud(entry.name));
    }
}

void LocalTreeWalk::addFile(const std::string& path, uint64_t size, Handle parent, const NodePtr& namesake) {
    if (!namesake)
        return listener->onFileFound(path, size, parent);
    if (namesake->isFile())
        return LOG_ERROR("A file with the name of the new file already exists");
    LOG_ERROR("A folder with the name of the new file already exists");
    listener->onEntryFailed(path, Error::AlreadyExists);
}

} // namespace corvane
