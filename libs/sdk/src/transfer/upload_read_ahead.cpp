#include "transfer/upload_read_ahead.h"

#include "api/api_manager.h"
#include "cloud/cloud.h"
#include "crypto/crypto_manager.h"
#include "filesystem/filesystem_module.h"

namespace corvane {
namespace {

constexpr std::chrono::seconds freshFor{1};

/// Those ahead, and as many that have left the queue and are about to start.
constexpr std::size_t mostEntries = 2 * UploadReadAhead::distance;

} // namespace

void UploadReadAhead::read(const Transfer& transfer) {
    const uint8_t crypto = api.getCloud().getCryptoScheme();
    const CryptoScheme* scheme = api.getCryptoManager().getScheme(crypto);
    if (!scheme || integrity::blockCount(transfer->getSize()) != 1)
        return;
    if (entries.size() == mostEntries)
        entries.pop_front();
    const auto& entry = entries.emplace_back(std::make_shared<Entry>(
        Entry{transfer, std::chrono::steady_clock::now(), {.crypto = crypto, .key = scheme->generateKey()}}));

    FilesystemModule& files = api.getFilesystem();
    files.runInParallel([disk = files.getDisk(), path = transfer->getFileString(), scheme,
                         key = entry->file.key] { return UploadSource::open(*disk, path, *scheme, key); },
                        [this, weak = std::weak_ptr(entry)](UploadSource::Opened opened) {
                            if (!weak.expired())
                                searchCache(weak, std::move(opened));
                        });
}

void UploadReadAhead::searchCache(const std::weak_ptr<Entry>& weak, UploadSource::Opened opened) {
    if (!opened.whole)
        return;
    Bytes fullHash = integrity::foldDigests({&opened.whole->digest, 1});
    const uint64_t size = opened.whole->chunk.size();
    weak.lock()->file.opened = std::move(opened);
    api.getCloud().getIdenticalNode(std::move(fullHash), size, [weak](const NodePtr& identical) {
        if (const auto entry = weak.lock())
            entry->file.isNewToCache = !identical;
    });
}

std::optional<UploadReadAhead::File> UploadReadAhead::take(const Transfer& transfer) {
    const auto found = std::ranges::find(entries, transfer, &Entry::transfer);
    if (found == entries.end())
        return std::nullopt;
    const auto entry = std::move(*found);
    entries.erase(found);
    if (!entry->file.opened.whole || std::chrono::steady_clock::now() - entry->time > freshFor)
        return std::nullopt;
    return std::move(entry->file);
}

} // namespace corvane
