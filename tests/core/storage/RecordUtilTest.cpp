/*
 * Checks the key-value records, where each key has its own .record file under the folder Record.
 * Set and Delete take effect in memory at once and reach the disk at Save, while Restart shows
 * what a new session would load. The tests follow that path through changes made around a save,
 * keys that point outside the folder, a process killed while saving, and writes or deletions that
 * fail and must be retried.
 */
#include "core/storage/RecordUtil.h"

#include "StorageFixture.h"
#include "base/Error.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace Dorva;
namespace fs = std::filesystem;

using RecordUtilTest = StorageFixture;

TEST_F(RecordUtilTest, RecordsSurviveARestart) {
    RecordUtil::Set("gold", "120");
    RecordUtil::Set("name", "Ärwen");
    RecordUtil::Save();
    EXPECT_EQ(Slurp(folder / "Record" / "gold.record"), "120");
    EXPECT_EQ(Slurp(folder / "Record" / "name.record"), "Ärwen");
    Restart();
    EXPECT_EQ(RecordUtil::Get("gold"), "120");
    EXPECT_EQ(RecordUtil::Get("name"), "Ärwen");
    // An unknown key gives an empty text by default, the fallback if one is passed, or no value if
    // the fallback is nullopt.
    EXPECT_EQ(RecordUtil::Get("unknown"), "");
    EXPECT_EQ(RecordUtil::Get("unknown", "fallback"), "fallback");
    EXPECT_EQ(RecordUtil::Get("unknown", std::nullopt), std::nullopt);
}

TEST_F(RecordUtilTest, TheLaterChangeWinsAroundSave) {
    using Step = std::function<void()>;
    // One sequence of steps with the results expected at three points: before the closing save, on
    // disk after it, and after a restart.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::optional<std::string> inMemory;  // Get right after the steps
        bool fileAfterSave;
        std::optional<std::string> afterRestart;
    };
    // Builds a step that sets `k`. Capturing the bare pointer is enough because the values are
    // string literals, which live as long as the program.
    auto set = [](const char* v) { return [v] { RecordUtil::Set("k", v); }; };
    Step del = [] { RecordUtil::Delete("k"); };
    Step save = [] { RecordUtil::Save(); };
    const Case cases[] = {
        {"set after save", {set("1"), save, set("2")}, "2", true, "2"},
        {"delete after save", {set("1"), save, del}, "none", false, "none"},
        {"set then delete", {set("1"), del}, "none", false, "none"},
        {"delete then set", {set("1"), save, del, set("2")}, "2", true, "2"},
        {"set, save, set, save", {set("1"), save, set("2"), save}, "2", true, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files go before the restart, otherwise the new session would load the record of the
        // previous case.
        fs::remove_all(folder / "Record");
        Restart();
        for (const Step& step : c.steps) {
            step();
        }
        // Read before the closing save, so a change still waiting must already be visible. In
        // "delete after save" the file still holds 1 here, yet the key reads as "none".
        EXPECT_EQ(RecordUtil::Get("k", "none"), c.inMemory);
        RecordUtil::Save();
        EXPECT_EQ(fs::exists(folder / "Record" / "k.record"), c.fileAfterSave);
        Restart();
        EXPECT_EQ(RecordUtil::Get("k", "none"), c.afterRestart);
    }
}

TEST_F(RecordUtilTest, SubFolderKeysStayInsideAndAreNotScanned) {
    RecordUtil::Set("bag/slot1", "sword");
    RecordUtil::Save();
    EXPECT_EQ(Slurp(folder / "Record" / "bag" / "slot1.record"), "sword");
    EXPECT_EQ(RecordUtil::Get("bag/slot1"), "sword");
    Restart();
    // Loading at start does not descend into sub folders, so the key is unknown after a restart
    // although its file exists.
    EXPECT_EQ(RecordUtil::Get("bag/slot1", "not loaded"), "not loaded");
}

TEST_F(RecordUtilTest, KeysThatLeaveTheRecordFolderAreRefused) {
    // The keys climb out directly, start at the root, climb out after entering a sub folder, or
    // are empty. Reading and deleting refuse them just as setting does.
    for (const char* key : {"../escape", "/tmp/escape", "bag/../../escape", ""}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(RecordUtil::Set(key, "x"), Orrin::Error);
        EXPECT_THROW(RecordUtil::Get(key), Orrin::Error);
        EXPECT_THROW(RecordUtil::Delete(key), Orrin::Error);
    }
    // A refused key must not stay queued, or this save would write it.
    RecordUtil::Save();
    EXPECT_FALSE(fs::exists(folder / "escape.record"));
}

TEST_F(RecordUtilTest, AFileThatVanishedBeforeTheReadBackReadsAsNothing) {
    RecordUtil::Set("k", "1");
    RecordUtil::Save();
    fs::remove(folder / "Record" / "k.record");
    // The key is still known after the save, so the default does not apply. Its content is gone,
    // which gives no value.
    EXPECT_EQ(RecordUtil::Get("k", "default"), std::nullopt);
}

TEST_F(RecordUtilTest, AKillDuringSaveLeavesTheOldValueOrTheNew) {
    // Each value is 1 MiB of a single letter, so a save takes long enough to be interrupted, and a
    // cut or mixed file matches neither value.
    const std::string oldValue(1 << 20, 'a');
    const std::string newValue(1 << 20, 'b');
    RecordUtil::Set("big", oldValue);
    RecordUtil::Save();
    for (int round = 0; round < 6; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end and never returns to the test framework. Only the kill
            // from the parent stops it.
            for (int i = 0;; ++i) {
                RecordUtil::Set("big", i % 2 == 0 ? newValue : oldValue);
                RecordUtil::Save();
            }
        }
        // The delay grows from 5 ms to 40 ms over the six rounds, so the kill lands at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read from disk, because the child's changes never reach the parent's memory.
        std::string content = Slurp(folder / "Record" / "big.record");
        EXPECT_TRUE(content == oldValue || content == newValue) << "size " << content.size();
    }
    Restart();
    std::string value = RecordUtil::Get("big").value_or("");
    EXPECT_TRUE(value == oldValue || value == newValue);
}

TEST_F(RecordUtilTest, AFailedWriteKeepsTheNewValueAndRetriesAtTheNextSave) {
    RecordUtil::Set("k", "old");
    RecordUtil::Save();
    RecordUtil::Set("k", "new");
    // A folder in the file's place makes the replacing rename fail.
    fs::remove(folder / "Record" / "k.record");
    // The inner folder keeps the blocking one from being empty, so it cannot simply be replaced or
    // removed.
    fs::create_directories(folder / "Record" / "k.record" / "blocker");
    int errors = Orrin::Log::errorCount();
    RecordUtil::Save();
    EXPECT_EQ(Orrin::Log::errorCount(), errors + 1);
    // The failed save must not drop the waiting value, which is still served from memory.
    EXPECT_EQ(RecordUtil::Get("k"), "new");
    // The one entry is the blocking folder itself, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Record"), fs::directory_iterator()),
              1);

    fs::remove_all(folder / "Record" / "k.record");
    // There is no new Set before this save, so the value can only come from the write that failed.
    RecordUtil::Save();
    EXPECT_EQ(Slurp(folder / "Record" / "k.record"), "new");
}

TEST_F(RecordUtilTest, AFailedDeletionIsRetriedAtTheNextSave) {
    RecordUtil::Set("k", "old");
    RecordUtil::Save();
    RecordUtil::Delete("k");
    // A folder with something in it, in the file's place, cannot be removed.
    fs::path file = folder / "Record" / "k.record";
    fs::remove(file);
    fs::create_directories(file / "blocker");
    int errors = Orrin::Log::errorCount();
    RecordUtil::Save();
    EXPECT_EQ(Orrin::Log::errorCount(), errors + 1);
    // The deletion holds in memory even though the disk has not followed yet.
    EXPECT_EQ(RecordUtil::Get("k", std::nullopt), std::nullopt);

    // Once the file can go, the next save takes it, and the value stays deleted after a restart.
    fs::remove_all(file);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Save runs.
    std::ofstream(file) << "old";
    RecordUtil::Save();
    EXPECT_FALSE(fs::exists(file));
    Restart();
    EXPECT_EQ(RecordUtil::Get("k", std::nullopt), std::nullopt);
}
