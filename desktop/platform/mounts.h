#pragma once

#include <QStringList>

namespace platform {

/// Where file systems are mounted now. Asks none of them, so a disk that hangs does not block the caller.
QStringList mountPoints();

} // namespace platform
