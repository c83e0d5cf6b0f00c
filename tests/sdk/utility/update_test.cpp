#include "crypto/base64.h"
#include "crypto/cryptopp_primitives.h"
#include "support/command.h"
#include "support/faulty_disk.h"
#include "support/forwarding_proxy.h"
#include "support/publisher.h"
#include "update/update_description.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t runningVersion = 100;
const LocalTree oldFiles = {{"a program", "old"}, {"lib/same", "same"}, {"z last", "old"}};
const LocalTree newFiles = {{"a program", noise(3 << 20)},
                            {"lib/añadido #1?+%", "added"},
                            {"lib/empty", ""},
                            {"lib/same", "same"},
                            {"z last", "new"}};

struct Update : testing::Test, TestCloud {
    Update() {
        writeTree(installation, oldFiles);
        publisher.publish(runningVersion + 1, newFiles, "Faster.");
    }

    static CorvaneSettings settingsWith(std::shared_ptr<Disk> disk) {
        CorvaneSettings settings;
        settings.setDisk(std::move(disk));
        return settings;
    }

    Error install(int32_t version = runningVersion) {
        return client.error(&Corvane::installUpdate, "app", version, downloads, installation);
    }

    void expectRefusal(Error error, int32_t version = runningVersion) {
        EXPECT_EQ(install(version), error);
        EXPECT_TRUE(holdsTree(installation, oldFiles));
    }

    /// What no honest publisher would make.
    void offer(const Bytes& description, const Bytes& signature) {
        const Bytes update = encodeSignedUpdate(description, signature);
        writeTree(publisher.folder, {{"corvane.update", {update.begin(), update.end()}}});
    }

    Bytes sign(const Bytes& description) const {
        return CryptoppEcdsaCrypto().sign(description, Base64::decodeUrl(publisher.signingKey)).value();
    }

    /// Of one published file, to be installed under `path`.
    UpdateDescription describe(const std::string& path) const {
        const std::string hash = runCommand({"sha512sum", publisher.folder / "z last"}).output.substr(0, 128);
        return {"app", runningVersion + 1, publisher.platform, "", publisher.downloadUrl, {{path, hash}}};
    }

    const TempFolder local;
    const std::string downloads = local / "downloads";
    const std::string installation = local / "installation";
    const std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    Client& client = newClient(settingsWith(disk));
    Publisher publisher{*this, "app"};
};

TEST_F(Update, IsAnnouncedDownloadedAndInstalled) {
    const auto check = client.ok(&Corvane::checkUpdate, "app", runningVersion);
    EXPECT_EQ(check->getNumber(), runningVersion + 1);
    EXPECT_EQ(check->getText(), "Faster.");
    EXPECT_EQ(client.error(&Corvane::checkUpdate, "other", runningVersion), Error::NotFound);
    EXPECT_EQ(service.count("updates"), 0);

    client.ok(&Corvane::downloadUpdate, "app", runningVersion, downloads, installation);
    LocalTree changed = newFiles;
    changed.erase("lib/same");
    EXPECT_TRUE(holdsTree(downloads, changed));
    EXPECT_TRUE(holdsTree(installation, oldFiles));

    const ForwardingProxy proxy;
    client.ok(&Corvane::setProxyWithoutAuth, proxy.url());
    fs::permissions(installation + "/a program", fs::perms::owner_all);
    EXPECT_EQ(install(), Error::Success);
    EXPECT_TRUE(holdsTree(installation, newFiles));
    EXPECT_EQ(fs::status(installation + "/a program").permissions(), fs::perms::owner_all);
    EXPECT_GT(proxy.bytesForwarded(), newFiles.at("a program").size());
}

TEST_F(Update, NeedsAWellFormedDescriptionWithItsSignature) {
    const Bytes description = describe("z last").encode();
    Bytes forged = sign(description);
    forged.back() ^= 1;
    const Bytes malformed(description.begin(), description.begin() + description.size() / 2);
    const std::pair<Bytes, Bytes> cases[] = {
        {description, forged}, {description, {}}, {malformed, sign(malformed)}, {{}, sign({})}};
    for (const auto& [bytes, signature] : cases) {
        offer(bytes, signature);
        const auto check = client.call(&Corvane::checkUpdate, "app", runningVersion);
        EXPECT_EQ(check->getError(), Error::Cryptographic);
        EXPECT_EQ(check->getNumber(), runningVersion);
        expectRefusal(Error::Cryptographic);
    }

    offer(description, sign(description));
    EXPECT_EQ(install(), Error::Success);
    EXPECT_EQ(readFile(installation + "/z last"), "new");
}

TEST_F(Update, CannotLeaveItsFolder) {
    for (const std::string& path : {local / "z last", std::string("../z last"), std::string("lib/../z last"),
                                    std::string(), std::string("..")}) {
        SCOPED_TRACE(path);
        const Bytes description = describe(path).encode();
        offer(description, sign(description));
        expectRefusal(Error::Cryptographic);
    }
    EXPECT_EQ(service.count("updates"), 0);
}

TEST_F(Update, MustBeNewerAndForThisSystem) {
    expectRefusal(Error::NotFound, runningVersion + 1);
    publisher.platform = "Another system";
    publisher.publish(runningVersion + 1, newFiles);
    expectRefusal(Error::NotFound);
}

TEST_F(Update, OneBadFileInstallsNothing) {
    writeTree(publisher.folder, {{"z last", "tampered"}});
    expectRefusal(Error::Cryptographic);
    EXPECT_FALSE(fs::exists(downloads + "/z last"));
    fs::remove(publisher.folder / "z last");
    expectRefusal(Error::TemporarilyUnavailable);
}

TEST_F(Update, AFailedInstallationIsUndone) {
    using enum FaultyDisk::Operation;
    // The last file fails as it is written beside its old copy, or as it takes that one's place.
    disk->fail(Write, "installation/.z last.");
    expectRefusal(Error::InputOutput);
    disk->mend();
    disk->intercept([](FaultyDisk::Operation operation, const std::string& path, std::uint64_t) {
        return operation != Rename || !path.ends_with("installation/z last");
    });
    expectRefusal(Error::InputOutput);
}

TEST_F(Update, IsGeneratedOnlyFromAFolderAndAKey) {
    const auto generate = [&](const std::string& key, const std::string& folder) {
        return client.error(&Corvane::generateUpdate, key, 1, "", folder, "app", "https://x", "Linux", "");
    };
    EXPECT_EQ(generate("AAAA", installation), Error::Cryptographic);
    EXPECT_EQ(generate(publisher.signingKey, local / "missing"), Error::InputOutput);
    EXPECT_EQ(generate(publisher.signingKey, ""), Error::WrongParameters);
    EXPECT_TRUE(holdsTree(installation, oldFiles));
}

TEST_F(Update, TheServiceHandsOutNothingElse) {
    UpdateDescription description = describe("update-key.pem");
    description.downloadUrl = service.url() + "/updates/..%2F";
    offer(description.encode(), sign(description.encode()));
    expectRefusal(Error::TemporarilyUnavailable);
    EXPECT_EQ(service.count("updates"), 1);
}

} // namespace
} // namespace corvane::test
