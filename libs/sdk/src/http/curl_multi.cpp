#include "http/curl_multi.h"

#include <utility>

namespace corvane {
namespace {

static_assert(CURL_POLL_IN == Loop::readable && CURL_POLL_OUT == Loop::writable);
static_assert(CURL_CSELECT_IN == Loop::readable && CURL_CSELECT_OUT == Loop::writable);

/// Enough for all transfers at once. libcurl's own limit follows the number of running transfers, so it would
/// close most connections between two files, and each would cost a handshake again.
constexpr long keptConnections = 128;

} // namespace

CurlHttp::Multi::Multi(Loop& loop, DoneCallback onDone)
    : loop(loop), onDone(std::move(onDone)), handle(curl_multi_init()) {
    curl_multi_setopt(handle.get(), CURLMOPT_SOCKETFUNCTION, socketFunction);
    curl_multi_setopt(handle.get(), CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(handle.get(), CURLMOPT_TIMERFUNCTION, timerFunction);
    curl_multi_setopt(handle.get(), CURLMOPT_TIMERDATA, this);
    curl_multi_setopt(handle.get(), CURLMOPT_MAXCONNECTS, keptConnections);
}

CurlHttp::Multi::~Multi() {
    handle.reset();
    loop.removeTimer(timer);
}

int CurlHttp::Multi::socketFunction(CURL*, curl_socket_t socket, int what, void* self, void*) {
    auto& multi = *static_cast<Multi*>(self);
    if (what == CURL_POLL_REMOVE) {
        multi.loop.removePoll(socket);
    } else if (what != CURL_POLL_NONE) {
        multi.loop.addPoll(socket, what, [&multi](Loop::Socket ready, int events) {
            multi.act(curl_socket_t(ready), events);
        });
    }
    return 0;
}

int CurlHttp::Multi::timerFunction(CURLM*, long timeoutMs, void* self) {
    auto& multi = *static_cast<Multi*>(self);
    multi.loop.removeTimer(std::exchange(multi.timer, {}));
    if (timeoutMs >= 0)
        multi.timer = multi.loop.addTimer(timeoutMs, [&multi](TimerHandle) { multi.onTimer(); });
    return 0;
}

void CurlHttp::Multi::onTimer() {
    timer = {};
    act(CURL_SOCKET_TIMEOUT, 0);

    // The loop counts whole milliseconds and may fire a fraction early. libcurl then finds nothing due and,
    // as its deadline has not changed, does not ask again.
    long timeoutMs = -1;
    if (timer == Loop::invalidTimer() && curl_multi_timeout(handle.get(), &timeoutMs) == CURLM_OK)
        timerFunction(handle.get(), timeoutMs, this);
}

void CurlHttp::Multi::act(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(handle.get(), socket, events, &running);
    processFinishedRequests();
}

void CurlHttp::Multi::processFinishedRequests() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(handle.get(), &left)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        onDone(*static_cast<Transfer*>(transfer), message->data.result);
    }
}

} // namespace corvane
