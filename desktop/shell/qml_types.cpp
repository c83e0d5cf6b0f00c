#include "shell/qml_types.h"

#include "account/account_manager.h"
#include "backup/backup_manager.h"
#include "cloud/cloud_manager.h"
#include "login/login_manager.h"
#include "login/user_manager.h"
#include "mail/contact_manager.h"
#include "shell/application.h"
#include "shell/utils.h"
#include "sync/sync_rows.h"
#include "transfers/transfers_manager.h"

#include <QQmlEngine>

namespace {

template <class... Rows>
void registerRows() {
    (qRegisterMetaType<Rows>(), ...);
}

/// The part of the deployment record that pages show or open.
QJSValue deploymentForPages(QQmlEngine*, QJSEngine* engine) {
    const corvane::Deployment& deployment = Application::instance().getDeployment();
    const std::pair<const char*, const std::string&> values[] = {
        {"organisationName", deployment.organisationName},
        {"supportEmail", deployment.supportEmail},
        {"providerIban", deployment.providerIban},
        {"webUrl", deployment.webUrl},
        {"productUrl", deployment.productUrl},
        {"privacyUrl", deployment.privacyUrl},
        {"sendByLinkUrl", deployment.sendByLinkUrl},
        {"storeUrl", deployment.storeUrl},
    };
    QJSValue object = engine->newObject();
    for (const auto& [name, value] : values)
        object.setProperty(name, QString::fromStdString(value));
    return object;
}

} // namespace

void registerQmlTypes() {
    registerRows<SnapshotType, DeviceType, AccountType, UserType, ChildType, PermissionType, ContextType,
                 LocalDriveType, LocalChildType, InvoiceType, InvoicingType, TransferType, PlanType,
                 AccountPermissionType, UserPermissionType, LogType, SessionType, ContactType, InboxType,
                 RecordType, RecordFileType, SharedDriveType>();

    qmlRegisterType<LoginManager>("com.corvane.loginManager", 1, 0, "LoginManager");
    qmlRegisterType<BackupManager>("com.corvane.backupManager", 1, 0, "BackupManager");
    qmlRegisterType<AccountManager>("com.corvane.accountManager", 1, 0, "AccountManager");
    qmlRegisterType<UserManager>("com.corvane.userManager", 1, 0, "UserManager");
    qmlRegisterType<CloudManager>("com.corvane.cloudManager", 1, 0, "CloudManager");
    qmlRegisterType<ContactManager>("com.corvane.contactManager", 1, 0, "ContactManager");
    qmlRegisterType<TransfersManager>("com.corvane.transfersManager", 1, 0, "TransfersManager");
    qmlRegisterType<TransfersListener>("com.corvane.transfersListener", 1, 0, "TransfersListener");
    qmlRegisterUncreatableType<Utils>("com.corvane.utils", 1, 0, "Utils", {});
    qmlRegisterSingletonType("com.corvane.deployment", 1, 0, "Deployment", deploymentForPages);
}
