// The file helper, the record store, the clocks and the web and socket callbacks as the scripts
// of a running client meet them.
#include "core/net/HelpHttp.h"
#include "core/net/TcpSock.h"
#include "lua/Delegate.h"
#include "lua/Lua.h"
#include "support/ClientFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using namespace Dorva;

namespace {

// Tests boot the client themselves, so that one may set up a server first or start a second client
// through Restart.
class StorageNetScriptTest : public Dorva::Testing::ClientFixture {
protected:
    // Stops and destroys the running client before Boot makes the next one. The game folder stays
    // in place between the two, so the new client can read what the old one saved.
    void Restart() {
        client->Stop();
        client.reset();
        Boot();
        StartScripts();
    }

    /// The script function in the global `name`, as a native callback.
    template <class C>
    C ScriptCallback(const char* name) {
        // The conversion reads the function from the top of the stack, so it has to come before
        // the pop, which then leaves the stack as it was found.
        lua_State* L = client->script();
        lua_getglobal(L, name);
        C callback = Lua::Convert<C>::Check(L, -1);
        lua_pop(L, 1);
        return callback;
    }

    /// Runs frames until the script expression is true; false after 3 s.
    bool FramesUntil(const std::string& condition) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. Its result is compared with the text "true", so a merely truthy value, such as
        // the position that find returns, is not enough; hence the '~= nil' in the callers.
        while (Eval(condition) != "true") {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Frames(1);
            // Network work goes on in real time, so the loop gives it a moment between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

class TestSock final : public TcpSock {};

}  // namespace

TEST_F(StorageNetScriptTest, RecordsSurviveARestartAndTheLaterChangeWins) {
    Boot();
    StartScripts();
    // 'gone' is saved, then deleted and set again before the next save, so the later set must win
    // over the delete. 'temp' is set and deleted between two saves and must leave nothing behind.
    Lua("RecordUtil.Set('name', 'Ann'); RecordUtil.Set('bag/slot1', 'sword')\n"
        "RecordUtil.Set('gone', 'x'); RecordUtil.Save()\n"
        "RecordUtil.Delete('gone'); RecordUtil.Set('gone', 'back'); RecordUtil.Save()\n"
        "RecordUtil.Set('temp', 't'); RecordUtil.Delete('temp'); RecordUtil.Save()");
    EXPECT_EQ(Eval("RecordUtil.Get('name')"), "Ann");
    Restart();
    EXPECT_EQ(Eval("RecordUtil.Get('name')"), "Ann");
    EXPECT_EQ(Eval("RecordUtil.Get('gone')"), "back");
    // The second argument is the answer for a key without a record; without it, as in the next
    // check, a missing key gives empty text.
    EXPECT_EQ(Eval("RecordUtil.Get('temp', 'none')"), "none");
    EXPECT_EQ(Eval("RecordUtil.Get('missing') == ''"), "true");
    // Sub-folder keys are written below the folder but not loaded by the start-up scan.
    EXPECT_EQ(Eval("RecordUtil.Get('bag/slot1', 'unread')"), "unread");
    EXPECT_TRUE(std::filesystem::exists(gameFolder / "data/Record/bag/slot1.record"));
    EXPECT_EQ(Eval("RecordUtil.RecordRootPath"), (gameFolder / "data/Record/").string());
    // A key that climbs out of the record folder raises an error. pcall returns false and the
    // message, and select(2, ...) picks the message.
    EXPECT_EQ(Eval("select(2, pcall(RecordUtil.Set, '../out', 'v')):find('leaves') ~= nil"),
              "true");
}

TEST_F(StorageNetScriptTest, TheFileHelperDigestsAPathItIsGivenAsText) {
    Boot();
    StartScripts();
    std::string file = (gameFolder / "data/notes/a.txt").string();
    // The path is pasted between single quotes in the script, so it must hold no quote or
    // backslash.
    Lua("path = '" + file +
        "'; FH = Dorva.FileHelper\n"
        "FH.WriteString(path, 'abc'); FH.AppendText(path, 'def')");
    EXPECT_EQ(Eval("FH.ReadString(path)"), "abcdef");
    // The text argument is taken as a path: the digest is that of the file's content, abcdef, and
    // not of the path's own characters.
    EXPECT_EQ(Eval("FH.GetMD5Hash(path)"), "e80b5017098950fc58aad83c8c14978e");
    // Bytes come as a table; nil and a missing file digest to the empty text.
    EXPECT_EQ(Eval("FH.GetMD5Hash({})"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Eval("FH.GetMD5Hash(nil) == '' and FH.GetMD5Hash(path .. '.none') == ''"), "true");
    Lua("FH.WriteBytes(path .. '.bin', {0, 255, 65})");
    // Bytes are written from a table but read back as a Lua string, in which the value 65 is the
    // letter A.
    EXPECT_EQ(Eval("FH.ReadBytes(path .. '.bin') == '\\0\\255A'"), "true");
    // A missing file and an empty path both read as nil, which keeps them apart from an empty
    // file.
    EXPECT_EQ(Eval("FH.ReadBytes(path .. '.none') == nil and FH.ReadString('') == nil"), "true");
}

TEST_F(StorageNetScriptTest, ClocksAnswerInTheGameCalendar) {
    Boot();
    StartScripts();
    // The fraction is dropped from the timestamp, which reads 1700000000.
    Lua("TH = Dorva.TimeHelper; TH.Sync(1700000000.25)");
    EXPECT_EQ(EvalInt("TH.timestamp"), 1700000000);
    // 2023-11-14 22:13:20 UTC is a Tuesday.
    EXPECT_EQ(Eval("TH.hours .. ':' .. TH.minutes .. ' ' .. TH.dayOfWeek"), "22:13 2");
    EXPECT_EQ(Eval("TH.now.Year"), "2023");
    EXPECT_EQ(EvalInt("TimeUtil.DayTimeCount + TimeUtil.BASEUNIT_HOUR_MIT_SEC"), 86404);
    // 18:59:59 and 19:00:00 UTC fall on different game days; 19:00 and 18:59 next day do not.
    EXPECT_EQ(Eval("TimeUtil.IsSameDay(1700074799, 1700074800)"), "false");
    // The second time is 86340 s, or 23 h 59 min, after the first, one minute short of the next
    // change of day.
    EXPECT_EQ(Eval("TimeUtil.IsSameDay(1700074800, 1700161140)"), "true");
    EXPECT_EQ(Eval("TimeUtil.IsSameDay(TimeUtil.IntToDataTime(5), TimeUtil.IntToDataTime(6))"),
              "true");
    EXPECT_EQ(EvalInt("TimeUtil.DataTimeToInt(TimeUtil.IntToDataTime(1700000000))"), 1700000000);
    // 25 hours carry over into a day part: one day and one hour give 1.01:00:00.
    EXPECT_EQ(Eval("TimeUtil.GetTimeCountStr(25, 0, 0, nil)"), "1.01:00:00");
    // 7 is padded to two digits, and the negative time adds no text of its own.
    EXPECT_EQ(Eval("TimeUtil.formatStr(7) .. TimeUtil.FormatTime(-1, true, 1)"), "07");
    EXPECT_EQ(Eval("TimeUtil.TimeSpanToInt(TimeUtil.dayOffest)"), "-18000");
    Lua("TimeUtil.SetServiceTime(TimeUtil.GetNowInt() + 3600)");
    // The offset is taken against the device's clock, a fraction of a second later.
    EXPECT_NEAR(EvalInt("TimeUtil.TimeSpanToInt(TimeUtil.timeOffest)"), 3600, 1);
    Lua("TimeUtil.SetTimeScale(0.5)");
    EXPECT_EQ(Eval("Orrin.Time.timeScale"), "0.5");
    EXPECT_EQ(Eval("select(2, pcall(TimeUtil.GetTimeStr, '12x')):find('Format') ~= nil"), "true");
}

TEST_F(StorageNetScriptTest, WebAnswersReachScriptsOnTheMainThread) {
    ::Testing::HttpTestServer server([](const ::Testing::HttpRequestSeen& request) {
        if (request.target == "/missing") {
            return ::Testing::HttpTestServer::Response(404, "Not Found", "no such page");
        }
        return ::Testing::HttpTestServer::Response(200, "OK", "body of " + request.target);
    });
    Boot();
    StartScripts();
    Lua("got = nil; failed = nil; posted = nil\n"
        "onText = function(t) got = t end; onError = function(e) failed = e end\n"
        "onPost = function(t) posted = t end");
    auto onText = ScriptCallback<HttpTextCallback>("onText");
    auto onError = ScriptCallback<HttpTextCallback>("onError");
    auto onPost = ScriptCallback<HttpTextCallback>("onPost");
    HelpHttp::GetInstance().GetHttp(server.Url("/page"), onText, onError);
    // Eval runs no frame, so an answer that has already come from the server must still be waiting
    // for delivery.
    EXPECT_EQ(Eval("got"), "nil") << "answered before a frame ran";
    ASSERT_TRUE(FramesUntil("got ~= nil"));
    EXPECT_EQ(Eval("got"), "body of /page");
    HelpHttp::GetInstance().GetHttp(server.Url("/missing"), onText, onError);
    ASSERT_TRUE(FramesUntil("failed ~= nil"));
    EXPECT_NE(Eval("failed").find("404"), std::string::npos);
    // The client's JSON reader refuses a malformed number, and the poster answers at once.
    HelpHttp::GetInstance().PostHttpJsonData(server.Url("/json"), R"({"a": 1.2.3})", onPost, "K");
    // The refusal reaches the same callback as a normal answer, marked by this eight-character
    // prefix, and no frame was needed for it.
    EXPECT_EQ(Eval("posted:sub(1, 8)"), "@Error: ");
    // Cleared so that the wait below cannot be satisfied by the error text left from the refused
    // post.
    Lua("posted = nil");
    HelpHttp::GetInstance().PostHttpJsonData(server.Url("/json"), R"({"a": 1.5, "b": true})",
                                             onPost, "");
    ASSERT_TRUE(FramesUntil("posted ~= nil"));
    EXPECT_EQ(Eval("posted"), "body of /json");
    auto seen = server.requests();
    // The page, the missing page and the second post make three. The malformed JSON was never
    // sent, so index 2 is the valid post.
    ASSERT_EQ(seen.size(), 3u);
    // The JSON object travels as name=value pairs, with true written as True.
    EXPECT_NE(seen[2].body.find("a=1.5"), std::string::npos);
    EXPECT_NE(seen[2].body.find("b=True"), std::string::npos);
}

TEST_F(StorageNetScriptTest, SocketEventsRunInTheClientsFrames) {
    ::Testing::LoopbackServer server(
        [](int socket) { ::Testing::LoopbackServer::SendAll(socket, "hello"); });
    Boot();
    StartScripts();
    Lua("events = ''; note = function(s) events = events .. s end");
    // The handlers below run script code through this, so they have to be called on the thread
    // that runs the client's frames.
    auto note = [this](const std::string& text) { Lua("note('" + text + "')"); };
    TestSock sock;
    // The handlers are in place before Connect, so no event can come too early to be noted.
    sock.onOpen.Add([&] { note("open,"); });
    sock.onMessage.Add([&](const Sock::Message& m) { note(m.text() + ","); });
    sock.onClose.Add([&] { note("close"); });
    sock.Connect("127.0.0.1", server.port());
    // Closing is the last event expected, so once it is seen the whole sequence can be compared.
    ASSERT_TRUE(FramesUntil("events:find('close') ~= nil"));
    EXPECT_EQ(Eval("events"), "open,hello,close");
}
