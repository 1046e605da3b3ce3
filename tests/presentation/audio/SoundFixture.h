#pragma once
// A host whose application folders are a scratch folder, with banks written there at run time
// where the sound manager looks for them, and the bank index handed to the manager.
#include "host/audio/AudioTestKit.h"
#include "host/platform/Application.h"
#include "presentation/audio/SoundBanksInfoAsset.h"
#include "presentation/audio/SoundMgr.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Orrin::Testing {

class SoundFixture : public HostFixture {
protected:
    SoundFixture() {
        m_root = std::filesystem::temp_directory_path() /
                 ("dorva-sound-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        Application::SetFolders({.persistentDataPath = (m_root / "data").string(),
                                 .streamingAssetsPath = (m_root / "streaming").string(),
                                 .dataPath = (m_root / "game").string(),
                                 .temporaryCachePath = (m_root / "cache").string()});
        m_banks = m_root / "streaming" / Dorva::SoundMgr::AudioPathPrefix();
        std::filesystem::create_directories(m_banks);
        WriteBank(R"({"name": "Init", "media": {}, "events": {}})", {});
    }
    ~SoundFixture() override {
        Shutdown();
        std::filesystem::remove_all(m_root);
    }

    /// Writes "<name>.bnk" and adds its events to the index.
    void WriteBank(const std::string& description,
                   const std::map<std::string, std::vector<std::uint8_t>>& files) {
        SoundBankBuild build = SoundBankWriter::Build(
            description, [&](const std::string& file) { return files.at(file); });
        WriteFile(m_banks / (build.name + ".bnk"), build.bytes);
        if (build.name != "Init") {
            m_index.AddBankInfo(build.name, build.events, {});
        }
    }
    /// Hands the index as it stands to the manager, in place of the catalogue's copy.
    void WriteIndex() {
        auto index = std::make_shared<const Dorva::SoundBanksInfoAsset>(m_index);
        Dorva::SoundMgr::SetIndexSource([index](const std::string&) { return index; });
    }
    static void WriteFile(const std::filesystem::path& path,
                          const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void RemoveBankFile(const std::string& name) {
        std::filesystem::remove(m_banks / (name + ".bnk"));
    }

    /// Starts the manager with a pool of `poolKilobytes` and reads the index.
    void Start(int poolKilobytes = 2048) {
        WriteIndex();
        Dorva::SoundMgr::Startup(20, 20, poolKilobytes, 2048);
        Dorva::SoundMgr::InitBanks(false);
    }

    AudioEngine& engine() { return AudioEngine::Current(); }
    AudioMixer& mixer() { return AudioMixer::Current(); }

    /// The samples of `frames` frames, after one frame in which changes settle.
    std::vector<float> Listen(int frames = 6) {
        Frames(1);
        mixer().TakeSamples();
        Frames(frames);
        return mixer().TakeSamples();
    }

    Dorva::SoundBanksInfoAsset m_index;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_banks;
};

}  // namespace Orrin::Testing
