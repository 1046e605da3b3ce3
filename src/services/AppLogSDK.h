#pragma once
// Start-up of the analytics SDK on the Java side and its account, level, purchase and custom
// events: each a static call of its classes. With Java absent nothing is sent.
#include <cstdint>
#include <optional>
#include <string>

class AppLogSDK {
public:
    using Text = std::optional<std::string>;
    /// Reads "AppLogId", the application name and "Tavrin.channel", builds the configuration on
    /// the Java side and starts the SDK; then sets the debug switch from "Tavrin.debugMode".
    /// Throws `Format` for an id that is no whole number, before anything is sent.
    static void Init();
    static void SetDebug(bool debug);
    static void SetUserId(const Text& uid);
    static void TrackCustomEvent(const Text& key, const Text& value);
    static void TrackRegister(const Text& method, bool issuccess);
    static void TrackLogin(const Text& channel, bool success);
    static void TrackAccessAcount(const Text& name, bool success);
    static void TrackUpdateLevel(std::int32_t level);
    static void TrackPurchase(const Text& content_type, const Text& content_name,
                              const Text& content_id, std::int32_t content_num,
                              const Text& payment_channel, const Text& currency, bool is_success,
                              std::int32_t currency_amount);
};
