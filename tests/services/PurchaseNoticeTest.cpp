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
    int requests = 0;
    ::Testing::HttpRequestSeen seen;
    ::Testing::LoopbackServer server([&](int socket) {
        ::Testing::HttpRequestSeen request;
        if (::Testing::LoopbackServer::ReadRequest(socket, request)) {
            std::lock_guard guard(lock);
            seen = request;
            ++requests;
        }
        ::Testing::LoopbackServer::SendAll(
            socket, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    AddFile("game.json", R"({"keys": {"purchaseNotice": "abcd"}})");
    Boot();
    StartScripts();
    Lua("host = '127.0.0.1:" + std::to_string(server.port()) + "/notify'");
    // The notice sent at once, and the same notice as a routine that the script starts itself.
    const char* const ways[] = {
        "Dorva.External.DorvaSDK.Purchase(host, 42, 'user-7', 'Ann', 9, 600, 60)",
        "notice = Dorva.External.DorvaSDK.PurchaseNotify(host, 42, 'user-7', 'Ann', 9, 600, 60)\n"
        "assert(not notice.started)\n"
        "assert(DorvaHelper.StartCoroutine(notice) == notice and notice.started)",
    };
    for (const char* way : ways) {
        std::size_t before = lines().size();
        Lua(way);
        bool done = false;
        for (int i = 0; i < 500 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
            for (std::size_t at = before; at < lines().size(); ++at) {
                done = done || lines()[at] == "PurchaseNotify Complete:ok";
            }
        }
        ASSERT_TRUE(done) << way;
        std::lock_guard guard(lock);
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.target, "/notify?_a=C_platform_notifyVouchMsg&v=1.0");
        EXPECT_EQ(seen.body.rfind("uid=42&uname=Ann&amount=60&balance=0&golds=600&orderid=", 0), 0u)
            << seen.body;
        EXPECT_NE(seen.body.find("&api_token=abcd&isDev=1&vtime="), std::string::npos) << seen.body;
        // {"ext":"{\"partnersorderid\":\"user-7_9_...\",\"cid\":101}"}, form-encoded.
        EXPECT_NE(seen.body.find(
                      "&ext=%7B%22ext%22%3A%22%7B%5C%22partnersorderid%5C%22%3A%5C%22user-7_9_"),
                  std::string::npos)
            << seen.body;
        EXPECT_NE(seen.body.find("%5C%22cid%5C%22%3A101%7D%22%7D"), std::string::npos) << seen.body;
    }
    EXPECT_EQ(Eval("notice.finished"), "true");
    std::lock_guard guard(lock);
    EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace Dorva
