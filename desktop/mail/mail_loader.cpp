#include "mail/mail_loader.h"

#include "corvane/corvane.h"
#include "mail/contact_manager.h"
#include "mail/when_all.h"

using corvane::Handle;
using corvane::NodeType;
using std::bind_front;

namespace {

constexpr auto newestFirst = corvane::SortOrder::CreationTimeReversed;

QString jobName(const QString& list, bool loadTree) {
    return loadTree ? list + " and the rest" : list;
}

} // namespace

void MailLoader::enqueue(QString name, Task start) {
    std::erase_if(waiting, [&](const Job& job) { return job.name == name; });
    waiting.push_back({std::move(name), std::move(start)});
    if (!busy)
        startNext();
}

void MailLoader::startNext() {
    busy = !waiting.empty();
    if (!busy)
        return manager.setLoading(false);
    const Job job = std::move(waiting.front());
    waiting.pop_front();
    manager.setLoading(true);
    job.start();
}

void MailLoader::finish(Signal loaded) {
    emit(manager.*loaded)();
    startNext();
}

corvane::ActionListener* MailLoader::step(Completion next) {
    return manager.onFinish([this, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        manager.showActionError(action);
        startNext();
    });
}

void MailLoader::listRoot(NodeType root, Completion next) {
    Manager::getSdk()->getRoot(root, step([this, next = std::move(next)](const Action& action) {
                                   if (const corvane::NodePtr node = action->getNode())
                                       Manager::getSdk()->getChildren(node->getHandle(), step(next));
                                   else
                                       next(action);
                               }));
}

void MailLoader::loadContacts(bool loadTree) {
    enqueue(jobName("contacts", loadTree), [this, loadTree] {
        listRoot(NodeType::ContactRoot, bind_front(&MailLoader::checkContacts, this, loadTree));
    });
}

/// Only contacts whose account answers are listed, and those whose account is gone are deleted.
void MailLoader::checkContacts(bool loadTree, const Action& listing) {
    const corvane::NodeListPtr nodes = listing->getNodes();
    const auto contacts = std::make_shared<QList<ContactType>>(rowsOf(*nodes, contactRow));
    const Task answered =
        whenAll(nodes->size(), [this, contacts, loadTree] { takeContacts(*contacts, loadTree); });
    for (const corvane::NodePtr& node : *nodes) {
        const auto onChecked = [contacts, answered, contact = node->getHandle()](const Action& action) {
            if (action->getError().is(corvane::Error::NotFound))
                Manager::getSdk()->deleteNodeByHandle(contact);
            if (failed(action))
                contacts->removeIf([&](const ContactType& row) { return row.handle == toDecimal(contact); });
            answered();
        };
        Manager::getSdk()->getPublicAccountInfo(node->getContactExtraNumber(), manager.onFinish(onChecked));
    }
}

void MailLoader::takeContacts(QList<ContactType> contacts, bool loadTree) {
    lists.contacts = std::move(contacts);
    if (loadTree)
        loadInboxes(true);
    finish(&ContactManager::reloadContacts);
}

void MailLoader::loadInboxes(bool loadTree) {
    enqueue(jobName("inboxes", loadTree), [this, loadTree] {
        listRoot(NodeType::RegisterRoot, bind_front(&MailLoader::takeInboxes, this, loadTree));
    });
}

void MailLoader::takeInboxes(bool loadTree, const Action& listing) {
    lists.inboxes = rowsOf(*listing->getNodes(), boxRow);
    if (loadTree)
        loadReceived(true);
    finish(&ContactManager::reloadInboxes);
}

void MailLoader::loadOutboxes(QList<ContactType> contacts, bool loadTree) {
    enqueue(jobName("outboxes", loadTree),
            [this, contacts = std::move(contacts), loadTree] { walkContacts(contacts, {}, loadTree); });
}

void MailLoader::walkContacts(QList<ContactType> contacts, QList<InboxType> found, bool loadTree) {
    if (contacts.isEmpty()) {
        lists.outboxes = lists.allOutboxes = found;
        if (loadTree)
            loadSent();
        return finish(&ContactManager::reloadOutboxes);
    }
    const auto contact = parseHandle(contacts.takeFirst().handle);
    if (!contact)
        return startNext();
    const auto goOn = [this, contacts, found, loadTree](const Action& listing) {
        walkContacts(contacts, found + rowsOf(*listing->getNodes(), boxRow), loadTree);
    };
    Manager::getSdk()->getSortedChildren(*contact, newestFirst, step(goOn));
}

void MailLoader::loadOutboxesOf(Handle contact) {
    const auto take = [this](const Action& listing) {
        lists.outboxes = rowsOf(*listing->getNodes(), boxRow);
        finish(&ContactManager::reloadOutboxes);
    };
    enqueue("contact", [=, this] { Manager::getSdk()->getSortedChildren(contact, newestFirst, step(take)); });
}

void MailLoader::loadReceived(bool loadTree) {
    const auto take =
        bind_front(&MailLoader::takeReceived, this, &ContactManager::reloadReceivedRecords, loadTree);
    enqueue(jobName("received", loadTree),
            [this, take] { Manager::getSdk()->getReceivedRecords(newestFirst, step(take)); });
}

void MailLoader::loadReceivedIn(Handle inbox) {
    const auto take =
        bind_front(&MailLoader::takeReceived, this, &ContactManager::reloadReceivedRecordsOnInbox, false);
    enqueue("inbox", [=, this] { Manager::getSdk()->getSortedChildren(inbox, newestFirst, step(take)); });
}

void MailLoader::takeReceived(Signal loaded, bool loadTree, const Action& listing) {
    takeRecords(lists.received, rowsOf(*listing->getNodes(), receivedRow), [this, loaded, loadTree] {
        if (loadTree)
            loadOutboxes(lists.contacts, true);
        finish(loaded);
    });
}

void MailLoader::loadSent() {
    const auto take = bind_front(&MailLoader::takeSent, this, &ContactManager::reloadSentRecords);
    enqueue("sent", [this, take] { Manager::getSdk()->getSentRecords(newestFirst, step(take)); });
}

void MailLoader::loadSentThrough(Handle outbox) {
    const auto take = bind_front(&MailLoader::takeSent, this, &ContactManager::reloadSentRecordsToOutbox);
    enqueue("outbox", [=, this] { Manager::getSdk()->getSortedChildren(outbox, newestFirst, step(take)); });
}

void MailLoader::takeSent(Signal loaded, const Action& listing) {
    takeRecords(lists.sent, rowsOf(*listing->getNodes(), bind_front(&MailLists::sentRow, &lists)),
                bind_front(&MailLoader::finish, this, loaded));
}

/// Waits for the files too: nothing would tell the page of those that came after it had shown their record.
void MailLoader::takeRecords(RecordList& list, QList<RecordType> rows, Task done) {
    std::vector<Handle> unknown;
    for (RecordType& row : rows) {
        if (const auto files = lists.files.value(row.handle))
            row.files = files;
        else
            unknown.push_back(row.handle.toULongLong());
    }
    list.assign(std::move(rows));
    const Task answered = whenAll(unknown.size(), std::move(done));
    for (const Handle record : unknown)
        loadFiles(record, answered);
}

void MailLoader::loadFiles(Handle record, Task done) {
    const auto take = [this, handle = toDecimal(record), done = std::move(done)](const Action& listing) {
        if (failed(listing)) {
            manager.showActionError(listing);
        } else if (const RecordType* row = lists.findRecord(handle)) {
            *row->files = rowsOf(*listing->getNodes(), fileRow);
            lists.files.insert(handle, row->files);
        }
        done();
    };
    Manager::getSdk()->getChildrenMode1(record, manager.onFinish(take));
}

void MailLoader::deleteNodes(QStringList handles) {
    if (!handles.isEmpty())
        enqueue("delete " + handles.join(' '), bind_front(&MailLoader::deleteNext, this, handles));
}

void MailLoader::deleteNext(QStringList handles) {
    if (handles.isEmpty()) {
        emit manager.setLoaderText({});
        emit manager.sendMessage(ContactManager::tr("Nodes deleted successfully"));
        return finish(&ContactManager::nodeChanged);
    }
    emit manager.setLoaderText(ContactManager::tr("Deleting nodes (pending: %1)").arg(handles.size()));
    const auto node = manager.checkHandle(handles.takeFirst(), "DELETE_NODE");
    if (!node)
        return startNext();
    Manager::getSdk()->deleteNode(*node, step([this, handles](const Action&) { deleteNext(handles); }));
}
