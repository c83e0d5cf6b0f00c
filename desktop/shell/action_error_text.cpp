#include "shell/action_error_text.h"

#include "corvane/action_data.h"
#include "corvane/node_data.h"
#include "shell/sdk_calls.h"

#include <QCoreApplication>

#include <fmt/core.h>

#include <map>

using corvane::ActionType;
using corvane::Error;

namespace {

struct Row {
    std::vector<ActionType> types;
    std::map<Error::Code, const char*> texts;
};

// clang-format off
const Row rows[] = {
    {{ActionType::VerifyEmail},
     {{Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "The provided email has already been registered")}}},
    {{ActionType::CreateAccount},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The email verification is not correct")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "The pin does not match the emailed one")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "The provided email has already been registered")}}},
    {{ActionType::Login},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The credentials provided are not correct")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "The 2FA code is not correct")},
      {Error::SessionNotValid, QT_TRANSLATE_NOOP("Manager", "The last session could not be recovered")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The data provided are not correct")},
      {Error::TooManyAttempts, QT_TRANSLATE_NOOP("Manager", "You have tried to log in many times without success. Please try again later")},
      {Error::InvoicingProblem, QT_TRANSLATE_NOOP("Manager", "The invoicing information is not correct: your account is currently blocked")}}},
    {{ActionType::GetNodes},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the data")},
      {Error::InvoicingProblem, QT_TRANSLATE_NOOP("Manager", "The invoicing information is not correct: your account is currently blocked")}}},
    {{ActionType::GetChildren, ActionType::GetNode, ActionType::GetPath},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the data")}}},
    {{ActionType::AddNodes},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the data")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "An element with the same name already exists")},
      {Error::QuotaExceeded, QT_TRANSLATE_NOOP("Manager", "Account storage exceeded")}}},
    {{ActionType::DeleteNode},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to delete the data")}}},
    {{ActionType::RenameNode},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to modify the data")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")}}},
    {{ActionType::MoveNode},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to move this element")}}},
    {{ActionType::CopyNode},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to copy this element")}}},
    {{ActionType::CreateLink},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to create a link for this data")},
      {Error::QuotaExceeded, QT_TRANSLATE_NOOP("Manager", "Account storage exceeded")}}},
    {{ActionType::UserInfo},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested user data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the user data")}}},
    {{ActionType::AccountInfo},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested account data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the account data")}}},
    {{ActionType::Upload},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested cloud element is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to do this upload")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "A folder with the same name already exists")},
      {Error::QuotaExceeded, QT_TRANSLATE_NOOP("Manager", "Account storage exceeded")},
      {Error::InputOutput, QT_TRANSLATE_NOOP("Manager", "The local element cannot be read")}}},
    {{ActionType::Download},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested cloud element is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to do this download")},
      {Error::InputOutput, QT_TRANSLATE_NOOP("Manager", "The local element cannot be written")},
      {Error::Incomplete, QT_TRANSLATE_NOOP("Manager", "The storage broke off the download too many times. Please try again later")}}},
    {{ActionType::UploadMetadata, ActionType::DownloadMetadata},
     {}},
    {{ActionType::RegisterDevice},
     {{Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to register this device")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "A device with the same name already exists")},
      {Error::QuotaExceeded, QT_TRANSLATE_NOOP("Manager", "Device limit reached")}}},
    {{ActionType::SelectDevice},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested device is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to select this device")}}},
    {{ActionType::GetDevice},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested device is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to get this device")}}},
    {{ActionType::GetDevices},
     {{Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to get the devices")}}},
    {{ActionType::RenameDevice},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested device is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to modify the device")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "A device with the same name already exists")}}},
    {{ActionType::DeleteDevice},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested device is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to delete this device")}}},
    {{ActionType::GetBackup},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested backup is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the selected backup")}}},
    {{ActionType::GetBackups},
     {{Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to get backups")}}},
    {{ActionType::CreateBackup},
     {{Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to create backups")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "A backup with the same name already exists")},
      {Error::QuotaExceeded, QT_TRANSLATE_NOOP("Manager", "Account storage exceeded")}}},
    {{ActionType::ModifyBackup},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested backup is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to modify backups")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "A backup with the same name already exists")}}},
    {{ActionType::DeleteBackup},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested backup is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to delete backups")}}},
    {{ActionType::AuthorizeBackup},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested backup is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to authorize/deauthorize backups")}}},
    {{ActionType::GetNextSnapshots, ActionType::GetNextSnapshotsByDevice, ActionType::GetNextSnapshotsByBackup, ActionType::GetNextSnapshotsByAccount, ActionType::GetLastSnapshots, ActionType::GetLastSnapshotsByDevice, ActionType::GetLastSnapshotsByBackup, ActionType::GetLastSnapshotsByAccount},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested snapshots are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to get snapshots")}}},
    {{ActionType::GetInboxInfo},
     {}},
    {{ActionType::LoginLink},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")}}},
    {{ActionType::SetRecordInfo},
     {{Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The subject must not include special characters")}}},
    {{ActionType::SubscriptionOptions},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The subscription options are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to update your subscription")}}},
    {{ActionType::PaymentInfo},
     {{Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access your payment information")}}},
    {{ActionType::RemovePaymentMethod},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "You have not set a payment method yet")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to remove your payment method")},
      {Error::InvoicingProblem, QT_TRANSLATE_NOOP("Manager", "The invoicing information is not correct: your account is currently blocked")}}},
    {{ActionType::AddPaymentMethod},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The payment method selected is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to add a payment method")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The data provided are not correct")}}},
    {{ActionType::JoinLink},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The destination account is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to create a join link")}}},
    {{ActionType::DefaultAccount},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested account is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access this account")}}},
    {{ActionType::RevokeAccountAccess},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested user is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to revoke the administrator access")}}},
    {{ActionType::ManageSecrets},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the data")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The name must not include special characters")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "An secret space with the same name and password already exists")},
      {Error::QuotaExceeded, QT_TRANSLATE_NOOP("Manager", "Account storage exceeded")}}},
    {{ActionType::ManageContacts},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested contact is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to manage contacts")},
      {Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "The contact already exists")}}},
    {{ActionType::ManageOutboxes},
     {{Error::AlreadyExists, QT_TRANSLATE_NOOP("Manager", "The outbox already exists")}}},
    {{ActionType::SetAccessLevel},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested user or permission is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to set this access level")}}},
    {{ActionType::ManageSharedDrives},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested shared drive is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to do this action on the shared drive")},
      {Error::WrongParameters, QT_TRANSLATE_NOOP("Manager", "The account link is not correct")}}},
    {{ActionType::DeleteLink},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested link is not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to delete this link")}}},
    {{ActionType::ManageMeetings},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested shared drive is not available for the meeting")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to access the meeting")}}},
    {{ActionType::ManageNodeTag},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to set the tag of the specified data")}}},
    {{ActionType::VerifyHash},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested file is not available")}}},
    {{ActionType::ManageFolderSync},
     {{Error::NotFound, QT_TRANSLATE_NOOP("Manager", "The requested data are not available")},
      {Error::Forbidden, QT_TRANSLATE_NOOP("Manager", "You do not have permission to sync/unsync this folder")}}},
};
// clang-format on

/// The texts that depend on more than the type and the code. They come before the table.
QString detailedText(const corvane::ActionData& action) {
    const auto is = [&](ActionType type, Error::Code code) {
        return action.getType() == type && action.getError().is(code);
    };
    const auto node = action.getNode();
    if (is(ActionType::MoveNode, Error::Forbidden) && node)
        return QCoreApplication::translate("Manager", "You do not have permission to move ") +
               toQString(node->getName());
    if (is(ActionType::CopyNode, Error::Forbidden) && node)
        return QCoreApplication::translate("Manager", "You do not have permission to copy ") +
               toQString(node->getName());
    const auto isOfLink = [&](Error::Code code) {
        return is(ActionType::LoginLink, code) || (is(ActionType::Download, code) && action.getLink());
    };
    if (isOfLink(Error::WrongParameters))
        return QCoreApplication::translate("Manager", "The link is incomplete or damaged");
    if (isOfLink(Error::Cryptographic))
        return QCoreApplication::translate("Manager", "The key of the link does not open its content");
    if (is(ActionType::ManageSharedDrives, Error::NotFound) && node && action.getLink())
        return QCoreApplication::translate("Manager", "The account link is not correct");
    const auto isOfRecovery = [&](Error::Code code) {
        return is(ActionType::ManageSecrets, code) && action.getText();
    };
    if (isOfRecovery(Error::NotFound) || isOfRecovery(Error::Cryptographic) ||
        isOfRecovery(Error::WrongParameters))
        return QCoreApplication::translate("Manager", "The recovery key is not correct");
    if (is(ActionType::JoinLink, Error::NotFound) && action.getLink())
        return QCoreApplication::translate("Manager", "The join link is not available");
    if (is(ActionType::JoinLink, Error::Forbidden) && action.getAccountHandle() != 0)
        return QCoreApplication::translate("Manager", "You do not have permission to join this link");
    if (is(ActionType::ChangePassword, Error::Incomplete))
        return QCoreApplication::translate(
            "Manager", "Sign in again with your email and password to change the password");
    if (is(ActionType::RevokeAccountAccess, Error::Forbidden) && action.getUserHandle() != 0)
        return QCoreApplication::translate("Manager", "You do not have permission to revoke this access");
    return {};
}

} // namespace

QString actionErrorText(const corvane::ActionData& action) {
    if (QString text = detailedText(action); !text.isEmpty())
        return text;
    for (const Row& row : rows) {
        if (std::ranges::count(row.types, action.getType()) == 0)
            continue;
        const auto text = row.texts.find(action.getError().getCode());
        return text == row.texts.end() ? QString() : QCoreApplication::translate("Manager", text->second);
    }
    return QCoreApplication::translate("Manager", "Error in action ") +
           toQString(fmt::format("{}: {}", action.getTypeName(), action.getError().getMessage()));
}
