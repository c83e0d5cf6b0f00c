#pragma once

#include "api/api_manager.h"

namespace corvane {

/// The seam between the facade and the engine.
class ApiClient {
public:
    virtual ~ApiClient() = default;

    /// Any thread. One thread's actions arrive in order; after the main loop has stopped they are dropped.
    virtual void sendAction(Action action) = 0;
};

/// The client whose engine is in this process. See `ApiManager` for its arguments and how to end it.
class DirectApiClient final : public ApiClient {
public:
    DirectApiClient(Loop& mainLoop, MultiListener& target, const CorvaneSettings& settings);

    void sendAction(Action action) override;

private:
    ApiManager api;
};

} // namespace corvane
