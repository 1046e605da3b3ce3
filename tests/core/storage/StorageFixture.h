#pragma once
#include "base/Services.h"
#include "core/storage/DataFolders.h"
#include "host/platform/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

/// A running host whose data folder is a fresh temporary folder.
class StorageFixture : public testing::Test {
protected:
    StorageFixture() {
        folder = std::filesystem::temp_directory_path() /
                 ("dorva-storage-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Start();
    }
    ~StorageFixture() override {
        Stop();
        std::filesystem::remove_all(folder);
    }

    /// Ends the host and starts a new one on the same folder, as a restart of the client does.
    void Restart() {
        Stop();
        Start();
    }

    static std::string Slurp(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;

private:
    void Start() {
        services = std::make_unique<Orrin::Services>();
        scope = std::make_unique<Orrin::Services::Scope>(*services);
        Orrin::Log::SetEcho(false);
        Dorva::DataFolders::SetPersistentDataPath(folder);
        Dorva::DataFolders::SetStreamingAssetsPath(folder / "streaming");
    }
    void Stop() {
        scope.reset();
        services.reset();
    }

    std::unique_ptr<Orrin::Services> services;
    std::unique_ptr<Orrin::Services::Scope> scope;
};
