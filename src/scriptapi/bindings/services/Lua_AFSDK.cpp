/*
 * Binds the attribution service to scripts as a class of static functions, so no instance is made.
 * Nearly every entry is the service function itself under the same name; the exceptions are the
 * overloaded ones, which need a cast or a small lambda.
 */
#include "scriptapi/bindings/services/Lua_AFSDK.h"

#include "scriptapi/bindings/services/ServiceTypes.h"
#include "services/AFSDK.h"

namespace Dorva {

// The aliases keep the casts below short; their reference types must match the chosen overloads
// exactly, or the casts do not compile.
void Lua_AFSDK::reg(lua_State* state) {
    using A = AFSDK;
    using T = const A::Text&;
    using M = const std::map<std::string, std::string>&;
    // The name has no `Orrin.` prefix, unlike the engine classes. `trackRichEvent` and
    // `setAdditionalData` are cast to pick the overload for scripts: a Lua table for the first, a
    // string map for the second. The form with only an event name passes an empty map. Giving
    // another function here an overload makes its bare address ambiguous, and it then needs a cast
    // too.
    Lua::Class<A>(state, "AFSDK")
        .Static("init", &A::init)
        .Static("validateReceipt", &A::validateReceipt)
        .Static("handlePushNotification", &A::handlePushNotification)
        .Static("registerUninstall", &A::registerUninstall)
        .Static("setShouldCollectDeviceName", &A::setShouldCollectDeviceName)
        .Static("setCollectIMEI", &A::setCollectIMEI)
        .Static("setCollectAndroidID", &A::setCollectAndroidID)
        .Static("createValidateInAppListener", &A::createValidateInAppListener)
        .Static("setImeiData", &A::setImeiData)
        .Static("setCurrencyCode", &A::setCurrencyCode)
        .Static("setCustomerUserID", &A::setCustomerUserID)
        .Static("loadConversionData", &A::loadConversionData)
        .Static("setAttributionKey", &A::setAttributionKey)
        .Static("trackAppLaunch", &A::trackAppLaunch)
        .Static("setAppID", &A::setAppID)
        .Static("trackEvent", &A::trackEvent)
        .Static("trackRichEvent", static_cast<void (*)(T, const Lua::Table&)>(&A::trackRichEvent))
        .Static(
            "trackRichEvent", +[](T name) { A::trackRichEvent(name, A::TextMap{}); })
        .Static("setIsDebug", &A::setIsDebug)
        .Static("setIsSandbox", &A::setIsSandbox)
        .Static("getConversionData", &A::getConversionData)
        .Static("getAttributionId", &A::getAttributionId)
        .Static("handleOpenUrl", &A::handleOpenUrl)
        .Static("enableUninstallTracking", &A::enableUninstallTracking)
        .Static("updateServerUninstallToken", &A::updateServerUninstallToken)
        .Static("setDeviceTrackingDisabled", &A::setDeviceTrackingDisabled)
        .Static("setAndroidIdData", &A::setAndroidIdData)
        .Static("stopTracking", &A::stopTracking)
        .Static("setAdditionalData", static_cast<void (*)(M)>(&A::setAdditionalData))
        .Static("setAppInviteOneLinkID", &A::setAppInviteOneLinkID)
        .Static("generateUserInviteLink", &A::generateUserInviteLink)
        .Static("trackCrossPromoteImpression", &A::trackCrossPromoteImpression)
        .Static("trackAndOpenStore", &A::trackAndOpenStore)
        .Static("setPreinstallAttribution", &A::setPreinstallAttribution)
        .Static("setMinTimeBetweenSessions", &A::setMinTimeBetweenSessions);
}

}  // namespace Dorva
