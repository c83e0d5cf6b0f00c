#pragma once

#include "corvane/deployment.h"
#include "shell/qt_task_manager.h"
#include "shell/settings.h"

#include <QTranslator>

#include <array>
#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace corvane {
class Corvane;
}

/// All that the managers share, and the window that holds them. There is one at a time, on the GUI thread.
class Application {
public:
    /// The sessions that the program keeps side by side.
    enum class Sdk {
        Main,   ///< The signed-in user.
        Link,   ///< Public links and payment checks.
        Outbox, ///< Secure mail on its way to an inbox link.
    };

    explicit Application(corvane::Deployment deployment);
    ~Application();

    static Application& instance();

    /// Loads the main page, which creates the managers. Null if that fails.
    QQuickWindow* openWindow();

    const corvane::Deployment& getDeployment() const { return deployment; }
    Settings& getSettings() { return *settings; }
    QTranslator& getTranslator() { return translator; }

    /// Made on first use.
    std::shared_ptr<corvane::Corvane> getSdk(Sdk which);

    /// A further SDK object; it must be gone before the application is.
    std::shared_ptr<corvane::Corvane> createSdk();

    /// What a sign-out waits for before it ends the session. It is given the step that follows, to run once.
    using SignOutWork = std::function<void(std::function<void()> next)>;
    void setWorkBeforeSignOut(SignOutWork work) { workBeforeSignOut = std::move(work); }
    void beforeSignOut(std::function<void()> next);

private:
    corvane::Deployment deployment;
    std::unique_ptr<Settings> settings;
    QTranslator translator;
    QtTaskManager taskManager;
    std::array<std::shared_ptr<corvane::Corvane>, 3> sdks;
    std::unique_ptr<QQmlApplicationEngine> engine;
    SignOutWork workBeforeSignOut;
};
