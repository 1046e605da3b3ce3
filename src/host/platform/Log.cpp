/*
 * Writes log messages to standard output, counts errors and warnings, and passes each message on
 * to listeners. The public level methods all go through Write, which counts first, prints next and
 * raises the event last. Counters, the echo switch and the event live in a LogState held by the
 * current Services; with none current, Write still prints but neither counts nor raises.
 */
#include "host/platform/Log.h"

#include "base/Services.h"

#include <cstdio>
#include <string>

namespace Orrin {

namespace {

struct LogState {
    Event<LogMessageReceived> received;
    int errors = 0;
    int warnings = 0;
    bool echo = true;
    // True while listeners run. A message logged by a listener in that time is counted and printed
    // but not raised, which would otherwise recurse without end.
    bool raising = false;
};

LogState* State() {
    return Services::HasCurrent() ? &Services::Get<LogState>() : nullptr;
}

bool IsError(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}

void Log::Exception(const std::exception& error, std::string_view where) {
    std::string text =
        where.empty() ? std::string(error.what()) : std::string(where) + ": " + error.what();
    Write(LogType::Exception, text);
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    LogState* state = State();
    if (state) {
        if (IsError(type)) {
            ++state->errors;
        } else if (type == LogType::Warning) {
            ++state->warnings;
        }
    }
    if (!state || state->echo) {
        const char* prefix = IsError(type)              ? "error: "
                             : type == LogType::Warning ? "warning: "
                                                        : "";
        // The view need not end in a null character, so its length is passed along with the
        // pointer.
        std::fprintf(stdout, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(stdout);
    }
    if (state && !state->raising && !state->received.empty()) {
        state->raising = true;
        try {
            state->received.Raise(std::string(text), std::string(stackTrace), type);
        } catch (const std::exception& error) {
            // Printed directly instead of through Write, so a failing listener does not add to the
            // error count and shows even with echo off.
            std::fprintf(stdout, "error: log listener failed: %s\n", error.what());
        }
        state->raising = false;
    }
}

Event<LogMessageReceived>& Log::messageReceived() {
    return Services::Get<LogState>().received;
}

int Log::errorCount() {
    return State() ? State()->errors : 0;
}
int Log::warningCount() {
    return State() ? State()->warnings : 0;
}

void Log::SetEcho(bool echo) {
    Services::Get<LogState>().echo = echo;
}

}  // namespace Orrin
