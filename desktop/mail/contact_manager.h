#pragma once

#include "mail/mail_loader.h"
#include "mail/velmo_sender.h"
#include "shell/manager.h"

/// Contacts and secure mail. No signal carries a list: the pages read the rows back by position, and a
/// position outside a list gives an empty row.
class ContactManager : public Manager {
    Q_OBJECT

public:
    ContactManager();
    ~ContactManager() override;

    /// Parses a handle, or sends the error for the operation that `label` names.
    std::optional<corvane::Handle> checkHandle(const QString& decimal, const char* label);

signals:
    void reloadContacts();
    void reloadInboxes();
    void reloadOutboxes();
    void reloadReceivedRecords();
    void reloadReceivedRecordsOnInbox();
    void reloadSentRecords();
    void reloadSentRecordsToOutbox();
    void inboxLinkCreated(QString link);
    void nodeLinkCreated(QString link);

    /// This program has created, renamed, deleted or filed something.
    void nodeChanged();

    /// Somebody else has changed a contact, an inbox, an outbox or a record.
    void velmoEvent();

    /// Names the owner of an inbox link. Both are empty if the link leads nowhere.
    void inboxInfoLoaded(QString accountHandle, QString accountName);
    void forceInboxCreate();
    void reloadRecordsByThread();
    void availabilityChecked(bool available);
    void reloadSharedDrives();

    /// This program has changed a contact or an outbox.
    void reloadWriteDrawer();

    /// The recipient has the Velmo that is being sent, whatever becomes of its filing.
    void velmoDelivered();

    /// The last word on every `send`, whatever became of it.
    void velmoFinished();
    void updateUnreadCount(int counter);

public slots:
    void clearAll();
    void clearContacts() { lists.contacts.clear(); }
    void clearInboxes() { lists.inboxes.clear(); }
    void clearOutboxes() { lists.outboxes.clear(); }
    void clearReceivedRecords() { lists.received.assign({}); }
    void clearSentRecords() { lists.sent.assign({}); }

    // Loads; see `MailLoader`.
    void getContacts(bool loadTree = false) { loader.loadContacts(loadTree); }
    void getInboxes(bool loadTree = false) { loader.loadInboxes(loadTree); }
    void getOutboxes(QList<ContactType> contacts, bool loadTree = false);
    void getOutboxesForContact(QString contactHandle);
    void getReceivedRecords(bool loadTree = false) { loader.loadReceived(loadTree); }
    void getReceivedRecordsOnInbox(QString inboxHandle);
    void getSentRecords(bool loadTree = false, bool outboxesLoaded = false);
    void getSentRecordsToOutbox(QString outboxHandle);
    void getFiles(QString recordHandle, bool received);
    void getSharedDrives();

    // Inboxes, outboxes and links.
    void getInboxLink(QString inboxHandle);
    void shareNode(QString nodeHandle);
    void createInbox(QString name, QString description);
    void createOutbox(QString name, QString link, QString contactHandle);

    /// Here `contactHandle` is the handle of the new contact's account.
    void createOutboxWithContact(QString name, QString link, QString contactHandle, QString contactName);

    /// Answers with `availabilityChecked` or else with `inboxInfoLoaded`, unless it has been asked again
    /// since.
    void getInboxInfo(QString link, bool availability = false);
    void deleteNode(QString nodeHandle);
    void deleteNodes(QStringList nodes) { loader.deleteNodes(std::move(nodes)); }
    void renameNode(QString nodeHandle, QString newName);

    // Sending; see `VelmoSender`.
    void send(QString outboxLink, QString subject, QString message, QString replyToInboxHandle,
              QStringList files);
    void uploadToRecord(QStringList files, QString outboxLink) { velmoSender.upload(files, outboxLink); }
    void orphanVelmo() { velmoSender.orphan(); }
    void saveSentRecord(QString outboxLink, QString recordLink) { velmoSender.file(outboxLink, recordLink); }

    // Records and threads. `replyToInbox` is the key of a thread.

    /// Marks the received records of the thread or, without a key, the one record.
    void setRecordStatus(QString recordHandle, int status, QString replyToInbox);
    void deleteRecordsByReplyToInbox(QString replyToInbox);
    void getRecordsByThread(QString replyToInbox);
    void downloadReceipt(QString recordHandle, QString path);
    static bool compareByCreationDateNumber(const RecordType& record1, const RecordType& record2);
    static bool compareByCreationDateNumberReversed(const RecordType& record1, const RecordType& record2);
    void sortReceivedRecords() { lists.received.sortNewestFirst(); }
    void sortSentRecords() { lists.sent.sortNewestFirst(); }

    // Rows.
    int getContactsCount() { return count(lists.contacts); }
    ContactType getContact(int idx) { return lists.contacts.value(idx); }
    ContactType getContactByAccountId(QString accountHandle);
    int getInboxesCount() { return count(lists.inboxes); }
    InboxType getInbox(int idx) { return lists.inboxes.value(idx); }
    int getOutboxesCount() { return count(lists.outboxes); }
    InboxType getOutbox(int idx) { return lists.outboxes.value(idx, noOutbox()); }
    int getAllInboxesCount() { return count(lists.inboxes); }
    int getAllOutboxesCount() { return count(lists.allOutboxes); }
    InboxType getAllOutbox(int idx) { return lists.allOutboxes.value(idx, noOutbox()); }
    int getReceivedRecordsCount() { return count(lists.received.getRows()); }
    RecordType getReceivedRecord(int idx) { return lists.received.getRows().value(idx); }
    int getSentRecordsCount() { return count(lists.sent.getRows()); }
    RecordType getSentRecord(int idx) { return lists.sent.getRows().value(idx); }
    QList<InboxType> getInboxObjects() { return lists.inboxes; }
    QList<InboxType> getOutboxObjects() { return lists.outboxes; }
    QList<ContactType> getContactObjects() { return lists.contacts; }
    int getRecordsByThreadCount() { return count(lists.thread); }
    int getRecordsCount(QString replyToInbox);
    RecordType getRecordByThread(int idx) { return lists.thread.value(idx); }
    SharedDriveType getSharedDrive(int idx) { return lists.sharedDrives.value(idx); }
    int getSharedDrivesCount() { return count(lists.sharedDrives); }
    int getFilesCount(QString recordHandle) { return count(filesOf(recordHandle)); }
    RecordFileType getFile(QString recordHandle, int idx) { return filesOf(recordHandle).value(idx); }

private:
    template <class Row>
    static int count(const QList<Row>& rows) {
        return static_cast<int>(rows.size());
    }

    static InboxType noOutbox();
    QList<RecordFileType> filesOf(const QString& recordHandle) const;

    void onEvent(const corvane::EventData& event);
    void createLink(const QString& handle, const char* label, void (ContactManager::*created)(QString));
    void reportAvailability(const Action& inboxInfo);
    void reportOwner(const Action& inboxInfo);
    void countUnread();

    MailLists lists;
    MailLoader loader{*this, lists};
    VelmoSender velmoSender{*this, lists};
    QString linkInQuestion; ///< Of the latest `getInboxInfo`.
    corvane::EventListener eventListener{[this](auto event) { onEvent(*event); }};
};
