#include "corvane/corvane.h"
#include "login/login_manager.h"
#include "shell/settings.h"

// The device that a session works for. Choosing it completes the sign-in.

void LoginManager::getDevices() {
    setLoading(true);
    sdk->getNodes(orAbandon([this](const Action&) {
        sdk->getDevices(orAbandon(std::bind_front(&LoginManager::listDevices, this)));
    }));
}

void LoginManager::listDevices(const Action& action) {
    devices.clear();
    const auto nodes = action->getNodes();
    for (const corvane::NodePtr& node : *nodes)
        devices.append({getDevicesCount(), toDecimal(node->getHandle()), toQString(node->getName())});
    emit reloadDevices();
    setLoading(false);
}

int LoginManager::getDevicesCount() {
    return static_cast<int>(devices.size());
}

DeviceType LoginManager::getDevice(int idx) {
    return devices.value(idx);
}

void LoginManager::selectDevice(QString deviceId) {
    const auto device = parseHandle(deviceId);
    if (!device) {
        abandonSession();
        emit sendError(tr("The device identifier is not correct"));
        return;
    }
    setLoading(true);
    sdk->selectDevice(*device, orAbandon(std::bind_front(&LoginManager::adoptDevice, this)));
}

void LoginManager::registerDevice(QString deviceName) {
    setLoading(true);
    sdk->registerDevice(deviceName.toStdString(), onFinish([this](const Action& action) {
                            if (!failed(action))
                                return adoptDevice(action);
                            if (!action->getError().is(corvane::Error::AlreadyExists) || !action->getNode()) {
                                abandonSession();
                                return showActionError(action);
                            }
                            setLoggedIn(false);
                            setLoading(false);
                            emit requestDeviceConfirmation(toDecimal(action->getNode()->getHandle()));
                        }));
}

void LoginManager::adoptDevice(const Action& action) {
    setSetting(setting::device, qulonglong{action->getNode()->getHandle()});
    setSetting(setting::deviceName, toQString(action->getNode()->getName()));
    enterWithDevice(action);
}

void LoginManager::enterWithDevice(const Action& action) {
    emit sendMessage(tr("Device selected: ") + toQString(action->getNode()->getName()));
    setLoggedIn(true);
    setLoading(false);
}

/// A full reload leaves no device selected, and without one no backup runs.
void LoginManager::restoreDevice() {
    sdk->getCurrentDevice(onFinish([this](const Action& current) {
        if (loggedIn && !current->getNode())
            sdk->selectDevice(getSetting(setting::device).toULongLong(),
                              onSuccess([this](const Action&) { emit deviceRestored(); }));
    }));
}
