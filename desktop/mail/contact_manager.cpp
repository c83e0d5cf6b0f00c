#include "mail/contact_manager.h"

#include "corvane/corvane.h"

using corvane::EventType;
using corvane::NodeType;

namespace {

struct ChangeTexts {
    NodeType type;
    const char* deleted;
    const char* renamed;
};

constexpr ChangeTexts changeTexts[] = {
    {NodeType::Inbox, QT_TRANSLATE_NOOP("ContactManager", "Inbox deleted successfully"),
     QT_TRANSLATE_NOOP("ContactManager", "Inbox renamed successfully")},
    {NodeType::Record, QT_TRANSLATE_NOOP("ContactManager", "Record deleted successfully"),
     QT_TRANSLATE_NOOP("ContactManager", "Record renamed successfully")},
    {NodeType::Contact, QT_TRANSLATE_NOOP("ContactManager", "Contact deleted successfully"),
     QT_TRANSLATE_NOOP("ContactManager", "Contact renamed successfully")},
    {NodeType::Outbox, QT_TRANSLATE_NOOP("ContactManager", "Outbox deleted successfully"),
     QT_TRANSLATE_NOOP("ContactManager", "Outbox renamed successfully")},
};

corvane::ActionListener* announceChange(ContactManager& manager, const char* ChangeTexts::*text) {
    return manager.onSuccess([&manager, text](const Action& action) {
        const corvane::NodePtr node = action->getNode();
        for (const ChangeTexts& texts : changeTexts)
            if (node && node->getType() == texts.type)
                emit manager.sendMessage(ContactManager::tr(texts.*text));
        emit manager.nodeChanged();
    });
}

bool isOwnTopLevelDrive(const corvane::NodeData& drive) {
    return drive.getSharedDriveExtraNumber() == 0 && !drive.isExternal() && !drive.isArchived();
}

} // namespace

ContactManager::ContactManager() {
    getSdk()->addEventListener(&eventListener);
}

ContactManager::~ContactManager() {
    getSdk()->removeEventListener(&eventListener);
}

std::optional<corvane::Handle> ContactManager::checkHandle(const QString& decimal, const char* label) {
    const auto handle = parseHandle(decimal);
    if (!handle)
        emit sendError(tr("Error in action %1: Invalid id").arg(label));
    return handle;
}

void ContactManager::onEvent(const corvane::EventData& event) {
    const corvane::NodePtr& node = event.getNode();
    const EventType change = event.getType();
    if (!node || (change != EventType::NodesAdded && change != EventType::NodeDeleted &&
                  change != EventType::NodeRenamed))
        return;

    const NodeType type = node->getType();
    const bool inAddressBook = type == NodeType::Contact || type == NodeType::Outbox;
    if (!event.getFlag()) {
        if (inAddressBook)
            emit reloadWriteDrawer();
        return;
    }
    // What changes in a record is its status, and that is no news.
    const bool recordCameOrWent = type == NodeType::Record && change != EventType::NodeRenamed;
    if (inAddressBook || type == NodeType::Inbox || recordCameOrWent)
        emit velmoEvent();
    if (type == NodeType::Record && change == EventType::NodesAdded && node->isExternal())
        showTrayMessage(tr("New velmo from: ") + toQString(node->getContactInfo()),
                        toQString(node->getSubject()));
}

void ContactManager::clearAll() {
    clearContacts();
    clearInboxes();
    clearOutboxes();
    clearReceivedRecords();
    clearSentRecords();
    lists.files.clear();
}

void ContactManager::getOutboxes(QList<ContactType> contacts, bool loadTree) {
    loader.loadOutboxes(std::move(contacts), loadTree);
}

void ContactManager::getOutboxesForContact(QString contactHandle) {
    if (const auto contact = parseHandle(contactHandle))
        loader.loadOutboxesOf(*contact);
}

void ContactManager::getSharedDrives() {
    lists.sharedDrives.clear();
    getSdk()->getSharedDrives(onSuccess([this](const Action& action) {
        const corvane::NodeListPtr drives = action->getNodes();
        lists.sharedDrives = rowsOf(*drives, [](const corvane::NodeData& drive) {
            return SharedDriveType{.handle = toDecimal(drive.getHandle()),
                                   .name = toQString(drive.getName())};
        });
        lists.sharedDrives.removeIf(
            [&](const SharedDriveType& row) { return !isOwnTopLevelDrive(*drives->at(row.idx)); });
        emit reloadSharedDrives();
    }));
}

void ContactManager::getInboxLink(QString inboxHandle) {
    createLink(inboxHandle, "GET_INBOX_LINK", &ContactManager::inboxLinkCreated);
}

void ContactManager::shareNode(QString nodeHandle) {
    createLink(nodeHandle, "SHARE_NODE", &ContactManager::nodeLinkCreated);
}

void ContactManager::createLink(const QString& handle, const char* label,
                                void (ContactManager::*created)(QString)) {
    const auto announce = [this, created](const Action& action) {
        emit(this->*created)(toQString(action->getLink()));
    };
    if (const auto node = checkHandle(handle, label))
        getSdk()->createLink(*node, onSuccess(announce));
}

void ContactManager::createInbox(QString name, QString description) {
    getSdk()->createInbox(name.toStdString(), description.toStdString(), onSuccess([this](const Action&) {
                              emit sendMessage(tr("Inbox created successfully"));
                              getInboxes();
                          }));
}

void ContactManager::createOutbox(QString name, QString link, QString contactHandle) {
    const auto announce = [this, contactHandle](const Action&) {
        emit sendMessage(tr("Outbox created successfully"));
        getOutboxesForContact(contactHandle);
    };
    if (const auto contact = checkHandle(contactHandle, "CREATE_OUTBOX"))
        getSdk()->saveOutbox(*contact, link.toStdString(), name.toStdString(), onSuccess(announce));
}

void ContactManager::createOutboxWithContact(QString name, QString link, QString contactHandle,
                                             QString contactName) {
    const auto addOutbox = [this, name, link](const Action& contact) {
        emit sendMessage(tr("The contact has been added successfully"));
        createOutbox(name, link, toDecimal(contact->getNode()->getHandle()));
        emit nodeChanged();
    };
    if (const auto account = checkHandle(contactHandle, "CREATE_OUTBOX_WITH_CONTACT"))
        getSdk()->addContact(*account, contactName.toStdString(), onSuccess(addOutbox));
}

void ContactManager::getInboxInfo(QString link, bool availability) {
    linkInQuestion = link;
    const auto answer = [this, link, availability](const Action& inboxInfo) {
        if (link == linkInQuestion)
            availability ? reportAvailability(inboxInfo) : reportOwner(inboxInfo);
    };
    getSdk()->getInboxInfo(link.toStdString(), onFinish(answer));
}

void ContactManager::reportAvailability(const Action& inboxInfo) {
    if (failed(inboxInfo) && !inboxInfo->getError().is(corvane::Error::NotFound))
        return showActionError(inboxInfo);
    emit availabilityChecked(!failed(inboxInfo));
}

void ContactManager::reportOwner(const Action& inboxInfo) {
    if (failed(inboxInfo)) {
        emit inboxInfoLoaded({}, {});
        return showActionError(inboxInfo);
    }
    emit inboxInfoLoaded(toDecimal(inboxInfo->getAccountHandle()), toQString(inboxInfo->getName()));
}

void ContactManager::deleteNode(QString nodeHandle) {
    if (const auto node = checkHandle(nodeHandle, "DELETE_NODE"))
        getSdk()->deleteNode(*node, announceChange(*this, &ChangeTexts::deleted));
}

void ContactManager::renameNode(QString nodeHandle, QString newName) {
    if (const auto node = checkHandle(nodeHandle, "RENAME_NODE"))
        getSdk()->renameNode(*node, newName.toStdString(), announceChange(*this, &ChangeTexts::renamed));
}

void ContactManager::send(QString outboxLink, QString subject, QString message, QString replyToInboxHandle,
                          QStringList files) {
    velmoSender.send({outboxLink, subject, message, replyToInboxHandle, files});
}

ContactType ContactManager::getContactByAccountId(QString accountHandle) {
    const ContactType* contact = lists.findContact(&ContactType::accountHandle, accountHandle);
    return contact ? *contact : ContactType();
}

InboxType ContactManager::noOutbox() {
    InboxType row;
    row.type = Utils::OUTBOX;
    return row;
}
