/*
 * Checks loading and unloading of scenes, at once and over several frames, against scene files
 * kept in a map instead of on disk. A shared journal takes lines from both the test component's
 * hooks and the scene events, so one comparison covers the order of waking, destruction,
 * activation and loading. Tests clear the journal after their own setup, to see only what the load
 * caused. Asynchronous work moves on only when a test runs frames, which makes progress countable.
 */
#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Scenes.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

// The loader creates the components by type name and cannot hand them a fixture, so they find the
// running test's journal through this pointer. It is null while no test owns a journal.
std::vector<std::string>* s_journal = nullptr;

/// Notes its waking, and whether the object it points at can be found by then.
class Seeker : public ScriptComponent {
    ORRIN_OBJECT(Seeker, ScriptComponent)
public:
    static void Describe(Fields<Seeker>& fields) {
        fields.Add("target", &Seeker::target).Add("lookFor", &Seeker::lookFor);
    }
    void Awake() override {
        std::string line = sceneObject().name() + ".Awake";
        // Find is called from inside Awake, so the line tells which objects were already in play
        // at that moment.
        if (!lookFor.empty()) {
            line += SceneObject::Find(lookFor) ? " found " + lookFor : " missed " + lookFor;
        }
        if (target) {
            line += " target " + target->name();
        }
        Note(line);
    }
    void OnDestroy() override { Note(sceneObject().name() + ".OnDestroy"); }
    static void Note(const std::string& line) {
        // Objects may be destroyed after the fixture's journal has gone; their hooks then write
        // nothing.
        if (s_journal) {
            s_journal->push_back(line);
        }
    }

    Ref<SceneObject> target;
    std::string lookFor;
};
ORRIN_DEFINE_TYPE(Seeker, "Tests.Seeker")

std::string Objects(int count, const char* prefix) {
    // Builds the inside of a JSON array without its brackets: a count of 2 with "L" gives objects
    // named L0 and L1, joined by a comma.
    std::string roots;
    for (int i = 0; i < count; ++i) {
        roots += (i ? "," : "") + std::string(R"({"name": ")") + prefix + std::to_string(i) +
                 R"(", "components": [{"type": "Tests.Seeker"}]})";
    }
    return roots;
}

class ScenesTest : public Testing::HostFixture {
protected:
    ScenesTest() {
        s_journal = &journal;
        RegisterSceneTypes();
        // Files name components by their registered type, so registration has to come before the
        // first load.
        Types::Register<Seeker>();
        // A both looks up C and refers to it, although C comes last in the file. Both work only if
        // every object exists before the first one wakes.
        files["Scenes/Menu.json"] = R"({"roots": [
            {"name": "A", "components": [{"type": "Tests.Seeker", "lookFor": "C",
                                          "target": "#c"}]},
            {"name": "B", "children": [{"name": "B1"}]},
            {"name": "C", "id": "c"}]})";
        files["Scenes/Level.json"] = "{\"name\": \"Level\", \"roots\": [" + Objects(5, "L") + "]}";
        // The first root is valid and the second is not, so a failed load has something to leave
        // behind if it does not clean up.
        files["Scenes/Broken.json"] = R"({"roots": [{"name": "X"}, {"layer": "high"}]})";
        Scenes::SetFileReader([this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        // The position in this list is the build index: Menu is 0, Level 1 and Broken 2.
        Scenes::SetBuildList({"Scenes/Menu.json", "Scenes/Level.json", "Scenes/Broken.json"});
        Scenes::activeSceneChanged().Add(ActiveSceneChanged([this](Scene* from, Scene& to) {
            // There may be no previous scene; a dash then takes the place of its name.
            journal.push_back("active " + (from ? from->name() : std::string("-")) + " > " +
                              to.name());
        }));
        Scenes::sceneUnloaded().Add(
            SceneUnloaded([this](Scene& scene) { journal.push_back("unloaded " + scene.name()); }));
        Scenes::sceneLoaded().Add(SceneLoaded([this](Scene& scene, LoadSceneMode mode) {
            journal.push_back("loaded " + scene.name() +
                              (mode == LoadSceneMode::Single ? " single" : " additive"));
        }));
    }
    // Derived destructors run first, so the pointer is cleared before the journal is destroyed and
    // before the base fixture takes down the world.
    ~ScenesTest() override { s_journal = nullptr; }

    static std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (SceneObject* root : scene.GetRootObjects()) {
            names.push_back(root->name());
        }
        return names;
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(ScenesTest, ASingleLoadReplacesTheScenesButNotTheSurvivors) {
    auto* keeper = new SceneObject("Keeper");
    // Marked as a survivor before the load, since a single load destroys the other objects of the
    // old scene.
    Object::DontDestroyOnLoad(keeper);
    Ref<SceneObject> old(new SceneObject("Old"));
    old->AddComponent<Seeker>();
    // Drops the line Old wrote when it woke.
    journal.clear();

    Scene& menu = Scenes::LoadScene("Menu");
    // The new scene is active before the old one goes, so what the old one's hooks make lands
    // in it; the new objects wake once all of them are in play.
    EXPECT_EQ(journal, (std::vector<std::string>{"active Untitled > Menu", "Old.OnDestroy",
                                                 "unloaded Untitled", "A.Awake found C target C",
                                                 "loaded Menu single"}));
    // The reference does not keep its object alive; it tests false once the object is destroyed.
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper->alive());
    EXPECT_EQ(SceneObject::Find("Keeper"), keeper);
    EXPECT_EQ(RootNames(menu), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(&Scenes::GetActiveScene(), &menu);
    EXPECT_EQ(Scenes::sceneCount(), 1);
    EXPECT_EQ(menu.buildIndex(), 0);
    EXPECT_EQ(Scenes::GetSceneByName("Menu"), &menu);
    EXPECT_EQ(Scenes::GetSceneByPath("Scenes/Menu.json"), &menu);
    EXPECT_EQ(Scenes::GetSceneByBuildIndex(0), &menu);
    EXPECT_TRUE(SceneObject::Find("B/B1"));

    // Additive, by build index: the active scene stays.
    journal.clear();
    Scene& level = Scenes::LoadScene(1, LoadSceneMode::Additive);
    EXPECT_EQ(journal.back(), "loaded Level additive");
    EXPECT_EQ(Scenes::sceneCount(), 2);
    // An additive load adds a scene without making it the active one.
    EXPECT_EQ(&Scenes::GetActiveScene(), &menu);
    EXPECT_EQ(&Scenes::GetSceneAt(1), &level);

    // Neither request matches the build list: no scene has this name, and the highest index is 2.
    EXPECT_THROW(Scenes::LoadScene("Nowhere"), Error);
    EXPECT_THROW(Scenes::LoadScene(9), Error);
    try {
        // Besides a bare name, a path without its extension finds the scene too.
        Scenes::LoadScene("Scenes/Broken");
        ADD_FAILURE() << "a broken scene loaded";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what())
                      .find("Scenes/Broken.json: roots[1].layer: expected a whole number"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Scenes::sceneCount(), 2);  // the failed load changed nothing
    // X was read without error before the bad second root, and must still not appear.
    EXPECT_EQ(SceneObject::Find("X"), nullptr);

    // Unloading the active scene leaves the first remaining one active; the last stays.
    EXPECT_TRUE(Scenes::UnloadScene("Menu"));
    EXPECT_EQ(&Scenes::GetActiveScene(), &level);
    // Returns false instead of throwing, because one scene has to remain. The next call is false
    // for another reason: Menu is no longer loaded.
    EXPECT_FALSE(Scenes::UnloadScene(level));
    EXPECT_FALSE(Scenes::UnloadScene("Menu"));
    EXPECT_TRUE(keeper->alive());
}

TEST_F(ScenesTest, AnAsynchronousLoadBuildsOverFramesAndWaitsForActivation) {
    // Level has five objects, so building takes three frames: two, two and one.
    Scenes::SetObjectsPerFrame(2);
    auto* waiter = new SceneObject("Waiter");
    auto& routines = waiter->AddComponent<ScriptComponent>();
    journal.clear();

    Shared<AsyncOperation> operation = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Set before any frame runs, so the operation cannot activate the scene before it is held.
    operation->setAllowSceneActivation(false);
    int completions = 0;
    operation->completed().Add(OperationCompleted([&](AsyncOperation&) { ++completions; }));
    std::uint64_t resumedAt = 0;
    // The coroutine reads its captures through this lambda object, so the lambda is kept in a
    // named variable that outlives the routine.
    auto wait = [&]() -> Routine {
        co_await Until(*operation);
        resumedAt = world().frameCount();
    };
    routines.StartRoutine(wait());

    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        progress.push_back(operation->progress());
    }
    // Building fills the first 0.9 of the progress: 0.36 after two of five objects, 0.72 after
    // four, then 0.9. It stays there until activation is allowed.
    EXPECT_EQ(progress, (std::vector<float>{0.9f * 2 / 5, 0.9f * 4 / 5, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->isDone());
    // A finished but held scene cannot be found by name yet.
    EXPECT_EQ(Scenes::GetSceneByName("Level"), nullptr);
    EXPECT_TRUE(journal.empty());  // nothing woke while held

    operation->setAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(operation->scene(), nullptr);
    EXPECT_EQ(operation->scene()->name(), "Level");
    EXPECT_EQ(RootNames(*operation->scene()),
              (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4"}));
    EXPECT_EQ(resumedAt, world().frameCount());  // the routine went on in the same frame
    EXPECT_EQ(journal.back(), "loaded Level additive");

    Shared<AsyncOperation> unload = Scenes::UnloadSceneAsync("Level");
    ASSERT_TRUE(unload);
    // An unknown scene gives an empty handle, not an operation that fails later.
    EXPECT_FALSE(Scenes::UnloadSceneAsync("Nowhere"));
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(Scenes::GetSceneByName("Level"), nullptr);
}

TEST_F(ScenesTest, OperationsRunByPriorityAndAFailedOneIsLoggedAndDone) {
    Shared<AsyncOperation> broken = Scenes::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Shared<AsyncOperation> menu = Scenes::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    // Broken was queued first, but the higher priority lets Menu overtake it. Changing the
    // priority after queueing still counts, as no frame has run.
    menu->setPriority(5);
    Frames(1);
    EXPECT_TRUE(menu->isDone());
    EXPECT_FALSE(broken->isDone());
    // Declared just before the frame in which the broken load gets its turn and logs this line.
    ExpectLogged("Scenes/Broken.json: roots[1].layer: expected a whole number, got \"high\"");
    Frames(1);
    EXPECT_TRUE(broken->isDone());
    // A failed operation counts as done, so waiting code goes on; it has to look at the scene or
    // the error text to learn the outcome.
    EXPECT_EQ(broken->scene(), nullptr);
    EXPECT_NE(broken->error().find("roots[1].layer"), std::string::npos);
    EXPECT_EQ(SceneObject::Find("X"), nullptr);
    // The two are the scene the test started with and Menu.
    EXPECT_EQ(Scenes::sceneCount(), 2);
}
