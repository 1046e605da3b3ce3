#include "app/GameManifest.h"
#include "app/Packing.h"
#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace Dorva;

namespace {
class ClientTest : public Testing::ClientFixture {};
}  // namespace

TEST_F(ClientTest, TheEntryModuleRunsAndPrintsALine) {
    SetEntry("print('booted', 1 + 1)");
    Boot();
    StartScripts();
    EXPECT_NE(std::find(lines().begin(), lines().end(), "booted\t2"), lines().end());
}

TEST_F(ClientTest, ModulesLoadFromTheGameAndAScriptErrorIsLoggedNotFatal) {
    AddFile("Lua/Game/Util.lua", "return { answer = 42 }");
    SetEntry("local util = require('Game.Util'); answer = util.answer; error('on purpose')");
    ExpectLogged("on purpose");
    Boot();
    StartScripts();
    EXPECT_EQ(EvalInt("answer"), 42);
    int before = client->framesRun();
    Frames(3);
    EXPECT_EQ(client->framesRun(), before + 3);
}

TEST_F(ClientTest, AGameFolderIsPackedFirstAndAPackagePlaysAsItIs) {
    AddFile("Lua/Game/Util.lua", "return { answer = 42 }");
    SetEntry("assert(require('Game.Util').answer == 42); print('ready')");
    Boot();
    const std::filesystem::path package = client->package();
    EXPECT_EQ(package, gameFolder / "data" / "Package");
    EXPECT_TRUE(IsPackage(package));
    client.reset();

    // The package alone, with the game folder gone, is enough.
    std::filesystem::rename(package,
                            gameFolder.parent_path() / (gameFolder.filename().string() + "-pkg"));
    const auto moved = gameFolder.parent_path() / (gameFolder.filename().string() + "-pkg");
    std::filesystem::remove_all(gameFolder);
    PlayOptions options;
    options.game = moved.string();
    options.headless = true;
    options.frames = 40;
    options.failOnError = true;
    options.dataFolder = (moved / "data").string();
    {
        Client played(options);
        EXPECT_EQ(played.package(), moved);
        EXPECT_EQ(played.Run(), 0);
    }
    std::filesystem::remove_all(moved);
}

TEST_F(ClientTest, TheToolkitsShadersAreFoundByNameBeforeAnyGraphicIsMade) {
    SetEntry("grey = Orrin.Shader.Find('UI/DefaultGrey'); none = Orrin.Shader.Find('UI/Nothing')");
    Boot();
    StartScripts();
    EXPECT_EQ(Eval("grey.name"), "UI/DefaultGrey");
    EXPECT_EQ(Eval("none"), "nil");
}

TEST_F(ClientTest, FramesStopAfterTheCountAskedFor) {
    PlayOptions options;
    options.frames = 4;
    Boot(options);
    EXPECT_EQ(client->Run(), 0);
    EXPECT_EQ(client->framesRun(), 4);
}

TEST_F(ClientTest, FailOnErrorTurnsALoggedErrorIntoExitCodeOne) {
    SetEntry("error('broken')");
    ExpectLogged("broken");
    PlayOptions options;
    options.frames = 40;  // the scripts start once the binding pass is done
    options.failOnError = true;
    Boot(options);
    EXPECT_EQ(client->Run(), 1);
}

TEST(GameManifestTest, AMalformedManifestNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"package\": 5}", "game.json: package: expected a text"},
        {"{\"layers\": {\"40\": \"Far\"}}", "game.json: layers.40: expected a layer number"},
        {"{\"tags\": [\"a\", 3]}", "game.json: tags[1]: expected a text"},
        {"{\"colour\": 1}", "game.json: colour: unknown field"},
        {"[1, 2", "game.json: (top): the file is not valid JSON"},
        {"{\"keys\": {\"script\": \"abc\"}}", "game.json: keys.script: expected a whole number"},
        {"{\"package\": \"../../escape\"}", "game.json: package: expected a package name"},
    };
    auto folder = std::filesystem::temp_directory_path() / "dorva-manifest-test";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        std::ofstream(folder / "game.json") << c.json;
        try {
            GameManifest::Read(folder.string());
            ADD_FAILURE() << c.json;
        } catch (const Orrin::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ClientLifetimeTest, TwoClientsOneAfterTheOtherShareNothing) {
    for (int round = 0; round < 2; ++round) {
        auto folder =
            std::filesystem::temp_directory_path() / ("dorva-two-" + std::to_string(round));
        std::filesystem::create_directories(folder / "Resources/Launch");
        std::ofstream(folder / "Resources/Launch/PreLauncher.lua")
            << "assert(shared == nil); shared = true";
        PlayOptions options;
        options.game = folder.string();
        options.headless = true;
        options.frames = 40;
        options.failOnError = true;  // the entry module's assert would log an error
        options.dataFolder = (folder / "data").string();
        Client client(options);
        EXPECT_EQ(client.Run(), 0);
        EXPECT_EQ(client.framesRun(), 40);
        std::filesystem::remove_all(folder);
    }
}

TEST_F(ClientTest, TemplatesNameTheGamesComponentsOfEveryFloor) {
    AddFile("Assets/ResourcesAB/FX/Hit.prefab", R"({"name": "Hit", "components": [
        {"type": "EffectPro"}, {"type": "ParticleAutoFinish"}, {"type": "RenderScreen"},
        {"type": "MP_DOF"}, {"type": "WSound"}, {"type": "SoundListener"},
        {"type": "Orrin.AudioSource"}]})");
    SetEntry(R"(Orrin.Object.Instantiate(Dorva.Assets.LoadAsset("FX/Hit", Orrin.SceneObject)))");
    Boot();
    StartScripts();
    Orrin::SceneObject* made = Orrin::SceneObject::Find("Hit(Clone)");
    ASSERT_NE(made, nullptr);
    std::vector<std::string> names;
    for (const Orrin::Component* component : made->components()) {
        names.emplace_back(component->type().name());
    }
    for (const char* name : {"EffectPro", "ParticleAutoFinish", "RenderScreen", "MP_DOF", "WSound",
                             "SoundListener", "Orrin.AudioSource"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}
