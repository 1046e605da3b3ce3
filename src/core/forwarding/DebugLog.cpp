/*
 * Passes each text unchanged to the host log call of the same level, keeping no state.
 */
#include "core/forwarding/DebugLog.h"

#include "host/platform/Log.h"

namespace Dorva {

void DebugLog::Log(std::string_view text) {
    Orrin::Log::Info(text);
}

void DebugLog::LogWarning(std::string_view text) {
    Orrin::Log::Warning(text);
}

void DebugLog::LogError(std::string_view text) {
    Orrin::Log::Error(text);
}

}  // namespace Dorva
