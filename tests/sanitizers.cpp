/// The system's libraries are not built with the thread sanitizer, which therefore sees the memory they copy
/// and free but not the atomic counts and guards that protect it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libcrypto.so\n";
}
