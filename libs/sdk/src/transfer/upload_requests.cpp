#include "transfer/upload_requests.h"

#include "cloud/cloud.h"
#include "request/node_query_requests.h"
#include "request/storage_requests.h"

namespace corvane {

void findContentOnService(ApiManager& api, const Transfer& transfer, const Bytes& hash, uint64_t sparseSize,
                          std::function<void(NodePtr)> done) {
    OptionalBytes fingerprint = api.getCloud().hashFingerprint(hash);
    if (!fingerprint)
        return done(nullptr);
    const auto search = std::make_shared<MutableActionData>(ActionType::GetNode);
    search->setId(transfer->getTag());
    search->setMetadata(std::move(fingerprint));
    search->setSize(sparseSize);
    api.sendRequest(std::make_shared<GetNodeByFingerprintRequest>(search),
                    [search, done = std::move(done)] { done(search->getNode()); });
}

void requestUploadUrl(ApiManager& api, const Transfer& transfer, std::function<void(const Action&)> done) {
    const auto request = std::make_shared<MutableActionData>(ActionType::Upload);
    request->setId(transfer->getTag());
    request->setParentHandle(transfer->getNodeHandle());
    request->setSize(transfer->getSize());
    api.sendRequest(std::make_shared<UploadRequest>(request), std::bind_front(std::move(done), request));
}

} // namespace corvane
