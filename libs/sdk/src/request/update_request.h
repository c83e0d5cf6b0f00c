#pragma once

#include "protocol/utility.h"
#include "request/service_request.h"
#include "update/update_description.h"

namespace corvane {

/// Asks for the newest version of the application.
class UpdateRequest final : public ServiceRequest<UpdateMessage, UpdateResponse> {
public:
    explicit UpdateRequest(const Action& action);

    /// Has a value only if the deployment's key has signed it; otherwise the action has an error.
    const std::optional<UpdateDescription>& getDescription() const { return description; }

private:
    void apply(ApiManager& api, const Response& response) override;
    void readDescription(bool isSigned);

    std::optional<UpdateDescription> description;
};

} // namespace corvane
