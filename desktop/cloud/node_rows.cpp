#include "cloud/node_rows.h"

#include "cloud/cloud_manager.h"

using corvane::NodeData;
using corvane::NodeType;

namespace {

QString shownNameOf(const NodeData& node) {
    switch (node.getType()) {
    case NodeType::CloudRoot: return CloudManager::tr("Cloud Drive");
    case NodeType::BackupRoot: return CloudManager::tr("Backups");
    case NodeType::RubbishRoot: return CloudManager::tr("Recycle Bin");
    case NodeType::SharedRoot: return CloudManager::tr("Shared items");
    case NodeType::RegisterRoot: return {};
    default: return toQString(node.getName());
    }
}

QString cryptoNameOf(const NodeData& node) {
    switch (node.getCrypto()) {
    case Utils::AES_256: return QStringLiteral("AES-256");
    case Utils::AES_128: return QStringLiteral("AES-128");
    default: return {};
    }
}

} // namespace

ChildType toRow(const NodeData& node, qsizetype idx) {
    ChildType row;
    row.idx = static_cast<int>(idx);
    row.handle = toDecimal(node.getHandle());
    row.parentHandle = toDecimal(shownParentOf(node));
    row.name = shownNameOf(node);
    row.creationDate = Manager::formatEpochSeconds(node.getCreationTime());
    row.modificationDate = Manager::formatEpochSeconds(node.getModificationTime());
    row.isExternal = node.isExternal();
    row.hash = toQString(node.getFullHashBase64());
    row.type = toNumber(node.getType());
    row.crypto = cryptoNameOf(node);
    row.tag = toNumber(node.getTag());
    if (node.getType() != NodeType::SharedDrive)
        row.size = Manager::formatSize(node.getSize());
    row.isArchived = node.isArchived();
    row.isSynced = node.isSynced();
    row.status = static_cast<int>(node.getStatus());
    row.creationDateNumber = node.getCreationTime();
    return row;
}

ChildType pseudoRootRow(int type, const QString& name) {
    ChildType row;
    row.type = type;
    row.name = name;
    return row;
}

corvane::Handle shownParentOf(const NodeData& node) {
    return node.getType() == NodeType::SharedDrive ? node.getSharedDriveExtraNumber()
                                                   : node.getParentHandle();
}

QStringList handlesOf(const corvane::NodeList& nodes) {
    QStringList handles;
    for (const auto& node : nodes)
        handles << toDecimal(node->getHandle());
    return handles;
}

bool isInternal(const NodeData& node) {
    return node.getName().starts_with("CRV_");
}
