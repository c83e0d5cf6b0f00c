#include "support/command.h"
#include "velmo_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QUrlQuery>

namespace corvane::test {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using Fault = service::Fault;

using Exchange = VelmoTest;

TEST_F(Exchange, TwoAccountsHoldAConversation) {
    const LocalTree files{{"ledger 50% #1.bin", noise(2'500'000)}, {"private notes.txt", "small"}};
    writeTree(local / "up", files);
    std::filesystem::create_directory(local / "down");

    // Bob makes an inbox and copies its link.
    openSignedInAs(signIn(bob));
    showVelmo();
    window->click("writeVelmo");
    window->screenshot("mail-first-inbox");
    window->click("popupAccept");
    window->type("Inbox name...", "Tax office");
    window->type("Inbox description...", "For the accountant");
    window->screenshot("mail-create-inbox");
    window->click("createInbox");
    window->waitForMessage("Inbox created successfully");
    window->click("section inbox");
    window->click("Tax office");
    window->click("Share inbox");
    window->waitFor("Copy URL");
    window->screenshot("mail-share");
    window->click("Copy URL");
    const QString link = QGuiApplication::clipboard()->text();

    // Alice saves it and writes to it.
    makeInbox(client, "Answers");
    openVelmo();
    window->click("writeVelmo");
    window->click("Create new recipient");
    window->type("Outbox name...", "Bob's taxes");
    window->type("outboxLink", link);
    window->type("newContactName", "Robert");
    window->screenshot("mail-add-outbox");
    window->click("addOutbox");
    window->waitForMessage("Outbox created successfully");
    window->click("setupRecipients");
    waitUntil([&] { return isEnabled("recipient Robert"); });
    window->click("recipient Robert");
    window->click("closeRecipients");
    write("Quarterly figures", "Dear Bob,\nhere is the confidential ledger.",
          {local / "up/ledger 50% #1.bin", local / "up/private notes.txt"});
    window->screenshot("mail-write");
    window->click("sendVelmo");
    window->waitForMessage("Velmo sent successfully");

    // Bob reads it, takes the files and replies.
    passAMinute();
    openSignedInAs(signIn(bob));
    showVelmo();
    expectUnread(1);
    window->click("Quarterly figures");
    expectProperty("messageText", "text", "Dear Bob,\nhere is the confidential ledger.");
    expectUnread(0);
    window->click("attachedFiles");
    window->click("Download: all");
    window->choose({local / "down"});
    window->waitForMessage("Download finished successfully");
    EXPECT_TRUE(holdsTree(local / "down", files));
    window->click("Reply to this thread");
    write("Well received", "Thank you.");
    window->click("sendVelmo");
    window->waitForMessage("Velmo sent successfully");
    expectProperty("threadCount", "pText", "2");
    expectEntries(1);
    expectUnread(0);

    // Alice sees the same thread, and finds her record under the outbox.
    openVelmo();
    expectUnread(1);
    expectEntries(1);
    window->click("Well received");
    expectProperty("mailThread", "count", "2");
    expectUnread(0);
    window->screenshot("mail-thread");
    window->click("section users");
    window->doubleClick("Robert");
    window->doubleClick("Bob's taxes");
    window->click("Quarterly figures");
    window->click("Receipt");
    window->choose({local.path()});
    window->waitForMessage("has been generated successfully");
    const std::string receipt = local / ("receipt-" + mail().getSentRecord(0).handle.toStdString() + ".pdf");
    const std::string text = runCommand({"pdftotext", "-layout", receipt, "-"}).output;
    for (const std::string& part : {"Quarterly figures"s, "Tax office"s, alice.email, "private notes.txt"s})
        EXPECT_THAT(text, HasSubstr(part));
    EXPECT_THAT(window->errors, testing::IsEmpty());

    for (const auto& [path, content] : readTree(serviceFolder())) {
        for (const char* secret :
             {"Quarterly figures", "confidential ledger", "private notes", "Well received"})
            EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << path;
    }
}

TEST_F(Exchange, ANewRecordIsAnnouncedAndItsTextStaysText) {
    const Inbox inbox = makeInbox(client, "Post");
    const std::string markup = "<img src='missing.png'><h1>Pay</h1> <a href='https://example.org'>now</a>";
    openVelmo();
    deliver(inbox, "Urgent", {}, markup);
    expectProperty("velmoBanner", "shown", "1");
    window->click("New events have been received in Velmo. Click here to update");
    EXPECT_THAT(desktop.balloons,
                testing::ElementsAre("New velmo from: " + toQString(bob.email) + ": Urgent"));
    expectUnread(1);
    // As markup, the picture that is missing would cause a warning.
    window->click("Urgent");
    expectProperty("messageText", "length", QString::number(markup.size()));
    EXPECT_FALSE(window->shows("Reply to this thread"));
}

TEST_F(Exchange, EachRecipientIsReachedOnceAndNothingInterruptsThat) {
    makeInbox(client, "Answers");
    addContact(bob, {{"Home", makeInbox(bobs, "Home")}});
    addContact(carol, {{"Work", makeInbox(signIn(carol), "Work")}});
    openVelmo();
    chooseRecipients({&bob, &carol});
    write("Party", "Saturday", {local.write("map.txt", "left, then right")});
    service.addFault({.kind = Fault::Kind::Delay, .endpoint = "upload", .delay = 1h});
    window->doubleClick("sendVelmo");
    window->waitFor("Sending Velmo...");
    EXPECT_FALSE(isEnabled("writeVelmo"));
    EXPECT_FALSE(isEnabled("writeFromList"));
    service.clearFaults();
    waitUntilSent();
    EXPECT_EQ(receivedBy(bob), Subjects{"Party"});
    EXPECT_EQ(receivedBy(carol), Subjects{"Party"});
    window->click("section send");
    expectEntries(2);

    window->click("writeFromList");
    expectProperty("recipientsText", "text", "");
    expectProperty("subject", "text", "");
    window->waitFor("0 files attached");
}

TEST_F(Exchange, AFailedSendLeavesNothingAndTheOthersGoOn) {
    makeInbox(client, "Answers");
    const Inbox home = makeInbox(bobs, "Home");
    addContact(bob, {{"Home", home}});
    addContact(carol, {{"Work", makeInbox(signIn(carol), "Work")}});
    service.setQuota(bob.account, 1000);
    openVelmo();
    chooseRecipients({&bob, &carol});
    write("Large", "Text", {local.write("fits", "x"), local.write("too large", noise(2000))});
    window->click("sendVelmo");
    window->waitForMessage("Velmo sent successfully");
    waitUntilSent();
    EXPECT_EQ(window->errors.size(), 1);
    EXPECT_EQ(receivedBy(bob), Subjects{});
    EXPECT_EQ(receivedBy(carol), Subjects{"Large"});

    bobs.ok(&Corvane::deleteNode, home.handle);
    chooseRecipients({&bob});
    expectProperty("subject", "text", "Large");
    expectProperty("message", "text", "Text");
    window->waitFor("2 files attached");
    window->screenshot("mail-kept");
    write("Late", "Text");
    window->click("sendVelmo");
    window->waitForError("The requested outbox is no longer available");
    waitUntilSent();
    window->click("section users");
    window->doubleClick(toQString(bob.firstName));
    window->click("Home");
    window->waitFor("This outbox is no longer available");
}

TEST_F(Exchange, AttachmentsOfOneNameAreAllSaved) {
    makeInbox(client, "Answers");
    addContact(bob, {{"Home", makeInbox(bobs, "Home")}});
    std::filesystem::create_directory(local / "down");
    openVelmo();
    chooseRecipients({&bob});
    write("Scans", "Text", {local.write("front/scan.txt", "front")});
    write("Scans", "Text", {local.write("back/scan.txt", "back")});
    window->click("sendVelmo");
    window->waitForMessage("Velmo sent successfully");

    openSignedInAs(signIn(bob));
    showVelmo();
    window->click("Scans");
    window->click("attachedFiles");
    window->waitFor("Download: all");
    window->screenshot("mail-attachments");
    window->click("Download: all");
    window->choose({local / "down"});
    window->waitForMessage("Download finished successfully");
    LocalTree saved = readTree(local / "down");
    EXPECT_THAT((std::vector{saved["scan.txt"], saved["scan (2).txt"]}),
                testing::UnorderedElementsAre("front", "back"));
}

TEST_F(Exchange, ACancelledSendOrOneWithoutAReplyInboxLeavesNothing) {
    makeInbox(client, "Answers");
    const Inbox home = makeInbox(bobs, "Home");
    addContact(bob, {{"Home", home}});
    openVelmo();
    QSignalSpy finished(&mail(), &ContactManager::velmoFinished);
    chooseRecipients({&bob});
    write("Second thoughts", "Text", {local.write("file", "content")});
    service.addFault({.kind = Fault::Kind::Delay, .endpoint = "upload", .delay = 1h});
    window->click("sendVelmo");
    waitUntil([&] { return service.count("upload") > 0; });
    Manager::getOutboxSdk()->cancelTransfers();
    waitUntilSent();
    service.clearFaults();

    mail().send(toQString(home.link), "No way back", "Text", "", {});
    window->waitForError("create an inbox to store replies");
    window->waitFor("popupAccept");
    waitUntil([&] { return finished.size() == 2; });
    EXPECT_EQ(receivedBy(bob), Subjects{});
    EXPECT_EQ(mail().getSentRecordsCount(), 0);
}

TEST_F(Exchange, TheWriteDrawerTakesOnlyWhatCanBeSent) {
    makeInbox(client, "Answers");
    addContact(bob, {{"Home", makeInbox(bobs, "Home")}, {"Work", makeInbox(bobs, "Work")}});
    addContact(carol);
    const QString name = toQString(bob.firstName);
    openVelmo();
    window->click("writeVelmo");
    write("Subject line", "Text");
    EXPECT_FALSE(isEnabled("sendVelmo"));

    window->click("setupRecipients");
    EXPECT_FALSE(isEnabled("recipient " + toQString(carol.firstName)));
    window->click("recipient " + name);
    for (const QString outbox : {"Home", "Work"}) {
        window->click("outbox of " + name);
        window->click(outbox);
    }
    window->screenshot("mail-recipients");
    window->click("closeRecipients");
    expectProperty("recipientsText", "text", name + " [Work]");
    EXPECT_TRUE(isEnabled("sendVelmo"));
    window->type("subject", "Lunch?");
    EXPECT_FALSE(isEnabled("sendVelmo"));

    std::vector<std::string> files;
    for (int number = 0; number < 50; ++number)
        files.push_back(local.write(std::to_string(number), "x"));
    write("Lunch", "Text", files);
    write("Lunch", "Text", {files.front()});
    window->waitForError("Upload error: too many files");
    window->click("50 files attached");
    window->click("choice 0");
    window->click("selectorAccept");
    window->click("selectorCancel");
    window->waitFor("49 files attached");
}

TEST_F(Exchange, ASharedDriveNarrowsTheRecipientsToItsMembers) {
    makeInbox(client, "Answers");
    addContact(bob);
    addContact(carol);
    const Handle drive = client.ok(&Corvane::createSharedDrive, "Team")->getNode()->getHandle();
    client.ok(&Corvane::shareDrive, drive, bob.account);
    openVelmo();
    window->click("writeVelmo");
    window->click("setupRecipients");
    window->click("recipientsDrive");
    window->click("Team");
    window->waitFor(toQString(bob.firstName));
    window->waitUntilGone(toQString(carol.firstName));
    window->waitFor(toQString(bob.firstName));
    window->click("recipientsDrive");
    window->click("Select...");
    window->waitFor(toQString(carol.firstName));
}

TEST_F(Exchange, AnInvitationCarriesTheWholeLinkAndNoFurtherField) {
    const QString name = "R&D #1 &bcc=eve@example.org";
    const Inbox inbox = makeInbox(client, name.toStdString());
    openVelmo();
    window->click("startThread");
    window->click("threadInbox");
    window->click(name);
    window->waitFor(toQString(inbox.link));
    window->type("Email address...", "bob@example.org");
    window->screenshot("mail-start-thread");
    window->click("Send email");
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    const QUrl url = desktop.openedUrls.front();
    const QUrlQuery query(url);
    EXPECT_EQ(url.path(), "bob@example.org");
    EXPECT_FALSE(url.hasFragment());
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_THAT(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(),
                testing::AllOf(HasSubstr(name.toStdString()), HasSubstr("\n\n" + inbox.link + "\n\n")));
}

} // namespace
} // namespace corvane::test
