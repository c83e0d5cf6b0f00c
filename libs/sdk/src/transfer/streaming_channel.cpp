#include "transfer/streaming_channel.h"

#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "data/mutable_transfer_data.h"
#include "request/storage_requests.h"
#include "transfer/block_cache.h"
#include "transfer/chunk.h"
#include "transfer/streaming_connection.h"

namespace corvane {
namespace {

constexpr uint64_t blockSize = chunkSize;
constexpr uint64_t streamingPrefetchBlocks = 1;
constexpr std::size_t maxConnections = 8;

constexpr uint64_t countBlocks(uint64_t bytes) {
    return bytes / blockSize + (bytes % blockSize != 0);
}

} // namespace

struct StreamingChannel::Read {
    Action action;
    Task done; ///< Empty once the read has ended.
    uint64_t missingBytes = 0;

    bool isOver() const { return !done; }

    void end(Error error) {
        if (isOver())
            return;
        if (error.isFailure())
            action->getStreamData() = Bytes{};
        action->setError(error);
        std::exchange(done, nullptr)();
    }

    /// Copies the part of a block that lies in the range: nothing, for one that was fetched ahead.
    void take(uint64_t index, ByteView block) {
        if (isOver())
            return;
        Bytes& range = action->getStreamData();
        const uint64_t rangeStart = action->getStartOffset();
        const uint64_t blockStart = index * blockSize;
        const uint64_t from = std::max(rangeStart, blockStart);
        const uint64_t to = std::min(rangeStart + range.size(), blockStart + block.size());
        if (from >= to)
            return;
        std::ranges::copy(block.subspan(from - blockStart, to - from), range.data() + (from - rangeStart));
        missingBytes -= to - from;
        if (missingBytes == 0) {
            LOG_DEBUG("[stchan][{}] All required data has been read", action->getId());
            end(Error::Success);
        }
    }
};

template <class... Parameters, class... Bound>
auto StreamingChannel::step(void (StreamingChannel::*next)(Parameters...), Bound... bound) {
    return [channel = weak_from_this(), next, bound...](auto... results) {
        if (const auto self = channel.lock())
            (self.get()->*next)(bound..., std::move(results)...);
    };
}

StreamingChannel::StreamingChannel(ApiManager& api, BlockCache& cache, uint64_t id)
    : api(api), cache(cache), id(id) {}

StreamingChannel::~StreamingChannel() = default;

void StreamingChannel::processStreaming(const Action& action, Task done) {
    LOG_DEBUG("[stchan][{}] Processing read. StartOffset: {}  EndOffset: {}", action->getId(),
              action->getStartOffset(), action->getValue());
    const auto read = std::make_shared<Read>(Read{action, std::move(done)});
    if (hasUrl) {
        LOG_DEBUG("[stchan][{}] Using a cached download URL", action->getId());
        return onUrlAvailable(read);
    }
    readsWithoutUrl.push_back(read);
    if (readsWithoutUrl.size() == 1)
        requestUrl(*action);
    else
        LOG_DEBUG("[stchan][{}] Waiting for an ongoing URL request", action->getId());
}

void StreamingChannel::cancel() {
    failReadsWithoutUrl(Error::Cancelled);
    queuedFetches.clear();
    for (const auto& [index, fetch] : std::exchange(fetches, {})) {
        for (const ReadPtr& read : fetch.reads)
            read->end(Error::Cancelled);
    }
}

void StreamingChannel::requestUrl(const MutableActionData& action) {
    LOG_DEBUG("[stchan][{}] Requesting a fresh download URL", action.getId());
    if (!action.getLink())
        knownSize = action.getSize();
    const auto request = std::make_shared<MutableActionData>(ActionType::Download);
    request->setNodeHandle(action.getNodeHandle());
    request->setNumber(action.getNumber());
    request->setPublicKey(action.getPublicKey());
    request->setLinkKey(action.getLinkKey());
    api.sendRequest(std::make_shared<DownloadRequest>(request), step(&StreamingChannel::checkKey, request));
}

// Content decrypts to something under any key. Only the attributes show whether it is the right one.
void StreamingChannel::checkKey(const Action& answer) {
    if (answer->getError().isFailure())
        return failReadsWithoutUrl(answer->getError());
    if (NodeType{answer->getNumber()} != NodeType::File)
        return failReadsWithoutUrl(Error::WrongParameters);
    auto file = std::make_shared<MutableNodeData>();
    file->setType(NodeType::File);
    file->setKey(answer->getLinkKey());
    file->setCrypto(static_cast<uint8_t>(answer->getCrypto()));
    api.getCloud().decryptAttributes(file->getCrypto(), answer->getAttributes().value_or(Bytes{}), file,
                                     step(&StreamingChannel::takeUrl, answer));
}

void StreamingChannel::takeUrl(const Action& answer, bool keyFits) {
    if (!keyFits)
        return failReadsWithoutUrl(Error::Cryptographic);
    // The service's word on the size must not take a read, or what it holds, past the file that this
    // client knows.
    if (knownSize)
        answer->setSize(std::min(answer->getSize(), *knownSize));
    source = answer;
    hasUrl = true;
    for (const ReadPtr& read : std::exchange(readsWithoutUrl, {}))
        onUrlAvailable(read);
}

void StreamingChannel::failReadsWithoutUrl(Error error) {
    for (const ReadPtr& read : std::exchange(readsWithoutUrl, {}))
        read->end(error);
}

void StreamingChannel::onUrlAvailable(const ReadPtr& read) {
    MutableActionData& action = *read->action;
    const uint64_t fileSize = source->getSize();
    const uint64_t start = action.getStartOffset();
    const uint64_t end = std::min(action.getValue(), fileSize);
    action.setSize(fileSize);
    if (start >= end)
        return read->end(start > fileSize ? Error::RangeNotSatisfiable : Error::Success);

    read->missingBytes = end - start;
    action.getStreamData().resize(read->missingBytes);
    const uint64_t endIndex = std::min(countBlocks(end) + streamingPrefetchBlocks, countBlocks(fileSize));
    for (uint64_t index = start / blockSize; index < endIndex; ++index)
        requestBlock(read, index);
    startFetches();
}

void StreamingChannel::requestBlock(const ReadPtr& read, uint64_t index) {
    if (const Bytes* block = cache.find({id, index})) {
        LOG_DEBUG("[stchan][{}] Using cached data at {}", read->action->getId(), index * blockSize);
        return read->take(index, *block);
    }
    const auto [fetch, isNew] = fetches.try_emplace(index);
    fetch->second.reads.push_back(read);
    if (isNew)
        queuedFetches.push_back(index);
    else
        LOG_DEBUG("[stchan][{}] Waiting for an ongoing data read at {}", read->action->getId(),
                  index * blockSize);
}

void StreamingChannel::startFetches() {
    const auto hasFailed = [](const ReadPtr& read) { return read->action->getError().isFailure(); };
    while (!queuedFetches.empty() && fetches.size() - queuedFetches.size() < maxConnections) {
        const uint64_t index = queuedFetches.front();
        queuedFetches.pop_front();
        Fetch& fetch = fetches.at(index);
        if (std::ranges::all_of(fetch.reads, hasFailed)) {
            fetches.erase(index);
            continue;
        }
        const Action& action = fetch.reads.front()->action;
        LOG_DEBUG("[stchan][{}] Reading data at {}", action->getId(), index * blockSize);
        fetch.connection = std::make_unique<StreamingConnection>(api, makeTransfer(action, index),
                                                                 step(&StreamingChannel::takeBlock, index));
    }
}

std::shared_ptr<MutableTransferData> StreamingChannel::makeTransfer(const Action& action,
                                                                    uint64_t index) const {
    const uint64_t start = index * blockSize;
    auto transfer = std::make_shared<MutableTransferData>();
    transfer->setType(TransferDirection::Download);
    transfer->setTag(action->getId());
    transfer->setActionData(action);
    transfer->setNodeHandle(source->getNodeHandle());
    transfer->setSize(source->getSize());
    transfer->setStartPosition(start);
    transfer->setEndPosition(start + std::min(blockSize, source->getSize() - start));
    transfer->setCrypto(static_cast<uint8_t>(source->getCrypto()));
    transfer->setKey(source->getLinkKey());
    transfer->setRequestText(source->getText());
    return transfer;
}

void StreamingChannel::takeBlock(uint64_t index, Bytes data, Error error) {
    const auto fetch = fetches.extract(index);
    if (error.isSuccess()) {
        for (const ReadPtr& read : fetch.mapped().reads)
            read->take(index, data);
        cache.add({id, index}, std::move(data));
        LOG_DEBUG("[stchan] Cached block index: {}", index);
    } else {
        hasUrl = false;
        for (const ReadPtr& read : fetch.mapped().reads) {
            if (index * blockSize < read->action->getValue()) // Not if it was only fetched ahead.
                read->end(error);
        }
    }
    startFetches();
}

} // namespace corvane
