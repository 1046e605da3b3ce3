#pragma once
// The engine log at info, warning and error level, for set-up errors of the system's parts.
#include <string_view>

namespace Dorva {

class DebugLog {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

}  // namespace Dorva
