#include "account/account_log.h"

#include "account/account_manager.h"
#include "corvane/corvane.h"
#include "shell/utils.h"

namespace {

constexpr int firstPage = 1;

struct Command {
    std::string_view identifier;
    Utils::LogCommandType type;
    const char* label;
};

constexpr Command commands[] = {
    {"DOWM", Utils::DOWM, QT_TRANSLATE_NOOP("AccountManager", "DOWNLOAD")},
    {"RENM", Utils::RENM, QT_TRANSLATE_NOOP("AccountManager", "UPDATE")},
    {"DENM", Utils::DENM, QT_TRANSLATE_NOOP("AccountManager", "DELETE")},
    {"MONM", Utils::MONM, QT_TRANSLATE_NOOP("AccountManager", "MOVE")},
};

void describeNode(LogType& row, const corvane::NodeData& node) {
    row.nodeHandle = toDecimal(node.getHandle());
    row.nodeName = toQString(node.getName());
    row.nodeParentHandle = toDecimal(node.getParentHandle());
    row.nodeType = corvane::toNumber(node.getType());
}

} // namespace

corvane::ActionListener* AccountLog::forThisList(Completion completion) {
    return manager.onFinish(
        [this, asked = generation, completion = std::move(completion)](const Action& action) {
            if (asked == generation)
                completion(action);
        });
}

void AccountLog::loadPage(int page) {
    if (page == firstPage) {
        list = {};
        ++generation;
    }
    Manager::getSdk()->getAccountLog(static_cast<uint16_t>(page),
                                     forThisList(std::bind_front(&AccountLog::addPage, this, page)));
}

void AccountLog::addPage(int page, const Action& action) {
    const auto entries = action->getCommandsLog();
    if (failed(action)) {
        manager.showActionError(action);
    } else if (!entries->empty()) {
        manager.setLogPage(page);
        for (const auto& entry : *entries)
            addRow(*entry);
        completeRows();
    }
    emit manager.logLoaded(static_cast<int>(list.pending.size()));
}

void AccountLog::addRow(const corvane::CommandLogData& entry) {
    LogType row;
    row.idx = static_cast<int>(list.rows.size());
    row.handle = toDecimal(entry.getHandle());
    row.date = Manager::formatEpochSeconds(entry.getCreationTime());
    row.ip = toQString(entry.getIp());
    row.userAgent = toQString(entry.getUserAgent());
    row.userHandle = toDecimal(entry.getUserId());

    const auto command = std::ranges::find(commands, entry.getCommandId(), &Command::identifier);
    if (command != std::end(commands)) {
        row.command = AccountManager::tr(command->label);
        row.commandType = command->type;
    }

    // The nearest earlier row knows best what the node was called at the time.
    if (const auto& node = entry.getNode())
        list.nodes[row.handle] = node;
    if (const auto node = list.nodes.value(row.handle))
        describeNode(row, *node);
    else
        list.pending.enqueue(row.idx);
    list.rows.append(row);
}

void AccountLog::completeRows() {
    while (!list.lookingUp && !list.pending.isEmpty()) {
        LogType& row = list.rows[list.pending.head()];
        if (!list.nodes.contains(row.handle))
            return lookUp(row.handle);
        if (const auto node = list.nodes.value(row.handle))
            describeNode(row, *node);
        list.pending.dequeue();
        emit manager.replaceLog(row.idx, row, static_cast<int>(list.pending.size()));
    }
}

void AccountLog::lookUp(const QString& handle) {
    list.lookingUp = true;
    // A log outlives the nodes it speaks of, so a failure only leaves their rows without a name.
    Manager::getSdk()->getNode(handle.toULongLong(), forThisList([this, handle](const Action& action) {
                                   list.lookingUp = false;
                                   if (!list.nodes.contains(handle))
                                       list.nodes[handle] = failed(action) ? nullptr : action->getNode();
                                   completeRows();
                               }));
}
