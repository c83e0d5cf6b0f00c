#pragma once

#include "corvane/task_manager.h"
#include "http/http_request.h"
#include "transfer/transfer_listener.h"

namespace corvane {

class ApiManager;

/// Moves one metadata blob between a local file and the storage, in one exchange. Main loop only.
class MetadataProcessor final : private HttpListener {
public:
    /// `done` runs in a task of its own, once the transfer holds its outcome. The processor must live until
    /// then, or until the main loop has stopped.
    MetadataProcessor(ApiManager& api, Transfer transfer, Task done);

    void start();

private:
    // An upload reads, encrypts and sends.
    void encrypt(OptionalBytes plain);
    void sendBlob(OptionalBytes blob);
    void takeToken();

    // A download fetches, decrypts and writes.
    void decrypt();
    void write(OptionalBytes plain);

    void exchange();
    void onHttpRequestFinished(HttpRequest&) override;
    void finish(Error error);

    bool isUpload() const { return transfer->getType() == TransferDirection::Upload; }

    ApiManager& api;
    const Transfer transfer;
    Task done;
    HttpRequest request;
};

} // namespace corvane
