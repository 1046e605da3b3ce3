// The sample's sound board in the real client: its bank is packed from the game folder, its
// index found through the catalogue, and each button's tap is heard as that button's sound.
#include "core/assets/AssetFolders.h"
#include "core/assets/Assets.h"
#include "core/assets/StoredFiles.h"
#include "core/assets/UpdateLists.h"
#include "core/storage/FileHelper.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/SoundBankWriter.h"
#include "presentation/audio/SoundBanksInfoAsset.h"
#include "presentation/audio/SoundMgr.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string SampleFile(const std::string& path) {
    std::ifstream file(std::string(DORVA_SAMPLE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// How many frames of the mixed stereo samples are not silent.
int HeardFrames(const std::vector<float>& samples) {
    int heard = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(samples[i]) + std::abs(samples[i + 1]) > 1e-3f) {
            ++heard;
        }
    }
    return heard;
}

class SoundBoardTest : public Dorva::Testing::ClientFixture {
protected:
    void SetUp() override {
        for (const char* file : {"Lua/Sample/Kit.lua", "Lua/Sample/SoundBoard.lua",
                                 "Assets/ResourcesAB/UI/SoundBoard.prefab", "SoundBanks/UI.json",
                                 "SoundBanks/click.wav"}) {
            AddFile(file, SampleFile(file));
        }
        Boot();
        StartScripts();
    }

    void OpenBoard() {
        Lua("board = require('Sample.SoundBoard').Open()");
        Frames(2);
    }

    /// Installs and switches to a hot update that replaces the named catalogue files with these
    /// contents, as versioned copies of `version`, and keeps every other file where it is.
    static void InstallUpdate(const std::vector<std::pair<std::string, std::string>>& files,
                              const std::string& version) {
        auto package = Dorva::UpdateLists::InstalledPackage();
        ASSERT_TRUE(package);
        Dorva::UpdateList update{package->package, package->version, {}};
        auto replaced = [&](const std::string& name) {
            return std::any_of(files.begin(), files.end(),
                               [&](const auto& file) { return file.first == name; });
        };
        for (const auto& [name, stored] : Dorva::Assets::storedFiles().entries()) {
            if (!replaced(name)) {
                update.files.push_back(
                    {name, stored.location,
                     Dorva::FileHelper::GetMD5Hash(Dorva::StoredFiles::PathOf(name, stored))});
            }
        }
        for (const auto& [name, text] : files) {
            const std::filesystem::path copy = Dorva::AssetFolders::AssetsFolder() /
                                               Dorva::AssetFolders::VersionedName(name, version);
            std::filesystem::create_directories(copy.parent_path());
            std::ofstream(copy, std::ios::binary) << text;
            update.files.push_back({name, version, Dorva::FileHelper::Md5Hex(text)});
        }
        Dorva::UpdateLists::Install(Dorva::UpdateLists::Kind::Hot, update);
        Dorva::Assets::Initialize(Dorva::Assets::ResourceLocation::HotUpdate);
    }

    /// What a tap at `position` makes heard in the next frames.
    std::vector<float> TapAndListen(Orrin::Vector2 position) {
        Frames(10);
        Orrin::AudioMixer::Current().TakeSamples();
        Tap(position);
        Frames(6);
        return Orrin::AudioMixer::Current().TakeSamples();
    }
};

TEST_F(SoundBoardTest, EachButtonIsHeardWithTheSoundItsTemplateNames) {
    OpenBoard();
    EXPECT_EQ(HeardFrames(Orrin::AudioMixer::Current().TakeSamples()), 0);

    // The buttons' centres in pixels of the 1280x720 screen, from the bottom left.
    int click = HeardFrames(TapAndListen({520, 370}));
    EXPECT_EQ(Eval("board.status.text"), "♪ 咔 Click");
    int confirm = HeardFrames(TapAndListen({760, 370}));
    EXPECT_EQ(Eval("board.status.text"), "♪ 确定 Confirm");

    // The click lasts 45 ms; the confirmation plays it at 0.6 of its pitch, so for longer.
    EXPECT_NEAR(click, 0.045 * 44100, 300);
    EXPECT_GT(confirm, 1.4 * click);

    // A tap beside the buttons is silent.
    EXPECT_EQ(HeardFrames(TapAndListen({640, 200})), 0);
    Lua("board.Close()");
    Frames(1);
    EXPECT_EQ(HeardFrames(TapAndListen({520, 370})), 0);
}

TEST_F(SoundBoardTest, AnUpdatedBankIndexComesThroughTheCatalogue) {
    // An update whose bank index no longer lists the confirmation sound.
    Dorva::SoundBanksInfoAsset index;
    index.AddBankInfo("UI", std::vector<std::string>{"Button_click"}, {});
    InstallUpdate({{Dorva::SoundMgr::IndexPath, index.ToJson()}}, "2");

    OpenBoard();
    EXPECT_GT(HeardFrames(TapAndListen({520, 370})), 0);
    ExpectLogged("没有找到事件Button_confirm对应的bnk");
    EXPECT_EQ(HeardFrames(TapAndListen({760, 370})), 0);
}

TEST_F(SoundBoardTest, AnUpdatedBankIsFoundUnderItsUpdatedName) {
    // The update's bank plays the click at half its pitch: twice as long as the packaged one.
    const std::string wav = SampleFile("SoundBanks/click.wav");
    Orrin::SoundBankBuild bank = Orrin::SoundBankWriter::Build(
        R"({"name": "UI", "media": {"click": "click.wav"}, "events": {
            "Button_click": [{"play": "click", "pitch": 0.5, "spatial": false}],
            "Button_confirm": [{"play": "click", "pitch": 0.6, "spatial": false}]}})",
        [&](const std::string&) { return std::vector<std::uint8_t>(wav.begin(), wav.end()); });
    const std::string name = Dorva::SoundMgr::AudioPathPrefix() + "/UI.bnk";
    ASSERT_NE(Dorva::Assets::storedFiles().Find(name), nullptr) << "the packaged bank is listed";
    InstallUpdate({{name, std::string(bank.bytes.begin(), bank.bytes.end())}}, "13");

    OpenBoard();
    EXPECT_NEAR(HeardFrames(TapAndListen({520, 370})), 0.09 * 44100, 500);
}

TEST_F(SoundBoardTest, ACorruptUpdatedIndexIsLoggedAndNamesNoSound) {
    InstallUpdate({{Dorva::SoundMgr::IndexPath, R"({"m_bankList": [{"m_bankName": )"}}, "4");
    ExpectLogged("Audio/SoundBanksInfo.asset");
    OpenBoard();
    ExpectLogged("没有找到事件Button_click对应的bnk");
    EXPECT_EQ(HeardFrames(TapAndListen({520, 370})), 0);
}

}  // namespace
