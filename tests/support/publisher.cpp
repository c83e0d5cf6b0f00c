#include "support/publisher.h"

#include "crypto/base64.h"
#include "platform/system_info.h"
#include "support/command.h"

namespace corvane::test {
namespace {

std::string toBase64Url(const std::string& text) {
    return Base64::encodeUrl(std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace

Publisher::Publisher(TestCloud& cloud, std::string applicationId)
    : application(std::move(applicationId)),
      platform(getSystemInfo().name),
      folder(cloud.serviceFolder() / "updates" / application / platform),
      downloadUrl(fmt::format("{}/updates/{}/{}", cloud.service.url(), application, platform)),
      signingKey(toBase64Url(runCommand({"openssl", "pkcs8", "-topk8", "-nocrypt", "-outform", "DER", "-in",
                                         cloud.serviceFolder() / "update-key.pem"})
                                 .output)),
      client(cloud.newClient()) {}

void Publisher::publish(int32_t version, const LocalTree& files, const std::string& changeLog) {
    std::filesystem::create_directories(folder);
    writeTree(folder, files);
    client.ok(&Corvane::generateUpdate, signingKey, version, "", folder, application, downloadUrl, platform,
              toBase64Url(changeLog));
}

} // namespace corvane::test
