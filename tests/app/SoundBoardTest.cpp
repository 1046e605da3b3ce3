// The sample's sound board in the real client: its bank is packed from the game folder, its
// index found through the catalogue, and each button's tap is heard as that button's sound.
#include "core/assets/AssetFolders.h"
#include "core/assets/Assets.h"
#include "core/assets/StoredFiles.h"
#include "core/assets/UpdateLists.h"
#include "core/storage/FileHelper.h"
#include "host/audio/AudioMixer.h"
#include "presentation/audio/SoundBanksInfoAsset.h"
#include "presentation/audio/SoundMgr.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
        for (const char* file :
             {"Lua/Sample/SoundBoard.lua", "Assets/ResourcesAB/UI/SoundBoard.prefab",
              "SoundBanks/UI.json", "SoundBanks/click.wav"}) {
            AddFile(file, SampleFile(file));
        }
        Boot();
        StartScripts();
    }

    void OpenBoard() {
        Lua("board = require('Sample.SoundBoard').Open()");
        Frames(2);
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
    const std::string text = index.ToJson();
    const std::filesystem::path copy =
        Dorva::AssetFolders::AssetsFolder() /
        Dorva::AssetFolders::VersionedName(Dorva::SoundMgr::IndexPath, "2");
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << text;
    auto package = Dorva::UpdateLists::InstalledPackage();
    ASSERT_TRUE(package);
    // The update keeps every other file where it is.
    Dorva::UpdateList update{package->package, package->version, {}};
    for (const auto& [name, stored] : Dorva::Assets::storedFiles().entries()) {
        if (name != Dorva::SoundMgr::IndexPath) {
            update.files.push_back(
                {name, stored.location,
                 Dorva::FileHelper::GetMD5Hash(Dorva::StoredFiles::PathOf(name, stored))});
        }
    }
    update.files.push_back({Dorva::SoundMgr::IndexPath, "2", Dorva::FileHelper::Md5Hex(text)});
    Dorva::UpdateLists::Install(Dorva::UpdateLists::Kind::Hot, update);
    Dorva::Assets::Initialize(Dorva::Assets::ResourceLocation::HotUpdate);

    OpenBoard();
    EXPECT_GT(HeardFrames(TapAndListen({520, 370})), 0);
    ExpectLogged("没有找到事件Button_confirm对应的bnk");
    EXPECT_EQ(HeardFrames(TapAndListen({760, 370})), 0);
}

}  // namespace
