#include "crash/crash_report.h"

#include "api/version.h"
#include "protocol/utility.h"
#include "protocol/wire.h"

#include <ctime>

namespace corvane {
namespace {

constexpr std::string_view unknownModule = "Unknown";
constexpr uint64_t unknownOffset = ~uint64_t{0};

std::string_view crashModuleOf(const FatalError& error) {
    return error.stack.front().module.empty() ? error.program : error.stack.front().module;
}

uint64_t crashOffsetOf(const FatalError& error) {
    return error.stack.front().module.empty() ? unknownOffset : error.stack.front().offset;
}

} // namespace

template <class... Arguments>
void CrashReport::append(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    textSize = fmt::format_to_n(text.data() + textSize, text.size() - textSize, format, arguments...).out -
               text.data();
}

void CrashReport::compose(const ProgramIdentity& program, Handle account, const FatalError& error) {
    const int64_t time = std::time(nullptr);
    append("Timestamp: {}\n", time);
    append("Operating System: {}\n", program.system);
    append("Application name: {} {} ({})\n", program.name, program.version, getBuildId());
    if (account != 0)
        append("Account handle: {}\n", account);
    writeCause(error);
    writeStack(error);
    buildMessage(program, account, error, time);
}

void CrashReport::writeCause(const FatalError& error) {
    if (error.text.empty())
        append("Exception [0x{:X}]", error.signal);
    else
        append("{}", error.text);
    append(" at {}(+0x{:X})", crashModuleOf(error), crashOffsetOf(error));
    if (error.accessedAddress)
        append(" accessing: 0x{:X}", *error.accessedAddress);
    append("\n");
}

void CrashReport::writeStack(const FatalError& error) {
    for (int number = 1; const CodeAddress& frame : error.stack) {
        if (frame.module.empty())
            append("[bt] {} {}", number++, unknownModule);
        else
            append("[bt] {} {}(+0x{:X})", number++, frame.module, frame.offset);
        append(" [0x{:X}]{}{:.200}\n", frame.absolute, frame.symbol.empty() ? "" : " ", frame.symbol);
    }
    if (!error.isStackComplete)
        append("Stack walk failed\n");
}

void CrashReport::buildMessage(const ProgramIdentity& program, Handle account, const FatalError& error,
                               int64_t time) {
    const auto string = [this](std::string_view value) {
        return builder.CreateString(value.data(), value.size());
    };

    std::array<flatbuffers::Offset<StackFrame>, FatalError::mostFrames> frames;
    std::ranges::transform(error.stack, frames.begin(), [&](const CodeAddress& frame) {
        return frame.module.empty() ? CreateStackFrame(builder, string(unknownModule), frame.absolute)
                                    : CreateStackFrame(builder, string(frame.module), frame.offset);
    });
    const bool isSignal = error.text.empty();
    protocol::finishMessage(
        builder, CreateCrashReportMessage(builder, string(program.system), string(program.name),
                                          string(program.version), string(getBuildId()),
                                          string(crashModuleOf(error)), crashOffsetOf(error),
                                          error.accessedAddress.value_or(0), isSignal ? error.signal : 0,
                                          string(isSignal ? "Unhandled exception" : error.text),
                                          builder.CreateVector(frames.data(), error.stack.size()),
                                          string(getText()), time, account));
}

std::string_view CrashReport::getMessage() const {
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

uint8_t* CrashReport::allocate(std::size_t size) {
    if (size > message.size())
        std::abort();
    return message.data();
}

} // namespace corvane
