#include "desktop/support/test_program.h"
#include "support/local_tree.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

const QString email = "dora@example.org";
const QString password = "Marsden 1882!";

/// Dora works with mouse and keyboard alone.
struct NewUser : testing::Test, TestProgram {
    void signUp() {
        window->click("register");
        window->type("First name", "Dora");
        window->type("Last name", "Marsden");
        window->type("Email", email + '\n');
        window->click("Continue");
        window->type("6-digit Validation Code", QString::number(service.mailedPin(email.toStdString())));
        window->type("New password", password);
        window->type("Repeat password", password + '\n');
        window->click("Bank Transfer");
        window->click("Yes, I'll make a bank transfer");
        window->waitFor("Your account has been created successfully!");
        window->click("Login");
    }

    void signInAndNameDevice() {
        window->type("loginEmail", email);
        window->type("loginPassword", password + '\n');
        window->waitFor("New device...");
        store(setting::recoveryKeyValidate, true); // Spares her the reminder of the recovery key.
        window->type("popupField", "Study\n");
    }

    void openDrive() {
        window->click("menuServices");
        window->click("serviceCloud");
        window->waitFor("cloudView");
    }

    void choose(const QString& item, const QString& action) {
        window->click(item, Qt::RightButton);
        window->click(action);
    }

    void makeFolder(const QString& name) {
        window->click("Options");
        window->click("Create folder");
        window->type("popupField", name + '\n');
        window->waitFor(name);
    }

    void upload(const QString& action, const std::vector<std::string>& paths) {
        window->click("Options");
        window->click(action);
        window->choose(paths);
    }

    void uploadAndWatch() {
        upload("Upload folder", {local / "up/Album"});
        window->waitForMessage("Nodes uploaded successfully");

        using namespace std::chrono_literals;
        service.addFault({.kind = service::Fault::Kind::Delay, .endpoint = "upload", .delay = 1h, .skip = 1});
        upload("Upload files", {local / "up/film.bin", local / "up/notes.txt", local / "up/sea.png"});
        window->click("menuTransfers");
        window->waitFor("ACTIVE");
        waitUntil([&] { return window->find("overallProgress")->property("value").toDouble() >= 0.5; },
                  "half of the film");
        service.clearFaults();
        window->waitForMessage("Nodes uploaded successfully");
        window->waitFor("4 transfers");
        window->waitUntilGone("ACTIVE");
        window->click("menuService");
    }

    void waitForThumbnail(const QString& name) {
        const auto showsOwnPicture = [&] {
            const QQuickItem* check = window->find("check " + name);
            return check && QUrl(check->parentItem()->property("pMimetypeSource").toString()).isLocalFile();
        };
        waitUntil(showsOwnPicture, "the thumbnail");
    }

    void tidyUp() {
        choose("notes.txt", "Rename");
        window->type("popupField", "diary\n");
        choose("diary.txt", "Move");
        window->click("Letters");
        window->click("Move to: Letters");
        window->waitForMessage("Nodes moved successfully");
        window->waitUntilGone("diary.txt");

        choose("film.bin", "Copy");
        window->click("Album");
        window->click("Copy to: Album");
        window->waitForMessage("Nodes copied successfully");
        choose("film.bin", "Delete");
        window->click("popupAccept");
        window->waitForMessage("Nodes deleted successfully");
        window->waitUntilGone("film.bin");
    }

    void downloadAll(const std::string& folder) {
        std::filesystem::create_directory(folder);
        window->click("Select all");
        choose("Album", "Download");
        window->choose({folder});
        window->waitForMessage("Download finished successfully");
    }

    void signOut() {
        window->click("menuLogout");
        window->type("popupField", password + '\n');
        window->waitFor("loginButton");
    }

    const TempFolder local;
};

TEST_F(NewUser, GoesFromSigningUpToSigningOut) {
    const std::string film = noise(2 << 20);
    writeTree(local / "up", {{"film.bin", film}, {"notes.txt", "Dear diary"}, {"Album/Deep/a.txt", "a"}});
    ASSERT_TRUE(QImage(":/img/img/cloud.webp").save(QString::fromStdString(local / "up/sea.png")));

    open();
    signUp();
    signInAndNameDevice();
    openDrive();
    makeFolder("Letters");
    uploadAndWatch();
    waitForThumbnail("sea.png");
    window->screenshot("journey-drive");
    tidyUp();
    downloadAll(local / "down");
    EXPECT_TRUE(holdsTree(local / "down", {{"Album/Deep/a.txt", "a"},
                                           {"Album/film.bin", film},
                                           {"Letters/diary.txt", "Dear diary"},
                                           {"sea.png", readFile(local / "up/sea.png")}}));
    EXPECT_EQ(window->errors, QStringList());

    reopen();
    openDrive();
    waitForThumbnail("sea.png");
    window->doubleClick("Letters");
    window->waitFor("diary.txt");
    signOut();
    EXPECT_EQ(window->errors, QStringList());

    reopen();
    window->waitFor("loginButton");
}

} // namespace
} // namespace corvane::test
