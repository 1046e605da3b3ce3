#include "core/net/HelpHttp.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/storage/FileHelper.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/web/WebRequest.h"

#include <openssl/evp.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(HelpHttp, "HelpHttp")

namespace {

struct HelpHttpState {
    HttpJsonCodec codec;
    Orrin::Ref<HelpHttp> s_instance;
};

const HttpJsonCodec& Codec() {
    const auto& codec = Orrin::Services::Get<HelpHttpState>().codec;
    if (!codec.parse || !codec.stringify) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "no JSON codec is set");
    }
    return codec;
}

std::string TextOf(const Orrin::Value& value) {
    switch (value.kind()) {
        case Orrin::ValueKind::String:
            return value.AsString();
        case Orrin::ValueKind::Bool:
            return value.AsBool() ? "True" : "False";
        default:
            return Codec().stringify(value);
    }
}

std::string Base64(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace

HelpHttp& HelpHttp::GetInstance() {
    auto& state = Orrin::Services::Get<HelpHttpState>();
    if (HelpHttp* instance = state.s_instance.TryGet()) {
        return *instance;
    }
    auto* object = new Orrin::SceneObject("HttpHelp");
    auto& helper = object->AddComponent<HelpHttp>();
    Orrin::Object::DontDestroyOnLoad(object);
    state.s_instance = Orrin::Ref<HelpHttp>(&helper);
    return helper;
}

void HelpHttp::Awake() {
    Orrin::Services::Get<HelpHttpState>().s_instance = Orrin::Ref<HelpHttp>(this);
}

void HelpHttp::OnDestroy() {
    for (auto& request : std::exchange(m_requests, {})) {
        request->Abort();
    }
}

void HelpHttp::SetJsonCodec(HttpJsonCodec codec) {
    Orrin::Services::Get<HelpHttpState>().codec = std::move(codec);
}

HelpHttp::~HelpHttp() {
    OnDestroy();
}

void HelpHttp::Start(std::shared_ptr<Orrin::WebRequest> request, HttpTextCallback callBack,
                     HttpTextCallback errorCallBack, std::string errorPrefix) {
    m_requests.push_back(request);
    request->Send([this, callBack, errorCallBack, errorPrefix](Orrin::WebRequest& done) {
        std::erase_if(m_requests, [&](const auto& r) { return r.get() == &done; });
        if (done.error().empty()) {
            callBack(done.text());
            return;
        }
        Orrin::Log::Info("Error http url : " + done.url() + " error : " + done.error() +
                         " data : " + done.text());
        errorCallBack(errorPrefix + done.error());
    });
}

void HelpHttp::GetHttpData(std::string url, const std::optional<std::string>& data,
                           HttpTextCallback callBack) {
    Orrin::WebForm form;
    if (data) {
        form.AddField("data", *data);
    }
    Start(Orrin::WebRequest::Post(std::move(url), form), callBack, callBack, "@Error: ");
}

void HelpHttp::GetHttp(std::string url, HttpTextCallback callBack, HttpTextCallback errorCallBack) {
    Start(Orrin::WebRequest::Get(std::move(url)), std::move(callBack), std::move(errorCallBack),
          "");
}

std::vector<std::pair<std::string, std::string>> HelpHttp::FormFields(std::string_view json) {
    std::vector<std::pair<std::string, std::string>> fields;
    Orrin::Value parsed = Codec().parse(json);
    if (parsed.kind() != Orrin::ValueKind::Map) {
        return fields;
    }
    for (const auto& [key, value] : parsed.AsMap()->entries()) {
        std::string name = TextOf(key);
        if (value.isNil()) {
            Orrin::ThrowArgumentNull("value of member \"" + name + "\"");
        }
        fields.emplace_back(std::move(name), TextOf(value));
    }
    return fields;
}

std::string HelpHttp::Signature(const std::vector<std::pair<std::string, std::string>>& fields,
                                std::string_view signKey) {
    // Names sort as people read them, not by code unit: the root collation.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    auto sorted = fields;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        if (U_FAILURE(status)) {
            return a.first < b.first;
        }
        UErrorCode compare = U_ZERO_ERROR;
        return collator->compareUTF8(a.first, b.first, compare) == UCOL_LESS;
    });
    std::string normalised;
    for (const auto& [name, value] : sorted) {
        if (name != "sign") {
            normalised += name + "=" + Base64(value);
        }
    }
    return FileHelper::Md5Hex(std::string(signKey) + normalised + std::string(signKey));
}

void HelpHttp::PostHttpJsonData(std::string url, std::string_view data, HttpTextCallback callBack,
                                std::string_view signKey) {
    Orrin::WebForm form;
    try {
        auto fields = FormFields(data);
        for (const auto& [name, value] : fields) {
            form.AddField(name, value);
        }
        if (!signKey.empty()) {
            form.AddField("sign", Signature(fields, signKey));
        }
    } catch (const Orrin::Error& error) {
        // The caller waits for an answer: a request that cannot be made still gets one.
        callBack("@Error: " + error.message());
        return;
    }
    Start(Orrin::WebRequest::Post(std::move(url), form), callBack, callBack, "@Error: ");
}

}  // namespace Dorva
