/*
 * Starts clients on small games and checks what a run leaves behind: log lines, Lua globals, frame
 * counts, exit codes and files. Fixture tests set the entry script before they boot, then either
 * step on with StartScripts and Frames or hand the whole run to Run. The package and lifetime
 * tests also build Client objects straight from PlayOptions. The manifest test reads its files
 * without any client.
 */
#include "app/GameManifest.h"
#include "app/Packing.h"
#include "base/Error.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Dorva;

namespace {
class ClientTest : public Testing::ClientFixture {};
}  // namespace

TEST_F(ClientTest, TheEntryModuleRunsAndPrintsALine) {
    SetEntry("print('booted', 1 + 1)");
    Boot();
    StartScripts();
    // Lua's print puts a tab between its arguments, so the sum arrives as "booted", a tab and 2.
    EXPECT_NE(std::find(lines().begin(), lines().end(), "booted\t2"), lines().end());
}

TEST_F(ClientTest, ModulesLoadFromTheGameAndAScriptErrorIsLoggedNotFatal) {
    AddFile("Lua/Game/Util.lua", "return { answer = 42 }");
    // The answer is stored before the error is raised, so reading 42 later proves that the module
    // was loaded even though the entry script did not finish.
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
    // The package lies inside the game folder that is about to be moved and deleted, so the client
    // that uses it has to go first.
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
    // Makes the exit code tell whether the packed script worked: a failed require or assert logs
    // an error, and Run then gives 1 instead of 0.
    options.failOnError = true;
    options.dataFolder = (moved / "data").string();
    {
        // The inner block destroys this client before the folder it plays from is removed.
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

TEST_F(ClientTest, StatsGiveALineEveryFewFramesAndOneAfterTheLast) {
    // The global table keeps the 300 objects reachable from Lua up to the last stats line.
    SetEntry("kept = {} for i = 1, 300 do kept[i] = Orrin.SceneObject('Kept' .. i) end");
    PlayOptions options;
    options.frames = 45;
    options.statsFile = (gameFolder / "stats.tsv").string();
    options.statsEvery = 10;
    Boot(options);
    EXPECT_EQ(client->Run(), 0);
    // The client is gone before the file is read, so no line can still be waiting in its writer.
    client.reset();

    std::ifstream in(gameFolder / "stats.tsv");
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header,
              "frame\trss_kib\tpeak_kib\tscript_kib\tobjects\tblocks\tgpu_names\tcpu_mean_us\t"
              "cpu_top_us");
    std::vector<std::vector<long>> rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        auto& row = rows.emplace_back();
        // Reading stops at the first field that is not a whole number, so a bad column leaves the
        // row short and the check for nine values catches it.
        for (long value = 0; fields >> value;) {
            row.push_back(value);
        }
    }
    // 45 frames with a line every 10 give 10, 20, 30 and 40, plus the closing one at 45. The
    // assertion also guards the fixed indices used below.
    ASSERT_EQ(rows.size(), 5u);
    const long frames[] = {10, 20, 30, 40, 45};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), 9u);
        EXPECT_EQ(rows[i][0], frames[i]);
        EXPECT_GT(rows[i][1], 0);           // resident
        EXPECT_GE(rows[i][2], rows[i][1]);  // peak
        EXPECT_GE(rows[i][5], rows[i][4]);  // a block for every object
        EXPECT_GE(rows[i][8], rows[i][7]);  // top over mean
    }
    // The scripts ran by the last line, and the objects they keep are counted.
    EXPECT_GT(rows[4][3], 0);
    // Relies on the scripts not having run yet at frame 10: the first row is the baseline, and the
    // last must show at least the 300 kept objects on top of it.
    EXPECT_GE(rows[4][4], rows[0][4] + 300);
}

TEST_F(ClientTest, AStatsFileThatCannotBeWrittenStopsTheStart) {
    PlayOptions options;
    // Nothing creates the "missing" folder, so the file cannot be opened, and the error has to
    // come out of Boot before any frame runs.
    options.statsFile = (gameFolder / "missing" / "stats.tsv").string();
    EXPECT_THROW(Boot(options), Orrin::Error);
}

TEST(GameManifestTest, AMalformedManifestNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each expected text gives the path to the faulty field. List positions count from 0, so the 3
    // in the tags list is tags[1].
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
        // The unnamed stream closes at the end of the statement, so the file is complete when Read
        // opens it. Each case overwrites the one before.
        std::ofstream(folder / "game.json") << c.json;
        try {
            GameManifest::Read(folder.string());
            // Reached only when Read accepts the bad manifest without throwing.
            ADD_FAILURE() << c.json;
        } catch (const Orrin::Error& error) {
            // Searches for the expected text instead of comparing the whole message, which may
            // hold more, such as the folder in front of the file name.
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
        // Both rounds run the same script. If the second client saw the first one's Lua globals,
        // shared would already be true and the assert would fail.
        std::ofstream(folder / "Resources/Launch/PreLauncher.lua")
            << "assert(shared == nil); shared = true";
        PlayOptions options;
        options.game = folder.string();
        options.headless = true;
        options.frames = 40;
        options.failOnError = true;  // the entry module's assert would log an error
        options.dataFolder = (folder / "data").string();
        // Lives for one pass of the loop, so the first client is destroyed before the second is
        // made.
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
    // Instantiate adds "(Clone)" to the template's name, so finding this object shows that the
    // copy was made and not just the asset loaded.
    Orrin::SceneObject* made = Orrin::SceneObject::Find("Hit(Clone)");
    ASSERT_NE(made, nullptr);
    std::vector<std::string> names;
    for (const Orrin::Component* component : made->components()) {
        names.emplace_back(component->type().name());
    }
    // Looks each name up instead of comparing whole lists, so the order and any further
    // components, such as a transform, do not matter.
    for (const char* name : {"EffectPro", "ParticleAutoFinish", "RenderScreen", "MP_DOF", "WSound",
                             "SoundListener", "Orrin.AudioSource"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}
