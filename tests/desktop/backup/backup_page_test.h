#pragma once

#include "backup/backup_manager.h"
#include "desktop/support/test_program.h"

#include <gmock/gmock.h>

namespace corvane::test {

/// Far enough off not to fire by itself.
inline constexpr const char* onLeapDays = "0 0 12 29 2 *";

/// The program beside a folder "Documents" to back up. A test opens it, on the backups page.
struct BackupPageTest : testing::Test, TestProgram {
    BackupPageTest() {
        local.write("Documents/letter.txt", "Dear Bob");
        local.write("Documents/taxes/2024.txt", "42");
    }

    BackupManager& backups() { return window->manager<BackupManager>(); }

    /// An authorised backup of `folder`.
    Handle create(const QString& name = "Documents", const QString& schedule = onLeapDays) {
        backups().createBackup(name, "1/1/2020 00:00", schedule, toQString(folder), 0, false);
        window->waitForMessage("Backup " + name);
        window->waitFor("line/" + name);
        return stored(name.toStdString())->getHandle();
    }

    /// As the other session has it, once `ready` holds.
    NodePtr stored(const std::string& name, const std::function<bool(const NodeData&)>& ready = {}) {
        NodePtr backup;
        waitUntil([&] {
            backup = client.call(&Corvane::getBackupByName, device, name)->getNode();
            return backup && (!ready || ready(*backup));
        });
        return backup;
    }

    void run() {
        window->click("Run");
        window->waitForMessage(" finished successfully");
    }

    void expectStatus(const QString& status) {
        waitUntil(
            [&] {
                const QQuickItem* label = window->find("backupStatus");
                return label && label->property("statusText") == status;
            },
            status);
    }

    void expectLines(int count) {
        waitUntil([&] { return window->waitFor("snapshotList").property("count") == count; },
                  QString::number(count) + " lines");
    }

    const TempFolder local;
    const std::string folder = local / "Documents";
};

} // namespace corvane::test
