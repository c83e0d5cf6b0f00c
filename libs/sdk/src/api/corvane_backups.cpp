#include "api/corvane_slots.h"

namespace corvane {

void Corvane::registerDevice(const std::string& name, ActionListener* listener) {
    send(ActionType::RegisterDevice, listener, {.name = name});
}

void Corvane::selectDevice(Handle device, ActionListener* listener) {
    send(ActionType::SelectDevice, listener, {.node = device});
}

void Corvane::getCurrentDevice(ActionListener* listener) {
    send(ActionType::GetCurrentDevice, listener, {});
}

void Corvane::getDevice(Handle device, ActionListener* listener) {
    send(ActionType::GetDevice, listener, {.node = device});
}

void Corvane::getDeviceByName(const std::string& name, ActionListener* listener) {
    send(ActionType::GetDevice, listener, {.name = name});
}

void Corvane::renameDevice(Handle device, const std::string& name, ActionListener* listener) {
    send(ActionType::RenameDevice, listener, {.node = device, .name = name});
}

void Corvane::getDevices(ActionListener* listener) {
    send(ActionType::GetDevices, listener, {});
}

void Corvane::deleteDevice(Handle device, ActionListener* listener) {
    send(ActionType::DeleteDevice, listener, {.node = device});
}

void Corvane::createBackup(const std::string& name, int64_t startTime, const std::string& cron,
                           const std::string& localPath, int32_t maxSnapshots, BackupStatus status,
                           ActionListener* listener) {
    send(ActionType::CreateBackup, listener,
         {.text = cron,
          .name = name,
          .link = localPath,
          .number = maxSnapshots,
          .number2 = status,
          .value = startTime});
}

void Corvane::modifyBackup(Handle backup, const std::string& name, int64_t startTime, const std::string& cron,
                           const std::string& localPath, int32_t maxSnapshots, BackupStatus status,
                           ActionListener* listener) {
    send(ActionType::ModifyBackup, listener,
         {.node = backup,
          .text = cron,
          .name = name,
          .link = localPath,
          .number = maxSnapshots,
          .number2 = status,
          .value = startTime});
}

void Corvane::renameBackup(Handle backup, const std::string& name, ActionListener* listener) {
    send(ActionType::RenameBackup, listener, {.node = backup, .name = name});
}

void Corvane::changeBackupSchedule(Handle backup, int64_t startTime, const std::string& cron,
                                   ActionListener* listener) {
    send(ActionType::ChangeBackupSchedule, listener, {.node = backup, .name = cron, .value = startTime});
}

void Corvane::changeBackupPath(Handle backup, const std::string& localPath, ActionListener* listener) {
    send(ActionType::ChangeBackupPath, listener, {.node = backup, .name = localPath});
}

void Corvane::changeBackupStatus(Handle backup, BackupStatus status, ActionListener* listener) {
    send(ActionType::ChangeBackupStatus, listener, {.node = backup, .number2 = status});
}

void Corvane::authorizeBackup(Handle backup, ActionListener* listener) {
    send(ActionType::AuthorizeBackup, listener, {.node = backup, .number = BackupAuthorization::Grant});
}

void Corvane::deauthorizeBackup(Handle backup, ActionListener* listener) {
    send(ActionType::AuthorizeBackup, listener, {.node = backup, .number = BackupAuthorization::Withdraw});
}

void Corvane::deleteBackup(Handle backup, ActionListener* listener) {
    send(ActionType::DeleteBackup, listener, {.node = backup});
}

void Corvane::getBackup(Handle backup, ActionListener* listener) {
    send(ActionType::GetBackup, listener, {.node = backup});
}

void Corvane::getBackupByName(Handle device, const std::string& name, ActionListener* listener) {
    send(ActionType::GetBackup, listener, {.node = device, .name = name});
}

void Corvane::getBackups(Handle device, ActionListener* listener) {
    send(ActionType::GetBackups, listener, {.node = device});
}

void Corvane::getAllBackups(ActionListener* listener) {
    send(ActionType::GetBackups, listener, {});
}

void Corvane::getSnapshots(Handle backup, ActionListener* listener) {
    send(ActionType::GetSnapshots, listener, {.node = backup});
}

void Corvane::getNextSnapshots(ActionListener* listener) {
    send(ActionType::GetNextSnapshots, listener, {});
}

void Corvane::getNextSnapshotsByDevice(Handle device, ActionListener* listener) {
    send(ActionType::GetNextSnapshotsByDevice, listener, {.node = device});
}

void Corvane::getNextSnapshotsByBackup(Handle backup, int32_t count, ActionListener* listener) {
    send(ActionType::GetNextSnapshotsByBackup, listener, {.node = backup, .number = count});
}

void Corvane::getNextSnapshotsByAccount(ActionListener* listener) {
    send(ActionType::GetNextSnapshotsByAccount, listener, {});
}

void Corvane::getNextSnapshotsBySchedule(int64_t startTime, const std::string& cron, int32_t count,
                                         ActionListener* listener) {
    send(ActionType::GetNextSnapshotsBySchedule, listener,
         {.name = cron, .number = count, .value = startTime});
}

void Corvane::getLastSnapshots(ActionListener* listener) {
    send(ActionType::GetLastSnapshots, listener, {});
}

void Corvane::getLastSnapshotsByDevice(Handle device, ActionListener* listener) {
    send(ActionType::GetLastSnapshotsByDevice, listener, {.node = device});
}

void Corvane::getLastSnapshotsByBackup(Handle backup, int32_t count, ActionListener* listener) {
    send(ActionType::GetLastSnapshotsByBackup, listener, {.node = backup, .number = count});
}

void Corvane::getLastSnapshotsByAccount(ActionListener* listener) {
    send(ActionType::GetLastSnapshotsByAccount, listener, {});
}

} // namespace corvane
