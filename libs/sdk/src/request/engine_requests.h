#pragma once

#include "protocol/test.h"
#include "request/service_request.h"

namespace corvane {

/// The self-test. Any well-formed response passes.
class TestRequest final : public ServiceRequest<TestMessage, TestResponse> {
public:
    explicit TestRequest(const Action& action);
};

/// Winds the engine down. The cache file stays.
class DestroyRequest final : public Request {
public:
    using Request::Request;

    std::string_view getName() const override { return "Destroy"; }
    bool endsWithSession() const override { return false; }
    void applyResults(ApiManager& api) override;
};

/// Ends the session without telling the service.
class OfflineLogoutRequest final : public Request {
public:
    using Request::Request;

    std::string_view getName() const override { return "OfflineLogout"; }
    void applyResults(ApiManager& api) override;
};

} // namespace corvane
