// The proxy, and what the client program reports about itself.

#include "action/action_processor_directory.h"
#include "action/operations.h"
#include "api/network_manager.h"
#include "filesystem/filesystem_module.h"
#include "request/utility_requests.h"

namespace corvane {
namespace {

class ProxyProcessor : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

protected:
    static std::optional<ProxySettings> chosenProxy(const Action& action) {
        if (ProxyMode{action->getNumber()} == ProxyMode::Direct)
            return std::nullopt;
        ProxySettings proxy;
        proxy.setUrl(*action->getText());
        if (action->getEmail() && action->getPassword())
            proxy.setCredentials(*action->getEmail(), *action->getPassword());
        return proxy;
    }

private:
    /// An empty address would quietly mean a direct connection.
    bool validateParameters(const Action& action) const override {
        return ProxyMode{action->getNumber()} == ProxyMode::Direct || !action->getText().value_or("").empty();
    }
};

class SetProxyAction final : public ProxyProcessor {
public:
    using ProxyProcessor::ProxyProcessor;

private:
    void process(const Action& action) override {
        api.getNetworkManager().setProxy(chosenProxy(action));
        finish(action);
    }
};

class TestProxyAction final : public ProxyProcessor {
public:
    using ProxyProcessor::ProxyProcessor;

private:
    void process(const Action& action) override {
        api.getNetworkManager().testProxy(chosenProxy(action), [this, action](bool reached, const Bytes&) {
            finish(action, reached ? Error::Success : Error::NotFound);
        });
    }
};

class CrashReportAction final : public ActionProcessor {
public:
    using ActionProcessor::ActionProcessor;

private:
    bool validateParameters(const Action& action) const override { return action->getName().has_value(); }

    void process(const Action& action) override {
        api.getFilesystem().readFile(*action->getName(), step(&CrashReportAction::sendReport, action));
    }

    void sendReport(const Action& action, OptionalBytes report) {
        if (!report)
            return finish(action, Error::InputOutput);
        // The bytes go into a batch as they are, so anything else would spoil its other messages.
        if (!protocol::readMessage<CrashReportMessage>(*report))
            return finish(action, Error::WrongParameters);
        send<CrashReportRequest>(action, std::move(*report));
    }
};

} // namespace

void addUtilityActions(ActionProcessorDirectory& directory) {
    directory.add<SetProxyAction>(ActionType::SetProxy);
    directory.add<TestProxyAction>(ActionType::TestProxy);
    directory.add<SendRequest<LogEventRequest>>(ActionType::LogEvent);
    directory.add<CrashReportAction>(ActionType::CrashReport);
}

} // namespace corvane
