#pragma once
// Local notifications as scripts schedule them: a repeating notification at a local date, one
// cancelled by id, and the small icon they carry.
#include "base/time/DateTime.h"
#include "host/object/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Orrin {
class ScriptComponent;
}

namespace Dorva::External {

class LocalPushNotification {
public:
    static std::string& DefaultIconName();
    static void SetSmallIconName(const std::optional<std::string>& iconName);
    static std::string GetDefaultSoundName() { return {}; }
    /// Schedules at `newDate` (local time) and then every `timeoutMs`; a date not later than
    /// now schedules nothing.
    static void NotificationMessage(std::int32_t id, const std::string& title,
                                    const std::string& message, const std::string& soundName,
                                    Orrin::DateTime newDate, std::int32_t timeoutMs);
    static void CleanNotification(std::int32_t id);
    /// Clears nothing here: a routine on the start-up component that yields once.
    static void CleanAllNotification();
    static Orrin::Routine IOSCleanNotification();

    /// The start-up component that runs `CleanAllNotification`'s routine; set by the program.
    static void SetRoutineHost(std::function<Orrin::ScriptComponent*()> host);
};

}  // namespace Dorva::External
