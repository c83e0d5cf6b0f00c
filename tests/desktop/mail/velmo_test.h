#pragma once

#include "desktop/support/test_program.h"
#include "mail/contact_manager.h"
#include "support/local_tree.h"

#include <gmock/gmock.h>

namespace corvane::test {

using Subjects = std::vector<std::string>;

struct Inbox {
    Handle handle = 0;
    std::string link;
};

/// The program on the Velmo page, for alice unless a test says otherwise. `client` is another session of
/// hers.
struct VelmoTest : testing::Test, TestProgram {
    void openVelmo() {
        openSignedIn();
        showVelmo();
    }

    void showVelmo() {
        window->click("menuServices");
        window->click("serviceVelmo");
        window->waitFor("mailList");
    }

    ContactManager& mail() { return window->manager<ContactManager>(); }

    static Inbox makeInbox(Client& owner, const std::string& name) {
        const Handle handle =
            owner.ok(&Corvane::createInbox, name, "All about " + name)->getNode()->getHandle();
        return {handle, owner.ok(&Corvane::createLink, handle)->getLinkString()};
    }

    /// Gives alice a contact, with an outbox for each of its inboxes.
    void addContact(const TestUser& user, const std::map<std::string, Inbox>& outboxes = {}) {
        const NodePtr contact = client.ok(&Corvane::addContact, user.account, user.firstName)->getNode();
        for (const auto& [name, inbox] : outboxes)
            client.ok(&Corvane::saveOutbox, contact->getHandle(), inbox.link, name);
    }

    /// A record from bob, a minute after the one before.
    void deliver(const Inbox& inbox, const std::string& subject, const std::string& replyLink = {},
                 const std::string& text = "Some text") {
        passAMinute();
        courier.ok(&Corvane::getInboxInfo, inbox.link);
        courier.ok(&Corvane::showLink, inbox.link);
        courier.ok(&Corvane::getNodes);
        courier.ok(&Corvane::setRecordInfoFields, bob.email, subject, text);
        courier.ok(&Corvane::setRecordInfoLink, replyLink);
        courier.ok(&Corvane::exitLink);
    }

    void passAMinute() { service.setTime(service.time() + 60); }

    /// What the service holds for the user, as a new session sees it.
    Subjects receivedBy(TestUser& user) {
        Subjects subjects;
        const NodeListPtr records =
            signIn(user).ok(&Corvane::getReceivedRecords, SortOrder::Name)->getNodes();
        for (const NodePtr& record : *records)
            subjects.push_back(record->getName());
        return subjects;
    }

    void chooseRecipients(const std::vector<TestUser*>& users) {
        window->click("writeVelmo");
        window->click("setupRecipients");
        for (const TestUser* user : users)
            window->click("recipient " + toQString(user->firstName));
        window->click("closeRecipients");
    }

    void write(const QString& subject, const QString& text, const std::vector<std::string>& files = {}) {
        window->type("subject", subject);
        window->type("message", text);
        if (!files.empty()) {
            window->click("attachFiles");
            window->choose(files);
        }
    }

    void waitUntilSent() {
        waitUntil([&] { return isEnabled("writeVelmo"); }, "the sending");
    }

    void expectProperty(const QString& control, const char* property, const QString& value) {
        waitUntil([&] { return window->waitFor(control).property(property).toString() == value; },
                  control + " to have " + value);
    }

    void expectEntries(int count) { expectProperty("mailList", "count", QString::number(count)); }
    void expectUnread(int count) { expectProperty("unreadCount", "pText", QString::number(count)); }
    bool isEnabled(const QString& button) {
        const QQuickItem& item = window->waitFor(button);
        return item.isEnabled() && item.property("pEnabled") != false;
    }

    Client& bobs = signIn(bob);
    Client& courier = newClient();
    const TempFolder local;
};

} // namespace corvane::test
