#pragma once

#include "corvane/node_data.h"
#include "mail/mail_rows.h"

#include <QHash>

/// Records in the order in which they were listed, indexed by handle and by thread.
class RecordList {
public:
    const QList<RecordType>& getRows() const { return rows; }
    void assign(QList<RecordType> records);
    void sortNewestFirst();

    /// Null if there is none. Valid until the list changes.
    const RecordType* find(const QString& handle) const;

    /// A thread's key is the link of the other party's inbox. The empty key matches nothing.
    QList<RecordType> getThread(const QString& key) const;
    int countThread(const QString& key) const { return static_cast<int>(byThread.value(key).size()); }

private:
    QList<RecordType> rows;
    QHash<QString, qsizetype> byHandle;
    QHash<QString, QList<qsizetype>> byThread;
};

/// What the secure-mail page shows, as it was last loaded.
struct MailLists {
    QList<ContactType> contacts;
    QList<InboxType> inboxes;
    QList<InboxType> outboxes; ///< Of every contact, or of the one that was opened.
    QList<InboxType> allOutboxes;
    RecordList received;
    RecordList sent;
    QList<RecordType> thread;
    QList<SharedDriveType> sharedDrives;

    /// By record. A delivered record never changes its files, so they are fetched once.
    QHash<QString, std::shared_ptr<QList<RecordFileType>>> files;

    /// The first outbox with that value in a field, or null.
    const InboxType* findOutbox(QString InboxType::*field, const QString& value) const;
    const ContactType* findContact(QString ContactType::*field, const QString& value) const;

    /// A received record or else a sent one, or null.
    const RecordType* findRecord(const QString& handle) const;

    /// The received records of a thread, then the sent ones.
    QList<RecordType> getThread(const QString& key) const {
        return received.getThread(key) + sent.getThread(key);
    }

    RecordType sentRow(const corvane::NodeData& node) const;
};

/// Whether the system keeps the node for itself, so that it is neither listed nor counted.
bool isReserved(const corvane::NodeData& node);

ContactType contactRow(const corvane::NodeData& node);
InboxType boxRow(const corvane::NodeData& node);
RecordType receivedRow(const corvane::NodeData& node);
RecordFileType fileRow(const corvane::NodeData& node);

/// The rows of the nodes that are not reserved. A row's `idx` is the position among all of them.
template <class MakeRow>
auto rowsOf(const corvane::NodeList& nodes, MakeRow makeRow) {
    QList<std::invoke_result_t<MakeRow, const corvane::NodeData&>> rows;
    for (int idx = 0; const corvane::NodePtr& node : nodes) {
        if (!isReserved(*node))
            rows.emplaceBack(makeRow(*node)).idx = idx;
        ++idx;
    }
    return rows;
}
