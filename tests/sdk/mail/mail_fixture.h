#pragma once

#include "corvane/account_data.h"
#include "corvane/deployment.h"
#include "sdk/sharing/sharing_fixture.h"

namespace corvane::test {

struct Inbox {
    Handle handle = 0;
    std::string link;
};

/// Alice, the `owner`, has an inbox. Bob, the `sender`, writes to it through a second SDK object.
struct MailTest : SharingTest {
    static Inbox makeInbox(Client& client, const std::string& name) {
        const Handle handle =
            client.ok(&Corvane::createInbox, name, "Welcome to " + name)->getNode()->getHandle();
        return {handle, client.ok(&Corvane::createLink, handle)->getLinkString()};
    }

    /// Leaves the `courier` in a session on a new record. Gives the text that reopens it.
    std::string startRecord(const std::string& link) {
        courier.ok(&Corvane::getInboxInfo, link);
        const std::string session = courier.ok(&Corvane::showLink, link)->getSessionString();
        courier.ok(&Corvane::getNodes);
        return session;
    }

    Handle attach(const std::string& name, const std::string& content) {
        return courier.ok(&Corvane::uploadToRecord, local.write(name, content))->getNode()->getHandle();
    }

    /// Gives the link of the record.
    std::string send(const std::string& link, const std::string& subject, const LocalTree& files = {},
                     const std::string& replyLink = {}) {
        startRecord(link);
        courier.ok(&Corvane::setRecordInfoFields, "from@example.org", subject, "Text of " + subject);
        courier.ok(&Corvane::setRecordInfoLink, replyLink);
        for (const auto& [name, content] : files)
            attach(name, content);
        return courier.ok(&Corvane::exitLink)->getLinkString();
    }

    static NodePtr awaitRecord(Client& client) {
        const auto isNewRecord = [](const EventData& event) {
            return event.getFlag() && event.getNode()->getType() == NodeType::Record;
        };
        return client.events.take(EventType::NodesAdded, isNewRecord)->getNode();
    }

    static NodeList received(Client& client, SortOrder order = SortOrder::Name) {
        return *client.ok(&Corvane::getReceivedRecords, order)->getNodes();
    }

    static NodeList sent(Client& client) {
        return *client.ok(&Corvane::getSentRecords, SortOrder::Name)->getNodes();
    }

    LocalTree filesOf(Client& client, Handle record) {
        LocalTree files;
        const NodeListPtr nodes = client.ok(&Corvane::getChildrenMode1, record)->getNodes();
        for (const NodePtr& file : *nodes)
            files[file->getName()] = contentOf(client, file->getHandle());
        return files;
    }

    static uint64_t usedStorage(Client& client) {
        return client.ok(&Corvane::getAccountInfo)->getAccountInfo()->getUsedStorage();
    }

    /// A contact and an outbox of the `sender` for the `inbox`, made from what its link tells.
    NodePtr makeOutbox() {
        const ActionPtr info = sender.ok(&Corvane::getInboxInfo, inbox.link);
        const NodePtr contact =
            sender.ok(&Corvane::addContact, info->getAccountHandle(), info->getNameString())->getNode();
        return sender.ok(&Corvane::saveOutbox, contact->getHandle(), inbox.link, info->getNode()->getName())
            ->getNode();
    }

    const std::string webUrl = deployment().webUrl;
    const Inbox inbox = makeInbox(owner, "Tax office");
    Client& sender = signIn(bob);
    Client& courier = newClient();
};

} // namespace corvane::test
