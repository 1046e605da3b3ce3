/*
 * Builds a small game folder in scratch space, packs it with Pack::Run and checks the outcome in
 * two ways: by reading the output files back, or by mounting the package and loading through
 * Assets. The fixture writes the same source tree before each test; a test then edits it with
 * Write and packs again to see what a change does. Play has to follow a pack, because it mounts
 * the Resources.awb that the pack produced. Expected versions, counts and bundle names all follow
 * from the few files written in the constructor.
 */
#include "base/Error.h"
#include "core/assets/AssetBundleReference.h"
#include "core/assets/Assets.h"
#include "core/assets/StoredFiles.h"
#include "core/assets/UpdateLists.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/audio/SoundBankReader.h"
#include "host/platform/Application.h"
#include "pack/Pack.h"
#include "presentation/audio/SoundBanksInfoAsset.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace Dorva::Pack {
namespace {

namespace fs = std::filesystem;
using Orrin::TextAsset;

class PackTest : public Orrin::Testing::HostFixture {
protected:
    PackTest() {
        // The folder carries the test's name, so tests do not see each other's files. Clearing it
        // first removes what an aborted run left behind, which would otherwise end up in the new
        // package.
        m_root = fs::temp_directory_path() /
                 (std::string("pack-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        Write("game/game.json", R"({"package": "com.test", "version": "2.0"})");
        Write("game/Resources/Launch/PreLauncher.lua", "print('pre')");
        Write("game/Lua/Launch/Main.lua", "return 1");
        Write("game/Lua/Data/Table.lua", "return {}");
        // The icon path inside this text is what makes ui.awb depend on art.awb. A test that
        // rewrites the prefab has to keep the reference if it wants the dependency to stay.
        Write("game/Assets/ResourcesAB/UI/Main.prefab",
              R"({"name": "Main", "icon": "Art/Icon.png"})");
        // The length is given explicitly and counts the bytes without the terminator: one for the
        // escape, three for PNG, one space and four for fake make 9.
        Write("game/Assets/ResourcesAB/Art/Icon.png", std::string("\x89PNG fake", 9));
        Write("game/Assets/ResourcesAB/Scenes/Battle.scene", R"({"name": "Battle", "roots": []})");
        Write("game/StreamingAssets/StaticAssets/Init.bnk", "bank");
        Write("game/StreamingAssets/Movie/intro.mp4", "movie");
    }
    ~PackTest() override {
        // The host shuts down while the mounted package and the data folder still exist; the files
        // go afterwards.
        Shutdown();
        fs::remove_all(m_root);
    }

    void Write(const std::string& relative, const std::string& text) {
        // Missing parent folders are created, and an existing file is replaced as a whole. The
        // stream is a temporary that closes at the end of its statement, so the text is on disk
        // before a following Pack::Run reads it.
        fs::path path = m_root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Maps each regular file below the folder to its bytes, keyed by the relative path with
    // forward slashes on every platform. Empty folders leave no entry, and a folder that does not
    // exist makes the iterator throw.
    static std::map<std::string, std::string> Files(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[fs::relative(entry.path(), folder).generic_string()] =
                    std::string((std::istreambuf_iterator<char>(in)), {});
            }
        }
        return files;
    }
    /// Starts a client on the package `out`, with its own data folder.
    void Play(const fs::path& out) {
        // The four folders go by position: persistent data, streaming assets, game data and
        // temporary cache. The package stands in for the streaming assets, and the data folder
        // lies outside it, so a client's own files never mix with the packed ones.
        Orrin::Application::SetFolders({(m_root / "data").string(), out.string(), {}, {}});
        Orrin::Resources::UnmountAll();
        // A failed ASSERT returns from Play alone, not from the test that called it; the catalogue
        // is then left uninitialised and the later checks fail too.
        ASSERT_TRUE(Orrin::Resources::Mount(out / "Resources.awb"));
        Assets::InitializeLocal();
    }
    static std::string Text(std::string_view path) {
        auto* text = Assets::LoadAsset<TextAsset>(path);
        return text ? text->text() : "<none>";
    }
    /// A script module as the script host reads it: a catalogued file of its own.
    static std::string Script(std::string_view path) {
        // A missing module comes back as a marker text, so the comparison in the test fails with a
        // readable message instead of dereferencing an empty result.
        auto bytes = Assets::LoadBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }
    // Searches by the full file name, extension included, and gives null when nothing matches.
    // Callers assert on the result before they use it.
    static AssetBundleReference* BundleNamed(const std::string& name) {
        for (AssetBundleReference* bundle : Assets::bundles()) {
            if (bundle->name() == name) {
                return bundle;
            }
        }
        return nullptr;
    }

    fs::path m_root;
};

TEST_F(PackTest, APackedGamePlaysThroughTheCatalogue) {
    Options options;
    // The hook puts a visible four-letter mark before the plain bytes. That shows which scripts
    // pass through it: the Lua/Data table comes back marked, while the Lua/Launch script comes
    // back unchanged.
    options.wrapData = [](std::span<const std::uint8_t> plain, std::string_view) {
        std::string wrapped = "VQER" + std::string(plain.begin(), plain.end());
        return std::vector<std::uint8_t>(wrapped.begin(), wrapped.end());
    };
    Pack::Run(m_root / "game", m_root / "out", {}, options);
    Play(m_root / "out");

    EXPECT_EQ(Script("Lua/Launch/Main.lua.bytes"), "return 1");
    EXPECT_EQ(Script("Lua/Data/Table.lua.bytes"), "VQERreturn {}");
    EXPECT_EQ(Orrin::Resources::Load<TextAsset>("Launch/PreLauncher")->text(), "print('pre')");
    // Each folder directly below ResourcesAB becomes one bundle with its name in lower case, so
    // UI/Main.prefab lands in ui.awb and Art/Icon.png in art.awb.
    ASSERT_TRUE(BundleNamed("ui.awb") && BundleNamed("art.awb") && BundleNamed("scenes.awb"));
    const auto& depends = BundleNamed("ui.awb")->bundle().depends;
    ASSERT_EQ(depends.size(), 1u);
    // Dependencies are stored as positions in Assets::bundles(), not as names, so the number has
    // to be looked up there.
    EXPECT_EQ(Assets::bundles()[std::size_t(depends[0])]->name(), "art.awb");
    EXPECT_EQ(BundleNamed("art.awb")->bundle().dependents, 1);
    EXPECT_EQ(BundleNamed("scenes.awb")->bundle().scenes, std::vector<std::string>{"Battle"});

    // Sound banks are copied to the data folder at the first start, under their version.
    const fs::path bank = Assets::GetSoundFullPathByZUV("Init.bnk");
    EXPECT_EQ(bank.parent_path(), m_root / "data" / "assets");
    EXPECT_TRUE(fs::exists(bank));
    EXPECT_NE(bank.filename().string().find("Init,"), std::string::npos);
}

TEST_F(PackTest, TheStreamingFolderGoesInAsItIsAndWhatLeavesTheGameLeavesThePackage) {
    Pack::Run(m_root / "game", m_root / "out");
    auto files = Files(m_root / "out");
    EXPECT_EQ(files["Movie/intro.mp4"], "movie");
    EXPECT_EQ(files["StaticAssets/Lua/Launch/Main.lua.bytes"], "return 1");

    // Both removals are in the source tree. Packing again into the same output folder must then
    // delete the stale results as well as the catalogue entry.
    fs::remove(m_root / "game/Lua/Launch/Main.lua");
    fs::remove(m_root / "game/StreamingAssets/Movie/intro.mp4");
    Pack::Run(m_root / "game", m_root / "out");
    files = Files(m_root / "out");
    EXPECT_FALSE(files.contains("Movie/intro.mp4"));
    EXPECT_FALSE(files.contains("StaticAssets/Lua/Launch/Main.lua.bytes"));
    EXPECT_EQ(files["StaticAssets/VqPkgAssets.dat"].find("Main.lua"), std::string::npos);
}

TEST_F(PackTest, SoundBankDescriptionsBecomeBanksBesideTheirIndex) {
    // A medium is either a plain file name or an object with options. Here hit is plain, while
    // theme asks for streaming and so becomes a file of its own, named after the medium:
    // music/theme.ogg turns into theme.wem.
    Write("game/SoundBanks/Combat.json",
          R"({"name": "Combat", "media": {"hit": "hit.wav", "theme": {"file": "music/theme.ogg",
              "stream": true}}, "events": {"Play_Hit": [{"play": "hit"}],
              "Play_Theme": [{"play": "theme", "loop": true}]}})");
    Write("game/SoundBanks/hit.wav", "RIFF hit");
    Write("game/SoundBanks/music/theme.ogg", "OggS theme");
    Pack::Run(m_root / "game", m_root / "out");

    const fs::path banks = m_root / "out/StaticAssets/Audio/GeneratedSoundBanks/Android";
    auto files = Files(banks);
    Orrin::SoundBankData bank = Orrin::SoundBankReader::Read(
        std::vector<std::uint8_t>(files["Combat.bnk"].begin(), files["Combat.bnk"].end()));
    ASSERT_EQ(bank.events.size(), 2u);
    EXPECT_EQ(files["theme.wem"], "OggS theme");
    // The index lies directly in Audio, outside the platform folder that holds the banks, so it
    // needs a second listing with a higher root.
    auto index = SoundBanksInfoAsset::FromJson(
        Files(m_root / "out/StaticAssets")["Audio/SoundBanksInfo.asset"], "index");
    // Beside the game's own, the empty start-up bank that the engine loads first.
    ASSERT_EQ(index.BankList().size(), 2u);
    EXPECT_EQ(index.BankList()[0].BankName(), "Combat");
    EXPECT_EQ(index.BankList()[1].BankName(), "Init");
    EXPECT_TRUE(files.contains("Init.bnk"));

    // A sound file that is missing, or one outside the folder, names the description.
    for (const char* file : {"missing.wav", "../../game.json"}) {
        Write("game/SoundBanks/Combat.json",
              std::string(R"({"name": "Combat", "media": {"hit": ")") + file +
                  R"("}, "events": {"Play_Hit": [{"play": "hit"}]}})");
        try {
            Pack::Run(m_root / "game", m_root / "out");
            // Records the failure without leaving the loop, so the second file name is still
            // tried.
            ADD_FAILURE() << file << " was packed";
        } catch (const Orrin::Error& error) {
            EXPECT_NE(error.message().find("Combat.json"), std::string::npos) << error.message();
        }
    }
}

TEST_F(PackTest, TheSameInputGivesTheSameBytes) {
    Pack::Run(m_root / "game", m_root / "one");
    Pack::Run(m_root / "game", m_root / "two");
    // Compares names and contents of two independent runs, so a time stamp, a random value or an
    // unstable file order in the output would show up here.
    EXPECT_EQ(Files(m_root / "one"), Files(m_root / "two"));
}

TEST_F(PackTest, ASecondRunRewritesOnlyWhatChanged) {
    std::vector<Progress> steps;
    Result first =
        Pack::Run(m_root / "game", m_root / "out", [&](const Progress& p) { steps.push_back(p); });
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().done, steps.back().total);
    // On a first run into an empty folder every counted step is a written file, so the last
    // progress report and the result agree.
    EXPECT_EQ(first.written, steps.back().total);

    Result again = Pack::Run(m_root / "game", m_root / "out");
    EXPECT_EQ(again.written, 0);
    // With unchanged input, everything written the first time is now counted as kept.
    EXPECT_EQ(again.kept, first.written);

    // The icon reference stays, so the dependency on art.awb is unchanged and the added field
    // touches just the UI bundle.
    Write("game/Assets/ResourcesAB/UI/Main.prefab",
          R"({"name": "Main", "icon": "Art/Icon.png", "x": 1})");
    Result changed = Pack::Run(m_root / "game", m_root / "out");
    // The bundle and the index that gives its new version.
    EXPECT_EQ(changed.written, 2);
}

TEST_F(PackTest, AnUpdateAgainstAnEarlierPackageSwitchesInTheNewScripts) {
    Pack::Run(m_root / "game", m_root / "v1");
    Write("game/Lua/Launch/Main.lua", "return 2");
    Options options;
    options.previous = m_root / "v1";
    Result result = Pack::Run(m_root / "game", m_root / "v2", {}, options);
    // Only the edited script differs from the earlier package, and it is listed by its catalogue
    // name, with the .bytes ending.
    EXPECT_EQ(result.updated, std::vector<std::string>{"Lua/Launch/Main.lua.bytes"});

    // A client installed from the earlier package takes the update.
    Play(m_root / "v1");
    EXPECT_EQ(Script("Lua/Launch/Main.lua.bytes"), "return 1");
    // Acts as the downloader: the updated files go to the assets folder below the client's data
    // folder, while the list is copied separately to the path that UpdateLists reports. All of it
    // has to be in place before Assets::Initialize switches to the update.
    for (const auto& [name, bytes] : Files(m_root / "v2" / "Update")) {
        if (name != "HotUpdate.list") {
            Write("data/assets/" + name, bytes);
        }
    }
    fs::copy_file(m_root / "v2" / "Update" / "HotUpdate.list",
                  UpdateLists::PathOf(UpdateLists::Kind::Hot));
    Assets::Initialize(Assets::ResourceLocation::HotUpdate);
    EXPECT_EQ(Script("Lua/Launch/Main.lua.bytes"), "return 2");
    // Unchanged files are still read from the installed package.
    EXPECT_FALSE(Assets::storedFiles().Find("ui.awb")->inAssetsFolder);
    EXPECT_TRUE(Assets::storedFiles().Find("Lua/Launch/Main.lua.bytes")->inAssetsFolder);
}

TEST_F(PackTest, BundlesThatNeedEachOtherAreRefused) {
    // No single file refers back to itself: the material needs the prefab and the prefab needs the
    // icon. The cycle appears once files are grouped, since art.awb then needs ui.awb and ui.awb
    // needs art.awb.
    Write("game/Assets/ResourcesAB/Art/Back.mat", R"({"uses": "UI/Main.prefab"})");
    try {
        Pack::Run(m_root / "game", m_root / "out");
        FAIL() << "packed";
    } catch (const Orrin::Error& error) {
        EXPECT_EQ(error.kind(), Orrin::ErrorKind::Format);
        // The message names both bundles, in alphabetical order.
        EXPECT_NE(error.message().find("art.awb, ui.awb need each other"), std::string::npos)
            << error.message();
    }
}

}  // namespace
}  // namespace Dorva::Pack
