#include "transfer/upload_preparation.h"

#include "api/api_manager.h"
#include "cloud/cloud.h"
#include "crypto/crypto_manager.h"
#include "data/mutable_action_data.h"
#include "filesystem/filesystem_module.h"
#include "transfer/upload_requests.h"

#include <utility>

namespace corvane {
namespace {

constexpr std::chrono::seconds fileIsFreshFor{1};

/// Longer, so that a slow line does not ask everything twice.
constexpr std::chrono::minutes urlIsFreshFor{1};

} // namespace

template <class Result>
auto UploadPreparation::step(void (UploadPreparation::*next)(Result)) {
    return [weak = weak_from_this(), next](Result result) {
        if (const auto self = weak.lock())
            (*self.*next)(std::forward<Result>(result));
    };
}

void UploadPreparation::start() {
    file.crypto = api.getCloud().getCryptoScheme();
    const CryptoScheme* scheme = api.getCryptoManager().getScheme(file.crypto);
    if (!scheme)
        return end();
    file.key = scheme->generateKey();
    FilesystemModule& files = api.getFilesystem();
    files.runInParallel([disk = files.getDisk(), path = transfer->getFileString(), scheme,
                         key = file.key] { return UploadSource::open(*disk, path, *scheme, key); },
                        step(&UploadPreparation::searchCache));
}

void UploadPreparation::searchCache(UploadSource::Opened opened) {
    if (!opened.whole || opened.whole->chunk.size() != transfer->getSize())
        return end();
    fullHash = integrity::foldDigests({&opened.whole->digest, 1});
    file.opened = std::move(opened);
    api.getCloud().getIdenticalNode(fullHash, transfer->getSize(), step(&UploadPreparation::searchService));
}

// A node that was found is not kept: it might be deleted before the file's turn.
void UploadPreparation::searchService(NodePtr cached) {
    if (cached)
        return end();
    findContentOnService(api, transfer, fullHash, 0, step(&UploadPreparation::requestUrl));
}

void UploadPreparation::requestUrl(NodePtr found) {
    if (found)
        return end();
    requestUploadUrl(api, transfer, step(&UploadPreparation::takeUrl));
}

void UploadPreparation::takeUrl(const Action& request) {
    if (request->getError().isSuccess() && !request->getTextString().empty())
        url = request->getText();
    end();
}

void UploadPreparation::end() {
    ended = true;
    if (waiter)
        std::exchange(waiter, {})();
}

void UploadPreparation::whenEnded(std::function<void()> done) {
    if (ended)
        return done();
    waiter = std::move(done);
}

std::optional<UploadPreparation::File> UploadPreparation::takeFile() {
    File taken = std::exchange(file, {});
    if (!taken.opened.whole || Clock::now() - startTime > fileIsFreshFor)
        return std::nullopt;
    return taken;
}

OptionalText UploadPreparation::findUrl(const OptionalBytes& hash) const {
    return hash == fullHash && Clock::now() - startTime <= urlIsFreshFor ? url : std::nullopt;
}

} // namespace corvane
