// What the sanitizers must be told about the system's libraries, which are built without them. Every program
// built with a sanitizer links it.

#ifdef __SANITIZE_THREAD__

#include <array>
#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

/// The sanitizer sees the memory that these libraries copy and free, but not the atomic counts and guards
/// that protect it. Only their own calls of the C library are left out; what they call of ours is still
/// checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libcrypto.so\n"
           // Qt and the GLib loop under it hand their own memory between their threads in the same way.
           "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6DBus.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libQt6Qml.so\n"
           "called_from_lib:libQt6Quick.so\n"
           "called_from_lib:libQt6QuickTemplates2.so\n"
           "called_from_lib:libQt6Widgets.so\n"
           "called_from_lib:libglib-2.0.so\n"
           // The HTTP threads share TLS sessions, which the last user frees: OpenSSL counts them atomically.
           "race:^SSL_SESSION_free$\n"
           // Without TZ, the C library copies the zone's name afresh whenever a local time is asked for,
           // under a lock of its own.
           "race:^tzset_internal$\n";
}

/// libuv closes descriptors by a bare system call. The sanitizer would miss that, and take the next file that
/// gets the same number for a race with the last.
extern "C" [[gnu::no_sanitize("thread")]] long syscall(long number, ...) noexcept {
    std::array<long, 6> arguments{};
    va_list list;
    va_start(list, number);
    for (long& argument : arguments)
        argument = va_arg(list, long);
    va_end(list);

    if (number == SYS_close)
        return close(static_cast<int>(arguments[0]));
    static const auto original = reinterpret_cast<decltype(&syscall)>(dlsym(RTLD_NEXT, "syscall"));
    const auto [first, second, third, fourth, fifth, sixth] = arguments;
    return original(number, first, second, third, fourth, fifth, sixth);
}

/// Qt starts a process from a child that shares the parent's memory until it runs the program. The sanitizer
/// takes every child for a fork and marks the process as forked, in the memory they share, so the parent
/// would be refused any further thread. Such a child goes straight to the C library.
extern "C" [[gnu::no_sanitize("thread")]] int clone(int (*function)(void*), void* stack, int flags,
                                                    void* argument, ...) noexcept {
    va_list list;
    va_start(list, argument);
    auto* const parentThread = va_arg(list, pid_t*);
    auto* const threadStorage = va_arg(list, void*);
    auto* const childThread = va_arg(list, pid_t*);
    va_end(list);

    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto sanitized = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    static const auto plain =
        reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "clone"));
    const Clone original = (flags & CLONE_VM) ? plain : sanitized;
    return original(function, stack, flags, argument, parentThread, threadStorage, childThread);
}

#endif

#ifdef __SANITIZE_ADDRESS__

/// Qt Quick's software renderer, which the tests use, leaves textures behind. We make none ourselves.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\n";
}

#endif
