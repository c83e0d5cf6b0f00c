#include "sharing_page_test.h"
#include "support/bytes.h"

#include <QImage>

namespace corvane::test {
namespace {

using testing::HasSubstr;

struct SecretsInWindow : SharingPageTest {
    SecretsInWindow() { window->click("Secret Spaces"); }

    void enter(const QString& name, const QString& password) {
        window->type("secretName", name);
        window->type("secretPassword", password + '\n');
    }

    void recover(const std::string& key) {
        chooseOption("Open Secret");
        window->click("I forgot my credentials...");
        window->type("secretKey", toQString(key));
        window->screenshot("sharing-secret-recovery");
        enter("Den", "new password");
    }

    std::string qrCodeOf(const std::string& pdf) {
        outputOf({"pdftoppm", "-r", "200", "-singlefile", "-gray", pdf, local / "page"});
        const std::string line =
            textOf(outputOf({"zbarimg", "--quiet", "--nodbus", "--raw", local / "page.pgm"}));
        return line.substr(0, line.find('\n'));
    }

    static std::string textOfPdf(const std::string& pdf) { return textOf(outputOf({"pdftotext", pdf, "-"})); }
};

TEST_F(SecretsInWindow, ASpaceOpensOnlyWithItsPasswordAndLeavesNoNameOnDisk) {
    makeFolder("An ordinary folder");
    window->click("Click here to open a new secret space...");
    window->screenshot("sharing-secrets-options");
    window->click("Create Secret");
    window->waitFor("secretName");
    window->screenshot("sharing-secret-create");
    enter("Hideaway", "open sesame");
    window->doubleClick("Hideaway");
    expectShown({});
    chooseOption("Upload files");
    window->choose({local.write("confession.txt", "It was the butler")});
    expectShown({"confession.txt"});
    window->click("Options");
    window->screenshot("sharing-secret-drawer");
    window->click("Close");
    window->waitFor("Click here to open a new secret space...");

    chooseOption("Open Secret");
    EXPECT_EQ(textIn("secretPassword"), "");
    enter("Hideaway", "open barley");
    window->waitForError("The requested data are not available");
    expectShown({});
    chooseOption("Open Secret");
    enter("Hideaway", "open sesame");
    window->doubleClick("Hideaway");
    expectShown({"confession.txt"});
    EXPECT_EQ(window->errors, QStringList());

    quit();
    std::string disk;
    for (const auto& [path, content] : readTree(desktop.home.path()))
        disk += path + content;
    ASSERT_NE(disk.find("An ordinary folder"), disk.npos);
    for (const char* secret : {"Hideaway", "confession", "butler", "open sesame"})
        EXPECT_EQ(disk.find(secret), disk.npos) << secret;
}

TEST_F(SecretsInWindow, ItsPicturesLeaveTheDiskWhenItClosesAndWhenTheProgramEnds) {
    const auto uploadPicture = [&](const QString& folder) {
        const QString path = toQString(local / "photo.png");
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(path));
        cloud().upload({path}, folder);
        expectShown({"photo.png"});
        const QString handle = cloud().getChild(0).handle;
        waitUntil([&] { return !cloud().getPreview(handle).isEmpty(); }, "the preview");
        return QStringList{cloud().getThumbnail(handle), cloud().getPreview(handle)};
    };
    const auto inNewSpace = [&](const QString& name) {
        window->click("Secret Spaces");
        chooseOption("Create Secret");
        enter(name, "open sesame");
        window->doubleClick(name);
        expectShown({});
        return uploadPicture(cloud().getCurrentNode().handle);
    };
    const auto onDisk = [](const QStringList& paths) {
        return std::ranges::count_if(paths, [](const QString& path) { return QFile::exists(path); });
    };
    window->click("Cloud Drive");
    const QStringList ordinary = uploadPicture(toDecimal(root));

    const QStringList closed = inNewSpace("Closed");
    chooseOption("Close");
    waitUntil([&] { return onDisk(closed) == 0; }, "the pictures to go");

    const QStringList leftOpen = inNewSpace("Left open");
    EXPECT_EQ(onDisk(ordinary), 2);
    EXPECT_EQ(onDisk(leftOpen), 2);
    quit();
    EXPECT_EQ(onDisk(leftOpen), 0);
}

TEST_F(SecretsInWindow, TheQrCodeOfItsDocumentRecoversASpace) {
    for (const char* name : {"Tax", "Other"}) {
        const Handle space = client.ok(&Corvane::createSecret, name, "forgotten")->getNodeHandle();
        makeFolder(std::string("In ") + name, space);
        chooseOption("Open Secret");
        enter(name, "forgotten");
    }
    choose("Tax", "Get Recovery Key");
    const std::string pdf = chooseNewFolder() + "/SecretSpaceRecoveryKey - Tax.pdf";
    window->waitForMessage("SecretSpaceRecoveryKey - Tax.pdf has been generated successfully");
    const std::string key = qrCodeOf(pdf);
    EXPECT_THAT(textOfPdf(pdf), testing::AllOf(HasSubstr(key), HasSubstr("SECRET SPACE RECOVERY KEY: TAX"),
                                               HasSubstr(alice.email)));
    chooseOption("Close all");
    expectShown({});

    recover(withWrongKey(key));
    window->waitForError("The recovery key is not correct");
    expectShown({});
    recover(key);
    window->doubleClick("Den");
    expectShown({"In Tax"});
    signIn(alice).ok(&Corvane::openSecret, "Den", "new password");

    window->click("Go to parent");
    choose("Den", "Delete");
    window->click("popupAccept");
    expectShown({});
    EXPECT_EQ(signIn(alice).error(&Corvane::openSecret, "Den", "new password"), Error::NotFound);
}

TEST_F(SecretsInWindow, TheAccountsDocumentHoldsItsKeyAndLeadsToTheRecoveryPage) {
    const QString folder = toQString(local.path().string());
    cloud().getRecoveryKey("abc", folder);
    window->waitForError("Error in action GET_RECOVERY_KEY: Invalid id");
    cloud().getRecoveryKey({}, folder, "https://example.org/recover");
    window->waitForMessage("CorvaneRecoveryKey.pdf has been generated successfully");
    const std::string pdf = local / "CorvaneRecoveryKey.pdf";
    EXPECT_EQ(qrCodeOf(pdf), "https://example.org/recover");
    EXPECT_THAT(textOfPdf(pdf), HasSubstr(client.ok(&Corvane::getRecoveryKey)->getTextString()));
}

} // namespace
} // namespace corvane::test
