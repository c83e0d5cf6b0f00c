#include "shell/application.h"

#include "corvane/corvane.h"
#include "platform/private_folders.h"
#include "shell/qml_types.h"
#include "shell/version.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace {

Application* current = nullptr;

void setUpLook() {
    QQuickStyle::setStyle("Basic");
    QGuiApplication::setWindowIcon(QIcon(":/img/img/corvane_tray_icon.png"));
    for (const QFileInfo& face : QDir(":/fonts/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(face.filePath());
    if (QFontDatabase::hasFamily("Sora"))
        QGuiApplication::setFont(QFont("Sora"));
}

} // namespace

Application::Application(corvane::Deployment values) : deployment(std::move(values)) {
    static std::once_flag onceInProcess;
    std::call_once(onceInProcess, [] {
        setUpLook();
        registerQmlTypes();
    });
    current = this;
    corvane::Corvane::globalInit(version::applicationId, version::number);
    QCoreApplication::setOrganizationName(QString::fromStdString(deployment.organisationName));
    QCoreApplication::setOrganizationDomain(QString::fromStdString(deployment.organisationDomain));
    QCoreApplication::setApplicationName("Corvane");
    // Wayland finds the menu entry, and so the icon, by this name rather than by the window's class.
    QGuiApplication::setDesktopFileName("corvane");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    settings = std::make_unique<Settings>();
}

Application::~Application() {
    // The managers hold the SDK objects, whose threads use what globalCleanup frees.
    engine.reset();
    sdks = {};
    corvane::Corvane::globalCleanup();
    current = nullptr;
}

Application& Application::instance() {
    return *current;
}

void Application::beforeSignOut(std::function<void()> next) {
    if (workBeforeSignOut)
        workBeforeSignOut(std::move(next));
    else
        next();
}

QQuickWindow* Application::openWindow() {
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath("qrc:/qml/qml");
    engine->load(QUrl("qrc:/qml/qml/main.qml"));
    return qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
}

std::shared_ptr<corvane::Corvane> Application::getSdk(Sdk which) {
    auto& sdk = sdks.at(corvane::toNumber(which));
    if (!sdk)
        sdk = createSdk();
    return sdk;
}

std::shared_ptr<corvane::Corvane> Application::createSdk() {
    corvane::CorvaneSettings sdkSettings;
    sdkSettings.setUserAgent(fmt::format("CorvaneDesktop/{} ()", version::full));
    sdkSettings.setBasePath(platform::privateRoot().toStdString());
    sdkSettings.setDeployment(deployment);
    return std::make_shared<corvane::Corvane>(&taskManager, sdkSettings);
}
