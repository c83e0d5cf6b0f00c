#pragma once

#include "protocol/utility.h"
#include "request/service_request.h"

namespace corvane {

class LogEventRequest final : public ServiceRequest<LogEventMessage, LogEventResponse> {
public:
    explicit LogEventRequest(const Action& action);
};

class CrashReportRequest final : public ServiceRequest<CrashReportMessage, CrashReportResponse> {
public:
    /// `report` is a verified message with its prefix, and is sent unchanged.
    CrashReportRequest(const Action& action, Bytes report);
};

} // namespace corvane
