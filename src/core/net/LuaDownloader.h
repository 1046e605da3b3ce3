#pragma once
// A developer tool that refreshes the script data of a desktop or test build from a data server
// on the local network. It fetches the digest the server publishes for its archive, and when
// that differs from the local archive's, fetches the archive, checks it against the digest,
// unpacks it beside the "Data" folder of the streaming assets and swaps it in. The old data and
// the old archive stay in place until the new data is whole; the archive is kept last.
//
// Each update is one chain of requests on the frame's web polling; nothing is retried.
// Failures are logged and leave the local files as they were.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Dorva {

class LuaDownloader {
public:
    static constexpr std::string_view URL_MD5 = "md5.txt";
    static constexpr std::string_view URL_DATA = "serverData.zip";
    static constexpr std::string_view FILE_ZIP_DATA = "serverData.zip";
    static constexpr int kTestServerPort = 5630;

    /// Starts one update for the game server at `ip` and `port`.
    static void UpdateLuaData(std::string_view ip, int port);
    /// `UpdateLuaData` with the developer test server of the build settings.
    static void Test();

    /// The base address of the data server: the build setting unless a developer set another.
    static void SetSiteBase(std::string base);
    static std::string SiteBase();
    /// The server's folder: address + "." + port with every '.' made '_'.
    static std::string ServerFolderName(std::string_view ip, int port);
    /// The base address + "/" + the server folder + "/"; logged.
    static std::string getSiteURL(std::string_view serverIp, int serverPort);
    /// The local archive: the streaming-assets folder + "/serverData.zip".
    static std::filesystem::path localFile();
    /// The lower-case digest of the local archive, empty when there is none.
    static std::string getLocalMD5();

private:
    static void checkUpdate(const std::string& url);
    static void downloadDataFiles(const std::string& url, const std::string& expected);
    static void Install(const std::string& archive);
};

}  // namespace Dorva
