#pragma once
// Fresh service state over a package folder and a data folder of this process's own, emptied
// at every input so that each run starts as a first start.
#include "base/Services.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Dorva::Fuzzing {

class CatalogueFolders {
public:
    CatalogueFolders() : m_scope(m_services) {
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Root() / "streaming/StaticAssets");
        std::filesystem::create_directories(Root() / "data");
        Orrin::Log::SetEcho(false);
        Orrin::Application::SetFolders({.persistentDataPath = (Root() / "data").string(),
                                        .streamingAssetsPath = (Root() / "streaming").string()});
    }
    ~CatalogueFolders() { m_services.Shutdown(); }
    CatalogueFolders(const CatalogueFolders&) = delete;
    CatalogueFolders& operator=(const CatalogueFolders&) = delete;

    /// The folders' root, removed when the process ends.
    static const std::filesystem::path& Root() {
        struct Folder {
            std::filesystem::path path = std::filesystem::temp_directory_path() /
                                         ("fuzz-catalogue-" + std::to_string(getpid()));
            ~Folder() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        };
        static const Folder folder;
        return folder.path;
    }
    std::filesystem::path StaticFolder() const { return Root() / "streaming/StaticAssets"; }

    static void Write(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    Orrin::Services m_services;
    Orrin::Services::Scope m_scope;
};

}  // namespace Dorva::Fuzzing
