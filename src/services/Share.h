/*
 * Keeps the share calls present with empty bodies, so a caller runs on without any effect.
 * `OnMessage` is the one method defined outside the class; it leads to `ThirdPluginsCallBack`,
 * which drops its text.
 */
#pragma once
// The share surface for scripts: records, enumerations and a component whose share, social
// login and callback entry points do nothing on this platform.
#include "host/java/JavaObject.h"
#include "host/object/ScriptComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Dorva::External {

// The numbers are written out, so moving an entry does not change its value.
enum class ShareType : std::int32_t { News = 0, Image = 1 };
enum class SharePlatform : std::int32_t { WechatFried = 0, WechatMoment = 1, QQ = 2, Weibo = 3 };

class ShareContent {
public:
    // Unset and empty texts stay distinct here.
    std::optional<std::string> path, title, description, url;
    ShareType shareType = ShareType::News;
    SharePlatform plat = SharePlatform::WechatFried;
};

class ErrorCode {
public:
    std::int32_t errorCode = 0;
    std::optional<std::string> msg, loginCode;
};

class ShareWrapper : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ShareWrapper, Orrin::ScriptComponent)
public:
    std::shared_ptr<Orrin::JavaClass> shareWrapper;

    static void InitPlatformKey(const std::vector<std::string>&) {}
    static void ShareTo(const std::shared_ptr<ShareContent>&, std::int32_t, std::int32_t) {}
    static void ShareTo(const std::shared_ptr<ShareContent>&) {}
    static void LoginWithWechat() {}
    // Fixed to false, so callers that ask first take their not-installed path.
    static bool isWXInstalled() { return false; }
    static void CallBackParms(const std::optional<std::string>&,
                              const std::optional<std::string>&) {}
    void ThirdPluginsCallBack(const std::optional<std::string>& callbackJson) {}
    bool OnMessage(std::string_view method, const std::string& text) override;
};

}  // namespace Dorva::External
