/*
 * Exercises TcpSock against loopback servers: connecting, sending, reconnecting, failing and being
 * destroyed from a listener. Events are queued and reach the listeners only when a frame drains
 * them, so the tests alternate between waiting in RunUntil and checking what Recorder noted.
 * RunFor after the expected event gives a surplus one the chance to appear.
 */
#include "core/net/TcpSock.h"

#include "LoopbackServer.h"
#include "NetFixture.h"

#include <atomic>

using namespace Dorva;
using Testing::LoopbackServer;

namespace {

// Adds nothing, so the behaviour under test is that of TcpSock itself.
class TestSock final : public TcpSock {};

/// Listens to every event of a socket as one line of text each.
struct Recorder {
    explicit Recorder(Sock& sock) {
        sock.onOpen.Add([this] { events.push_back("open"); });
        sock.onClose.Add([this] { events.push_back("close"); });
        sock.onError.Add([this](const std::string&) { events.push_back("error"); });
        // Texts are joined because TCP keeps the order of bytes but not the boundaries of sends;
        // how many messages arrive is not fixed.
        sock.onMessage.Add([this](const Sock::Message& m) { received += m.text(); });
    }
    std::vector<std::string> events;
    std::string received;
};

}  // namespace

using TcpSockTest = NetFixture;

TEST_F(TcpSockTest, OpensDeliversInArrivalOrderAndClosesOnceWhenThePeerLeaves) {
    LoopbackServer server([](int socket) {
        LoopbackServer::SendAll(socket, "first,");
        LoopbackServer::SendAll(socket, "second");
    });
    TestSock sock;
    Recorder seen(sock);
    sock.Connect("127.0.0.1", server.port());
    // Connect returns before the connection is made, and the state shows this at once without a
    // frame.
    EXPECT_EQ(sock.readyState(), Sock::ReadyState::Connecting);
    ASSERT_TRUE(RunUntil([&] { return !seen.events.empty() && seen.events.back() == "close"; }));
    RunFor(0.05);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(seen.received, "first,second");
    EXPECT_EQ(sock.readyState(), Sock::ReadyState::Closed);
}

TEST_F(TcpSockTest, SendsOnlyOnceConnected) {
    std::string got;
    std::atomic<bool> finished{false};
    LoopbackServer server([&](int socket) {
        got = LoopbackServer::ReadToClose(socket);
        finished = true;
    });
    TestSock sock;
    Recorder seen(sock);
    sock.Connect("127.0.0.1", server.port());
    // Sent while still connecting, so it is dropped and not held back for later: "early" is absent
    // from what the server gets.
    sock.Send("early");
    ASSERT_TRUE(RunUntil([&] { return sock.connected(); }));
    const std::uint8_t bytes[] = {'a', 'b', 'c', 'd'};
    // The arguments are offset and count, so this sends "bc". The next call would need bytes 3 and
    // 4 of a four-byte array and is dropped whole, not shortened to "d".
    sock.Send(bytes, 1, 2);
    sock.Send(bytes, 3, 2);   // past the end: dropped
    sock.Send(bytes, -1, 1);  // dropped
    sock.Send("!");
    RunFor(0.05);
    sock.Close(true);
    // The server writes got before it sets the atomic flag, so got may be read here only after the
    // flag is seen.
    ASSERT_TRUE(RunUntil([&] { return finished.load(); }));
    EXPECT_EQ(got, "bc!");
    RunUntil([&] { return sock.readyState() == Sock::ReadyState::Closed; });
    EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "close"}));
}

// Twenty blocks of 256 KiB make 5,242,880 bytes, more than one write can be expected to take. Each
// block has its own letter, 'a' to 't', so a lost, cut or swapped block changes the result.
TEST_F(TcpSockTest, LargeSendsInARowArriveWholeAndInOrder) {
    std::string got;
    std::atomic<bool> finished{false};
    LoopbackServer server([&](int socket) {
        got = LoopbackServer::ReadToClose(socket);
        finished = true;
    });
    TestSock sock;
    Recorder seen(sock);
    sock.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(RunUntil([&] { return sock.connected(); }));
    std::string expected;
    for (int i = 0; i < 20; ++i) {
        std::string block(256 * 1024, static_cast<char>('a' + i));
        sock.Send(block);
        expected += block;
    }
    RunFor(0.5);
    sock.Close(true);
    ASSERT_TRUE(RunUntil([&] { return finished.load(); }));
    // Compared by hand so that a failure prints two sizes and not megabytes of text.
    EXPECT_TRUE(got == expected) << got.size() << " bytes of " << expected.size();
}

TEST_F(TcpSockTest, ReconnectingDropsTheOldConnectionSilently) {
    std::atomic<bool> stop{false};
    auto talker = [&](const char* text) {
        // The handler outlives this call, so it takes text by value and stop by reference; stop is
        // declared before the servers and so outlives them.
        return [&stop, text](int socket) {
            while (!stop && LoopbackServer::SendAll(socket, text)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
    };
    LoopbackServer first(talker("A"));
    LoopbackServer second(talker("B"));
    TestSock sock;
    Recorder seen(sock);
    sock.Connect("127.0.0.1", first.port());
    ASSERT_TRUE(RunUntil([&] { return !seen.received.empty(); }));
    // Data of the first connection is still queued when the second one starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sock.Connect("127.0.0.1", second.port());
    // No frame runs between Connect and this line, so an 'A' found later must have been delivered
    // after the reconnect.
    seen.received.clear();
    ASSERT_TRUE(RunUntil([&] { return seen.received.size() >= 5; }));
    // Ends both sending loops, which otherwise run for as long as their sends succeed.
    stop = true;
    EXPECT_EQ(seen.received.find('A'), std::string::npos) << seen.received;
    // Two opens and no close: replacing a connection is not reported as a close of the old one.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"open", "open"}));
}

// The three ports cover a failure by the system and two numbers outside the range 0 to 65535. All
// must behave alike: one error, no open or close, state None.
TEST_F(TcpSockTest, ARefusedConnectReportsOneErrorAndReturnsToNone) {
    int closedPort;
    {
        // A server is started and destroyed to get a port number that was just free and has no
        // listener any more.
        LoopbackServer gone([](int) {});
        closedPort = gone.port();
    }
    for (int port : {closedPort, -1, 70000}) {
        SCOPED_TRACE(port);
        TestSock sock;
        Recorder seen(sock);
        std::string text;
        sock.onError.Add([&](const std::string& t) { text = t; });
        sock.Connect("127.0.0.1", port);
        ASSERT_TRUE(RunUntil([&] { return !seen.events.empty(); }));
        RunFor(0.05);
        EXPECT_EQ(seen.events, (std::vector<std::string>{"error"}));
        EXPECT_NE(text, "");
        EXPECT_EQ(sock.readyState(), Sock::ReadyState::None);
    }
}

TEST_F(TcpSockTest, AListenerMayDestroyItsSocketWhileEventsAreQueued) {
    LoopbackServer server([](int socket) { LoopbackServer::SendAll(socket, "data"); });
    auto sock = std::make_unique<TestSock>();
    bool opened = false;
    sock->onOpen.Add([&] {
        // Set before the reset, so nothing captured is touched after the socket that holds this
        // listener is gone.
        opened = true;
        sock.reset();
    });
    sock->Connect("127.0.0.1", server.port());
    // Let the open, the data and the close queue up before the first drain.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    // Events still queued for the destroyed socket would be delivered in these frames if they were
    // not discarded with it.
    RunFor(0.02);
    EXPECT_EQ(sock, nullptr);
}
