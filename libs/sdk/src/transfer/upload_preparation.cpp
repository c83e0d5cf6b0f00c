#include "transfer/upload_preparation.h"

#include "api/api_manager.h"
#include "api/network_manager.h"
#include "cloud/cloud.h"
#include "crypto/crypto_manager.h"
#include "data/mutable_action_data.h"
#include "filesystem/filesystem_module.h"
#include "http/http_module.h"
#include "transfer/sending_slots.h"
#include "transfer/transfer_processor.h"
#include "transfer/upload_requests.h"
#include "transfer/uploaded_node.h"

#include <fmt/format.h>

#include <utility>

namespace corvane {
namespace {

constexpr std::chrono::seconds fileIsFreshFor{1};

/// Longer, so that a slow line does not ask everything twice.
constexpr std::chrono::minutes urlIsFreshFor{1};

} // namespace

UploadPreparation::UploadPreparation(ApiManager& api, Transfer transfer, std::shared_ptr<SendingSlots> slots)
    : api(api), transfer(std::move(transfer)), slots(std::move(slots)) {
    request.listener = this;
}

UploadPreparation::~UploadPreparation() {
    if (sending == Sending::Travelling) {
        carrier->cancel(request);
        slots->free();
    }
}

template <class Result>
auto UploadPreparation::step(void (UploadPreparation::*next)(Result)) {
    return [weak = weak_from_this(), next](Result result) {
        if (const auto self = weak.lock(); self && !self->ended)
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
    signature.initialize(transfer->getSize());
    signature.addDigest(0, opened.whole->digest);
    file.opened = std::move(opened);
    api.getCloud().getIdenticalNode(*signature.getFullHash(), transfer->getSize(),
                                    step(&UploadPreparation::searchService));
}

// A node that was found is not kept: it might be deleted before the file's turn.
void UploadPreparation::searchService(NodePtr cached) {
    if (cached)
        return end();
    findContentOnService(api, transfer, *signature.getFullHash(), 0, step(&UploadPreparation::requestUrl));
}

void UploadPreparation::requestUrl(NodePtr found) {
    if (found)
        return end();
    requestUploadUrl(api, transfer, step(&UploadPreparation::takeUrl));
}

void UploadPreparation::takeUrl(const Action& request) {
    if (!request->getError().isSuccess() || request->getTextString().empty())
        return end();
    url = request->getText();
    // Once the file's turn has come, it goes faster on its own than behind the others that wait.
    if (waiter)
        return end();
    sending = Sending::Waiting;
    slots->wait([weak = weak_from_this()] {
        const auto self = weak.lock();
        return self && self->send();
    });
}

bool UploadPreparation::send() {
    if (ended || sending != Sending::Waiting || !isFresh(startTime)) {
        if (!ended)
            end();
        return false;
    }
    sending = Sending::Travelling;
    SealedChunk& sealed = *file.opened.whole;
    request.body = std::move(sealed.ciphertext);
    addressStorage(request, fmt::format("{}/{}-{}", *url, sealed.chunk.offset, sealed.chunk.end - 1));
    carrier = &api.getNetworkManager().getHttpForChunk(0, sealed.chunk.size());
    carrier->send(request);
    return true;
}

void UploadPreparation::onHttpRequestFinished(HttpRequest& answered) {
    sending = Sending::Over;
    slots->free();
    if (ended)
        return;
    if (answered.status != HttpStatus::ok || answered.buffer.available() == 0)
        return end();
    token = answered.buffer.take();
    api.getFilesystem().stat(transfer->getFileString(), step(&UploadPreparation::checkFile));
}

bool UploadPreparation::isUnchanged(const std::optional<FileStatus>& status) const {
    const FileStatus& before = file.opened.source->getStatus();
    return status && status->size == before.size && status->mtime == before.mtime &&
           status->mtimeNanoseconds == before.mtimeNanoseconds;
}

void UploadPreparation::checkFile(std::optional<FileStatus> status) {
    if (!isUnchanged(status))
        return end();
    checkTime = Clock::now();
    const FileStatus& before = file.opened.source->getStatus();
    api.getCloud().encryptNodeList(
        newUploadedNode(transfer, file.crypto, file.key, static_cast<int64_t>(before.mtime), signature),
        step(&UploadPreparation::keepNode));
}

void UploadPreparation::keepNode(EncryptedNodeListPtr nodes) {
    if (nodes && !nodes->empty())
        node = std::move(nodes);
    end();
}

void UploadPreparation::end() {
    ended = true;
    if (waiter)
        std::exchange(waiter, {})();
}

void UploadPreparation::whenEnded(std::function<void()> done) {
    if (sending == Sending::Waiting)
        end();
    if (!ended)
        waiter = std::move(done);
    else if (node && !isFresh(checkTime))
        checkAgain(std::move(done));
    else
        done();
}

// On a slow line a file sent far ahead waits long for its turn. Its content is not sent again for that.
void UploadPreparation::checkAgain(std::function<void()> done) {
    api.getFilesystem().stat(transfer->getFileString(), [weak = weak_from_this(), done = std::move(done)](
                                                            const std::optional<FileStatus>& status) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (self->isUnchanged(status))
            self->checkTime = Clock::now();
        else
            self->node.reset();
        done();
    });
}

bool UploadPreparation::isFresh(Clock::time_point readOrChecked) {
    return Clock::now() - readOrChecked <= fileIsFreshFor;
}

std::optional<UploadPreparation::Sent> UploadPreparation::takeSent() {
    if (!node || !isFresh(checkTime))
        return std::nullopt;
    return Sent{.crypto = file.crypto,
                .key = std::move(file.key),
                .status = file.opened.source->getStatus(),
                .fullHash = signature.getFullHash(),
                .sparseHash = signature.getSparseHash(),
                .token = std::move(token),
                .node = std::exchange(node, {})};
}

std::optional<UploadPreparation::File> UploadPreparation::takeFile() {
    if (sending == Sending::Travelling || sending == Sending::Over)
        return std::nullopt;
    File taken = std::exchange(file, {});
    if (!taken.opened.whole || !isFresh(startTime))
        return std::nullopt;
    return taken;
}

OptionalText UploadPreparation::findUrl(const OptionalBytes& hash) const {
    const bool isUnused = sending == Sending::NotAsked || sending == Sending::Waiting;
    return isUnused && hash == signature.getFullHash() && Clock::now() - startTime <= urlIsFreshFor
               ? url
               : std::nullopt;
}

} // namespace corvane
