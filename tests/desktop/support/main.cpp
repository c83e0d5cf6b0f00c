#include "support/temp_folder.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every interface test runs on a screen of its own, of the size that the pages are drawn for.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);

    const corvane::test::TempFolder folder;
    const std::string screen = folder.write("screen.json", R"({"screens": [{"name": "test", "x": 0, "y": 0,
        "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString("offscreen:configfile=" + screen));
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_RUNTIME_DIR", folder.path().c_str());
    qputenv("LC_ALL", "C.UTF-8");
    // Neither the developer's key store nor their tray.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
