#include "platform/mounts.h"

#include <QFile>

#include <array>
#include <climits>
#include <memory>
#include <mntent.h>

namespace platform {

QStringList mountPoints() {
    const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent("/proc/self/mounts", "r"), endmntent);
    QStringList points;
    mntent entry{};
    std::array<char, 4UL * PATH_MAX> line{};
    while (table && getmntent_r(table.get(), &entry, line.data(), line.size()))
        points << QFile::decodeName(entry.mnt_dir);
    return points;
}

} // namespace platform
