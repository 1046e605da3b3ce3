#include "services/LocalNotificationAndroid.h"

#include "base/math/Random.h"
#include "host/java/JavaObject.h"
#include "host/platform/Application.h"
#include "services/LocalPushNotification.h"

#include <limits>

namespace Dorva::External {

namespace {

std::int32_t Packed(Color32 c) {
    return c.r * 65536 + c.g * 256 + c.b;
}

std::int32_t RandomId() {
    return Orrin::Random::Default().Range(0, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::int64_t LocalNotificationAndroid::Milliseconds(Orrin::TimeSpan span) {
    std::int64_t seconds = span.ticks() / Orrin::TimeSpan::TicksPerSecond;
    return seconds * 1000;
}

std::int32_t LocalNotificationAndroid::SendNotification(std::int32_t id, std::int64_t delayMs,
                                                        const std::string& title,
                                                        const std::string& message, Color32 bgColor,
                                                        bool sound, bool vibrate, bool lights,
                                                        const std::string& bigIcon) {
    if (auto cls = Orrin::JavaClass::Find(fullClassName)) {
        cls->CallStatic<void>("SetNotification", id, delayMs, title, message, message,
                              std::int32_t{sound}, std::int32_t{vibrate}, std::int32_t{lights},
                              bigIcon, LocalPushNotification::DefaultIconName(), Packed(bgColor),
                              Orrin::Application::identifier());
    }
    return id;
}

std::int32_t LocalNotificationAndroid::SendNotification(std::int32_t id, Orrin::TimeSpan delay,
                                                        const std::string& title,
                                                        const std::string& message, Color32 bgColor,
                                                        bool sound, bool vibrate, bool lights,
                                                        const std::string& bigIcon) {
    return SendNotification(id, Milliseconds(delay), title, message, bgColor, sound, vibrate,
                            lights, bigIcon);
}

std::int32_t LocalNotificationAndroid::SendNotification(Orrin::TimeSpan delay,
                                                        const std::string& title,
                                                        const std::string& message, Color32 bgColor,
                                                        bool sound, bool vibrate, bool lights,
                                                        const std::string& bigIcon) {
    return SendNotification(RandomId(), delay, title, message, bgColor, sound, vibrate, lights,
                            bigIcon);
}

std::int32_t LocalNotificationAndroid::SendRepeatingNotification(
    std::int32_t id, std::int64_t delayMs, std::int64_t timeoutMs, const std::string& title,
    const std::string& message, Color32 bgColor, bool sound, bool vibrate, bool lights,
    const std::string& bigIcon) {
    if (auto cls = Orrin::JavaClass::Find(fullClassName)) {
        cls->CallStatic<void>("SetRepeatingNotification", id, delayMs, title, message, message,
                              timeoutMs, std::int32_t{sound}, std::int32_t{vibrate},
                              std::int32_t{lights}, bigIcon,
                              LocalPushNotification::DefaultIconName(), Packed(bgColor),
                              Orrin::Application::identifier());
    }
    return id;
}

std::int32_t LocalNotificationAndroid::SendRepeatingNotification(
    std::int32_t id, Orrin::TimeSpan delay, Orrin::TimeSpan timeout, const std::string& title,
    const std::string& message, Color32 bgColor, bool sound, bool vibrate, bool lights,
    const std::string& bigIcon) {
    return SendRepeatingNotification(id, Milliseconds(delay), Milliseconds(timeout), title, message,
                                     bgColor, sound, vibrate, lights, bigIcon);
}

std::int32_t LocalNotificationAndroid::SendRepeatingNotification(
    Orrin::TimeSpan delay, Orrin::TimeSpan timeout, const std::string& title,
    const std::string& message, Color32 bgColor, bool sound, bool vibrate, bool lights,
    const std::string& bigIcon) {
    return SendRepeatingNotification(RandomId(), delay, timeout, title, message, bgColor, sound,
                                     vibrate, lights, bigIcon);
}

void LocalNotificationAndroid::CancelNotification(std::int32_t id) {
    if (auto cls = Orrin::JavaClass::Find(fullClassName)) {
        cls->CallStatic<void>("CancelPendingNotification", id);
    }
}

void LocalNotificationAndroid::ClearNotifications() {
    if (auto cls = Orrin::JavaClass::Find(fullClassName)) {
        cls->CallStatic<void>("ClearShowingNotifications");
    }
}

}  // namespace Dorva::External
