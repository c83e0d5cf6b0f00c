#include "cloud/public_links.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"
#include "corvane/deployment.h"

void PublicLinks::createForNode(const QString& handle) {
    const auto onCreated = [this](const Action& created) {
        emit manager.linkCreated(toQString(created->getLink()));
    };
    if (const auto node = manager.checkHandle(handle, "GET_LINK"))
        Manager::getSdk()->createLink(*node, manager.underCover(onCreated));
}

void PublicLinks::createForMeeting(const QString& driveHandle) {
    const auto onAdmitted = [this](const Action& access) {
        emit manager.meetingCreated(toQString(Manager::getDeployment().meetingUrl + access->getTextString() +
                                              "?jwt=" + access->getSessionString()));
    };
    if (const auto drive = manager.checkHandle(driveHandle, "GET_MEETING_LINK"))
        Manager::getSdk()->getMeetingLink(*drive, manager.orShowError(onAdmitted));
}

void PublicLinks::download(const QString& link, const QString& folder) {
    const auto onDownloaded = [this](const Action&) {
        emit manager.sendMessage(CloudManager::tr("Link downloaded successfully"));
    };
    Manager::getSdk()->downloadLink(link.toStdString(), Manager::toFolderPath(folder).toStdString(),
                                    manager.orShowError(onDownloaded));
}

void PublicLinks::login(const QString& link) {
    Manager::getLinkSdk()->loginLink(link.toStdString(),
                                     manager.underCover([this, link](const Action&) { loadNodes(link); }));
}

void PublicLinks::loadNodes(const QString& link) {
    openLink = link;
    Manager::getLinkSdk()->getNodes(manager.underCover([this](const Action&) { findTop(); }));
}

void PublicLinks::findTop() {
    Manager::getLinkSdk()->getRoot(corvane::NodeType::CloudRoot,
                                   manager.underCover(std::bind_front(&PublicLinks::showTop, this)));
}

void PublicLinks::reopen() {
    Manager::getLinkSdk()->getRoot(corvane::NodeType::CloudRoot,
                                   manager.onFinish([this](const Action& found) {
                                       // The service may have ended the session since.
                                       if (failed(found) || !found->getNode())
                                           login(std::exchange(openLink, {}));
                                       else
                                           showTop(found);
                                   }));
}

void PublicLinks::showTop(const Action& foundRoot) {
    if (!foundRoot->getNode())
        return emit manager.sendError(Manager::tr("The requested data are not available"));
    manager.setupContextLink(true);
    emit manager.linkOpened();
    manager.browser.showFolder(foundRoot->getNode()->getHandle());
}

void PublicLinks::close() {
    if (!std::exchange(openLink, {}).isEmpty())
        Manager::getLinkSdk()->logoutLink();
}
