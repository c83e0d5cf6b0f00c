#pragma once

namespace corvane::platform {

/// Has the process's heaps grow in large steps and keep a reserve. Otherwise the buffer of each chunk goes
/// back to the system and is faulted in again, and a thread's heap grows by one system call for each page.
void keepHeapReserve();

} // namespace corvane::platform
