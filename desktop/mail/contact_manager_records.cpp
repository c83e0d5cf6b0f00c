#include "mail/contact_manager.h"

#include "corvane/corvane.h"
#include "mail/when_all.h"
#include "shell/pdf_report.h"
#include "shell/settings.h"

#include <algorithm>

using corvane::RecordStatus;

namespace {

QStringList handlesOf(const QList<RecordType>& records) {
    QStringList handles;
    for (const RecordType& record : records)
        handles << record.handle;
    return handles;
}

} // namespace

void ContactManager::getReceivedRecordsOnInbox(QString inboxHandle) {
    if (const auto inbox = parseHandle(inboxHandle))
        loader.loadReceivedIn(*inbox);
}

void ContactManager::getSentRecords(bool loadTree, bool outboxesLoaded) {
    // A sent record has its thread and its receiver from its outbox.
    if (loadTree && !outboxesLoaded && lists.outboxes.isEmpty())
        return loader.loadOutboxes(lists.contacts, true);
    loader.loadSent();
}

void ContactManager::getSentRecordsToOutbox(QString outboxHandle) {
    if (const auto outbox = parseHandle(outboxHandle))
        loader.loadSentThrough(*outbox);
}

void ContactManager::getFiles(QString recordHandle, bool received) {
    const auto record = checkHandle(recordHandle, "GET_FILES");
    if (record && (received ? lists.received : lists.sent).find(recordHandle))
        loader.loadFiles(*record, [] {});
}

QList<RecordFileType> ContactManager::filesOf(const QString& recordHandle) const {
    const RecordType* record = lists.findRecord(recordHandle);
    return record ? *record->files : QList<RecordFileType>();
}

void ContactManager::setRecordStatus(QString recordHandle, int status, QString replyToInbox) {
    if (!checkHandle(recordHandle, "SET_RECORD_STATUS"))
        return;
    const QStringList records = replyToInbox.isEmpty() ? QStringList{recordHandle}
                                                       : handlesOf(lists.received.getThread(replyToInbox));
    if (records.isEmpty())
        return;
    const auto onMarked =
        [this, answered = whenAll(records.size(), [this] { countUnread(); })](const Action& action) {
            if (failed(action))
                showActionError(action);
            answered();
        };
    for (const QString& record : records)
        getSdk()->setRecordStatus(record.toULongLong(), static_cast<RecordStatus>(status),
                                  onFinish(onMarked));
}

void ContactManager::countUnread() {
    const auto isUnread = [](const corvane::NodePtr& record) {
        return record->getRecordStatus() == RecordStatus::Unread && !isReserved(*record);
    };
    getSdk()->getReceivedRecords(
        corvane::SortOrder::None, onSuccess([this, isUnread](const Action& listing) {
            emit updateUnreadCount(static_cast<int>(std::ranges::count_if(*listing->getNodes(), isUnread)));
        }));
}

void ContactManager::deleteRecordsByReplyToInbox(QString replyToInbox) {
    deleteNodes(handlesOf(lists.getThread(replyToInbox)));
}

void ContactManager::getRecordsByThread(QString replyToInbox) {
    lists.thread = lists.getThread(replyToInbox);
    std::ranges::stable_sort(lists.thread, compareByCreationDateNumberReversed);
    emit reloadRecordsByThread();
}

int ContactManager::getRecordsCount(QString replyToInbox) {
    return lists.received.countThread(replyToInbox) + lists.sent.countThread(replyToInbox);
}

bool ContactManager::compareByCreationDateNumber(const RecordType& record1, const RecordType& record2) {
    return record1.creationDateNumber > record2.creationDateNumber;
}

bool ContactManager::compareByCreationDateNumberReversed(const RecordType& record1,
                                                         const RecordType& record2) {
    return compareByCreationDateNumber(record2, record1);
}

void ContactManager::downloadReceipt(QString recordHandle, QString path) {
    const RecordType* record = lists.sent.find(recordHandle);
    if (!record)
        return;
    QStringList fileLines;
    for (const RecordFileType& file : std::as_const(*record->files))
        fileLines << file.name + " [" + file.size + "] : " + file.hash;
    const PdfReport receipt{
        .title = tr("Velmo receipt: ") + recordHandle,
        .description =
            tr("The velmos you send with Corvane are encrypted with our end-to-end encryption "
               "technology, making it impossible for anyone accessing our servers, including us, to "
               "decrypt the content of your messages without your account password, which is never "
               "sent to our servers."),
        .keyHeading = tr("RECORD LINK"),
        .keyText = record->link,
        .qrText = record->link,
        .labels = {tr("Sender: "), tr("Inbox: "), tr("Subject: "), tr("Date: "), tr("File count: ")},
        .values = {record->sender, record->inboxName, record->subject, record->creationDate,
                   QString::number(fileLines.size())},
        .userName = getSetting(setting::userName).toString(),
        .userEmail = getSetting(setting::userEmail).toString(),
        .listHeading = tr("Files sent and hashes"),
        .listLines = fileLines,
    };
    writePdfReport(tr("receipt-") + recordHandle, path, receipt);
}
