#include "sharing_page_test.h"

namespace corvane::test {
namespace {

struct DrivesInWindow : SharingPageTest {
    DrivesInWindow() { window->click("Shared Drives"); }

    static void expectDrives(Client& viewer, const QStringList& names) {
        const auto held = [&] {
            QStringList found;
            const auto drives = viewer.ok(&Corvane::getSharedDrives)->getNodes();
            for (const auto& drive : *drives)
                found << toQString(drive->getName());
            found.sort();
            return found;
        };
        waitUntil([&] { return held() == names; }, "the drives [" + names.join(", ") + ']');
    }

    std::string createLink(const QString& row) {
        window->click(row + "Create");
        window->click(row + "Share");
        std::string link = textIn("popupField");
        closeDrawer("popupField");
        return link;
    }
};

TEST_F(DrivesInWindow, AnAccountGetsWhatItIsGivenUntilThatIsWithdrawn) {
    chooseOption("Create Shared Drive");
    answer("a/b");
    window->waitForError("The name must not include special characters");
    chooseOption("Create Shared Drive");
    window->screenshot("sharing-create-drive");
    answer("Project");
    window->waitForMessage("Shared drive Project created successfully");
    expectShown({"Project"});
    window->screenshot("sharing-drives");
    const Handle drive = cloud().getChild(0).handle.toULongLong();

    choose("Project", "Manage permissions");
    window->click("Add permission");
    window->type("newPermission account", "nobody");
    window->click("Share drive");
    window->waitForError("The account link is not correct");
    window->type("newPermission account", toQString(handleToText(bob.account)));
    window->click("Share drive");
    window->waitForMessage("Drive shared successfully");
    expectDrives(other, {"Project"});
    EXPECT_EQ(other.error(&Corvane::createFolder, drive, "Mine"), Error::Forbidden);
    window->waitUntilGone("newPermission");

    pick("permission 0 level", "Editor");
    window->press(Qt::Key_Escape);
    window->click("Close");
    window->screenshot("sharing-unsaved");
    window->click("popupCancel");
    window->click("Share drive");
    window->waitForMessage("Drive shared successfully");
    folderIn(other, drive, "Mine");

    window->click("Delete permission");
    window->waitForMessage("Drive unshared successfully");
    expectDrives(other, {});
    window->waitUntilGone("permission 0");

    // Sharing by link has made the account a contact.
    window->click("Add permission");
    QQuickItem& contacts = window->waitFor("newPermission account");
    waitUntil([&] { return contacts.property("count") == 1; }, "the new contact");
    pick("newPermission account arrows", "Bob Example");
    window->screenshot("sharing-permissions");
    window->click("Share drive");
    expectDrives(other, {"Project"});
    EXPECT_EQ(other.error(&Corvane::createFolder, drive, "More"), Error::Forbidden);
    window->waitFor("Delete permission");
    EXPECT_EQ(window->errors, QStringList());
}

TEST_F(DrivesInWindow, AGuestSeesEachChangeAlsoOfANestedDrive) {
    const Handle drive = makeDrive(other, "Theirs", makeDrive(other, "Not shared"));
    fileIn(other, drive, "plan.txt", "Step one");
    makeDrive(client, "Own");
    expectShown({"Own"});
    pick("driveType", "Shared with me");
    expectShown({});
    other.ok(&Corvane::shareDriveByHandle, drive, alice.account, AccessLevel::ReadOnly);
    expectShown({"Theirs"});

    choose("Theirs", "Join meeting");
    window->waitFor("Open meeting");
    window->screenshot("sharing-meeting");
    window->click("Open meeting");
    const std::string room = other.ok(&Corvane::getMeetingLink, drive)->getTextString();
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_THAT(desktop.openedUrls[0].toString().toStdString(),
                testing::StartsWith(deployment().webUrl + "/meeting/" + room + "?jwt="));
    window->waitFor("Join meeting");
    EXPECT_FALSE(window->shows("Upload"));
    closeDrawer("Join meeting");

    window->doubleClick("Theirs");
    expectShown({"plan.txt"});
    other.ok(&Corvane::shareDriveByHandle, drive, alice.account, AccessLevel::ReadWrite);
    chooseOption("Create folder");
    answer("Answers");
    expectShown({"Answers", "plan.txt"});
    window->click("Go to parent");
    expectShown({"Theirs"});

    window->doubleClick("Theirs");
    expectShown({"Answers", "plan.txt"});
    other.ok(&Corvane::unshareDrive, drive, alice.account);
    window->waitFor("driveType");
    expectShown({});
    EXPECT_EQ(window->errors, QStringList());
}

TEST_F(DrivesInWindow, CollaborationLinksAreMadeAndDeleted) {
    const Handle drive = makeDrive(client, "Project");
    window->click("Project", Qt::RightButton);
    const std::string reading = createLink("readOnlyLink");
    window->screenshot("sharing-drive-drawer");
    const std::string writing = createLink("editorLink");

    for (const auto& [link, result] : {std::pair{reading, Error::Forbidden}, {writing, Error::Success}}) {
        Client& visitor = newClient();
        visitor.ok(&Corvane::loginLink, link);
        visitor.ok(&Corvane::getNodes);
        EXPECT_EQ(visitor.call(&Corvane::createFolder, drive, "Mine")->getError(), result);
    }
    window->click("editorLinkDelete");
    window->waitForMessage("Link deleted successfully");
    window->waitFor("editorLinkCreate");
    EXPECT_EQ(newClient().error(&Corvane::loginLink, writing), Error::NotFound);
    newClient().ok(&Corvane::loginLink, reading);
}

TEST_F(DrivesInWindow, ArchivingTakesAlongTheNestedDrivesOfEachDrive) {
    const Handle deep = makeDrive(client, "Deep", makeDrive(client, "In A", makeDrive(client, "A")));
    const Handle inB = makeDrive(client, "In B", makeDrive(client, "B"));
    for (const Handle drive : {deep, inB})
        client.ok(&Corvane::shareDrive, drive, bob.account);
    expectDrives(other, {"Deep", "In B"});
    expectShown({"A", "B"});

    window->click("Select all");
    choose("A", "Archive");
    window->screenshot("sharing-archive");
    window->click("popupAccept");
    window->waitForMessage("Shared drives archived successfully");
    expectShown({});
    expectDrives(other, {});

    pick("driveType", "Archived drives");
    expectShown({"A", "B"});
    window->click("Select all");
    choose("A", "Recover");
    window->click("popupAccept");
    window->waitForMessage("Shared drives unarchived successfully");
    expectShown({});
    const auto drives = signIn(alice).ok(&Corvane::getSharedDrives)->getNodes();
    EXPECT_EQ(std::ranges::count(*drives, false, &NodeData::isArchived), 5);
}

TEST_F(DrivesInWindow, DrivesAreNestedAndLeaveTheirParent) {
    makeDrive(client, "A");
    makeDrive(client, "B");
    expectShown({"A", "B"});
    choose("A", "Create");
    pick("popupSelector", "Shared drive");
    window->screenshot("sharing-create");
    answer("Inner");
    window->waitForMessage("Shared drive Inner created successfully");
    choose("B", "Nest");
    window->click("choice 0");
    window->screenshot("sharing-nest");
    window->click("selectorAccept");
    expectShown({"A"});

    window->doubleClick("A");
    expectShown({"B", "Inner"});
    choose("B", "Nest");
    window->waitFor("choice 0");
    window->click("Go to parent");
    window->click("Nest to: Shared Drives");
    expectShown({"Inner"});
    choose("Inner", "Archive");
    window->click("popupAccept");
    expectShown({});

    window->click("Go to parent");
    expectShown({"A", "B"});
    pick("driveType", "Archived drives");
    choose("Inner", "Delete");
    window->click("popupAccept");
    expectShown({});
    expectDrives(client, {"A", "B"});
}

} // namespace
} // namespace corvane::test
