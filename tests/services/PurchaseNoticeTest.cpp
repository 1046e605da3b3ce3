#include "LoopbackServer.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace Dorva {
namespace {

class PurchaseNoticeTest : public Testing::ClientFixture {};

TEST_F(PurchaseNoticeTest, PostsTheFormWithTheAccountIdAndTheGamesToken) {
    std::mutex lock;
    ::Testing::HttpRequestSeen seen;
    ::Testing::LoopbackServer server([&](int socket) {
        ::Testing::HttpRequestSeen request;
        if (::Testing::LoopbackServer::ReadRequest(socket, request)) {
            std::lock_guard guard(lock);
            seen = request;
        }
        ::Testing::LoopbackServer::SendAll(
            socket, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    AddFile("game.json", R"({"keys": {"purchaseNotice": "abcd"}})");
    Boot();
    StartScripts();
    Lua("Dorva.External.DorvaSDK.Purchase('127.0.0.1:" + std::to_string(server.port()) +
        "/notify', 42, 'user-7', 'Ann', 9, 600, 60)");
    bool done = false;
    for (int i = 0; i < 500 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
        for (const std::string& line : lines()) {
            done = done || line == "PurchaseNotify Complete:ok";
        }
    }
    ASSERT_TRUE(done);
    std::lock_guard guard(lock);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/notify?_a=C_platform_notifyVouchMsg&v=1.0");
    EXPECT_EQ(seen.body.rfind("uid=42&uname=Ann&amount=60&balance=0&golds=600&orderid=", 0), 0u)
        << seen.body;
    EXPECT_NE(seen.body.find("&api_token=abcd&isDev=1&vtime="), std::string::npos) << seen.body;
    // {"ext":"{\"partnersorderid\":\"user-7_9_...\",\"cid\":101}"}, form-encoded.
    EXPECT_NE(
        seen.body.find("&ext=%7B%22ext%22%3A%22%7B%5C%22partnersorderid%5C%22%3A%5C%22user-7_9_"),
        std::string::npos)
        << seen.body;
    EXPECT_NE(seen.body.find("%5C%22cid%5C%22%3A101%7D%22%7D"), std::string::npos) << seen.body;
}

}  // namespace
}  // namespace Dorva
