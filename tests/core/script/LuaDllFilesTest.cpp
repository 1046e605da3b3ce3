// The script library's file operations and its compiler, on a folder of the test's own.
#include "base/Error.h"
#include "core/script/LuaDLL.h"
#include "lua/Lua.h"
#include "support/HostFixture.h"
#include "support/ThrownKind.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace Dorva;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder and removes it afterwards, so the tests can use fixed file names
// without seeing each other's files.
class LuaDllFilesTest : public Orrin::Testing::HostFixture {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the test name keeps tests of one process
        // apart.
        folder = fs::temp_directory_path() /
                 ("dorva-luadll-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early can leave a folder under the same name, since process ids are
        // reused.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        HostFixture::TearDown();
    }
    std::string At(const char* name) const { return (folder / name).string(); }
    fs::path folder;
};

const LuaDLL::Bytes kText = {'h', 'e', 'l', 'l', 'o', ' ', 'h', 'e', 'l', 'l', 'o'};

TEST_F(LuaDllFilesTest, FilesSavedPlainOrCompressedReadBackAndCopy) {
    // The last argument selects the stored form: 0 writes the bytes as they are, 1 compresses
    // them. The folder `plain` does not exist yet, so saving has to create it.
    ASSERT_TRUE(LuaDLL::luaX_saveFile(At("plain/a.txt"), kText, 0));
    ASSERT_TRUE(LuaDLL::luaX_saveFile(At("packed.z"), kText, 1));
    EXPECT_EQ(LuaDLL::luaX_getFileSize(At("plain/a.txt")), 11);
    EXPECT_NE(LuaDLL::GetFileData(At("packed.z"), 0), kText);  // stored compressed
    EXPECT_EQ(LuaDLL::GetFileData(At("packed.z"), 1), kText);
    EXPECT_EQ(LuaDLL::GetFileData(At("plain/a.txt"), 1), std::nullopt);  // not a zlib stream

    // With 1 the copy is unpacked on the way, so b.txt reads back as plain text. With 0 the bytes
    // are copied unchanged.
    EXPECT_EQ(LuaDLL::luaX_copyFile(At("packed.z"), At("copies/b.txt"), 1), 0);
    EXPECT_EQ(LuaDLL::GetFileData(At("copies/b.txt")), kText);
    EXPECT_EQ(LuaDLL::luaX_copyFile(At("plain/a.txt"), At("copies/deeper/a.txt"), 0), 0);
    EXPECT_EQ(LuaDLL::GetFileData(At("copies/deeper/a.txt")), kText);
    // One expected message for each of the two failing copies below, announced before they happen.
    ExpectLogged("cannot copy");
    ExpectLogged("cannot copy");
    EXPECT_EQ(LuaDLL::luaX_copyFile(At("missing"), At("copies/c.txt")), -1);
    EXPECT_EQ(LuaDLL::luaX_copyFile(At("plain/a.txt"), At("copies/d.txt"), 1), -1);  // not packed
    EXPECT_FALSE(fs::exists(folder / "copies/c.txt"));
    // A failed copy must also clear away its partial file, not just avoid the final name.
    EXPECT_FALSE(fs::exists(folder / "copies/c.txt.part"));
    EXPECT_FALSE(fs::exists(folder / "copies/d.txt"));
    EXPECT_EQ(LuaDLL::luaX_getFileSize(At("missing")), -1);

    // Paths come back relative to the walked folder, with files only and in sorted order. The
    // failed copies above would show up here as extra entries.
    EXPECT_EQ(LuaDLL::WalkDir(folder.string()),
              (std::vector<std::string>{"copies/b.txt", "copies/deeper/a.txt", "packed.z",
                                        "plain/a.txt"}));
    EXPECT_TRUE(LuaDLL::WalkDir(At("missing")).empty());
    EXPECT_GT(LuaDLL::luaX_getAvailableDiskSize(folder.string()), 0);
    EXPECT_EQ(LuaDLL::luaX_getAvailableDiskSize(At("missing/deeper")), -1);
    // A mode other than 0 or 1 is an argument error and not a false result.
    EXPECT_EQ(Orrin::Testing::ThrownKind([&] { LuaDLL::luaX_saveFile(At("x"), kText, 2); }),
              Orrin::ErrorKind::Argument);
}

TEST_F(LuaDllFilesTest, CompiledScriptsRunAsTheirSourceWould) {
    std::string source = "local a, b = ... return a * b + 1";
    LuaDLL::Bytes code = LuaDLL::luaX_luac({source.begin(), source.end()}, "Calc.lua");
    ASSERT_GT(code.size(), 4u);
    EXPECT_EQ(code[0], 0x1B);  // the byte-code signature, never text
    lua_State* L = luaL_newstate();
    // Mode "b" makes Lua refuse source text, so a successful load proves that the compiler
    // produced byte code.
    ASSERT_EQ(
        luaL_loadbufferx(L, reinterpret_cast<const char*>(code.data()), code.size(), "Calc", "b"),
        LUA_OK);
    lua_pushinteger(L, 6);
    lua_pushinteger(L, 7);
    ASSERT_EQ(lua_pcall(L, 2, 1, 0), LUA_OK);
    // The two arguments arrive through `...`, giving 6 * 7 + 1 = 43.
    EXPECT_EQ(lua_tointeger(L, -1), 43);
    lua_close(L);

    // The expression is never closed, so compiling fails and must surface as a script error.
    std::string broken = "return (";
    EXPECT_EQ(Orrin::Testing::ThrownKind([&] {
                  LuaDLL::luaX_luac({broken.begin(), broken.end()}, "Bad.lua");
              }),
              Orrin::ErrorKind::Script);
}

TEST_F(LuaDllFilesTest, ShutdownForgetsTheKeys) {
    LuaDLL::luaX_initKey(1, 99);
    LuaDLL::luaX_initKey(2, 99);
    LuaDLL::luaX_shutdown();
    EXPECT_FALSE(LuaDLL::HasKey(1));
    EXPECT_FALSE(LuaDLL::HasKey(2));
}

}  // namespace
