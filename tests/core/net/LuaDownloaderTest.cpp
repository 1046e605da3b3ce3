/*
 * Runs LuaDownloader against a local HTTP server that offers a digest and an archive, and checks
 * what ends up on disk. An update first asks for md5.txt and goes on to serverData.zip only if the
 * digest differs from the archive it already has. The number of requests therefore tells which
 * path was taken: two for a download, one when the data is current or the digest is missing.
 * Publish changes what the server offers, Update drives one whole run, and the tests then look at
 * the Data folder and the stored archive.
 */
#include "core/net/LuaDownloader.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "core/storage/DataFolders.h"
#include "core/storage/FileHelper.h"

#include <zip.h>

#include <fstream>
#include <sstream>

using namespace Dorva;
using Testing::HttpRequestSeen;
using Testing::HttpTestServer;
namespace fs = std::filesystem;

namespace {

/// The bytes of an archive whose entries are (name, content); a name ending in '/' is a folder.
std::string MakeZip(const fs::path& scratch,
                    const std::vector<std::pair<std::string, std::string>>& items) {
    int error = 0;
    zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : items) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
            // zip_close. The contents in items must therefore stay alive and unchanged until then.
            zip_file_add(archive, name.c_str(),
                         zip_source_buffer(archive, content.data(), content.size(), 0),
                         ZIP_FL_ENC_UTF_8);
        }
    }
    // The archive is written to disk here, so reading it back has to come after.
    zip_close(archive);
    return FileHelper::ReadString(scratch).value();
}

std::string Slurp(const fs::path& path) {
    return FileHelper::ReadString(path).value_or("<none>");
}

class LuaDownloaderTest : public NetFixture {
protected:
    // The process id in the folder name keeps test processes running at the same time apart, and
    // remove_all clears what an earlier process with the same id may have left.
    LuaDownloaderTest()
        : folder(fs::temp_directory_path() / ("dorva-downloader-" + std::to_string(::getpid()))),
          server([this](const HttpRequestSeen& request) {
              // For this address and port the prefix is "/10_0_0_7_9001/". The texts are read when
              // a request comes in, so a test can publish new content without restarting the
              // server.
              std::string prefix = "/" + LuaDownloader::ServerFolderName("10.0.0.7", 9001) + "/";
              if (request.target == prefix + "md5.txt") {
                  return HttpTestServer::Response(200, "OK", digestText);
              }
              if (request.target == prefix + "serverData.zip") {
                  return HttpTestServer::Response(200, "OK", archive);
              }
              return HttpTestServer::Response(404, "Not Found", "");
          }) {
        fs::remove_all(folder);
        fs::create_directories(folder / "streaming");
        DataFolders::SetStreamingAssetsPath(folder / "streaming");
        LuaDownloader::SetSiteBase(server.Url(""));
    }
    ~LuaDownloaderTest() override { fs::remove_all(folder); }

    void Publish(const std::vector<std::pair<std::string, std::string>>& items) {
        archive = MakeZip(folder / "scratch.zip", items);
        // The white space around the digest makes each ordinary update show as well that it is
        // trimmed before comparison.
        digestText = " " + FileHelper::Md5Hex(archive) + "\n";
    }
    /// Runs one update to its end: until the server has seen `requests` requests and the
    /// answers are handled.
    void Update(std::size_t requests) {
        // Requests are counted from here, because the server's list keeps growing over several
        // updates in one test.
        std::size_t before = server.requests().size();
        LuaDownloader::UpdateLuaData("10.0.0.7", 9001);
        ASSERT_TRUE(RunUntil([&] { return server.requests().size() == before + requests; }));
        // Seeing the last request does not mean its answer was handled. These frames let the
        // answer be unpacked and would also bring out an unwanted extra request, which the count
        // below catches.
        RunFor(0.1);
        EXPECT_EQ(server.requests().size(), before + requests);
    }
    fs::path data() const { return folder / "streaming" / "Data"; }

    fs::path folder;
    std::string archive;
    std::string digestText;
    // Declared last so that it is destroyed first: its handler reads archive and digestText
    // through this.
    HttpTestServer server;
};

}  // namespace

TEST(LuaDownloaderNames, ServerFolderIsAddressAndPortWithUnderscores) {
    EXPECT_EQ(LuaDownloader::ServerFolderName("192.168.1.20", 5630), "192_168_1_20_5630");
    EXPECT_EQ(LuaDownloader::ServerFolderName("devbox", 80), "devbox_80");
}

TEST_F(LuaDownloaderTest, DownloadsUnpacksAndThenCountsAsCurrent) {
    Publish({{"Config/", ""},
             {"Config/items.lua", "return {1}"},
             {"Empty/", ""},
             {"main.lua", "print(1)"}});
    Update(2);
    EXPECT_EQ(Slurp(data() / "Config" / "items.lua"), "return {1}");
    EXPECT_EQ(Slurp(data() / "main.lua"), "print(1)");
    EXPECT_TRUE(fs::is_empty(data() / "Empty"));
    EXPECT_EQ(Slurp(LuaDownloader::localFile()), archive);

    // The same digest in capitals with white space around it: only the digest is fetched.
    std::string upper = FileHelper::Md5Hex(archive);
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    digestText = "\t" + upper + " \r\n";
    Update(1);

    // A new archive replaces the folder as a whole.
    Publish({{"other.lua", "print(2)"}});
    Update(2);
    EXPECT_EQ(Slurp(data() / "other.lua"), "print(2)");
    EXPECT_FALSE(fs::exists(data() / "main.lua"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "streaming"), fs::directory_iterator()),
              2);  // Data and the archive, nothing left aside
}

// In each case both requests are made and the refusal comes after the download, so the old folder
// and the old archive must both survive it.
TEST_F(LuaDownloaderTest, RefusedDownloadsKeepTheOldDataAndArchive) {
    Publish({{"main.lua", "old"}});
    Update(2);
    // A copy is needed because the cases below overwrite archive with what they publish.
    const std::string oldArchive = archive;
    struct Case {
        const char* name;
        std::function<void()> publish;
        std::size_t requests;
    };
    const Case cases[] = {
        {"hostile entry",
         [&] {
             // The first entry is harmless, yet main.lua must stay "old": one bad entry refuses
             // the whole archive. Unpacked below streaming/Data.new, the second name would resolve
             // to evil.lua directly in folder, which is where the check looks.
             Publish({{"main.lua", "new"}, {"../../evil.lua", "x"}});
         },
         2},
        {"digest mismatch",
         [&] {
             Publish({{"main.lua", "new"}});
             // Must follow Publish, which sets the matching digest.
             digestText = std::string(32, '0');
         },
         2},
        {"not an archive",
         [&] {
             archive = "garbage";
             // The digest matches on purpose, so the download passes that check and fails only at
             // unpacking.
             digestText = FileHelper::Md5Hex(archive);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.publish();
        Update(c.requests);
        EXPECT_EQ(Slurp(data() / "main.lua"), "old");
        EXPECT_EQ(Slurp(LuaDownloader::localFile()), oldArchive);
        EXPECT_FALSE(fs::exists(folder / "evil.lua"));
        EXPECT_FALSE(fs::exists(folder / "streaming" / "Data.new"));
    }
}

// The handler answers 404 for this base, so the update stops after the digest request and creates
// neither the folder nor the archive.
TEST_F(LuaDownloaderTest, AMissingDigestEndsTheUpdateQuietly) {
    LuaDownloader::SetSiteBase(server.Url("/nowhere"));
    Update(1);
    EXPECT_FALSE(fs::exists(data()));
    EXPECT_FALSE(fs::exists(LuaDownloader::localFile()));
}
