#include "corvane/corvane.h"

#include "api/api_client.h"
#include "api/corvane_slots.h"
#include "crash/crash_manager.h"
#include "http/curl_http.h"
#include "loop/callback_dispatcher.h"
#include "loop/libuv_loop.h"
#include "platform/heap.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>
#include <uv.h>

namespace corvane {
namespace {

constinit std::mutex globalMutex;

struct ApplicationIdentity {
    std::string name;
    int32_t version = 0;
};

/// Present from `globalInit` to `globalCleanup`.
constinit std::optional<ApplicationIdentity> application;

// The callers hold `globalMutex`.
void initializeGlobals(const std::string& applicationName, int32_t applicationVersion) {
    platform::keepHeapReserve();
    LOG_DEBUG("Initializing global resources");
    application = {applicationName, applicationVersion};
    CurlHttp::initialize();
    LOG_INFO("cURL version: {}", curl_version());
    LOG_INFO("Libuv version: {}", uv_version_string());
}

void completeFromGlobals(CorvaneSettings& settings) {
    const std::lock_guard lock(globalMutex);
    if (!application) {
        LOG_WARN("Global resources not ready");
        initializeGlobals("Unknown", 0);
    }
    if (settings.getUserAgent().empty())
        settings.setUserAgent(fmt::format("{}/{}", application->name, application->version));
}

} // namespace

Corvane::Corvane(TaskManager* taskManager, CorvaneSettings settings)
    : loop(std::make_unique<LibuvLoop>()), dispatcher(std::make_unique<CallbackDispatcher>(taskManager)) {
    LOG_DEBUG("Creating corvane instance");
    completeFromGlobals(settings);
    loop->start();
    client = std::make_unique<DirectApiClient>(*loop, *dispatcher, settings);
}

Corvane::~Corvane() {
    LOG_DEBUG("Deleting corvane instance");
    dispatcher->disable();

    BlockingActionListener destroyed;
    send(ActionType::Destroy, &destroyed, {});
    destroyed.waitForResult();

    loop->stop();
    loop->join();
}

void Corvane::globalInit(const std::string& applicationName, int32_t applicationVersion) {
    const std::lock_guard lock(globalMutex);
    if (!application)
        initializeGlobals(applicationName, applicationVersion);
}

void Corvane::globalCleanup() {
    const std::lock_guard lock(globalMutex);
    if (!application)
        return;
    LOG_DEBUG("Releasing global resources");
    application.reset();
    CurlHttp::cleanup();
}

void Corvane::enableCrashHandler(CrashCallback callback) {
    LOG_DEBUG("Initializing crash manager");
    const std::lock_guard lock(globalMutex);
    const auto [name, version] = application.value_or(ApplicationIdentity{});
    CrashManager::enable(name, std::to_string(version), std::move(callback));
}

log::Level Corvane::getLogLevel() {
    return static_cast<log::Level>(spdlog::get_level());
}

void Corvane::setLogLevel(log::Level level) {
    spdlog::set_level(static_cast<spdlog::level::level_enum>(level));
}

void Corvane::setLogPattern(const std::string& pattern) {
    spdlog::set_pattern(pattern);
}

void Corvane::addActionListener(ActionListener* listener) {
    dispatcher->addListener(listener);
}

void Corvane::removeActionListener(ActionListener* listener) {
    dispatcher->removeActionListener(listener);
}

void Corvane::addEventListener(EventListener* listener) {
    dispatcher->addEventListener(listener);
}

void Corvane::removeEventListener(EventListener* listener) {
    dispatcher->removeEventListener(listener);
}

int Corvane::test() {
    constexpr int signOfLife = 888;
    dispatcher->post([] { LOG_INFO("Running callback in task Manager"); });
    return signOfLife;
}

std::shared_ptr<MutableActionData> Corvane::create(ActionType type, ActionListener* listener, Slots slots) {
    auto action = dispatcher->createAction(type, listener);
    if (slots.account)
        action->setAccountHandle(*slots.account);
    if (slots.user)
        action->setUserHandle(*slots.user);
    if (slots.node)
        action->setNodeHandle(*slots.node);
    if (slots.parent)
        action->setParentHandle(*slots.parent);
    action->setEmail(std::move(slots.email));
    action->setPassword(std::move(slots.password));
    action->setText(std::move(slots.text));
    action->setSession(std::move(slots.session));
    action->setName(std::move(slots.name));
    action->setLastName(std::move(slots.lastName));
    action->setLink(std::move(slots.link));
    action->setFileName(std::move(slots.fileName));
    action->setNumber(slots.number.stored);
    action->setNumber2(slots.number2.stored);
    action->setNumber3(slots.number3.stored);
    action->setStartOffset(slots.startOffset.stored);
    action->setValue(slots.value.stored);
    action->setNodes(std::move(slots.nodes));
    action->setExtraData(std::move(slots.extraData));
    return action;
}

void Corvane::send(ActionType type, ActionListener* listener, Slots slots) {
    client->sendAction(create(type, listener, std::move(slots)));
}

void Corvane::sendAfterTreeLoad(ActionType type, ActionListener* listener, Slots slots) {
    // The action is made now, so that its listener is held, and can be removed, while the tree loads.
    const auto action = create(type, listener, std::move(slots));
    const auto loaded = [this, action](const std::shared_ptr<ActionData>& load) {
        if (load->getError().isSuccess())
            return client->sendAction(action);
        action->setError(load->getError());
        action->setProcessed();
        action->setFinished();
        dispatcher->finishUnsent(*action, action);
    };
    send(ActionType::GetNodeTree, whenFinished(loaded), {.parent = action->getNodeHandle()});
}

} // namespace corvane
