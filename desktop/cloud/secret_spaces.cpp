#include "cloud/secret_spaces.h"

#include "cloud/cloud_manager.h"
#include "cloud/node_chain.h"
#include "cloud/node_rows.h"
#include "cloud/secret_pictures.h"
#include "corvane/corvane.h"

void SecretSpaces::showOpen() {
    CloudBrowser& browser = manager.browser;
    browser.context = {.type = Utils::SECRETS_ROOT,
                       .currentSharedDriveType = browser.context.currentSharedDriveType};
    browser.show([&browser](const CloudBrowser::Deliver& deliver) {
        const auto onListed = [deliver](const Action& spaces) {
            deliver(viewListing(Utils::SECRETS_ROOT, CloudManager::tr("Secret Spaces"),
                                ChildList::ofFolder(*spaces->getNodes())));
        };
        Manager::getSdk()->getOpenSecrets(browser.orFail(deliver, onListed));
    });
}

void SecretSpaces::create(const QString& name, const QString& password) {
    Manager::getSdk()->createSecret(name.toStdString(), password.toStdString(), thenShowOpen());
}

void SecretSpaces::open(const QString& name, const QString& password) {
    Manager::getSdk()->openSecret(name.toStdString(), password.toStdString(), thenShowOpen());
}

void SecretSpaces::recover(const QString& recoveryKey, const QString& newName, const QString& newPassword) {
    Manager::getSdk()->recoverSecret(recoveryKey.trimmed().toStdString(), newName.toStdString(),
                                     newPassword.toStdString(), thenShowOpen());
}

// Also after a failure: a recovery has opened the space before its new name can be refused.
corvane::ActionListener* SecretSpaces::thenShowOpen() {
    secretPictures::markCache();
    manager.beginWork();
    return manager.onFinish([this](const Action& action) {
        if (failed(action)) {
            manager.showActionError(action);
            manager.browser.refresh();
        } else {
            showOpen();
        }
        manager.endWork();
    });
}

void SecretSpaces::close(const QStringList& handles) {
    const auto step = [this](corvane::Handle space, corvane::ActionListener* listener) {
        manager.editing.saveBeforeClosing(
            space, [space, listener] { Manager::getSdk()->closeSecret(space, listener); });
    };
    const auto afterEach = [this](const Action&) {
        secretPictures::removeUnknown(manager);
        manager.browser.refresh();
    };
    runChain(manager, {.handles = handles,
                       .label = "CLOSE_SECRET",
                       .step = step,
                       .afterEach = afterEach,
                       .afterLast = [this](const Action&) { showOpen(); }});
}

void SecretSpaces::closeAll() {
    Manager::getSdk()->getOpenSecrets(manager.underCover([this](const Action& spaces) {
        const QStringList handles = handlesOf(*spaces->getNodes());
        handles.isEmpty() ? showOpen() : close(handles);
    }));
}
