#include "loop/libuv_loop.h"

#include "corvane/log.h"

#include <uv.h>

namespace corvane {

static_assert(Loop::readable == UV_READABLE && Loop::writable == UV_WRITABLE);

struct LibuvLoop::PollContext {
    uv_poll_t handle{};
    Socket socket = 0;
    int events = 0;
    PollCallback callback;

    void watch() { uv_poll_start(&handle, events, onEvent); }

    static void onEvent(uv_poll_t* handle, int status, int ready) {
        auto& poll = *static_cast<PollContext*>(handle->data);
        if (status < 0) {
            // libuv stops watching a socket in error, but its owner may need several reads to meet the error.
            poll.watch();
            ready = poll.events;
        }
        // A copy: the callback may replace itself.
        PollCallback(poll.callback)(poll.socket, ready);
    }
};

struct LibuvLoop::TimerContext {
    uv_timer_t handle{};
    TimerHandle self{};
    TimerCallback callback;
};

template <class Context>
void LibuvLoop::Closer::operator()(Context* context) const {
    uv_close(reinterpret_cast<uv_handle_t*>(&context->handle),
             [](uv_handle_t* closed) { delete static_cast<Context*>(closed->data); });
}

LibuvLoop::LibuvLoop() = default;

LibuvLoop::~LibuvLoop() {
    stopAndJoin();
}

void LibuvLoop::init() {
    uvLoop = std::make_unique<uv_loop_t>();
    uvLoop->data = this;
    asyncHandle = std::make_unique<uv_async_t>();

    int result = uv_loop_init(uvLoop.get());
    if (result == 0) {
        result = uv_async_init(uvLoop.get(), asyncHandle.get(), [](uv_async_t* async) {
            static_cast<LibuvLoop*>(async->loop->data)->onWake();
        });
    }
    if (result != 0) {
        // Nothing in the SDK can work, or even report a failure, without its loops.
        LOG_CRITICAL("Cannot create a loop: {}", uv_strerror(result));
        std::terminate();
    }

    const std::lock_guard lock(wakeMutex);
    wakeable = true;
}

void LibuvLoop::runOnce() {
    // Returns when the async handle is closed and no timer, poll or file request is left.
    uv_run(uvLoop.get(), UV_RUN_DEFAULT);
}

void LibuvLoop::cleanup() {
    polls.clear();
    timers.clear();
    uv_run(uvLoop.get(), UV_RUN_DEFAULT);
    uv_loop_close(uvLoop.get());
}

void LibuvLoop::wake() {
    if (awake && !stopped)
        return;
    const std::lock_guard lock(wakeMutex);
    if (wakeable)
        uv_async_send(asyncHandle.get());
}

void LibuvLoop::onWake() {
    // Read first: a task posted just before `stop` must not slip in between the last run and the close.
    const bool isLastRun = stopped;
    awake = true;
    runPendingTasks();
    awake = false;
    runPendingTasks(); // Those that came in between, and woke nobody.
    if (isLastRun) {
        const std::lock_guard lock(wakeMutex);
        wakeable = false;
        uv_close(reinterpret_cast<uv_handle_t*>(asyncHandle.get()), nullptr);
    }
}

void LibuvLoop::addPoll(Socket socket, int events, PollCallback callback) {
    if (!polls.contains(socket)) {
        auto poll = std::make_unique<PollContext>();
        poll->socket = socket;
        poll->handle.data = poll.get();
        if (const int result = uv_poll_init_socket(uvLoop.get(), &poll->handle, uv_os_sock_t(socket))) {
            LOG_ERROR("Cannot poll socket {}: {}", socket, uv_strerror(result));
            return;
        }
        polls[socket].reset(poll.release());
    }

    PollContext& poll = *polls[socket];
    poll.events = events & (readable | writable);
    if (callback)
        poll.callback = std::move(callback);
    poll.watch();
}

void LibuvLoop::removePoll(Socket socket) {
    // Closing the handle uses the socket's number, which may soon be another file's: it cannot wait.
    polls.erase(socket);
}

TimerHandle LibuvLoop::addTimer(std::uint64_t delayMs, TimerCallback callback) {
    const TimerHandle self{++timersAdded};
    auto& timer = timers[self];
    timer.reset(new TimerContext{.self = self, .callback = std::move(callback)});
    timer->handle.data = timer.get();
    uv_timer_init(uvLoop.get(), &timer->handle);

    // The loop's clock stands still while tasks run; without this the timer could fire early.
    uv_update_time(uvLoop.get());
    const auto fire = [](uv_timer_t* handle) {
        static_cast<LibuvLoop*>(handle->loop->data)->onTimer(*static_cast<TimerContext*>(handle->data));
    };
    uv_timer_start(&timer->handle, fire, delayMs, 0);
    return self;
}

void LibuvLoop::removeTimer(TimerHandle timer) {
    timers.erase(timer);
}

void LibuvLoop::onTimer(TimerContext& timer) {
    const TimerHandle self = timer.self;
    const TimerCallback callback = std::move(timer.callback);
    removeTimer(self);
    callback(self);
}

} // namespace corvane
