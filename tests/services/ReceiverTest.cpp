#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "services/DorvaSDK.h"
#include "services/DorvaSDKReceiver.h"
#include "services/SDKManager.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace Dorva::External {
namespace {

class ReceiverTest : public Orrin::Testing::HostFixture {
protected:
    void Send(const std::string& message) { receiver.OnMessageReceived(message); }
    Orrin::SceneObject* object = new Orrin::SceneObject("DorvaSDK");
    DorvaSDKReceiver& receiver = object->AddComponent<DorvaSDKReceiver>();
};

TEST_F(ReceiverTest, ReadsRetCodesAsTheReadingSays) {
    std::vector<std::int32_t> codes;
    DorvaSDK::onLoginError().Add(
        ErrorDelegate([&](std::int32_t code, const std::string&) { codes.push_back(code); }));
    for (const char* code : {"12.5", "13.5", "\"7\"", "true"}) {
        Send(std::string(R"({"op":"LoginError","retMsg":"x","retCode":)") + code + "}");
    }
    Send(R"({"op":"LoginError","retMsg":"x"})");
    EXPECT_EQ(codes, (std::vector<std::int32_t>{12, 14, 7, 1, 0}));
    EXPECT_THROW(Send(R"({"op":"LoginError","retMsg":"x","retCode":"seven"})"), Orrin::Error);
    EXPECT_THROW(Send(R"({"op":"LoginError","retMsg":"x","retCode":4294967296})"), Orrin::Error);
}

TEST_F(ReceiverTest, MalformedMessagesAreDroppedAndTheNextOneIsHandled) {
    int logins = 0;
    std::string channel;
    DorvaSDK::onLoginSuccess().Add(
        LoginSuccessDelegate([&](const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string& c) {
            ++logins;
            channel = c;
        }));
    for (const char* bad : {"", "null", "[1,2]", "{\"op\":", "\"text\"", "{\"op\":\"Logi"}) {
        Send(bad);
    }
    EXPECT_THROW(Send(R"({"nop":1})"), Orrin::Error);
    // A login answer without "userId" raises nothing.
    EXPECT_THROW(Send(R"({"op":"LoginSuccess","vqsso":"a","vqperson":"b","userName":"c"})"),
                 Orrin::Error);
    EXPECT_EQ(logins, 0);
    Send(R"({"op":"LoginSuccess","vqsso":"a","vqperson":"b","userName":"c","userId":"d"})");
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(channel, "");
}

TEST_F(ReceiverTest, UnknownOpsGoToTheUnhandledEventExactly) {
    std::vector<std::string> ops;
    DorvaSDK::onReceiveUnhandledMessage().Add(
        ReceiveUnhandledMessageDelegate([&](const std::string& op, const Orrin::Value& data) {
            ops.push_back(op);
            EXPECT_EQ(data.kind(), Orrin::ValueKind::Map);
        }));
    Send(R"({"op":"OnApplicationExit"})");
    Send(R"({"op":"loginsuccess"})");
    EXPECT_EQ(ops, (std::vector<std::string>{"OnApplicationExit", "loginsuccess"}));
}

TEST_F(ReceiverTest, ServerListsAreWholeOrNotAtAll) {
    std::vector<std::vector<Server>> lists;
    DorvaSDK::onGetServerList().Add(
        GetServerListDelegate([&](const std::vector<Server>& l) { lists.push_back(l); }));
    std::string server =
        R"({"id":1,"productId":"p","regionId":"r","runningStatus":"1","onlineStatus":"1",)"
        R"("activitiesStatus":"0","serverName":"S","serverHost":"h","serverPort":90,)"
        R"("serverDate":"d","serverStatus":"1","serverUrl":"","serverSort":"1",)"
        R"("unionServerId":"u","initedtime":"0","is_recommend":1)";
    auto message = [](const std::string& list) {
        std::string quoted;
        for (char c : list) {
            quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        }
        return R"({"op":"GetServerList","serverList":")" + quoted + "\"}";
    };
    ExpectLogged("ParseServerList");
    ExpectLogged("contatain roleInfo : False");
    ExpectLogged("contatain roleInfo : True");
    ExpectLogged("roleInfo is null : False");
    ExpectLogged("contatain roleInfo : True");
    ExpectLogged("roleInfo is null : True");
    Send(message(R"({"servers":[)" + server + R"(},7,null,)" + server +
                 R"(,"inited":2,"roleInfo":[{"remark":"","roleLevel":"3","roleCtime":"0",)"
                 R"("vipLevel":"1","rolePower":"9","extension2":"","roleBalance":"0",)"
                 R"("extension1":"","roleName":"Ann","roleId":"r1"}]},)" +
                 server + R"(,"roleInfo":"none"}]})"));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 3u);
    EXPECT_EQ(lists[0][0].id, "1");
    EXPECT_EQ(lists[0][0].serverPort, "90");
    EXPECT_FALSE(lists[0][0].inited);
    EXPECT_TRUE(lists[0][1].inited);
    ASSERT_TRUE(lists[0][1].roleInfo);
    EXPECT_EQ((*lists[0][1].roleInfo)[0].roleName, "Ann");
    EXPECT_FALSE(lists[0][2].roleInfo);
    // An is_recommend that is no 32-bit JSON integer fails the whole list.
    ExpectLogged("ParseServerList");
    EXPECT_THROW(Send(message(R"({"servers":[)" + server.substr(0, server.size() - 1) + "1.0}]}")),
                 Orrin::Error);
    ExpectLogged("ParseServerList");
    Send(message(R"({"other":[]})"));
    EXPECT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[1].empty());
    // The JSON the scripts get: every field, unset texts as "" and unset lists as [].
    std::string json = SDKManager::ServerListJson(lists[0]);
    EXPECT_EQ(json.rfind(R"({"target":[{"id":"1","productId":"p",)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("qxCheckServer":"","unionServerId":"u","inited":false,)"
                        R"("initedtime":"0","is_recommend":1,"isPrivate":0,"roleInfo":[]})"),
              std::string::npos)
        << json;
}

TEST_F(ReceiverTest, TokensNeverReachTheLog) {
    const char* cases[] = {
        R"({"op":"LoginSuccess","vqsso":"SECRET1","vqperson" : "SECRET2"})",
        R"({"op":"X","vq\u0073so":"SECRET1"})",
        R"({"op":"X","vqsso":12345678})",
        R"({"op":"X","vqsso":"SECRET1)",
        R"({"vqperson":"SEC\"RET2"})",
        R"({"vqsso":{"a":"tok,SECRETA"},"op":"X"})",
        R"({"vqsso":["SECRET,B", {"c": "]SECRETC"}],"op":"X"})",
        R"({"vqsso" "SECRETD"})",
    };
    for (const char* text : cases) {
        std::string masked = DorvaSDKReceiver::Masked(text);
        EXPECT_EQ(masked.find("SECRET"), std::string::npos) << masked;
        EXPECT_EQ(masked.find("12345678"), std::string::npos) << masked;
        EXPECT_EQ(masked.find("RET2"), std::string::npos) << masked;
    }
    EXPECT_EQ(DorvaSDKReceiver::Masked(R"({"op":"Logout","name":"vq"})"),
              R"({"op":"Logout","name":"vq"})");
}

class GroupTest : public ReceiverTest {};

TEST_F(GroupTest, AnAnswerConsumesEveryGroupWaitingForIt) {
    std::vector<std::string> calls;
    auto success = [&](const char* who) {
        return LoginSuccessDelegate([&calls, who](const std::string&, const std::string&,
                                                  const std::string&, const std::string&,
                                                  const std::string&) { calls.push_back(who); });
    };
    DorvaSDK::Login(true, success("first"), {});
    DorvaSDK::Login(true, success("second"), {});
    const char* answer =
        R"({"op":"LoginSuccess","vqsso":"a","vqperson":"b","userName":"c","userId":"d"})";
    Send(answer);
    Send(answer);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(DorvaSDK::onLoginSuccess().empty());
    EXPECT_TRUE(DorvaSDK::onLoginError().empty());
}

TEST_F(GroupTest, PurchaseCompleteConsumesTheGroupAndGroupsDieWithTheirHandlers) {
    int complete = 0, success = 0, other = 0;
    DorvaSDK::onPurchaseSuccess().Add(PurchaseSuccessDelegate([&](float) { ++other; }));
    DorvaSDK::Purchase(std::string("p"), std::string("n"), std::string("o"), 60,
                       PurchaseCompleteDelegate([&](const std::string&) { ++complete; }), {},
                       PurchaseSuccessDelegate([&](float) { ++success; }));
    Send(R"({"op":"PurchaseComplete","partnersOrderId":"o"})");
    ExpectLogged("PurchaseSuccess call lua function error");
    Send(R"({"op":"PurchaseSuccess","money":6})");
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(other, 1);

    // Assigning the events drops a pending group: nothing keeps it alive any more.
    auto marker = std::make_shared<int>(0);
    std::weak_ptr<int> alive = marker;
    DorvaSDK::Purchase(std::string("p"), std::string("n"), std::string("o"), 60,
                       PurchaseCompleteDelegate([marker](const std::string&) {}), {}, {});
    marker.reset();
    EXPECT_FALSE(alive.expired());
    DorvaSDK::onPurchaseComplete().Set({});
    DorvaSDK::onPurchaseError().Set({});
    DorvaSDK::onPurchaseSuccess().Set({});
    EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace Dorva::External
