/*
 * Packs small archives with libzip and unpacks them through ZipUnpacker into a folder below the
 * fixture's own. One test reads the unpacked tree back; the other two expect an Orrin::Error and
 * look at what is left on disk or at the error's kind.
 */
#include "core/storage/ZipUnpacker.h"

#include "StorageFixture.h"
#include "base/Error.h"
#include "core/storage/FileHelper.h"

#include <zip.h>

using namespace Dorva;
namespace fs = std::filesystem;

namespace {

/// Writes an archive whose entries are (name, content); a name ending in '/' is a folder.
void MakeZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& items) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : items) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument 0 leaves the bytes with the caller, and libzip reads them only in
        // zip_close, so items must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace

using ZipUnpackerTest = StorageFixture;

TEST_F(ZipUnpackerTest, UnpacksFilesAndFoldersInPlace) {
    MakeZip(folder / "data.zip", {{"Config/", ""},
                                  {"Config/items.lua", "return {}"},
                                  {"Empty/", ""},
                                  {"main.lua", "print(1)"}});
    ZipUnpacker::Unpack(folder / "data.zip", folder / "out");
    EXPECT_EQ(Slurp(folder / "out" / "Config" / "items.lua"), "return {}");
    EXPECT_EQ(Slurp(folder / "out" / "main.lua"), "print(1)");
    EXPECT_TRUE(fs::is_directory(folder / "out" / "Empty"));
    EXPECT_TRUE(fs::is_empty(folder / "out" / "Empty"));
}

TEST_F(ZipUnpackerTest, HostileEntryNamesRefuseTheWholeArchive) {
    for (const char* name :
         {"../evil.lua", "/tmp/evil.lua", "a/../../evil.lua", "..\\evil.lua", "C:/evil.lua"}) {
        SCOPED_TRACE(name);
        // Each pass starts with no output, so good.lua can't be left over from an earlier name.
        fs::remove_all(folder / "out");
        // The harmless entry comes first: unpacking that checked names one by one while writing
        // would leave good.lua behind.
        MakeZip(folder / "bad.zip", {{"good.lua", "ok"}, {name, "evil"}});
        EXPECT_THROW(ZipUnpacker::Unpack(folder / "bad.zip", folder / "out"), Orrin::Error);
        EXPECT_FALSE(fs::exists(folder / "out" / "good.lua"));
        // This is where "../evil.lua" would land when resolved from out.
        EXPECT_FALSE(fs::exists(folder / "evil.lua"));
    }
}

TEST_F(ZipUnpackerTest, ABrokenArchiveIsAFormatError) {
    FileHelper::WriteString(folder / "junk.zip", "not an archive");
    try {
        ZipUnpacker::Unpack(folder / "junk.zip", folder / "out");
        // Reached only if nothing was thrown; an exception of another type passes the catch and
        // fails the test too.
        FAIL();
    } catch (const Orrin::Error& error) {
        EXPECT_EQ(error.kind(), Orrin::ErrorKind::Format);
    }
}
