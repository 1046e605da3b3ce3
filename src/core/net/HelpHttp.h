#pragma once
// The requests that scripts make: a GET that answers with the response text, a form POST of
// one field "data", and a POST of a flat JSON object as form fields, optionally signed with a
// key. Each request answers once, on the main thread, through its callback: with the body, or
// with an error text. The helper is a component on its own scene object, "HttpHelp", kept
// across scene loads; requests still in flight when that object is destroyed are never
// answered, and the next `GetInstance` makes a new helper.
#include "base/Callback.h"
#include "base/Value.h"
#include "host/object/ScriptComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {
class WebRequest;
class WebForm;
}  // namespace Orrin

namespace Dorva {

struct HttpTextCallback : Orrin::Callback<HttpTextCallback, void(const std::string& text)> {
    using Callback::Callback;
};

/// How the helper reads JSON text and writes a number as JSON does; the host sets the JSON
/// codec here.
struct HttpJsonCodec {
    std::function<Orrin::Value(std::string_view text)> parse;
    std::function<std::string(const Orrin::Value& value)> stringify;
};

class HelpHttp : public Orrin::ScriptComponent {
    ORRIN_OBJECT(HelpHttp, Orrin::ScriptComponent)
public:
    /// The running host's helper, made with its object when there is none or it was destroyed.
    static HelpHttp& GetInstance();
    static void SetJsonCodec(HttpJsonCodec codec);

    HelpHttp() = default;
    ~HelpHttp() override;

    void Awake() override;
    void OnDestroy() override;

    /// POSTs the form {data}; an absent `data` posts an empty form. Errors reach `callBack` as
    /// "@Error: " + the error.
    void GetHttpData(std::string url, const std::optional<std::string>& data,
                     HttpTextCallback callBack);
    /// GETs `url`; errors reach `errorCallBack` alone, as the bare error.
    void GetHttp(std::string url, HttpTextCallback callBack, HttpTextCallback errorCallBack);
    /// POSTs the members of the JSON object `data` as fields, in their order, then "sign" when
    /// `signKey` is not empty. Text that is no object posts an empty form. A null member or
    /// text the reader refuses answers `callBack` with "@Error: " + the reason, sending nothing.
    void PostHttpJsonData(std::string url, std::string_view data, HttpTextCallback callBack,
                          std::string_view signKey);

    /// The value of "sign": the MD5 hex of key + name=Base64(value)... in name order + key.
    static std::string Signature(const std::vector<std::pair<std::string, std::string>>& fields,
                                 std::string_view signKey);
    /// The members of a JSON object as (name, text) pairs; empty for anything but an object.
    /// Throws `ArgumentNull` for a null member.
    static std::vector<std::pair<std::string, std::string>> FormFields(std::string_view json);

    std::size_t pending() const { return m_requests.size(); }

private:
    void Start(std::shared_ptr<Orrin::WebRequest> request, HttpTextCallback callBack,
               HttpTextCallback errorCallBack, std::string errorPrefix);

    std::vector<std::shared_ptr<Orrin::WebRequest>> m_requests;
};

}  // namespace Dorva
