#include "core/net/HelpHttp.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "base/Error.h"
#include "host/object/SceneObject.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>

using namespace Dorva;
using Testing::HttpRequestSeen;
using Testing::HttpTestServer;

namespace {

// A stand-in for the host's JSON codec that keeps member order and number kinds.
Orrin::Value FromJson(const nlohmann::ordered_json& json) {
    if (json.is_object()) {
        auto map = std::make_shared<Orrin::ValueMap>();
        for (const auto& [name, member] : json.items()) {
            map->Set(Orrin::Value(name), FromJson(member));
        }
        return Orrin::Value(map);
    }
    if (json.is_string()) {
        return Orrin::Value(json.get<std::string>());
    }
    if (json.is_boolean()) {
        return Orrin::Value(json.get<bool>());
    }
    if (json.is_number_integer()) {
        return Orrin::Value(json.get<std::int32_t>());
    }
    if (json.is_number()) {
        return Orrin::Value(json.get<double>());
    }
    return {};
}

HttpJsonCodec StandInCodec() {
    return {[](std::string_view text) {
                auto json = nlohmann::ordered_json::parse(text, nullptr, false);
                if (json.is_discarded()) {
                    Orrin::Throw(Orrin::ErrorKind::Format, "malformed number");
                }
                return FromJson(json);
            },
            [](const Orrin::Value& value) {
                return value.isInteger() ? std::to_string(value.AsInteger())
                                         : nlohmann::json(value.AsNumber()).dump();
            }};
}

/// What `md5sum` prints for the bytes.
std::string Md5Sum(const std::string& bytes) {
    char path[] = "/tmp/dorva-md5-XXXXXX";
    int fd = ::mkstemp(path);
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    FILE* pipe = ::popen((std::string("md5sum ") + path).c_str(), "r");
    std::array<char, 33> digest{};
    EXPECT_EQ(std::fread(digest.data(), 1, 32, pipe), 32u);
    ::pclose(pipe);
    ::unlink(path);
    return digest.data();
}

/// Decodes an URL-encoded body into its fields.
std::vector<std::pair<std::string, std::string>> Decode(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    auto unescape = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%') {
                out +=
                    static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t end = body.find('&', at);
        std::string pair = body.substr(at, end - at);
        std::size_t equals = pair.find('=');
        fields.emplace_back(unescape(pair.substr(0, equals)), unescape(pair.substr(equals + 1)));
        at = end == std::string::npos ? body.size() : end + 1;
    }
    return fields;
}

class HelpHttpTest : public NetFixture {
protected:
    HelpHttpTest()
        : server([](const HttpRequestSeen& request) {
              if (request.target == "/fail") {
                  return HttpTestServer::Response(500, "Internal Server Error", "oops");
              }
              // Checks the signature as a game server would, with its own copy of the key.
              if (request.target == "/signed") {
                  auto fields = Decode(request.body);
                  std::string given;
                  std::vector<std::pair<std::string, std::string>> rest;
                  for (auto& [name, value] : fields) {
                      if (name == "sign") {
                          given = value;
                      }
                      rest.emplace_back(name, value);
                  }
                  bool good = !given.empty() && HelpHttp::Signature(rest, "K") == given;
                  return HttpTestServer::Response(200, "OK", good ? "verified" : "forged");
              }
              return HttpTestServer::Response(200, "OK", request.method + ":" + request.body);
          }) {
        HelpHttp::SetJsonCodec(StandInCodec());
    }

    /// Runs frames until one answer came, and returns it.
    std::string Answer(std::vector<std::string>& answers) {
        EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
        RunFor(0.02);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? "<none>" : answers[0];
    }

    HttpTestServer server;
};

}  // namespace

TEST_F(HelpHttpTest, FormPostSendsOneDataFieldOrNone) {
    struct Case {
        std::optional<std::string> data;
        std::string answer;
    };
    for (const Case& c : {Case{std::nullopt, "POST:"}, Case{"x", "POST:data=x"},
                          Case{"a b&c", "POST:data=a+b%26c"}}) {
        std::vector<std::string> answers;
        HelpHttp::GetInstance().GetHttpData(server.Url("/form"), c.data,
                                            [&](const std::string& t) { answers.push_back(t); });
        EXPECT_EQ(Answer(answers), c.answer);
    }
}

TEST_F(HelpHttpTest, FailuresAnswerThroughTheRightCallback) {
    std::vector<std::string> answers;
    std::vector<std::string> errors;
    auto& help = HelpHttp::GetInstance();
    help.GetHttp(
        server.Url("/fail"), [&](const std::string& t) { answers.push_back(t); },
        [&](const std::string& t) { errors.push_back(t); });
    EXPECT_EQ(Answer(errors), "HTTP/1.1 500 Internal Server Error");
    EXPECT_TRUE(answers.empty());

    help.GetHttpData(server.Url("/fail"), "x", [&](const std::string& t) { answers.push_back(t); });
    EXPECT_EQ(Answer(answers), "@Error: HTTP/1.1 500 Internal Server Error");

    answers.clear();
    help.GetHttp(server.Url("/ok"), [&](const std::string& t) { answers.push_back(t); }, {});
    EXPECT_EQ(Answer(answers), "GET:");
}

TEST_F(HelpHttpTest, JsonPostSendsMembersInOrderAndASignatureTheServerVerifies) {
    const std::string json = R"({"b":"2","a":"1","sign":"z"})";
    // The normalised text is worked out by hand: a=Base64("1") b=Base64("2"), sign left out.
    EXPECT_EQ(HelpHttp::Signature(HelpHttp::FormFields(json), "K"), Md5Sum("Ka=MQ==b=Mg==K"));

    std::vector<std::string> answers;
    auto& help = HelpHttp::GetInstance();
    help.PostHttpJsonData(
        server.Url("/echo"), json, [&](const std::string& t) { answers.push_back(t); }, "K");
    EXPECT_EQ(Answer(answers), "POST:b=2&a=1&sign=z&sign=" + Md5Sum("Ka=MQ==b=Mg==K"));

    answers.clear();
    help.PostHttpJsonData(
        server.Url("/signed"), R"({"name":"Ann","level":3,"vip":true})",
        [&](const std::string& t) { answers.push_back(t); }, "K");
    EXPECT_EQ(Answer(answers), "verified");
}

TEST_F(HelpHttpTest, JsonPostFormsValuesAndAnswersErrorsWithoutSending) {
    struct Case {
        std::string json;
        std::string signKey;
        std::string answer;
    };
    const Case cases[] = {
        {R"({"n":3,"f":1.5,"t":true,"s":"x"})", "", "POST:n=3&f=1.5&t=True&s=x"},
        {R"([1,2])", "K", "POST:"},
        {R"("text")", "", "POST:"},
        {R"({"a":null})", "K", "@Error: "},
        {R"({"a":1e})", "", "@Error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::size_t before = server.requests().size();
        std::vector<std::string> answers;
        HelpHttp::GetInstance().PostHttpJsonData(
            server.Url("/echo"), c.json, [&](const std::string& t) { answers.push_back(t); },
            c.signKey);
        std::string answer = Answer(answers);
        EXPECT_TRUE(answer.starts_with(c.answer)) << answer;
        if (c.answer == "@Error: ") {
            EXPECT_EQ(server.requests().size(), before);
        }
    }
}

TEST_F(HelpHttpTest, RequestsOfAHelperThatWentNeverAnswer) {
    bool answered = false;
    HelpHttp& help = HelpHttp::GetInstance();
    EXPECT_EQ(&help, &HelpHttp::GetInstance());
    EXPECT_EQ(help.sceneObject().name(), "HttpHelp");
    help.GetHttp(
        server.Url("/ok"), [&](const std::string&) { answered = true; },
        [&](const std::string&) { answered = true; });
    Orrin::Object::DestroyImmediate(&help.sceneObject());
    RunFor(0.1);
    EXPECT_FALSE(answered);
    HelpHttp& again = HelpHttp::GetInstance();
    again.GetHttp(
        server.Url("/ok"), [&](const std::string&) { answered = true; },
        [&](const std::string&) { answered = true; });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
}
