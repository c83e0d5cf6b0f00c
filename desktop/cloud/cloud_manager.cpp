#include "cloud/cloud_manager.h"

#include "cloud/node_rows.h"
#include "cloud/row_page.h"
#include "cloud/secret_pictures.h"
#include "corvane/corvane.h"
#include "shell/application.h"

#include <QCoreApplication>
#include <QKeyEvent>

using corvane::EventType;

namespace {

/// A click tells too, since the key may have gone up or down in another program's window.
std::optional<bool> ctrlStateAfter(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<const QKeyEvent&>(event).key() != Qt::Key_Control)
            return std::nullopt;
        return event.type() == QEvent::KeyPress;
    case QEvent::MouseButtonPress:
        return static_cast<const QMouseEvent&>(event).modifiers().testFlag(Qt::ControlModifier);
    default: return std::nullopt;
    }
}

} // namespace

CloudManager::CloudManager()
    : eventListener([this](const auto& event) { onEvent(*event); }),
      actionListener([this](const Action& action) { onActionFinish(action); }) {
    secretPictures::emptyMarkedCache();
    getSdk()->addActionListener(&actionListener);
    getSdk()->addEventListener(&eventListener);
    getLinkSdk()->addEventListener(&eventListener);
    QCoreApplication::instance()->installEventFilter(this);
    Application::instance().setWorkBeforeSignOut(
        [this](std::function<void()> next) { editing.saveBeforeSignOut(std::move(next)); });
    connect(this, &Manager::reloadChildren, this, [this](const QString& parentHandle) {
        if (parentHandle == browser.getCurrentNode().handle)
            browser.refresh();
    });
}

CloudManager::~CloudManager() {
    Application::instance().setWorkBeforeSignOut({});
    getSdk()->removeActionListener(&actionListener);
    getSdk()->removeEventListener(&eventListener);
    getLinkSdk()->removeEventListener(&eventListener);
    secretPictures::emptyMarkedCache();
}

void CloudManager::setPath(const QString& text, bool isTarget) {
    (isTarget ? targetPath : path) = text;
    emit pathChanged();
}

void CloudManager::setOrder(int order) {
    browser.order = order;
    browser.refresh();
    emit orderChanged();
}

corvane::Corvane* CloudManager::activeSdk() const {
    return (browser.context.isLink ? getLinkSdk() : getSdk()).get();
}

std::optional<corvane::Handle> CloudManager::checkHandle(const QString& decimal, const char* label) {
    const auto handle = parseHandle(decimal);
    if (!handle)
        emit sendError(tr("Error in action %1: Invalid id").arg(label));
    return handle;
}

corvane::ActionListener* CloudManager::orShowError(Completion next) {
    return onFinish([this, next = std::move(next)](const Action& action) {
        failed(action) ? showActionError(action) : next(action);
    });
}

void CloudManager::beginWork() {
    ++runningWork;
    setLoading(true);
}

void CloudManager::endWork() {
    if (--runningWork == 0)
        setLoading(false);
}

corvane::ActionListener* CloudManager::underCover(Completion next) {
    beginWork();
    return onFinish([this, next = std::move(next)](const Action& action) {
        failed(action) ? showActionError(action) : next(action);
        endWork();
    });
}

void CloudManager::getChildren(QString handle, int order) {
    if (const auto folder = checkHandle(handle, "GET_CHILDREN")) {
        browser.order = order;
        browser.showFolder(*folder);
    }
}

void CloudManager::setupLinkAsCurrentNode() {
    browser.show([](const CloudBrowser::Deliver& deliver) {
        deliver(viewListing(Utils::LINK_ROOT, tr("Corvane Link"), {}));
    });
}

// A link allows no change until it has turned out to be that of a drive, with write access.
void CloudManager::setupContextLink(bool isLink) {
    ContextType& context = browser.context;
    if (isLink && (!context.isLink || getCurrentNode().type == Utils::LINK_ROOT))
        context = {.type = Utils::LINK_ROOT,
                   .isEditor = false,
                   .currentSharedDriveType = context.currentSharedDriveType};
    context.isLink = isLink;
}

int CloudManager::getChildrenCountByName(QString name) {
    return static_cast<int>(versionsOf({name}).size());
}

QVariantMap CloudManager::getChildrenPage(QString search, int tag, int page) {
    const ChildList& children = browser.getChildren();
    const std::vector<int> matching = children.matching(search, tag);
    return pageOfRows(static_cast<int>(matching.size()), page, [&](int position) {
        setMetadata(children.node(matching[position]));
        return QVariant::fromValue(children.row(matching[position]));
    });
}

void CloudManager::setMetadata(corvane::NodePtr node) {
    PictureCache::makeFolders();
    if (node)
        pictures.fetch(*node);
}

void CloudManager::setupContext(QString handle) {
    if (const auto root = checkHandle(handle, "SETUP_CONTEXT"))
        browser.setupContext(*root);
}

void CloudManager::getNodeByHandle(QString handle) {
    if (const auto node = checkHandle(handle, "GET_NODE_BY_ID"))
        browser.enter(*node);
}

void CloudManager::getNodeNameByHandle(QString handle) {
    const auto node = checkHandle(handle, "GET_NODE_BY_ID");
    if (!node)
        return;
    activeSdk()->getNode(*node, onFinish([this](const Action& found) {
        if (failed(found))
            showActionError(found);
        emit nodeNameLoaded(failed(found) ? tr("NOT FOUND") : toQString(found->getNode()->getName()));
    }));
}

void CloudManager::getNodePath(QString handle, bool isTarget) {
    const corvane::Handle node = parseHandle(handle).value_or(0);
    if (!node)
        return;
    activeSdk()->getNodePath(node, orShowError([this, isTarget](const Action& found) {
                                 setPath(toQString(found->getText()), isTarget);
                             }));
}

void CloudManager::clear() {
    browser.clear();
    choices.clear();
    sync.stop();
    editing.clear();
    permissions.clear();
    links.close();
    secretPictures::emptyMarkedCache();
    path.clear();
    targetPath.clear();
}

void CloudManager::getVersions(QString parentHandle, QString name) {
    if (const auto folder = checkHandle(parentHandle, "GET_VERSIONS"))
        choices.listVersions(*folder, name);
}

void CloudManager::moveNodesByName(QStringList names, QString newParentHandle) {
    moveNodes(versionsOf(names), newParentHandle);
}

void CloudManager::upload(QStringList paths, QString parentHandle, bool isSync) {
    const auto parent = checkHandle(parentHandle, "UPLOAD");
    if (!parent)
        return;
    if (!isSync)
        return transfers.upload(activeSdk(), paths, *parent);
    for (const QString& folder : paths)
        sync.add(toFolderPath(toLocalPath(folder)), *parent);
}

void CloudManager::getRecoveryKey(QString handle, QString path, QString recoveryUrl, QStringList params,
                                  QStringList values, QString username, QString email) {
    const PdfReport report{.labels = params, .values = values, .userName = username, .userEmail = email};
    if (handle.isEmpty())
        recoveryDocuments.writeForAccount(path, recoveryUrl, report);
    else
        recoveryDocuments.writeForSecret(handle, path, report);
}

QStringList CloudManager::versionsOf(const QStringList& names) const {
    QStringList handles;
    for (const QString& name : names)
        handles << browser.getChildren().versionsOf(name);
    return handles;
}

bool CloudManager::eventFilter(QObject* watched, QEvent* event) {
    if (const auto pressed = ctrlStateAfter(*event);
        pressed && std::exchange(ctrlPressed, *pressed) != *pressed)
        emit ctrlChanged(*pressed);
    return Manager::eventFilter(watched, event);
}

void CloudManager::onEvent(const corvane::EventData& event) {
    switch (event.getType()) {
    case EventType::NodesAdded:
    case EventType::NodeDeleted:
    case EventType::NodeRenamed:
    case EventType::MetadataAdded: return onNodeEvent(event);
    case EventType::NodeMoved:
    case EventType::ReloadFinished: return browser.refresh();
    case EventType::AccountReady: editing.startTimer(); return localDisk.startTimer();
    case EventType::ConnectivityChanged:
        return onConnectivityChanged(event.getState() == corvane::Connectivity::Recovered);
    default: return;
    }
}

void CloudManager::onNodeEvent(const corvane::EventData& event) {
    const corvane::NodePtr& node = event.getNode();
    if (!node)
        return;
    // What is deleted or renamed may lie above the shown folder.
    const bool mayHoldShownFolder = node->isNotFile() && event.getType() != EventType::NodesAdded;
    if (node->isSecretOrSharedDrive() || mayHoldShownFolder)
        browser.refresh();
    else
        emit reloadChildren(toDecimal(node->getParentHandle()));
}

void CloudManager::onConnectivityChanged(bool online) {
    if (online) {
        emit sendMessage(tr("Internet connection recovered"));
        emit setLoaderText(tr("Please wait while we decrypt your data..."));
    } else {
        const QString text =
            tr("Connection lost. Please, check your Internet connection and/or your proxy server settings");
        emit sendError(text);
        emit setLoaderText(text);
    }
}

void CloudManager::onActionFinish(const Action& action) {
    if (action->getType() == corvane::ActionType::UploadMetadata && !failed(action) && action->getNode())
        emit reloadChildren(toDecimal(action->getNode()->getParentHandle()));
}
