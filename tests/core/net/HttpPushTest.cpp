/*
 * Feeds HTTP push responses to HttpPush and checks how it frames them into messages, which errors
 * it raises and what it logs. Most tests use FedPush, which hands bytes straight to
 * OnDataReceived, so where a response is cut is under the test's control and no peer is needed.
 * The last three go through Connect against a loopback server, where events arrive only while
 * frames are run. Framing errors take two routes: some are reported through onError, others are
 * thrown out of the data handler, and only on a real connection do the thrown ones turn into an
 * onError call.
 */
#include "core/net/HttpPush.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "base/Error.h"

using namespace Dorva;
using Testing::HttpRequestSeen;
using Testing::LoopbackServer;

namespace {

/// A push channel that takes its bytes from the test instead of a peer.
class FedPush final : public HttpPush {
public:
    FedPush() {
        onMessage.Add([this](const Message& m) { messages.push_back(m.text()); });
        onError.Add([this](const std::string& text) { errors.push_back(text); });
        onClose.Add([this] { ++closes; });
    }
    // Calls the data handler directly and synchronously, so whatever it raises or throws is
    // visible as soon as Feed returns. An empty view is a valid arrival of zero bytes; the split
    // tests produce these at both ends.
    void Feed(std::string_view bytes) { OnDataReceived(Bytes(bytes.begin(), bytes.end())); }

    std::vector<std::string> messages;
    std::vector<std::string> errors;
    int closes = 0;
};

// Three chunks and the terminating zero chunk. Sizes are hexadecimal, so 1a announces the 26
// letters, and the ";name=value" after it is a chunk extension that must not end up in the size or
// the message.
const std::string kChunked =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
    "5\r\nhello\r\n3\r\nabc\r\n1a;name=value\r\n"
    "abcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n";
const std::vector<std::string> kChunks = {"hello", "abc", "abcdefghijklmnopqrstuvwxyz"};

}  // namespace

using HttpPushTest = NetFixture;

// Every pair i <= j cuts the response into three pieces, [0,i), [i,j) and [j,end), some of them
// empty. This covers cuts inside the status line, between \r and \n, and inside the blank line
// that ends the headers.
TEST_F(HttpPushTest, HeadersSplitAnywhereAreReadOnce) {
    const std::string response = "HTTP/1.1 200 OK\r\nX-One: 1\r\nNoColon\r\n\r\n4\r\nbody\r\n";
    for (std::size_t i = 0; i <= response.size(); ++i) {
        for (std::size_t j = i; j <= response.size(); ++j) {
            FedPush push;
            push.Feed(std::string_view(response).substr(0, i));
            push.Feed(std::string_view(response).substr(i, j - i));
            push.Feed(std::string_view(response).substr(j));
            ASSERT_EQ(push.statusCode(), 200) << i << "," << j;
            ASSERT_EQ(push.responseHeaders().Get("x-one"), "1");
            // A header line without a colon is kept under its whole text with the placeholder
            // "(empty)", so it still counts towards the two headers below.
            ASSERT_EQ(push.responseHeaders().Get("NoColon"), "(empty)");
            ASSERT_EQ(push.responseHeaders().Count(), 2u);
            // Neither chunked nor sized: the body is refused once.
            ASSERT_EQ(push.errors.size(), 1u) << i << "," << j;
        }
    }
}

// A parser that drops or repeats its partial state between arrivals would lose or double a chunk
// at some split. The byte-by-byte run at the end also makes every size line and every \r\n arrive
// in pieces.
TEST_F(HttpPushTest, AChunkedPushSplitAtEveryBytePositionGivesTheSameMessages) {
    {
        FedPush whole;
        whole.Feed(kChunked);
        EXPECT_EQ(whole.messages, kChunks);
    }
    for (std::size_t at = 0; at <= kChunked.size(); ++at) {
        FedPush push;
        push.Feed(std::string_view(kChunked).substr(0, at));
        push.Feed(std::string_view(kChunked).substr(at));
        ASSERT_EQ(push.messages, kChunks) << "split at " << at;
        ASSERT_TRUE(push.errors.empty());
    }
    FedPush bytewise;
    for (char c : kChunked) {
        bytewise.Feed(std::string_view(&c, 1));
    }
    EXPECT_EQ(bytewise.messages, kChunks);
}

// The length applies to each block, not to the whole response: "ab" alone is short of 4 and gives
// nothing, "cd" completes "abcd", and "wxyz" is a second block of 4 without any new header.
TEST_F(HttpPushTest, ContentLengthReArmsABlockOnEveryArrival) {
    FedPush push;
    push.Feed("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab");
    EXPECT_TRUE(push.messages.empty());
    push.Feed("cd");
    push.Feed("wxyz");
    EXPECT_EQ(push.messages, (std::vector<std::string>{"abcd", "wxyz"}));
}

// These failures come through onError and do not throw out of Feed. Each case must give one error
// even when several pieces are fed, deliver no message, and raise no close in the frames that
// follow.
TEST_F(HttpPushTest, OversizedOrUnframedBodiesRaiseOneErrorAndNoClose) {
    // Longer than the header limit on its own, so the header piece can never fit however the limit
    // counts the bytes before it.
    const std::string big(HttpSock::kMaxHeaderBytes + 10, 'x');
    struct Case {
        std::string name;
        std::vector<std::string> pieces;
        std::string errorStart;
    };
    const Case cases[] = {
        {"no framing", {"HTTP/1.1 200 OK\r\n\r\nbody"}, "响应头中没有发现 Content-Length"},
        {"endless header", {"HTTP/1.1 200 OK\r\nX: ", big}, "response headers exceed"},
        {"many header lines",
         {"HTTP/1.1 200 OK\r\n",
          [] {
              std::string lines;
              // Each line is a short, complete header of 11 bytes; only their sum passes the
              // limit. This shows that the limit covers the headers as a whole and not just one
              // unfinished line.
              while (lines.size() <= HttpSock::kMaxHeaderBytes) {
                  lines += "X-Line: 1\r\n";
              }
              return lines;
          }()},
         "response headers exceed"},
        {"huge chunk",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFF\r\n"},
         "push block of"},
        {"huge length",
         {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nx"},
         "push block of"},
        {"endless size line",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
          std::string(HttpPush::kMaxBlockBytes + 1, '1')},
         "push block of"},
    };
    // The last three cases hit the block limit by different routes: a chunk size of 4294967295, a
    // Content-Length too large for 32 bits, and a size line that never ends and so would otherwise
    // be buffered without bound.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FedPush push;
        for (const std::string& piece : c.pieces) {
            push.Feed(piece);
        }
        ASSERT_EQ(push.errors.size(), 1u);
        EXPECT_TRUE(push.errors[0].starts_with(c.errorStart)) << push.errors[0];
        EXPECT_TRUE(push.messages.empty());
        // A close could be queued rather than raised inside Feed, so frames have to run before its
        // absence means anything.
        RunFor(0.01);
        EXPECT_EQ(push.closes, 0);
    }
}

// Here the handler throws, and the kind tells the faults apart: a status that is no number, a
// missing status and a chunk size that is not hexadecimal are Format, while a bare \n where the
// blank line should be is Argument.
TEST_F(HttpPushTest, MalformedFramingFailsTheDataHandler) {
    struct Case {
        std::string bytes;
        Orrin::ErrorKind kind;
    };
    const Case cases[] = {
        {"HTTP/1.1 abc OK\r\n", Orrin::ErrorKind::Format},
        {"HTTP/1.1\r\n", Orrin::ErrorKind::Format},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", Orrin::ErrorKind::Format},
        {"HTTP/1.1 200 OK\r\nA: 1\r\n\n", Orrin::ErrorKind::Argument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        FedPush push;
        try {
            push.Feed(c.bytes);
            // Reached only if Feed returned normally; without it a case that stopped throwing
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Orrin::Error& error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
    }
}

// Masking applies to the log alone, since the stored header keeps its real value. The second
// secret header is written in lower case, so the match on header names must ignore case.
TEST_F(HttpPushTest, SecretHeaderValuesNeverReachTheLog) {
    std::string logged;
    Orrin::Log::messageReceived().Add([&](const std::string& line, const std::string&,
                                          Orrin::LogType) { logged += line + "\n"; });
    FedPush push;
    push.Feed(
        "HTTP/1.1 200 OK\r\nSet-Cookie: session=s3cret\r\nwww-authenticate: Basic "
        "s3cret\r\nServer: test\r\nContent-Length: 1\r\n\r\n");
    EXPECT_EQ(push.responseHeaders().Get("Set-Cookie"), "session=s3cret");
    EXPECT_EQ(logged.find("s3cret"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Set-Cookie: ***"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Server: test"), std::string::npos) << logged;
}

TEST_F(HttpPushTest, PushesOverARealConnection) {
    HttpRequestSeen seen;
    LoopbackServer server([&](int socket) {
        if (!LoopbackServer::ReadRequest(socket, seen)) {
            return;
        }
        // The first 60 bytes end right after the size line "3\r\n": 47 bytes of headers, 10 for
        // the "hello" chunk, 3 for the size. The pause makes it likely that "abc" arrives
        // separately from its size.
        LoopbackServer::SendAll(socket, kChunked.substr(0, 60));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        LoopbackServer::SendAll(socket, kChunked.substr(60));
        // Keeps the server's end open until the push closes, so the messages are not mixed up with
        // a disconnect.
        LoopbackServer::ReadToClose(socket);
    });
    HttpPush push;
    std::vector<std::string> messages;
    push.onMessage.Add([&](const Sock::Message& m) { messages.push_back(m.text()); });
    push.Connect("http://127.0.0.1:" + std::to_string(server.port()) + "/push?room=7#top");
    // The server fills seen before it sends anything, so once all messages are here the request
    // can be read.
    ASSERT_TRUE(RunUntil([&] { return messages.size() == kChunks.size(); }));
    EXPECT_EQ(messages, kChunks);
    EXPECT_EQ(seen.method, "GET");
    // The query is sent and the fragment "#top" is not.
    EXPECT_EQ(seen.target, "/push?room=7");
    EXPECT_EQ(seen.headers["host"], "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(seen.headers["accept-charset"], "UTF-8,*;q=0.5");
    EXPECT_EQ(seen.headers["connection"], "Keep-Alive");
    EXPECT_EQ(seen.headers["cache-control"], "no-cache");
    push.Close(true);
}

// The same kind of bad status makes a direct Feed throw. On a real connection it must reach the
// listener as one error and leave the push disconnected.
TEST_F(HttpPushTest, ABadReplyOverARealConnectionEndsItWithOneError) {
    LoopbackServer server([&](int socket) {
        HttpRequestSeen seen;
        if (!LoopbackServer::ReadRequest(socket, seen)) {
            return;
        }
        LoopbackServer::SendAll(socket, "HTTP/1.1 abc OK\r\n\r\n");
        LoopbackServer::ReadToClose(socket);
    });
    HttpPush push;
    std::vector<std::string> errors;
    push.onError.Add([&](const std::string& text) { errors.push_back(text); });
    push.Connect("http://127.0.0.1:" + std::to_string(server.port()) + "/push");
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_FALSE(push.connected());
    EXPECT_EQ(errors.size(), 1u);
}

// The errors are compared right after Connect with no frame run, so the refusal is synchronous and
// the state never leaves None. The port belongs to a listening server, so a connection made by
// mistake would show up in accepted().
TEST_F(HttpPushTest, RefusedAddressesReportBeforeAnythingConnects) {
    LoopbackServer server([](int) {});
    const std::string port = std::to_string(server.port());
    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"ftp://127.0.0.1:" + port + "/", "必须是http://或者https://开头"},
        {"https://127.0.0.1:" + port + "/",
         "https:// addresses are refused: this connection "
         "has no TLS"},
    };
    for (const Case& c : cases) {
        HttpPush push;
        std::vector<std::string> errors;
        push.onError.Add([&](const std::string& text) { errors.push_back(text); });
        push.Connect(c.url);
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_EQ(push.readyState(), Sock::ReadyState::None);
    }
    RunFor(0.05);
    EXPECT_EQ(server.accepted(), 0);
}
