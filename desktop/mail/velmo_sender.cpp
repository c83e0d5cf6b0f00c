#include "mail/velmo_sender.h"

#include "corvane/corvane.h"
#include "mail/contact_manager.h"
#include "shell/settings.h"

#include <QUrl>

using corvane::Error;
using corvane::Handle;
using std::bind_front;

corvane::ActionListener* VelmoSender::whileWriting(Completion next) {
    return manager.onFinish([this, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        manager.showActionError(action);
        discard();
    });
}

corvane::ActionListener* VelmoSender::whileWriting(void (VelmoSender::*next)(const Velmo&), Velmo velmo) {
    return whileWriting([this, next, velmo = std::move(velmo)](const Action&) { (this->*next)(velmo); });
}

void VelmoSender::send(Velmo velmo) {
    isOrphaned = false;
    Manager::getOutboxSdk()->getInboxInfo(
        velmo.outboxLink.toStdString(), manager.onFinish(bind_front(&VelmoSender::openSession, this, velmo)));
}

void VelmoSender::openSession(const Velmo& velmo, const Action& inboxInfo) {
    if (inboxInfo->getError().is(Error::NotFound)) {
        emit manager.sendError(ContactManager::tr(
            "The requested outbox is no longer available. Ask your contact for a new outbox link."));
        emit manager.velmoFinished();
        return;
    }
    if (failed(inboxInfo))
        return giveUp(inboxInfo);
    Manager::getOutboxSdk()->showLink(velmo.outboxLink.toStdString(),
                                      whileWriting(&VelmoSender::loadRecord, velmo));
}

void VelmoSender::loadRecord(const Velmo& velmo) {
    emit manager.sendMessage(ContactManager::tr("Velmo sending started..."));
    Manager::getOutboxSdk()->getNodes(whileWriting(&VelmoSender::writeTexts, velmo));
}

void VelmoSender::writeTexts(const Velmo& velmo) {
    const QString sender = Manager::getSetting(setting::userEmail).toString();
    Manager::getOutboxSdk()->setRecordInfoFields(sender.toStdString(), velmo.subject.toStdString(),
                                                 velmo.message.toStdString(),
                                                 whileWriting(&VelmoSender::linkReplyInbox, velmo));
}

void VelmoSender::linkReplyInbox(const Velmo& velmo) {
    const auto inbox = parseHandle(velmo.replyToInboxHandle);
    if (!inbox) {
        emit manager.sendError(ContactManager::tr("Error in action SEND: create an inbox to store replies"));
        emit manager.forceInboxCreate();
        return discard();
    }
    Manager::getSdk()->createLink(*inbox,
                                  whileWriting(bind_front(&VelmoSender::writeReplyLink, this, velmo)));
}

void VelmoSender::writeReplyLink(const Velmo& velmo, const Action& link) {
    Manager::getOutboxSdk()->setRecordInfoLink(link->getLinkString(),
                                               whileWriting(&VelmoSender::attachFiles, velmo));
}

void VelmoSender::attachFiles(const Velmo& velmo) {
    if (velmo.files.isEmpty())
        return deliver(velmo.outboxLink);
    emit manager.sendMessage(ContactManager::tr("Uploading files to your velmo... You can check the file "
                                                "sending progress in the Transfers section."));
    upload(velmo.files, velmo.outboxLink);
}

void VelmoSender::upload(QStringList files, const QString& outboxLink) {
    if (files.isEmpty()) {
        emit manager.sendError(ContactManager::tr("Error in action UPLOAD_TO_RECORD: Invalid file list"));
        return discard();
    }
    const QString first = files.takeFirst();
    const QString path = first.startsWith("file:") ? QUrl(first).toLocalFile() : first;
    const auto goOn = [this, files, outboxLink](const Action&) {
        files.isEmpty() ? deliver(outboxLink) : upload(files, outboxLink);
    };
    Manager::getOutboxSdk()->uploadToRecord(path.toStdString(), whileWriting(goOn));
}

void VelmoSender::deliver(const QString& outboxLink) {
    Manager::getOutboxSdk()->exitLink(whileWriting([this, outboxLink](const Action& record) {
        emit manager.velmoDelivered();
        // The link session outlives a sign-out, and the next account must not get a copy.
        if (std::exchange(isOrphaned, false))
            return emit manager.velmoFinished();
        file(outboxLink, toQString(record->getLink()));
    }));
}

void VelmoSender::discard() {
    Manager::getOutboxSdk()->removeLinkSession(
        manager.onFinish([this](const Action&) { emit manager.velmoFinished(); }));
}

void VelmoSender::file(const QString& outboxLink, const QString& recordLink) {
    const Delivery delivery{outboxLink, recordLink, {}};
    if (const InboxType* outbox = lists.findOutbox(&InboxType::link, outboxLink))
        return saveRecord(delivery, outbox->handle.toULongLong());
    Manager::getSdk()->getInboxInfo(outboxLink.toStdString(),
                                    manager.onFinish(bind_front(&VelmoSender::findContact, this, delivery)));
}

void VelmoSender::findContact(Delivery delivery, const Action& inboxInfo) {
    if (failed(inboxInfo))
        return giveUp(inboxInfo);
    delivery.inboxName = inboxInfo->getNode()->getName();
    const Handle owner = inboxInfo->getAccountHandle();
    if (const ContactType* contact = lists.findContact(&ContactType::accountHandle, toDecimal(owner)))
        return addOutbox(delivery, contact->handle.toULongLong());
    Manager::getSdk()->addContact(owner, inboxInfo->getNameString(),
                                  withEntry(bind_front(&VelmoSender::addOutbox, this, delivery)));
}

void VelmoSender::addOutbox(const Delivery& delivery, Handle contact) {
    Manager::getSdk()->saveOutbox(contact, delivery.outboxLink.toStdString(), delivery.inboxName,
                                  withEntry(bind_front(&VelmoSender::saveRecord, this, delivery)));
}

void VelmoSender::saveRecord(const Delivery& delivery, Handle outbox) {
    const auto onSaved = [this](const Action& action) {
        if (failed(action))
            return giveUp(action);
        emit manager.sendMessage(ContactManager::tr("Velmo sent successfully"));
        emit manager.nodeChanged();
        emit manager.velmoFinished();
    };
    Manager::getSdk()->saveSentRecord(outbox, delivery.recordLink.toStdString(), manager.onFinish(onSaved));
}

corvane::ActionListener* VelmoSender::withEntry(std::function<void(Handle)> next) {
    return manager.onFinish([this, next = std::move(next)](const Action& action) {
        const corvane::NodePtr entry = action->getNode();
        if (entry && (!failed(action) || action->getError().is(Error::AlreadyExists)))
            return next(entry->getHandle());
        giveUp(action);
    });
}

void VelmoSender::giveUp(const Action& action) {
    manager.showActionError(action);
    emit manager.velmoFinished();
}
