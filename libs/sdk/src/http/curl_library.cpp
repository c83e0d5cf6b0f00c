#include "http/curl_library.h"

#include "corvane/log.h"

namespace corvane {

std::shared_ptr<CurlHttp::Library> CurlHttp::Library::acquire() {
    static std::mutex mutex;
    static std::weak_ptr<Library> current;

    const std::lock_guard lock(mutex);
    auto library = current.lock();
    if (!library)
        current = library = std::make_shared<Library>();
    return library;
}

CurlHttp::Library::Library() {
    LOG_DEBUG("Global initialization of cURL");
    curl_global_init(CURL_GLOBAL_ALL);

    const curl_lock_function lock = [](CURL*, curl_lock_data kind, curl_lock_access, void* self) {
        static_cast<Library*>(self)->mutexes.at(kind).lock();
    };
    const curl_unlock_function unlock = [](CURL*, curl_lock_data kind, void* self) {
        static_cast<Library*>(self)->mutexes.at(kind).unlock();
    };
    share.reset(curl_share_init());
    curl_share_setopt(share.get(), CURLSHOPT_USERDATA, this);
    curl_share_setopt(share.get(), CURLSHOPT_LOCKFUNC, lock);
    curl_share_setopt(share.get(), CURLSHOPT_UNLOCKFUNC, unlock);
    for (const curl_lock_data kind : {CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION, CURL_LOCK_DATA_PSL})
        curl_share_setopt(share.get(), CURLSHOPT_SHARE, kind);

    // The empty "Expect:" sends the body at once, without waiting for the server's leave.
    for (const char* line : {"Content-Type: application/octet-stream", "Expect:"})
        headers.reset(curl_slist_append(headers.release(), line));
}

CurlHttp::Library::~Library() {
    share.reset();
    curl_global_cleanup();
}

} // namespace corvane
