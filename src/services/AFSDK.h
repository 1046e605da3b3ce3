#pragma once
// The attribution and event-tracking plugin as scripts and the device report drive it. Nearly
// every member forwards to the plugin operation of the same name; events carry a map of texts.
// With Java absent nothing is sent.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lua {
struct Table;
}

class AFSDK {
public:
    using Text = std::optional<std::string>;
    using TextMap = std::map<std::string, std::string>;
    static constexpr const char* kPluginClass = "dorva.plugins.Attribution";

    static void init(const Text& devKey, const Text& callbackObject);
    static void validateReceipt(const Text& publicKey, const Text& purchaseData,
                                const Text& signature, const Text& price, const Text& currency,
                                const TextMap& extraParams);
    static void handlePushNotification(const TextMap&) {}
    static void registerUninstall(const std::vector<std::uint8_t>&) {}
    static void setShouldCollectDeviceName(bool shouldCollectDeviceName) {}
    static void setCollectIMEI(bool shouldCollect);
    static void setCollectAndroidID(bool shouldCollect);
    static void createValidateInAppListener(const Text& aObject, const Text& callbackMethod,
                                            const Text& callbackFailedMethod);
    static void setImeiData(const Text& imeiData);
    static void setCurrencyCode(const Text& currencyCode);
    static void setCustomerUserID(const Text& customerUserID);
    static void loadConversionData(const Text& callbackObject);
    static void setAttributionKey(const Text& key);
    static void trackAppLaunch();
    static void setAppID(const Text& appleAppId);
    static void trackEvent(const Text& eventName, const Text& eventValue);
    /// Throws `Argument`, sending nothing, when two keys of the table give one text.
    static void trackRichEvent(const Text& eventName, const Lua::Table& eventValues);
    static void trackRichEvent(const Text& eventName, const TextMap& eventValues);
    static void setIsDebug(bool isDebug);
    static void setIsSandbox(bool isSandbox);
    static void getConversionData();
    static Text getAttributionId();
    static void handleOpenUrl(const Text& url, const Text& sourceApplication,
                              const Text& annotation);
    static void enableUninstallTracking(const Text& senderId);
    static void updateServerUninstallToken(const Text& token);
    static void setDeviceTrackingDisabled(bool state);
    static void setAndroidIdData(const Text& androidIdData);
    static void stopTracking(bool isStopTracking);
    static void setAdditionalData(const TextMap& extraData);
    static void setAppInviteOneLinkID(const Text& oneLinkID);
    static void generateUserInviteLink(const TextMap& parameters, const Text& callbackObject,
                                       const Text& callbackMethod,
                                       const Text& callbackFailedMethod);
    static void trackCrossPromoteImpression(const Text& appId, const Text& campaign);
    static void trackAndOpenStore(const Text& promotedAppId, const Text& campaign,
                                  const TextMap& customParams);
    static void setPreinstallAttribution(const Text& mediaSource, const Text& campaign,
                                         const Text& siteId);
    static void setMinTimeBetweenSessions(std::int32_t seconds);
};
