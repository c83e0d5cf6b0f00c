#include "utility/utility.h"

#include "protocol/test.h"
#include "protocol/utility.h"
#include "utility/updates.h"

#include <fmt/format.h>

#include <fstream>

namespace corvane::service {
namespace {

void echo(Call&, const TestMessage& message, TestResponseT& response) {
    response.exampleUint8 = message.exampleUint8();
    response.exampleInt16 = message.exampleInt16();
    response.exampleInt32 = message.exampleInt32();
    response.exampleUint64 = message.exampleUint64();
    response.exampleString = textOf(message.exampleString());
}

void record(const std::filesystem::path& file, std::string_view text, std::ios::openmode mode) {
    std::filesystem::create_directories(file.parent_path());
    require((std::ofstream(file, mode) << text << std::flush).good(), Code::Unknown);
}

void logEvent(Call& call, const LogEventMessage& message, LogEventResponseT&) {
    std::string text(textOf(message.message()));
    std::ranges::replace(text, '\n', ' ');
    record(call.context.dataFolder / "log-events.txt",
           fmt::format("{} {} {}\n", call.now, message.event(), text), std::ios::app);
}

/// A report is named by its content, so one that is sent again is kept once.
void storeCrashReport(Call& call, const CrashReportMessage& message, CrashReportResponseT&) {
    const std::string_view text = textOf(message.text());
    const std::string name =
        fmt::format("{}-{}.txt", message.timestamp(), toBase64Url(digest(bytesOf(text))));
    record(call.context.dataFolder / "crash-reports" / name, text, std::ios::trunc);
}

} // namespace

void installUtilities(Context& context) {
    context.commands.add(Access::Anyone, echo);
    context.commands.add(Access::Anyone, logEvent);
    context.commands.add(Access::Anyone, storeCrashReport);
    installUpdates(context);
}

} // namespace corvane::service
