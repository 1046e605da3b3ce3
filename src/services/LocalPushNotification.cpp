/*
 * Turns a local date into a delay and hands it to `LocalNotificationAndroid`. The icon name and
 * the routine host sit in one `PushState` taken from `Services`, so the static methods share them.
 * `SetRoutineHost` has to run before `CleanAllNotification` for its routine to start.
 */
#include "services/LocalPushNotification.h"

#include "base/Services.h"
#include "host/object/ScriptComponent.h"
#include "services/LocalNotificationAndroid.h"

namespace Dorva::External {

namespace {
struct PushState {
    std::string defaultIconName = "app_icon";
    std::function<Orrin::ScriptComponent*()> host;
};
PushState& State() {
    return Orrin::Services::Get<PushState>();
}
}  // namespace

std::string& LocalPushNotification::DefaultIconName() {
    return State().defaultIconName;
}

// An absent name becomes an empty text, not the initial "app_icon".
void LocalPushNotification::SetSmallIconName(const std::optional<std::string>& iconName) {
    State().defaultIconName = iconName.value_or("");
}

void LocalPushNotification::NotificationMessage(std::int32_t id, const std::string& title,
                                                const std::string& message, const std::string&,
                                                Orrin::DateTime newDate, std::int32_t timeoutMs) {
    if (newDate.CompareTo(Orrin::DateTime::Now()) <= 0) {
        return;
    }
    // Whole milliseconds in 64 bits: a date weeks ahead keeps its delay.
    std::int64_t delayMs =
        (newDate - Orrin::DateTime::Now()).ticks() / Orrin::TimeSpan::TicksPerMillisecond;
    // A date one hour ahead gives a `delayMs` of about 3600000. The colour, the three switches and
    // the empty big icon are fixed here, and the sound name is ignored.
    LocalNotificationAndroid::SendRepeatingNotification(id, delayMs, std::int64_t{timeoutMs}, title,
                                                        message, Color32{255, 68, 68, 255}, true,
                                                        true, true, "");
}

void LocalPushNotification::CleanNotification(std::int32_t id) {
    LocalNotificationAndroid::CancelNotification(id);
}

void LocalPushNotification::CleanAllNotification() {
    auto& host = State().host;
    // An unset host function and one that returns null both end here without a routine.
    if (Orrin::ScriptComponent* game = host ? host() : nullptr) {
        game->StartRoutine(IOSCleanNotification());
    }
}

Orrin::Routine LocalPushNotification::IOSCleanNotification() {
    co_await Orrin::NextFrame();
}

void LocalPushNotification::SetRoutineHost(std::function<Orrin::ScriptComponent*()> host) {
    State().host = std::move(host);
}

}  // namespace Dorva::External
