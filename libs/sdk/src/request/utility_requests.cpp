#include "request/utility_requests.h"

namespace corvane {

LogEventRequest::LogEventRequest(const Action& action) : ServiceRequest(action) {
    const OptionalText text = action->getText();
    flatbuffers::FlatBufferBuilder builder;
    setMessage(builder,
               CreateLogEventMessageDirect(builder, action->getNumber(), text ? text->c_str() : nullptr));
}

CrashReportRequest::CrashReportRequest(const Action& action, Bytes report) : ServiceRequest(action) {
    rearm(std::make_unique<VectorByteArray>(std::move(report)));
}

} // namespace corvane
