/*
 * Exercises the file helper on real files in the test's folder: digests, whole-file writes,
 * appends and reads. Results are compared with the raw bytes on disk where the helper's own
 * reading could hide a difference. The last test forces a write to fail midway and checks that the
 * earlier content survives.
 */
#include "core/storage/FileHelper.h"

#include "StorageFixture.h"
#include "base/Error.h"

#include <signal.h>
#include <sys/resource.h>

using namespace Dorva;
namespace fs = std::filesystem;

using FileHelperTest = StorageFixture;

TEST_F(FileHelperTest, DigestsAreLowerCaseHexOfTheBytes) {
    const Bytes empty;
    const Bytes abc{'a', 'b', 'c'};
    EXPECT_EQ(FileHelper::GetMD5Hash(&empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileHelper::GetMD5Hash(&abc), "900150983cd24fb0d6963f7d28e17f72");
    // No bytes at all gives an empty text, unlike an empty buffer, which has a digest of its own.
    // The cast selects the overload that takes bytes.
    EXPECT_EQ(FileHelper::GetMD5Hash(static_cast<const Bytes*>(nullptr)), "");

    FileHelper::WriteBytes(folder / "abc.bin", abc);
    EXPECT_EQ(FileHelper::GetMD5Hash(folder / "abc.bin"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileHelper::GetMD5Hash(folder / "missing.bin"), "");
}

TEST_F(FileHelperTest, WritesMakeTheirFoldersAndCarryNoByteOrderMark) {
    fs::path text = folder / "a" / "b" / "note.txt";
    FileHelper::WriteString(text, "héllo");
    EXPECT_EQ(Slurp(text), "héllo");
    // The shorter text must replace the whole file, with no tail of the longer one left.
    FileHelper::WriteString(text, "x");
    EXPECT_EQ(FileHelper::ReadString(text), "x");

    fs::path log = folder / "c" / "log.txt";
    FileHelper::AppendText(log, "one ");
    FileHelper::AppendText(log, "two");
    EXPECT_EQ(FileHelper::ReadString(log), "one two");
    EXPECT_EQ(FileHelper::ReadBytes(log), (Bytes{'o', 'n', 'e', ' ', 't', 'w', 'o'}));

    // A missing file reads as no value, which callers can tell from an empty file.
    EXPECT_EQ(FileHelper::ReadBytes(folder / "missing"), std::nullopt);
    EXPECT_EQ(FileHelper::ReadString(folder / "missing"), std::nullopt);
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(text.parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(FileHelperTest, AFailedWriteKeepsTheOldFileAndLeavesNothingBeside) {
    fs::path file = folder / "save.txt";
    FileHelper::WriteString(file, "old");
    // A file size limit makes the write itself fail part of the way through.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process. When it is ignored, the write returns an error
    // instead.
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards. The 10000 bytes
    // written below exceed the 4096 allowed.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(FileHelper::WriteString(file, std::string(10000, 'n')), Orrin::Error);
    EXPECT_THROW(FileHelper::AppendText(file, std::string(10000, 'n')), Orrin::Error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);

    // Only the start is compared, as a failed append may already have added part of its text.
    EXPECT_EQ(Slurp(file).substr(0, 3), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
