/*
 * Exercises the host's HTTP client against servers on the loopback address and checks the error
 * text, status code and body that a request ends with. A test sends a request and then pumps
 * WebRequests::Poll through RunUntilDone, because completion and the callback are delivered from a
 * poll. Echo answers with what it was sent, so the expected text can be worked out from the
 * request. The time-out tests bring their own handlers, one that stalls and one that trickles its
 * answer.
 */
#include "host/web/WebRequest.h"
#include "host/web/WebRequests.h"

#include "LoopbackServer.h"
#include "base/Services.h"
#include "host/platform/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Orrin;
using Testing::HttpRequestSeen;
using Testing::HttpTestServer;

namespace {

class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() : scope(services) { Log::SetEcho(false); }

    /// Polls as the frame loop would until the request is done or two seconds pass.
    void RunUntilDone(const std::shared_ptr<WebRequest>& request, double seconds = 2) {
        // Reaching the deadline just ends the loop without failing the test, so callers have to
        // check isDone or the results themselves. The steady clock keeps the limit right when the
        // system time is changed.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!request->isDone() && std::chrono::steady_clock::now() < end) {
            WebRequests::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Must stay above scope, which is built from it. Members are destroyed in reverse order, so
    // the scope ends while the services still exist.
    Services services;
    Services::Scope scope;
};

std::string Echo(const HttpRequestSeen& request) {
    if (request.target == "/missing") {
        return HttpTestServer::Response(404, "Not Found", "no such page");
    }
    // The separating space is there even without a body, so a plain GET reads back as "GET " with
    // a trailing space.
    return HttpTestServer::Response(200, "OK", request.method + " " + request.body);
}

}  // namespace

TEST_F(WebRequestTest, GetAnswersInAPollWithoutBlockingTheCaller) {
    HttpTestServer server(Echo);
    auto request = WebRequest::Get(server.Url("/hello"));
    int calls = 0;
    // Counts calls instead of setting a flag, so that a second delivery would also fail the test.
    request->Send([&](WebRequest& done) {
        ++calls;
        EXPECT_EQ(&done, request.get());
    });
    // No poll has run yet, so the request has to be open and counted as pending however fast the
    // server answers.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(WebRequests::pending(), 1u);
    RunUntilDone(request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "GET ");
    EXPECT_EQ(WebRequests::pending(), 0u);
    EXPECT_EQ(server.requests().at(0).target, "/hello");
}

TEST_F(WebRequestTest, FormPostsAreUrlEncodedAlsoEmptyAndWithRepeatedFields) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> fields;
        std::string body;
    };
    // An empty form still goes out as a POST with length 0, and a repeated name keeps both values
    // in order. In the last case the space becomes a plus, & and = become %26 and %3D, and the two
    // UTF-8 bytes of é become %C3%A9.
    const Case cases[] = {
        {{}, ""},
        {{{"data", "x"}}, "data=x"},
        {{{"a", "1"}, {"a", "2"}, {"b", "x y&z=é"}}, "a=1&a=2&b=x+y%26z%3D%C3%A9"},
    };
    HttpTestServer server(Echo);
    for (const Case& c : cases) {
        WebForm form;
        for (const auto& [name, value] : c.fields) {
            form.AddField(name, value);
        }
        auto request = WebRequest::Post(server.Url("/post"), form);
        request->Send();
        RunUntilDone(request);
        EXPECT_EQ(request->text(), "POST " + c.body);
        // One server serves the whole loop, so the request of the current case is the last one it
        // recorded.
        const HttpRequestSeen seen = server.requests().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.headers.at("content-type"),
                  "application/x-www-form-urlencoded; charset=utf-8");
        // The length counts encoded bytes: "data=x" gives 6, and é counts as the six characters
        // %C3%A9.
        EXPECT_EQ(seen.headers.at("content-length"), std::to_string(c.body.size()));
    }
}

TEST_F(WebRequestTest, HttpErrorKeepsTheBodyNextToTheErrorText) {
    HttpTestServer server(Echo);
    auto request = WebRequest::Get(server.Url("/missing"));
    request->Send();
    RunUntilDone(request);
    // A 404 is an error whose text is the status line, yet code and body stay readable beside it.
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebRequestTest, TransportFailuresEndInAnErrorText) {
    // A server that reads the request and never answers, for the time-out.
    HttpTestServer silent([](const HttpRequestSeen&) {
        // Must outlast the 0.2 second time-out of the slow case below, so that the client gives up
        // before the handler returns.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return std::string();
    });
    int closedPort;
    {
        // The inner block ends the server's life, so its port number is known but nothing of this
        // test listens there when the case connects.
        HttpTestServer gone(Echo);
        closedPort = gone.port();
    }
    struct Case {
        std::string url;
        double timeout;
    };
    // The time-outs of 60 seconds lie far beyond the three seconds waited per case. Those requests
    // therefore have to fail on their own, for the scheme or the refused connection, and cannot
    // pass by timing out.
    const Case cases[] = {
        {"ftp://127.0.0.1:" + std::to_string(silent.port()) + "/", 60},
        {"file:///etc/hostname", 60},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 60},
        {silent.Url("/slow"), 0.2},
        // A plain-text peer behind an https address: the handshake fails, nothing falls back.
        {"https://127.0.0.1:" + std::to_string(silent.port()) + "/", 1},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->setTimeout(c.timeout);
        bool called = false;
        request->Send([&](WebRequest&) { called = true; });
        RunUntilDone(request, 3);
        EXPECT_TRUE(called) << c.url;
        EXPECT_NE(request->error(), "") << c.url;
        EXPECT_EQ(request->text(), "") << c.url;
    }
}

TEST_F(WebRequestTest, AbortedRequestNeverCallsBack) {
    HttpTestServer server(Echo);
    auto request = WebRequest::Get(server.Url("/"));
    bool called = false;
    request->Send([&](WebRequest&) { called = true; });
    request->Abort();
    // Abort came before the first poll; these rounds give a callback that was still queued the
    // chance to show itself.
    for (int i = 0; i < 50; ++i) {
        WebRequests::Poll();
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(WebRequests::pending(), 0u);
}

TEST_F(WebRequestTest, CallbackMaySendTheNextRequest) {
    HttpTestServer server(Echo);
    auto first = WebRequest::Get(server.Url("/1"));
    // Lives outside the callback so that the second request is still held after it returns. The
    // callback runs within Poll, so this Send adds a request while the poll is still delivering
    // the first.
    std::shared_ptr<WebRequest> second;
    first->Send([&](WebRequest&) {
        second = WebRequest::Get(server.Url("/2"));
        second->Send();
    });
    RunUntilDone(first);
    ASSERT_TRUE(second);
    RunUntilDone(second);
    EXPECT_EQ(second->responseCode(), 200);
}

TEST_F(WebRequestTest, ASlowSteadyDownloadOutlivesItsTimeout) {
    // Forty pieces a tenth of a second apart: four seconds in all, twice the time-out, and never
    // near it silent. The transfer library measures speed a second at a time, so a time-out of
    // one second would sit on its granularity.
    constexpr int pieces = 40;
    // Handlers of HttpTestServer return one finished string, so this test writes to the socket
    // itself to spread the answer over time.
    Testing::LoopbackServer server([](int socket) {
        HttpRequestSeen seen;
        if (!Testing::LoopbackServer::ReadRequest(socket, seen)) {
            return;
        }
        // Promises 40 * 4 = 160 bytes, which must match the pieces of "part" sent below for the
        // client to see a complete body.
        std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(pieces * 4) +
                           "\r\nConnection: close\r\n\r\n";
        Testing::LoopbackServer::SendAll(socket, head);
        for (int i = 0; i < pieces; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // A failed send means that the client has gone, so the handler stops instead of
            // sleeping through the remaining pieces.
            if (!Testing::LoopbackServer::SendAll(socket, "part")) {
                return;
            }
        }
    });
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/big");
    request->setTimeout(2);
    request->Send();
    // The default wait of two seconds would end before the four second download does.
    RunUntilDone(request, 10);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    std::string expected;
    for (int i = 0; i < pieces; ++i) {
        expected += "part";
    }
    EXPECT_EQ(request->text(), expected);
}
