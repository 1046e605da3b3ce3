#include "core/net/LuaDownloader.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/net/HttpHeaders.h"
#include "core/storage/DataFolders.h"
#include "core/storage/FileHelper.h"
#include "core/storage/ZipUnpacker.h"
#include "host/platform/Log.h"
#include "host/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#ifndef DORVA_DEV_DATA_SERVER
#define DORVA_DEV_DATA_SERVER "http://127.0.0.1:8083"
#endif
#ifndef DORVA_DEV_TEST_SERVER
#define DORVA_DEV_TEST_SERVER "127.0.0.1"
#endif

namespace Dorva {

namespace fs = std::filesystem;

namespace {

struct DownloaderSettings {
    std::string siteBase = DORVA_DEV_DATA_SERVER;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

/// One GET whose success runs `then`; a failure is logged and ends the update.
void Download(const std::string& url, std::function<void(Orrin::WebRequest&)> then) {
    auto request = Orrin::WebRequest::Get(url);
    Orrin::Log::Info("Start Download " + url);
    request->Send([then = std::move(then)](Orrin::WebRequest& done) {
        if (!done.error().empty()) {
            Orrin::Log::Error(done.error());
            return;
        }
        then(done);
    });
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace

void LuaDownloader::SetSiteBase(std::string base) {
    Orrin::Services::Get<DownloaderSettings>().siteBase = std::move(base);
}

std::string LuaDownloader::SiteBase() {
    return Orrin::Services::Get<DownloaderSettings>().siteBase;
}

void LuaDownloader::UpdateLuaData(std::string_view ip, int port) {
    checkUpdate(getSiteURL(ip, port));
}

void LuaDownloader::Test() {
    UpdateLuaData(DORVA_DEV_TEST_SERVER, kTestServerPort);
}

std::string LuaDownloader::ServerFolderName(std::string_view ip, int port) {
    std::string name = std::string(ip) + "." + std::to_string(port);
    std::ranges::replace(name, '.', '_');
    return name;
}

std::string LuaDownloader::getSiteURL(std::string_view serverIp, int serverPort) {
    std::string url = SiteBase() + "/" + ServerFolderName(serverIp, serverPort) + "/";
    Orrin::Log::Info("site url = " + url);
    return url;
}

fs::path LuaDownloader::localFile() {
    return DataFolders::StreamingAssetsPath() / std::string(FILE_ZIP_DATA);
}

std::string LuaDownloader::getLocalMD5() {
    return FileHelper::GetMD5Hash(localFile());
}

void LuaDownloader::checkUpdate(const std::string& url) {
    Download(url + std::string(URL_MD5), [url](Orrin::WebRequest& done) {
        std::string remote = Lower(HttpHeaders::Trim(done.text()));
        std::string local = getLocalMD5();
        if (!local.empty() && local == remote) {
            return;
        }
        downloadDataFiles(url, remote);
    });
}

void LuaDownloader::downloadDataFiles(const std::string& url, const std::string& expected) {
    Download(url + std::string(URL_DATA), [expected](Orrin::WebRequest& done) {
        // Only an archive that matches the published digest is unpacked.
        std::string actual = FileHelper::Md5Hex(done.text());
        if (actual != expected) {
            Orrin::Log::Error("the downloaded archive's digest " + actual +
                              " differs from the published " + expected + "; nothing changed");
            return;
        }
        Install(done.text());
    });
}

void LuaDownloader::Install(const std::string& archive) {
    const fs::path streaming = DataFolders::StreamingAssetsPath();
    const fs::path target = streaming / "Data";
    const fs::path fresh = streaming / "Data.new";
    const fs::path stale = streaming / "Data.old";
    fs::path download = localFile();
    download += ".download";
    RemoveQuietly(fresh);
    RemoveQuietly(stale);
    try {
        FileHelper::WriteString(download, archive);
        ZipUnpacker::Unpack(download, fresh);
        std::error_code error;
        if (fs::exists(target)) {
            fs::rename(target, stale, error);
        }
        if (!error) {
            fs::rename(fresh, target, error);
            if (error && fs::exists(stale)) {
                std::error_code ignored;
                fs::rename(stale, target, ignored);
            }
        }
        if (error) {
            Orrin::Throw(Orrin::ErrorKind::IO, target.string() + ": " + error.message());
        }
        RemoveQuietly(stale);
        fs::rename(download, localFile(), error);
        if (error) {
            Orrin::Throw(Orrin::ErrorKind::IO, localFile().string() + ": " + error.message());
        }
    } catch (const Orrin::Error& failure) {
        RemoveQuietly(fresh);
        RemoveQuietly(download);
        Orrin::Log::Error(failure.message());
    }
}

}  // namespace Dorva
