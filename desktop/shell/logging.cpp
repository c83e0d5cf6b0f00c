#include "shell/logging.h"

#include "corvane/corvane.h"
#include "corvane/log.h"
#include "platform/private_folders.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

void setUpLogging() {
    constexpr std::size_t linesKeptForCrash = 8192;
    spdlog::set_pattern("[%L] [%d/%m %H:%M:%S.%e] %v [%s:%#]");
    corvane::Corvane::setLogLevel(corvane::log::Level::Off);
    spdlog::enable_backtrace(linesKeptForCrash);
    try {
        const QString file = platform::logFolder() + "/corvane_backtraces.txt";
        spdlog::set_default_logger(spdlog::basic_logger_mt("corvane", file.toStdString()));
    } catch (const spdlog::spdlog_ex& failure) {
        // The console stays the log: backups matter more than their log file.
        qWarning("%s", failure.what());
    }
}

void flushLog() {
    spdlog::default_logger()->flush();
}

void dumpLog() {
    spdlog::dump_backtrace();
    flushLog();
}
