#pragma once

#include "mail/mail_lists.h"
#include "shell/sdk_calls.h"

#include <deque>

class ContactManager;

/// Fills the lists, one load after the other and under the loading cover. A load replaces its list and ends
/// in the manager's signal for it. With `loadTree` the next load of the full one follows: contacts, inboxes,
/// received records, outboxes, sent records. A failure is shown, and ends the full load.
class MailLoader {
public:
    MailLoader(ContactManager& manager, MailLists& lists) : manager(manager), lists(lists) {}

    void loadContacts(bool loadTree);
    void loadInboxes(bool loadTree);
    void loadReceived(bool loadTree);
    void loadOutboxes(QList<ContactType> contacts, bool loadTree);
    void loadSent();

    void loadOutboxesOf(corvane::Handle contact);
    void loadReceivedIn(corvane::Handle inbox);
    void loadSentThrough(corvane::Handle outbox);

    /// Does not wait for its turn. `done` is called whatever the outcome.
    void loadFiles(corvane::Handle record, std::function<void()> done);

    /// Takes its turn with the loads, which would otherwise list half of it. The first failure ends it.
    void deleteNodes(QStringList handles);

private:
    using Task = std::function<void()>;
    using Signal = void (ContactManager::*)();

    /// A job ends by calling `startNext`. It takes the place of a waiting one of the same name.
    struct Job {
        QString name;
        Task start;
    };

    void enqueue(QString name, Task start);
    void startNext();
    void finish(Signal loaded);
    [[nodiscard]] corvane::ActionListener* step(Completion next);

    void listRoot(corvane::NodeType root, Completion next);
    void checkContacts(bool loadTree, const Action& listing);
    void takeContacts(QList<ContactType> contacts, bool loadTree);
    void takeInboxes(bool loadTree, const Action& listing);
    void walkContacts(QList<ContactType> contacts, QList<InboxType> found, bool loadTree);
    void takeReceived(Signal loaded, bool loadTree, const Action& listing);
    void takeSent(Signal loaded, const Action& listing);
    void takeRecords(RecordList& list, QList<RecordType> rows, Task done);
    void deleteNext(QStringList handles);

    ContactManager& manager;
    MailLists& lists;
    std::deque<Job> waiting;
    bool busy = false;
};
