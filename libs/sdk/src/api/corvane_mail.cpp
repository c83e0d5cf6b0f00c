#include "api/corvane_slots.h"

namespace corvane {

void Corvane::loginLink(const std::string& link, ActionListener* listener) {
    send(ActionType::LoginLink, listener, {.link = link});
}

void Corvane::resumeLinkSession(const std::string& link, ActionListener* listener) {
    send(ActionType::LoginLink, listener, {.link = link});
}

void Corvane::showLink(const std::string& link, ActionListener* listener) {
    send(ActionType::LoginLink, listener, {.link = link});
}

void Corvane::exitLink(ActionListener* listener) {
    send(ActionType::LogoutLink, listener, {.number = LinkLogout::Deliver});
}

void Corvane::exitLinkSession(const std::string& recipient, ActionListener* listener) {
    send(ActionType::LogoutLink, listener, {.email = recipient, .number = LinkLogout::Deliver});
}

void Corvane::removeLinkSession(ActionListener* listener) {
    send(ActionType::LogoutLink, listener, {.number = LinkLogout::Discard});
}

void Corvane::logoutLink(ActionListener* listener) {
    send(ActionType::LogoutLink, listener, {.number = LinkLogout::Offline});
}

void Corvane::createInbox(const std::string& name, const std::string& description, ActionListener* listener) {
    send(ActionType::CreateInbox, listener, {.text = description, .name = name});
}

void Corvane::setInboxInfo(Handle inbox, const std::string& name, const std::string& description,
                           ActionListener* listener) {
    send(ActionType::SetInboxInfo, listener, {.node = inbox, .text = description, .name = name});
}

void Corvane::getInboxInfo(const std::string& link, ActionListener* listener) {
    send(ActionType::GetInboxInfo, listener, {.link = link});
}

void Corvane::getRecordInfo(const std::string& link, ActionListener* listener) {
    send(ActionType::GetRecordInfo, listener, {.link = link});
}

void Corvane::setRecordInfo(const std::string& sender, const std::string& target, const std::string& subject,
                            const std::string& message, ActionListener* listener) {
    send(ActionType::SetRecordInfo, listener,
         {.email = sender, .text = message, .name = subject, .lastName = target});
}

void Corvane::setRecordInfoFields(const std::string& sender, const std::string& subject,
                                  const std::string& message, ActionListener* listener) {
    send(ActionType::SetRecordInfo, listener, {.email = sender, .text = message, .name = subject});
}

void Corvane::setRecordInfoLink(const std::string& replyInboxLink, ActionListener* listener) {
    send(ActionType::SetRecordInfo, listener, {.link = replyInboxLink});
}

void Corvane::uploadToRecord(const std::string& localPath, ActionListener* listener) {
    send(ActionType::UploadToRecord, listener, {.name = localPath});
}

void Corvane::removeFromRecord(Handle node, ActionListener* listener) {
    send(ActionType::RemoveFromRecord, listener, {.node = node});
}

void Corvane::setRecordStatus(Handle record, RecordStatus status, ActionListener* listener) {
    send(ActionType::SetRecordStatus, listener, {.node = record, .number = status});
}

void Corvane::getReceivedRecords(SortOrder order, ActionListener* listener) {
    send(ActionType::GetRecords, listener, {.number3 = order});
}

void Corvane::getSentRecords(SortOrder order, ActionListener* listener) {
    send(ActionType::GetRecords, listener, {.number = RecordBox::Sent, .number3 = order});
}

void Corvane::saveSentRecord(Handle outbox, const std::string& recordLink, ActionListener* listener) {
    send(ActionType::ManageSentRecords, listener, {.node = outbox, .link = recordLink});
}

void Corvane::saveOutbox(Handle contact, const std::string& inboxLink, const std::string& name,
                         ActionListener* listener) {
    send(ActionType::ManageOutboxes, listener, {.node = contact, .name = name, .link = inboxLink});
}

void Corvane::modifyOutbox(Handle outbox, const std::string& name, ActionListener* listener) {
    send(ActionType::ManageOutboxes, listener, {.node = outbox, .name = name});
}

void Corvane::removeOutbox(Handle outbox, ActionListener* listener) {
    send(ActionType::ManageOutboxes, listener, {.node = outbox});
}

void Corvane::inviteContact(const std::string& email, ActionListener* listener) {
    send(ActionType::AddContact, listener, {.email = email});
}

void Corvane::addContact(Handle account, const std::string& name, ActionListener* listener) {
    send(ActionType::ManageContacts, listener, {.account = account, .name = name});
}

void Corvane::modifyContact(Handle contact, const std::string& name, ActionListener* listener) {
    send(ActionType::ManageContacts, listener, {.node = contact, .name = name});
}

void Corvane::removeContact(Handle contact, ActionListener* listener) {
    send(ActionType::ManageContacts, listener, {.node = contact});
}

} // namespace corvane
