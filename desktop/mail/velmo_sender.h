#pragma once

#include "mail/mail_lists.h"
#include "shell/sdk_calls.h"

class ContactManager;

/// One message to one recipient.
struct Velmo {
    QString outboxLink; ///< The link of the recipient's inbox.
    QString subject;
    QString message;
    QString replyToInboxHandle;
    QStringList files;
};

/// Writes a record in a link session on the recipient's inbox, delivers it, and files it under an outbox. A
/// record that is not delivered is discarded whole. Every run ends in one `velmoFinished`; there is only one
/// link session, so the caller waits for that before it starts the next.
class VelmoSender {
public:
    VelmoSender(ContactManager& manager, const MailLists& lists) : manager(manager), lists(lists) {}

    void send(Velmo velmo);

    /// The author of the Velmo under way has signed out: it is still delivered, but not filed.
    void orphan() { isOrphaned = true; }

    /// The later parts of `send`.
    void upload(QStringList files, const QString& outboxLink);
    void file(const QString& outboxLink, const QString& recordLink);

private:
    /// A delivered record on its way to the sent ones.
    struct Delivery {
        QString outboxLink;
        QString recordLink;
        std::string inboxName;
    };

    void openSession(const Velmo& velmo, const Action& inboxInfo);
    void loadRecord(const Velmo& velmo);
    void writeTexts(const Velmo& velmo);
    void linkReplyInbox(const Velmo& velmo);
    void writeReplyLink(const Velmo& velmo, const Action& link);
    void attachFiles(const Velmo& velmo);
    void deliver(const QString& outboxLink);
    void discard();

    void findContact(Delivery delivery, const Action& inboxInfo);
    void addOutbox(const Delivery& delivery, corvane::Handle contact);
    void saveRecord(const Delivery& delivery, corvane::Handle outbox);
    void giveUp(const Action& action);

    /// A step in the link session: a failure discards the record.
    [[nodiscard]] corvane::ActionListener* whileWriting(Completion next);
    [[nodiscard]] corvane::ActionListener* whileWriting(void (VelmoSender::*next)(const Velmo&), Velmo velmo);

    /// Hands on the contact or outbox that the action made, or found to be there already.
    [[nodiscard]] corvane::ActionListener* withEntry(std::function<void(corvane::Handle)> next);

    ContactManager& manager;
    const MailLists& lists;
    bool isOrphaned = false;
};
