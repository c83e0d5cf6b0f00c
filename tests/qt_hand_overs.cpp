// Where Qt hands our work from one thread to another. Qt is built without the thread sanitizer, so the locks
// that order such a hand-over are hidden from it; the linker routes these entry points through here, and each
// tells the sanitizer of the one hand-over that it makes. Our own code stays checked.

#ifdef __SANITIZE_THREAD__

#include <QFutureInterface>
#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

#include <sanitizer/tsan_interface.h>

#include <functional>

// The names that the linker gives the originals and these replacements.
#define CORVANE_START_RUNNABLE _ZN11QThreadPool5startEP9QRunnablei
#define CORVANE_START_FUNCTION _ZN11QThreadPool5startESt8functionIFvvEEi
#define CORVANE_WAIT_FOR_DONE _ZN11QThreadPool11waitForDoneEi
#define CORVANE_DEREF_FUTURE _ZNK20QFutureInterfaceBase6derefTEv
#define CORVANE_INVOKE_METHOD                                                                                \
    _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv
#define CORVANE_JOIN(prefix, name) prefix##name
#define CORVANE_REAL(name) CORVANE_JOIN(__real_, name)
#define CORVANE_WRAP(name) CORVANE_JOIN(__wrap_, name)

namespace {

/// Work that a pool runs: what was done before it was started happens before it, and it happens before
/// whatever waits for the pool.
class HandedOverWork final : public QRunnable {
public:
    HandedOverWork(QThreadPool* pool, QRunnable* work) : pool(pool), work(work) { __tsan_release(this); }

    void run() override {
        __tsan_acquire(this);
        const bool ownsWork = work->autoDelete(); // As the pool would decide for the work itself.
        work->run();
        if (ownsWork)
            delete work;
        __tsan_release(pool);
    }

private:
    QThreadPool* const pool;
    QRunnable* const work;
};

/// A call that another thread's loop makes: what was done before it was queued happens before it. Qt counts
/// its owners atomically, and whichever thread lets go last destroys it.
class HandedOverCall final : public QtPrivate::QSlotObjectBase {
public:
    explicit HandedOverCall(QtPrivate::QSlotObjectBase* call) : QSlotObjectBase(&perform), call(call) {
        __tsan_release(this);
    }

private:
    static void perform(int operation, QSlotObjectBase* self, QObject* receiver, void** arguments, bool*) {
        auto* const handedOver = static_cast<HandedOverCall*>(self);
        __tsan_acquire(handedOver);
        if (operation == Call) {
            handedOver->call->call(receiver, arguments);
            __tsan_release(handedOver);
        } else if (operation == Destroy) {
            handedOver->call->destroyIfLastRef();
            delete handedOver;
        }
    }

    QtPrivate::QSlotObjectBase* const call;
};

} // namespace

extern "C" {

void CORVANE_REAL(CORVANE_START_RUNNABLE)(QThreadPool* pool, QRunnable* work, int priority);
void CORVANE_REAL(CORVANE_START_FUNCTION)(QThreadPool* pool, std::function<void()>* work, int priority);
bool CORVANE_REAL(CORVANE_WAIT_FOR_DONE)(QThreadPool* pool, int milliseconds);
bool CORVANE_REAL(CORVANE_DEREF_FUTURE)(const QFutureInterfaceBase* future);
bool CORVANE_REAL(CORVANE_INVOKE_METHOD)(QObject* receiver, QtPrivate::QSlotObjectBase* call,
                                         Qt::ConnectionType type, void* result);

void CORVANE_WRAP(CORVANE_START_RUNNABLE)(QThreadPool* pool, QRunnable* work, int priority) {
    CORVANE_REAL(CORVANE_START_RUNNABLE)(pool, new HandedOverWork(pool, work), priority);
}

// A function argument is passed as the address of the caller's copy, which the caller destroys.
void CORVANE_WRAP(CORVANE_START_FUNCTION)(QThreadPool* pool, std::function<void()>* work, int priority) {
    CORVANE_WRAP(CORVANE_START_RUNNABLE)(pool, QRunnable::create(std::move(*work)), priority);
}

bool CORVANE_WRAP(CORVANE_WAIT_FOR_DONE)(QThreadPool* pool, int milliseconds) {
    const bool isDone = CORVANE_REAL(CORVANE_WAIT_FOR_DONE)(pool, milliseconds);
    if (isDone)
        __tsan_acquire(pool);
    return isDone;
}

// The last owner of a future's results, on whichever thread, destroys them; the count is an atomic of Qt's.
// All copies of a future share one lock, whose address stands for the count.
bool CORVANE_WRAP(CORVANE_DEREF_FUTURE)(const QFutureInterfaceBase* future) {
    QMutex* const shared = &future->mutex();
    __tsan_release(shared);
    const bool isStillOwned = CORVANE_REAL(CORVANE_DEREF_FUTURE)(future);
    if (!isStillOwned)
        __tsan_acquire(shared);
    return isStillOwned;
}

bool CORVANE_WRAP(CORVANE_INVOKE_METHOD)(QObject* receiver, QtPrivate::QSlotObjectBase* call,
                                         Qt::ConnectionType type, void* result) {
    return CORVANE_REAL(CORVANE_INVOKE_METHOD)(receiver, new HandedOverCall(call), type, result);
}

} // extern "C"

#endif
