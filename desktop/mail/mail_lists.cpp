#include "mail/mail_lists.h"

#include "corvane/deployment.h"
#include "shell/manager.h"

#include <algorithm>

using corvane::NodeData;
using corvane::NodeType;

namespace {

constexpr std::string_view reservedName = "CRV_";
constexpr std::string_view reservedSubject = "[CRV_";

const std::string& webUrl() {
    return Manager::getDeployment().webUrl;
}

template <class Row>
Row startRow(const NodeData& node) {
    Row row;
    row.handle = toDecimal(node.getHandle());
    row.parentHandle = toDecimal(node.getParentHandle());
    row.creationDate = Manager::formatEpochSeconds(node.getCreationTime());
    return row;
}

template <class Row>
const Row* findBy(const QList<Row>& rows, QString Row::*field, const QString& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

void RecordList::assign(QList<RecordType> records) {
    rows = std::move(records);
    byHandle.clear();
    byThread.clear();
    for (qsizetype position = 0; const RecordType& row : std::as_const(rows)) {
        byHandle.insert(row.handle, position);
        if (!row.replyToInbox.isEmpty())
            byThread[row.replyToInbox].append(position);
        ++position;
    }
}

void RecordList::sortNewestFirst() {
    std::ranges::stable_sort(rows, std::greater(), &RecordType::creationDateNumber);
    assign(rows);
}

const RecordType* RecordList::find(const QString& handle) const {
    const auto position = byHandle.find(handle);
    return position == byHandle.end() ? nullptr : &rows[*position];
}

QList<RecordType> RecordList::getThread(const QString& key) const {
    QList<RecordType> records;
    for (const qsizetype position : byThread.value(key))
        records.append(rows[position]);
    return records;
}

const InboxType* MailLists::findOutbox(QString InboxType::*field, const QString& value) const {
    const InboxType* shown = findBy(outboxes, field, value);
    return shown ? shown : findBy(allOutboxes, field, value);
}

const ContactType* MailLists::findContact(QString ContactType::*field, const QString& value) const {
    return findBy(contacts, field, value);
}

const RecordType* MailLists::findRecord(const QString& handle) const {
    const RecordType* record = received.find(handle);
    return record ? record : sent.find(handle);
}

RecordType MailLists::sentRow(const NodeData& node) const {
    RecordType row = receivedRow(node);
    row.status = Utils::READ;
    const InboxType* outbox = findOutbox(&InboxType::handle, row.parentHandle);
    row.replyToInbox = outbox ? outbox->link : QString();
    if (const auto* contact = outbox ? findContact(&ContactType::handle, outbox->parentHandle) : nullptr)
        row.receiver = contact->name;
    return row;
}

bool isReserved(const NodeData& node) {
    switch (node.getType()) {
    case NodeType::Record:
        return node.getSubject().starts_with(reservedSubject) ||
               node.getRecordTargetString().starts_with(reservedName);
    case NodeType::Inbox:
    case NodeType::Outbox:
    case NodeType::SharedDrive: return node.getName().starts_with(reservedName);
    default: return false;
    }
}

ContactType contactRow(const NodeData& node) {
    auto row = startRow<ContactType>(node);
    row.accountHandle = toDecimal(node.getContactExtraNumber());
    row.name = toQString(node.getName());
    return row;
}

InboxType boxRow(const NodeData& node) {
    auto row = startRow<InboxType>(node);
    row.name = toQString(node.getName());
    row.description = toQString(node.getMessage());
    row.type = corvane::toNumber(node.getType());
    row.link = toQString(node.getOutboxInboxLink(webUrl()));
    return row;
}

RecordType receivedRow(const NodeData& node) {
    auto row = startRow<RecordType>(node);
    row.subject = toQString(node.getSubject());
    row.message = toQString(node.getRecordMessage());
    row.creationDateNumber = static_cast<quint64>(node.getCreationTime());
    row.inboxName = toQString(node.getRecordTarget());
    row.sender = toQString(node.getContactInfo());
    row.status = static_cast<int>(node.getStatus());
    row.replyToInbox = toQString(node.getInboxLink(webUrl()));
    row.external = node.isExternal();
    row.link = toQString(node.getRecordLink(webUrl()));
    return row;
}

RecordFileType fileRow(const NodeData& node) {
    auto row = startRow<RecordFileType>(node);
    row.name = toQString(node.getName());
    row.hash = toQString(node.getFullHashBase64());
    row.size = Manager::formatSize(node.getSize());
    return row;
}
