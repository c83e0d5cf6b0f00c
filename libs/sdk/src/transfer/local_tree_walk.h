#pragma once

#include "action/action.h"
#include "cloud/cloud_types.h"
#include "corvane/error.h"
#include "filesystem/filesystem_module.h"

#include <deque>

namespace corvane {

class ApiManager;

/// Goes through a local tree, gives each of its folders a cloud folder, and names the files to upload into
/// them. Links are followed, except into a folder that the walk is already inside. Main loop only.
class LocalTreeWalk final : public std::enable_shared_from_this<LocalTreeWalk> {
public:
    /// Is never called from inside the call that starts the walk.
    class Listener {
    public:
        virtual void onFolderCreated(const NodePtr& folder) = 0;
        /// The cloud folder `parent` exists and has no child of the file's name.
        virtual void onFileFound(const std::string& path, uint64_t size, Handle parent) = 0;
        /// The walk goes on without this entry: it cannot be read, or its name is taken.
        virtual void onEntryFailed(const std::string& path, Error error) = 0;
        /// The walk goes on without this folder: the service did not create or list it.
        virtual void onFolderRefused(const std::string& path, Error error) = 0;
        virtual void onWalkFinished() = 0;

    protected:
        ~Listener() = default;
    };

    /// `logTag` is a literal.
    LocalTreeWalk(ApiManager& api, Listener& listener, std::string_view logTag);

    /// Makes the local folder the child `name` of `parent`, whose children are in the cloud model.
    void startBelow(Handle parent, std::string path, std::string name);
    /// Puts the local folder's contents into `target`, which is empty.
    void startInside(Handle target, std::string path);

    /// The listener hears nothing more, and may be destroyed.
    void stop() { listener = nullptr; }

private:
    struct Folder;
    using FolderPtr = std::shared_ptr<Folder>;

    /// A callback that keeps the walk alive and, unless it has been stopped, goes on with `next`.
    template <class... Parameters, class... Bound>
    auto step(void (LocalTreeWalk::*next)(Parameters...), Bound... bound);

    void identifyTop(const FolderPtr& top, std::optional<FileStatus> status);
    void lookUpTop(const FolderPtr& top, NodePtr namesake);
    void addFolder(const FolderPtr& folder, NodePtr namesake);
    void advance();
    void endFolder();

    void createFolder(const FolderPtr& folder);
    void sendFolder(const FolderPtr& folder, EncryptedNodeListPtr nodes);
    void takeCreatedFolder(const FolderPtr& folder, const Action& request);
    void reuseFolder(const FolderPtr& folder);
    void listCloudFolder(const FolderPtr& folder, const Action& request);
    void takeCloudNames(const FolderPtr& folder, NodesByNamePtr names);
    void refuse(const FolderPtr& folder, Error error);

    void scanFolder(const FolderPtr& folder);
    void visitEntries(const FolderPtr& folder, std::optional<std::vector<FolderEntry>> entries);
    void visitEntry(const FolderPtr& folder, const FolderEntry& entry);
    void addFile(const std::string& path, uint64_t size, Handle parent, const NodePtr& namesake);

    ApiManager& api;
    Listener* listener;
    const std::string_view logTag;
    std::deque<FolderPtr> waitingFolders;
    std::size_t activeFolders = 0;
};

} // namespace corvane
