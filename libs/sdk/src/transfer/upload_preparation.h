#pragma once

#include "action/action.h"
#include "cloud/cloud_types.h"
#include "crypto/integrity.h"
#include "http/http_request.h"
#include "transfer/transfer_listener.h"
#include "transfer/upload_source.h"

#include <chrono>
#include <functional>

namespace corvane {

class ApiManager;
class HttpModule;
class SendingSlots;

/// The upload of a one-chunk file, but for the addition of its node, taken before its turn: it is read, its
/// content is looked for in the cache and on the service, new content gets its address and is sent there
/// when one of the shared slots is free, the file is checked to be unchanged, and the new node is encrypted.
/// Whatever else happens, a failure or a node that was found, just ends it: the upload then takes the missing
/// steps itself.
///
/// It reports nothing, so its owner may drop it at any time. Main loop only.
class UploadPreparation : public std::enable_shared_from_this<UploadPreparation>, private HttpListener {
public:
    struct File {
        uint8_t crypto = 0;
        Bytes key;
        UploadSource::Opened opened;
    };

    /// Content that has arrived unchanged, and the encrypted node that describes it.
    struct Sent {
        uint8_t crypto = 0;
        Bytes key;
        FileStatus status; ///< As the file was read.
        OptionalBytes fullHash;
        OptionalBytes sparseHash;
        Bytes token; ///< The storage's receipt, which the node carries.
        EncryptedNodeListPtr node;
    };

    UploadPreparation(ApiManager& api, Transfer transfer, std::shared_ptr<SendingSlots> slots);
    ~UploadPreparation() override;

    void start();

    /// Calls `done` once it has ended: at once, if it has, unless the file that it sent was seen unchanged so
    /// long ago that it is looked at again first. The file's turn has come: unless its content is on its way
    /// already, it sends it itself, which is faster than behind the others that wait.
    void whenEnded(std::function<void()> done);

    /// Nothing unless the content has arrived and the node is ready, and the file was seen unchanged not long
    /// ago.
    std::optional<Sent> takeSent();

    /// Nothing if the file could not be read, was read so long ago that it should be read again, or its
    /// content has left: a second content must not travel under the same key.
    std::optional<File> takeFile();

    /// Nothing unless content with this hash was found to be new, not long ago, and has not been sent there.
    OptionalText findUrl(const OptionalBytes& hash) const;

    const Transfer& getTransfer() const { return transfer; }

private:
    using Clock = std::chrono::steady_clock;

    enum class Sending : uint8_t { NotAsked, Waiting, Travelling, Over };

    template <class Result>
    auto step(void (UploadPreparation::*next)(Result));

    void searchCache(UploadSource::Opened opened);
    void searchService(NodePtr cached);
    void requestUrl(NodePtr found);
    void takeUrl(const Action& request);
    bool send();
    void onHttpRequestFinished(HttpRequest& request) override;
    void freeSlot();
    void checkFile(std::optional<FileStatus> status);
    bool isUnchanged(const std::optional<FileStatus>& status) const;
    void checkAgain(std::function<void()> done);
    void keepNode(EncryptedNodeListPtr nodes);
    void end();
    static bool isFresh(Clock::time_point readOrChecked);

    ApiManager& api;
    const Transfer transfer;
    const std::shared_ptr<SendingSlots> slots;
    const Clock::time_point startTime = Clock::now();
    Clock::time_point checkTime; ///< When the file was last seen unchanged.
    File file;
    FileSignature signature;
    OptionalText url;
    Sending sending = Sending::NotAsked;
    HttpRequest request;
    HttpModule* carrier = nullptr;
    Bytes token;
    EncryptedNodeListPtr node;
    bool ended = false;
    std::function<void()> waiter;
};

} // namespace corvane
