#include "action/action_rules.h"

#include "action/operations.h"
#include "corvane/action_data.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

using Rule = bool (*)(const ActionData&);

bool always(const ActionData&) {
    return true;
}

bool never(const ActionData&) {
    return false;
}

bool asksForOwnAccount(const ActionData& action) {
    return !action.getLink() && action.getAccountHandle() == 0;
}

bool createsForCurrentUser(const ActionData& action) {
    return !action.getText();
}

bool confirmsPassword(const ActionData& action) {
    return action.getPassword() && !action.getText() && !action.getEmail();
}

bool createsJoinLink(const ActionData& action) {
    return action.getAccountHandle() == 0 && !action.getLink();
}

bool joinsOrInvitesAsCurrentUser(const ActionData& action) {
    return createsJoinLink(action) || (action.getAccountHandle() != 0 && !action.getText());
}

bool changesSubscription(const ActionData& action) {
    return action.getNumber() != 0;
}

bool concernsOwnCoupons(const ActionData& action) {
    return CouponOperation{action.getNumber3()} != CouponOperation::Info;
}

bool changesCoupons(const ActionData& action) {
    const auto operation = CouponOperation{action.getNumber3()};
    return operation == CouponOperation::Create || operation == CouponOperation::Delete;
}

bool revokesAnotherUser(const ActionData& action) {
    return action.getUserHandle() != 0;
}

bool changesSecret(const ActionData& action) {
    using enum SecretOperation;
    const auto operation = SecretOperation{action.getNumber()};
    return operation == Create || operation == Update || operation == Recover || operation == Delete;
}

bool changesSharedDrive(const ActionData& action) {
    const bool readsPermissions =
        SharedDriveOperation{action.getNumber()} == SharedDriveOperation::Permissions &&
        action.getAccountHandle() == 0 && !action.getLink();
    return action.getName() || (action.getNodeHandle() != 0 && !readsPermissions);
}

struct Rules {
    ActionType type;
    Rule requiresSession;
    Rule isWriteAction;
};

constexpr std::array<Rules, actionTypeCount> rules{{
    {ActionType::Test, never, never},
    {ActionType::AddContact, always, always},
    {ActionType::VerifyEmail, never, never},
    {ActionType::ForgotPassword, never, never},
    {ActionType::CreateAccount, createsForCurrentUser, never},
    {ActionType::ChangePassword, always, never},
    {ActionType::RecoveryKey, always, never},
    {ActionType::Manage2fa, always, never},
    {ActionType::Login, confirmsPassword, never},
    {ActionType::GetNodes, always, never},
    {ActionType::GetRoot, always, never},
    {ActionType::GetChildren, always, never},
    {ActionType::GetNode, always, never},
    {ActionType::GetPath, always, never},
    {ActionType::AddNodes, always, always},
    {ActionType::DeleteNode, always, always},
    {ActionType::RenameNode, always, always},
    {ActionType::MoveNode, always, always},
    {ActionType::CopyNode, always, always},
    {ActionType::CreateLink, always, always},
    {ActionType::GetLinkInfo, never, never},
    {ActionType::UserInfo, always, never},
    {ActionType::AccountInfo, asksForOwnAccount, never},
    {ActionType::LogEvent, never, never},
    {ActionType::TestProxy, never, never},
    {ActionType::SetProxy, never, never},
    {ActionType::Upload, never, always},
    {ActionType::Download, never, never},
    {ActionType::DownloadZip, never, never},
    {ActionType::Stream, never, never},
    {ActionType::Backup, never, always},
    {ActionType::UploadMetadata, never, always},
    {ActionType::DownloadMetadata, never, never},
    {ActionType::GetTransfers, never, never},
    {ActionType::ClearFinishedTransfers, never, never},
    {ActionType::CancelTransfers, never, never},
    {ActionType::SetTransferSpeedLimit, never, never},
    {ActionType::GetTransferSpeedLimit, never, never},
    {ActionType::RegisterDevice, always, always},
    {ActionType::SelectDevice, always, never},
    {ActionType::GetCurrentDevice, always, never},
    {ActionType::GetDevice, always, never},
    {ActionType::GetDevices, always, never},
    {ActionType::RenameDevice, always, always},
    {ActionType::DeleteDevice, always, always},
    {ActionType::GetBackup, always, never},
    {ActionType::GetBackups, always, never},
    {ActionType::CreateBackup, always, always},
    {ActionType::ModifyBackup, always, always},
    {ActionType::RenameBackup, always, always},
    {ActionType::ChangeBackupSchedule, always, always},
    {ActionType::ChangeBackupPath, always, always},
    {ActionType::ChangeBackupStatus, always, always},
    {ActionType::DeleteBackup, always, always},
    {ActionType::AuthorizeBackup, always, always},
    {ActionType::GetSnapshots, always, never},
    {ActionType::GetNextSnapshots, always, never},
    {ActionType::GetNextSnapshotsByDevice, always, never},
    {ActionType::GetNextSnapshotsByBackup, always, never},
    {ActionType::GetNextSnapshotsByAccount, always, never},
    {ActionType::GetNextSnapshotsBySchedule, always, never},
    {ActionType::GetLastSnapshots, always, never},
    {ActionType::GetLastSnapshotsByDevice, always, never},
    {ActionType::GetLastSnapshotsByBackup, always, never},
    {ActionType::GetLastSnapshotsByAccount, always, never},
    {ActionType::CreateInbox, always, always},
    {ActionType::SetInboxInfo, always, always},
    {ActionType::GetInboxInfo, never, never},
    {ActionType::LoginLink, never, never},
    {ActionType::SetRecordInfo, always, always},
    {ActionType::UploadToRecord, always, always},
    {ActionType::RemoveFromRecord, always, always},
    {ActionType::GetRecordInfo, never, never},
    {ActionType::SetRecordStatus, always, always},
    {ActionType::SubscriptionOptions, changesSubscription, changesSubscription},
    {ActionType::PaymentInfo, always, always},
    {ActionType::RemovePaymentMethod, always, always},
    {ActionType::SetInvoicingAddress, always, always},
    {ActionType::InvoicingInfo, always, never},
    {ActionType::GetInvoice, always, never},
    {ActionType::SessionInfo, always, never},
    {ActionType::LogoutLink, always, never},
    {ActionType::CrashReport, never, never},
    {ActionType::Update, never, never},
    {ActionType::Logout, always, never},
    {ActionType::CurrentEmail, always, never},
    {ActionType::NewSession, always, never},
    {ActionType::Destroy, never, never},
    {ActionType::ReferralsInfo, always, never},
    {ActionType::BalancesInfo, always, never},
    {ActionType::Coupons, concernsOwnCoupons, changesCoupons},
    {ActionType::AddPaymentMethod, always, always},
    {ActionType::JoinLink, joinsOrInvitesAsCurrentUser, createsJoinLink},
    {ActionType::DefaultAccount, always, never},
    {ActionType::RevokeAccountAccess, always, revokesAnotherUser},
    {ActionType::ManageSecrets, always, changesSecret},
    {ActionType::ManageContacts, always, always},
    {ActionType::ManageOutboxes, always, always},
    {ActionType::ManageSentRecords, always, always},
    {ActionType::GetNodeTree, always, never},
    {ActionType::SetAccountValue, always, always},
    {ActionType::DeleteAccount, always, always},
    {ActionType::SetAccessLevel, always, always},
    {ActionType::ManageSharedDrives, always, changesSharedDrive},
    {ActionType::DeleteLink, always, always},
    {ActionType::ManageMeetings, always, never},
    {ActionType::ManageNodeTag, always, never},
    {ActionType::GetCommandsLog, always, never},
    {ActionType::VerifyHash, never, never},
    {ActionType::GetRecords, always, never},
    {ActionType::NoticeCredentials, always, never},
    {ActionType::ManageFolderSync, always, never},
    {ActionType::Ping, always, never},
}};

constexpr bool hasEveryTypeAtItsNumber() {
    return std::ranges::all_of(rules, [](const Rules& row) { return &row == &rules[toNumber(row.type)]; });
}
static_assert(hasEveryTypeAtItsNumber());

} // namespace

bool requiresSession(const ActionData& action) {
    return rules.at(toNumber(action.getType())).requiresSession(action);
}

bool isWriteAction(const ActionData& action) {
    return rules.at(toNumber(action.getType())).isWriteAction(action);
}

} // namespace corvane
