#include "cloud/node_transfers.h"

#include "cloud/cloud_manager.h"
#include "cloud/node_chain.h"
#include "corvane/corvane.h"
#include "corvane/file_names.h"

#include <QUrl>

#include <filesystem>
#include <set>

using corvane::ActionListener;
using corvane::Handle;
using corvane::NodeList;
using corvane::NodePtr;

namespace {

constexpr int64_t secondsBetweenVersions = 60;
constexpr uint64_t bytesOfAllVersions = 1ULL << 30;

QString withoutClosingSeparator(QString path) {
    if (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

/// Versions and attachments may share a name, and must not overwrite each other. Empty for the first of a
/// name.
std::string nameForRepeat(const std::string& cloudName, std::set<std::string>& taken) {
    const std::filesystem::path wanted = corvane::toLocalName(cloudName);
    std::string name = wanted;
    for (int number = 2; !taken.insert(name).second; ++number)
        name = wanted.stem().native() + " (" + std::to_string(number) + ")" + wanted.extension().native();
    return name == wanted.native() ? "" : name;
}

} // namespace

QString toLocalPath(const QString& pathOrUrl) {
    return pathOrUrl.startsWith("file:") ? QUrl(pathOrUrl).toLocalFile() : pathOrUrl;
}

void NodeTransfers::upload(corvane::Corvane* sdk, QStringList paths, Handle parent) {
    if (paths.isEmpty())
        return;
    const QString path = withoutClosingSeparator(toLocalPath(paths.takeFirst()));
    const auto onUploaded = [=, this](const Action& action) {
        const NodePtr node = action->getNode();
        if (node && node->isFile())
            cleanVersions(sdk, parent, node->getName(), node->getHandle());
        emit manager.reloadChildren(toDecimal(parent));
        if (paths.isEmpty())
            emit manager.sendMessage(CloudManager::tr("Nodes uploaded successfully"));
        upload(sdk, paths, parent);
    };
    sdk->upload(path.toStdString(), parent, manager.orShowError(onUploaded));
}

void NodeTransfers::download(const QStringList& nodes, const QString& folder) {
    const std::string destination = Manager::toFolderPath(toLocalPath(folder)).toStdString();
    const auto step = [this, sdk = manager.activeSdk(), destination,
                       taken = std::make_shared<std::set<std::string>>()](Handle node,
                                                                          ActionListener* listener) {
        sdk->getNode(node, manager.onFinish([=](const Action& found) {
            const std::string name = failed(found) ? "" : nameForRepeat(found->getNode()->getName(), *taken);
            sdk->download(node, destination + name, listener);
        }));
    };
    runChain(manager, {.handles = nodes,
                       .label = "DOWNLOAD",
                       .successText = CloudManager::tr("Download finished successfully"),
                       .covers = false,
                       .step = step});
}

void NodeTransfers::cleanVersions(corvane::Corvane* sdk, Handle parent, const std::string& name,
                                  Handle uploaded) {
    const auto onDeleted = [this, parent](const Action& deleted) {
        // The clean-up after another upload of the file may have been there first.
        if (failed(deleted) && !deleted->getError().is(corvane::Error::NotFound))
            manager.showActionError(deleted);
        emit manager.reloadChildren(toDecimal(parent));
    };
    const auto onListed = [=, this](const Action& listed) {
        NodeList versions;
        std::ranges::copy_if(*listed->getNodes(), std::back_inserter(versions),
                             [&](const NodePtr& file) { return file->getName() == name; });
        for (const NodePtr& version : surplusVersions(versions, uploaded))
            sdk->deleteNodeByHandle(version->getHandle(), manager.onFinish(onDeleted));
    };
    sdk->getSortedChildrenMode1(parent, corvane::SortOrder::CreationTime, manager.orShowError(onListed));
}

NodeList surplusVersions(NodeList versions, Handle uploaded) {
    std::ranges::stable_sort(versions, {}, [uploaded](const NodePtr& version) {
        return std::pair(version->getCreationTime(), version->getHandle() == uploaded);
    });
    NodeList surplus, kept;
    for (size_t index = 0; index < versions.size(); ++index) {
        const NodePtr& version = versions[index];
        const bool replacedSoon =
            index + 1 < versions.size() &&
            versions[index + 1]->getCreationTime() - version->getCreationTime() < secondsBetweenVersions;
        (replacedSoon && version->getHandle() != uploaded ? surplus : kept).push_back(version);
    }

    uint64_t total = 0;
    for (const NodePtr& version : kept)
        total += version->getSize();
    for (size_t index = 0; index + 1 < kept.size() && total > bytesOfAllVersions; ++index) {
        if (kept[index]->getHandle() == uploaded)
            break;
        total -= kept[index]->getSize();
        surplus.push_back(kept[index]);
    }
    return surplus;
}
