#pragma once

#include "filesystem/disk.h"
#include "transfer/cloud_tree_walk.h"
#include "transfer/folder_transfer_action.h"

#include <unordered_map>

namespace corvane {

/// Downloads files, one after the other, into the archive at the action's name with ".zip" added. The first
/// failure ends the action. An archive that was there before is replaced only by a complete one.
class ZipTransferAction : public FolderTransferAction {
public:
    ZipTransferAction(ActionProcessor& owner, ApiManager& api, Action action);

    void start() final;
    /// Removes the archive, unless that is being closed already.
    void cancel(Error error) override;
    Transfer takeNextTransfer() final;

protected:
    /// The archive is open: adds the entries, at once or later, and then calls `endEntries`.
    virtual void listEntries(std::string topName) = 0;

    void addFileEntry(const NodeData& file, std::string name);
    void addFolderEntry(std::string name);
    void endEntries();

private:
    enum class Stage { Opening, Writing, Ending };

    std::string getArchivePath() const { return action->getNameString() + ".zip"; }

    void openArchive(std::optional<FileStatus> older);
    void takeArchive(int handle);

    void onTransferStart(const Transfer& transfer) final;
    void onTransferData(const Transfer& transfer, Bytes bytes) final;
    bool recordFile(const Transfer& transfer) final;
    void checkResult(int result);
    void takeWriteResult(int result);
    bool isBacklogged() const;

    void conclude() final { closeArchive(Error::Success); }
    void closeArchive(Error error);
    void abortArchive();
    void reportClosed(int result);
    void reportAborted(int) { finish(outcome); }

    Stage stage = Stage::Opening;
    int archive = 0; ///< Its handle, from 1 up, once it is open.
    bool replacesArchive = false;
    Error outcome;
    std::unordered_map<Transfer, std::string> entryNames; ///< Of the files that have not started.
    Transfer current;
    std::size_t pendingWrites = 0;
};

class ZipSingleDownloadTransferAction final : public ZipTransferAction {
public:
    using ZipTransferAction::ZipTransferAction;

private:
    void listEntries(std::string topName) override;
};

/// Only empty folders get entries of their own.
class ZipDownloadFolderTransferAction final : public ZipTransferAction, private CloudTreeWalk::Listener {
public:
    ZipDownloadFolderTransferAction(ActionProcessor& owner, ApiManager& api, Action action);

    void cancel(Error error) override;

private:
    void listEntries(std::string topName) override;
    void onFolderFound(const std::string& path, bool isEmpty, Task proceed) override;
    void onFileFound(const NodePtr& file, const std::string& path) override;
    void onWalkFailed(Error error) override { cancel(error); }
    void onWalkFinished() override { endEntries(); }

    const std::shared_ptr<CloudTreeWalk> walk;
};

} // namespace corvane
