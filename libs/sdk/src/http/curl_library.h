#pragma once

#include "http/curl_http.h"

#include <curl/curl.h>

#include <array>

namespace corvane {

template <class Handle, auto release>
using CurlPointer = std::unique_ptr<Handle, std::integral_constant<decltype(release), release>>;

/// libcurl's state in this process, alive for as long as anything holds it.
class CurlHttp::Library {
public:
    static std::shared_ptr<Library> acquire();

    Library();
    ~Library();

    /// The caches of names and TLS sessions. Connections stay with their engine: libcurl cannot share them
    /// between threads.
    CURLSH* getShare() const { return share.get(); }
    /// The headers of every request.
    curl_slist* getHeaders() const { return headers.get(); }

private:
    /// One for each kind of data, because libcurl takes one lock while it holds another.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes;
    CurlPointer<CURLSH, curl_share_cleanup> share;
    CurlPointer<curl_slist, curl_slist_free_all> headers;
};

} // namespace corvane
