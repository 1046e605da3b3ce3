/*
 * Builds a small asset installation in a temporary folder and loads from it through the script
 * bindings of Dorva.Assets and ResMgr. The constructor writes a bundle, an index bundle describing
 * it, a loose text file and a package list, then points Application at the folder and registers
 * the classes the script names. The test must call Initialize before its first load, and
 * asynchronous loads need frames to run before their callbacks are checked.
 */
#include "core/assets/AssetsManifest.h"
#include "host/assets/BundleWriter.h"
#include "host/assets/TextAsset.h"
#include "host/platform/Application.h"
#include "lua/Class.h"
#include "lua/ScriptFixture.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets_ResourceLocation.h"
#include "scriptapi/bindings/core/Lua_ResMgr.h"

#include <filesystem>
#include <fstream>

namespace Dorva {
namespace {

namespace fs = std::filesystem;

class AssetsBindingTest : public Orrin::Testing::ScriptFixture {
protected:
    AssetsBindingTest() {
        // The running test's name is part of the folder, so tests do not share files; leftovers of
        // an earlier run are deleted before anything is written.
        m_root = fs::temp_directory_path() /
                 (std::string("assets-binding-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        const fs::path statics = m_root / "streaming" / "StaticAssets";
        fs::create_directories(statics);
        AssetsManifest manifest;
        manifest.bundles.push_back(
            {"lua.awb", {{"Assets/ResourcesAB/Lua/Main.lua.bytes", 0}}, {}, {}, 1, 0});
        Orrin::BundleWriter lua;
        lua.Add("Assets/ResourcesAB/Lua/Main.lua.bytes", "Orrin.TextAsset",
                std::string_view("return 1"));
        lua.WriteTo(statics / "lua.awb");
        Orrin::BundleWriter index;
        index.Add(std::string(AssetsManifest::AssetName), "Dorva.AssetsManifest", manifest.Write());
        index.WriteTo(statics / std::string(AssetsManifest::BundleName));
        std::ofstream(statics / "VqPkgAssets.dat") << "lua.awb,1,0\nDorvaAssetIndex.awb,1,0\n";
        std::ofstream(statics / "notes.txt") << "notes";
        // The stream above was a temporary and closed at the end of its statement, so appending
        // here adds a third row after the first two.
        std::ofstream(statics / "VqPkgAssets.dat", std::ios::app) << "notes.txt,1,0\n";
        Orrin::Application::SetFolders(
            {(m_root / "data").string(), (m_root / "streaming").string(), {}, {}});

        // Scripts pass these classes as the wanted type and read the text property of the result,
        // so the host types need bindings too, the base before the class derived from it.
        Lua::Class<Orrin::Object>(L, "Orrin.Object").Property("name", &Orrin::Object::name);
        Lua::Class<Orrin::TextAsset, Orrin::Object>(L, "Orrin.TextAsset")
            .Property("text", &Orrin::TextAsset::text);
        Lua_Dorva_Assets_ResourceLocation::reg(L);
        Lua_Dorva_Assets::reg(L);
        Lua_ResMgr::reg(L);
    }
    ~AssetsBindingTest() override {
        // Shutdown comes first, while the files that were loaded from still exist.
        Shutdown();
        fs::remove_all(m_root);
    }

    fs::path m_root;
};

TEST_F(AssetsBindingTest, ScriptsInitialiseTheCatalogueAndLoadThroughIt) {
    Run("Dorva.Assets.Initialize(Dorva.Assets.ResourceLocation.Local)");
    EXPECT_EQ(
        Eval<std::string>("Dorva.Assets.LoadAsset('Lua/Main.lua.bytes', Orrin.TextAsset).text"),
        "return 1");
    EXPECT_EQ(Eval<std::string>("Dorva.Assets.LoadBytes('notes.txt')"), "notes");
    EXPECT_TRUE(Eval<bool>("Dorva.Assets.LoadBytes('nothing.txt') == nil"));
    // After C++ and Lua escaping the path holds one backslash. It comes back as a forward slash,
    // and the type Orrin.Object adds the .prefab ending.
    EXPECT_EQ(Eval<std::string>("Dorva.Assets.GetFileNameWithType('UI\\\\Main', Orrin.Object)"),
              "UI/Main.prefab");
    EXPECT_TRUE(
        Eval<bool>("Dorva.Assets.ResourceLocation.PkgUpdate == 2 and "
                   "Dorva.Assets.GetUsedAssets()[1] == 'Assets/ResourcesAB/Lua/Main.lua.bytes'"));
    Run("Dorva.Assets.logFlag = false; count = Dorva.Assets.asyncLoadCount");
    EXPECT_EQ(Eval<long long>("count"), 0);

    Run("got = {}\n"
        "ResMgr.LoadAssetAsync('Lua/Main.lua.bytes', Orrin.TextAsset, function(a) got[#got + 1] = "
        "a.text end)\n"
        "ResMgr.LoadAssetAsync('Lua\\\\Main.lua.bytes', Orrin.TextAsset, function(a) got[#got + 1] "
        "= a.text end)\n"
        "Dorva.Assets.LoadAssetAsyncLorvex('Lua/Main.lua.bytes', Orrin.TextAsset, function(a, key) "
        "got.key = key end)");
    // Three requests for one asset are out, two of them differing just in the slash, and the
    // counter reads 2. The synchronous loads above left it at 0.
    EXPECT_EQ(Eval<long long>("Dorva.Assets.asyncLoadCount"), 2);
    Frames(6);
    EXPECT_TRUE(Eval<bool>("#got == 2 and got[1] == 'return 1' and got[2] == 'return 1'"));
    EXPECT_EQ(Eval<std::string>("got.key"), "Lua/Main.lua.bytes");
}

}  // namespace
}  // namespace Dorva
