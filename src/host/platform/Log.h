#pragma once
// The host's log: three levels as lines on standard output, and an event that hears every
// message. Messages are counted per level for `--fail-on-error` and for the test harness.
#include "base/Callback.h"

#include <exception>
#include <string>
#include <string_view>

namespace Orrin {

/// The kinds of log message, numbered as scripts receive them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessageReceived
    : Callback<LogMessageReceived,
               void(const std::string& condition, const std::string& stackTrace, LogType type)> {
    using Callback::Callback;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// Logs an exception caught at a wall (a hook, a routine step, a message).
    static void Exception(const std::exception& error, std::string_view where = {});
    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

    /// Raised for every message, after it was written. A listener that logs does not hear its
    /// own messages again.
    static Event<LogMessageReceived>& messageReceived();

    /// Messages written since the host started, by level.
    static int errorCount();
    static int warningCount();

    /// When false, lines are not printed (the event still runs). Tests silence expected noise.
    static void SetEcho(bool echo);
};

}  // namespace Orrin
