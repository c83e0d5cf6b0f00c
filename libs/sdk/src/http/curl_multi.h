#pragma once

#include "http/curl_library.h"

namespace corvane {

/// libcurl's set of transfers and connections, driven by the polls and timers of a loop.
class CurlHttp::Multi {
public:
    using DoneCallback = std::function<void(Transfer&, CURLcode)>;

    Multi(Loop& loop, DoneCallback onDone);
    /// Leaves no poll or timer behind. All transfers must have been removed.
    ~Multi();

    /// The transfer starts on the next turn of the loop.
    bool add(CURL* easy) { return curl_multi_add_handle(handle.get(), easy) == CURLM_OK; }
    void remove(CURL* easy) { curl_multi_remove_handle(handle.get(), easy); }

private:
    static int socketFunction(CURL*, curl_socket_t socket, int what, void* self, void*);
    static int timerFunction(CURLM*, long timeoutMs, void* self);

    void onTimer();
    void act(curl_socket_t socket, int events);
    void processFinishedRequests();

    Loop& loop;
    const DoneCallback onDone;
    TimerHandle timer{};
    CurlPointer<CURLM, curl_multi_cleanup> handle;
};

} // namespace corvane
