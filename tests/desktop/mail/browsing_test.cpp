#include "velmo_test.h"

namespace corvane::test {
namespace {

/// Alice has a thread of two records, two records of no thread, and what the system keeps for itself.
struct MailBrowsing : VelmoTest {
    MailBrowsing() {
        const Inbox post = makeInbox(client, "Post");
        deliver(post, "Alone");
        deliver(post, "Question", home.link);
        deliver(makeInbox(client, "Bills"), "Invoice", {}, "Pay the plumber");
        deliver(post, "[CRV_hidden]");
        deliver(makeInbox(client, "CRV_system"), "Hidden too");
        deliver(post, "Reminder", home.link);
        openVelmo();
        expectEntries(3);
    }

    const Inbox home = makeInbox(bobs, "Home");
};

TEST_F(MailBrowsing, ThreadsAreSearchedFilteredAndMarked) {
    expectUnread(4);
    window->screenshot("mail-received");
    window->type("Search...", "PLUMB");
    expectEntries(1);
    expectUnread(4);
    window->click("section mail");

    window->click("Reminder");
    expectUnread(2);
    EXPECT_EQ(mail().getRecordByThread(0).subject, "Question");
    window->click("Alone");
    expectProperty("mailThread", "count", "1");
    expectUnread(1);
    window->click("Mark as unread");
    expectUnread(2);
    window->click("onlyUnread");
    expectEntries(2);
    EXPECT_FALSE(window->shows("Reminder"));

    // In an inbox, records stand for themselves.
    window->click("section inbox");
    expectEntries(2);
    window->doubleClick("Post");
    expectEntries(3);
    window->click("Question");
    window->click("Mark as unread");
    expectUnread(3);
    window->click("mailBack");
    window->waitFor("Bills");
}

TEST_F(MailBrowsing, DeletingTouchesOnlyWhatWasChosen) {
    mail().deleteRecordsByReplyToInbox("");
    mail().getRecordsByThread("");
    EXPECT_EQ(mail().getRecordsByThreadCount(), 0);

    window->click("Reminder");
    window->click("Delete");
    window->screenshot("mail-delete-thread");
    window->click("Whole thread");
    window->waitForMessage("Nodes deleted successfully");
    expectEntries(2);
    window->click("Alone");
    window->click("Delete");
    window->click("popupAccept");
    window->waitForMessage("Record deleted successfully");
    expectEntries(1);
    EXPECT_THAT(receivedBy(alice), testing::UnorderedElementsAre("Invoice", "Hidden too", "[CRV_hidden]"));

    window->click("section inbox");
    window->click("Bills");
    window->screenshot("mail-inboxes");
    window->click("Rename inbox");
    window->type("popupField", "Paid");
    window->click("popupAccept");
    window->click("Paid");
    window->click("Delete inbox");
    window->click("popupAccept");
    window->waitForMessage("Inbox deleted successfully");
    expectEntries(1);
}

TEST_F(MailBrowsing, SpeaksSpanish) {
    addContact(bob, {{"Home", home}});
    addContact(carol);
    reopenInSpanish();
    showVelmo();
    window->waitFor("Recibidos");
    window->click("Reminder");
    window->screenshot("mail-thread-es");
    const std::pair<QString, QString> drawers[] = {{"startThread", "start-thread"}, {"writeVelmo", "write"}};
    for (const auto& [button, picture] : drawers) {
        window->click(button);
        window->screenshot("mail-" + picture + "-es");
        window->click("closeDrawer");
    }
    window->click("section users");
    window->click(toQString(bob.firstName));
    window->screenshot("mail-contacts-es");
    window->click("addEntry");
    window->screenshot("mail-create-contact-es");
}

using Contacts = VelmoTest;

TEST_F(Contacts, AreAddedByIdOrLinkAndRemoved) {
    const auto linkOf = [&](TestUser& user) {
        openSignedInAs(signIn(user));
        waitUntil([&] { return !window->quickWindow().property("pAccountLink").toString().isEmpty(); });
        return window->quickWindow().property("pAccountLink").toString();
    };
    const auto add = [&](const QString& account, const QString& name) {
        window->click("addEntry");
        window->type("Contact account handle or contact link", account);
        window->type("Contact name", name);
        window->click("createContact");
    };
    const QString bobsLink = linkOf(bob);
    const QString carolsId = linkOf(carol).section('/', -1);
    openVelmo();
    window->click("section users");
    add(carolsId.chopped(1), "Nobody");
    window->waitForError("Invalid id or link");
    add(carolsId, "Caroline");
    expectEntries(1);
    add(bobsLink, "Robert");
    expectEntries(2);

    window->click("openContacts");
    window->screenshot("mail-contacts-drawer");
    window->click("Delete contact");
    window->waitForMessage("The contact has been deleted successfully");
    window->click("closeDrawer");
    expectEntries(1);
}

TEST_F(Contacts, ALoadEndsWithAllItsAnswersAndAFailureLiftsTheCover) {
    addContact(bob);
    addContact(carol);
    openVelmo();
    std::vector<int> counts;
    QObject::connect(&mail(), &ContactManager::reloadContacts,
                     [&] { counts.push_back(mail().getContactsCount()); });
    service.failCommand("ACIM", Error::Forbidden);
    window->click("section users");
    expectEntries(1);
    window->click("section users");
    expectEntries(2);
    EXPECT_EQ(counts, (std::vector{1, 2}));

    mail().getReceivedRecordsOnInbox("12345");
    waitUntil([&] { return !window->errors.isEmpty() && !mail().isLoading(); });
}

} // namespace
} // namespace corvane::test
