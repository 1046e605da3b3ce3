/*
 * Declares two families of static calls, one-shot and repeating, each in three forms: milliseconds
 * with an id, a `TimeSpan` with an id, or a `TimeSpan` alone. The argument types choose the form.
 * The returned id is what `CancelNotification` takes later, so a caller that may cancel has to
 * keep it.
 */
#pragma once
// Id-keyed local notifications through the maker's notification manager on the Java side.
// Every scheduling form returns the id it used; with Java absent nothing is sent.
#include "base/math/Color.h"
#include "base/time/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Dorva::External {

/// An 8-bit colour record; sent as red * 65536 + green * 256 + blue.
struct Color32 {
    // The defaults give opaque black. Alpha has no place in the sent number: {255, 68, 68, 255}
    // gives 16711680 + 17408 + 68 = 16729156 with any `a`.
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class LocalNotificationAndroid {
public:
    static constexpr const char* fullClassName = "com.tavrin.lorvex.Util.LocalNotificationManager";

    // The three switches are adjacent bools, sound then vibrate then lights, so swapped arguments
    // still compile.
    static std::int32_t SendNotification(std::int32_t id, std::int64_t delayMs,
                                         const std::string& title, const std::string& message,
                                         Color32 bgColor, bool sound = true, bool vibrate = true,
                                         bool lights = true, const std::string& bigIcon = "");
    static std::int32_t SendNotification(std::int32_t id, Orrin::TimeSpan delay,
                                         const std::string& title, const std::string& message,
                                         Color32 bgColor, bool sound = true, bool vibrate = true,
                                         bool lights = true, const std::string& bigIcon = "");
    // No id goes in, so the return value is the caller's way to learn which id to cancel.
    static std::int32_t SendNotification(Orrin::TimeSpan delay, const std::string& title,
                                         const std::string& message, Color32 bgColor,
                                         bool sound = true, bool vibrate = true, bool lights = true,
                                         const std::string& bigIcon = "");
    // `delayMs` is the wait before the first showing and `timeoutMs` the gap between repeats; both
    // are 64-bit integers, so swapping them compiles too. Thirty days is 2592000000 ms, more than
    // a signed 32-bit integer can hold.
    static std::int32_t SendRepeatingNotification(std::int32_t id, std::int64_t delayMs,
                                                  std::int64_t timeoutMs, const std::string& title,
                                                  const std::string& message, Color32 bgColor,
                                                  bool sound = true, bool vibrate = true,
                                                  bool lights = true,
                                                  const std::string& bigIcon = "");
    static std::int32_t SendRepeatingNotification(std::int32_t id, Orrin::TimeSpan delay,
                                                  Orrin::TimeSpan timeout, const std::string& title,
                                                  const std::string& message, Color32 bgColor,
                                                  bool sound = true, bool vibrate = true,
                                                  bool lights = true,
                                                  const std::string& bigIcon = "");
    // As with the one-shot form, the caller learns the id from the result.
    static std::int32_t SendRepeatingNotification(Orrin::TimeSpan delay, Orrin::TimeSpan timeout,
                                                  const std::string& title,
                                                  const std::string& message, Color32 bgColor,
                                                  bool sound = true, bool vibrate = true,
                                                  bool lights = true,
                                                  const std::string& bigIcon = "");
    static void CancelNotification(std::int32_t id);
    static void ClearNotifications();

    /// A span in whole milliseconds: its whole seconds (toward zero) times 1000, in 64 bits, so
    /// that spans of any length keep their value.
    static std::int64_t Milliseconds(Orrin::TimeSpan span);
};

}  // namespace Dorva::External
