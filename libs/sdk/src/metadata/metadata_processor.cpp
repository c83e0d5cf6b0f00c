#include "metadata/metadata_processor.h"

#include "api/api_manager.h"
#include "corvane/log.h"
#include "crypto/crypto_manager.h"
#include "filesystem/filesystem_module.h"
#include "http/http_module.h"
#include "transfer/transfer_processor.h"

namespace corvane {

MetadataProcessor::MetadataProcessor(ApiManager& api, Transfer transfer, Task done)
    : api(api), transfer(std::move(transfer)), done(std::move(done)) {}

void MetadataProcessor::start() {
    LOG_DEBUG("[trproc] Starting metadata {}", isUpload() ? "upload" : "download");
    transfer->setStatus(TransferStatus::Active);
    if (isUpload())
        api.getFilesystem().readFile(transfer->getFileString(),
                                     std::bind_front(&MetadataProcessor::encrypt, this));
    else
        exchange();
}

void MetadataProcessor::encrypt(OptionalBytes plain) {
    if (!plain)
        return finish(Error::InputOutput);
    api.getCryptoManager().encryptMetadata(transfer->getCrypto(), std::move(*plain),
                                           transfer->getKey().value_or(Bytes{}),
                                           std::bind_front(&MetadataProcessor::sendBlob, this));
}

void MetadataProcessor::sendBlob(OptionalBytes blob) {
    if (!blob)
        return finish(Error::Cryptographic);
    request.body = std::move(*blob);
    exchange();
}

void MetadataProcessor::exchange() {
    addressStorage(request, transfer->getRequestText().value_or(""));
    if (!isUpload())
        request.maxCutOffs = downloadCutOffLimit;
    request.listener = this;
    api.getHttp().send(request);
}

void MetadataProcessor::onHttpRequestFinished(HttpRequest&) {
    if (request.status != HttpStatus::ok || request.buffer.available() == 0)
        finish(Error::InputOutput);
    else if (isUpload())
        takeToken();
    else
        decrypt();
}

void MetadataProcessor::takeToken() {
    transfer->setMetadataBytes(request.buffer.take());
    transfer->setProgress(request.body.size());
    finish(Error::Success);
}

void MetadataProcessor::decrypt() {
    if (request.buffer.available() != transfer->getSize())
        return finish(Error::InputOutput);
    api.getCryptoManager().decryptMetadata(transfer->getCrypto(), request.buffer.take(),
                                           transfer->getKey().value_or(Bytes{}),
                                           std::bind_front(&MetadataProcessor::write, this));
}

void MetadataProcessor::write(OptionalBytes plain) {
    if (!plain)
        return finish(Error::Cryptographic);
    transfer->setProgress(plain->size());
    api.getFilesystem().writeFile(transfer->getFileString(), std::move(*plain), [this](bool written) {
        finish(written ? Error::Success : Error::InputOutput);
    });
}

void MetadataProcessor::finish(Error error) {
    LOG_DEBUG("[trproc] Transfer finished. {}", error.getMessage());
    transfer->setError(error);
    transfer->setStatus(TransferStatus::Finished);
    api.getMainLoop().post(std::move(done));
}

} // namespace corvane
