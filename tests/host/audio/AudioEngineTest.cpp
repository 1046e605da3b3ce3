/*
 * Posts events on scene objects and measures the mixed output to check placement, switches,
 * states, parameters and lifetimes. Every test starts with the Combat bank loaded, whose three
 * tones lie far enough apart in pitch to be told from one another. A test usually arranges
 * objects, posts an event, listens for a while and compares loudness or frequency. Later tests
 * unload banks, close the mixer or shut the engine down, and check what is forgotten and what has
 * to be set up again.
 */
#include "AudioTestKit.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

namespace Orrin::Testing {
namespace {

// Only Play_Tone has a position and fades with distance. The other sounds are not spatial, so
// their loudness does not depend on where their object stands. The stop action names the event
// whose sounds it ends, and the curve on Play_Engine lowers the gain from 1 at speed 0 to 0.25 at
// speed 100.
const char* kCombat = R"({
  "name": "Combat",
  "media": {"tone": "tone.wav", "low": "low.wav", "high": "high.wav"},
  "events": {
    "Play_Tone": [{"play": "tone", "distance": [1, 21]}],
    "Play_Loop": [{"play": "tone", "loop": true, "spatial": false}],
    "Stop_Loop": [{"stop": "Play_Loop"}],
    "Play_Step": [{"play": {"switch": "role_move", "default": "soil",
                            "cases": {"soil": "low", "grass": "high"}}, "spatial": false}],
    "Play_Mood": [{"play": {"state": "mood", "default": "calm",
                            "cases": {"calm": "low", "battle": "high"}}, "spatial": false}],
    "Play_Engine": [{"play": "tone", "loop": true, "spatial": false,
                     "curves": [{"parameter": "Speed", "points": [[0, 1], [100, 0.25]]}]}]
  }
})";

class AudioEngineTest : public AudioFixture {
protected:
    void SetUp() override {
        WriteBank(kCombat, {{"tone.wav", SineWav(440, 0.5f)},
                            {"low.wav", SineWav(220, 0.5f)},
                            {"high.wav", SineWav(1760, 0.5f)}});
        // A failed assertion in SetUp keeps the test body from running, so each test can take the
        // loaded bank for granted.
        ASSERT_EQ(Load("Combat"), AudioResult::Success);
    }
};

TEST_F(AudioEngineTest, SoundLeftOfTheListenerIsLouderLeftAndFadesWithDistance) {
    auto& near = *new SceneObject("near");
    near.transform().setPosition({-2, 0, 0});
    auto& far = *new SceneObject("far");
    far.transform().setPosition({-11, 0, 0});

    ASSERT_NE(engine().PostEvent("Play_Tone", &near), 0u);
    Loudness closeBy = Measure(Listen());
    // Clears the first tone so that the second measurement holds the far one alone.
    engine().StopAll();
    ASSERT_NE(engine().PostEvent("Play_Tone", &far), 0u);
    Loudness away = Measure(Listen());

    EXPECT_GT(closeBy.left, 4 * closeBy.right);
    // Linear fading from 1 to 21: gain 0.95 at 2, 0.5 at 11.
    EXPECT_NEAR(away.both() / closeBy.both(), 0.5 / 0.95, 0.05);
}

TEST_F(AudioEngineTest, ListenerTurnedAroundHearsTheSoundOnItsOtherSide) {
    auto& source = *new SceneObject("source");
    source.transform().setPosition({-3, 0, 0});
    auto& listener = *new SceneObject("listener");
    // Looking down negative Z, the listener has the source at x = -3 on its right.
    listener.transform().LookAt({0, 0, -1});
    engine().SetListener(&listener);
    engine().PostEvent("Play_Tone", &source);
    Loudness heard = Measure(Listen());
    EXPECT_GT(heard.right, 4 * heard.left);
}

TEST_F(AudioEngineTest, StopEventSilencesALoopOnItsObject) {
    auto& object = *new SceneObject("object");
    auto& other = *new SceneObject("other");
    PlayingId loop = engine().PostEvent("Play_Loop", &object);
    // A second loop of the same event on another object shows that the stop event reaches only the
    // object it is posted on: one voice remains.
    engine().PostEvent("Play_Loop", &other);
    // The loop outlasts its half-second tone.
    EXPECT_GT(Measure(Listen(30)).both(), 0.1);
    engine().PostEvent("Stop_Loop", &object);
    // Checked without mixing any further, so the id must stop counting as playing as soon as the
    // stop event is posted.
    EXPECT_FALSE(engine().IsPlaying(loop));
    EXPECT_EQ(engine().voiceCount(), 1u);
    engine().StopAll();
    EXPECT_LT(Measure(Listen()).both(), 1e-4);
}

TEST_F(AudioEngineTest, SwitchAndStateChooseTheSound) {
    auto& walker = *new SceneObject("walker");
    ASSERT_EQ(engine().RegisterObject(walker), AudioResult::Success);
    // The order of the rows matters. Switch and state values last from row to row, so each default
    // has to be heard before its group is set.
    struct Case {
        const char* event;
        const char* group;
        const char* value;
        double frequency;
    } cases[] = {
        {"Play_Step", nullptr, nullptr, 220},  // the default case
        {"Play_Step", "role_move", "grass", 1760},
        {"Play_Mood", nullptr, nullptr, 220},
        {"Play_Mood", "mood", "battle", 1760},
    };
    for (const Case& c : cases) {
        if (c.group && std::string(c.event) == "Play_Step") {
            // A switch belongs to one object, while a state holds for the whole engine and takes
            // no object.
            engine().SetSwitch(c.group, c.value, walker);
        } else if (c.group) {
            engine().SetState(c.group, c.value);
        }
        engine().PostEvent(c.event, &walker);
        // The tolerance is five percent, 11 Hz at 220 and 88 at 1760, which leaves no doubt
        // between the two tones.
        EXPECT_NEAR(Frequency(Listen(3)), c.frequency, c.frequency * 0.05) << c.event;
        engine().StopAll();
    }
}

TEST_F(AudioEngineTest, GameParameterShapesAPlayingSound) {
    auto& car = *new SceneObject("car");
    engine().RegisterObject(car);
    engine().PostEvent("Play_Engine", &car);
    // No speed has been set yet, and the later ratios only come out right if the sound now plays
    // at the curve's value for speed 0, a gain of 1.
    double idle = Measure(Listen()).both();
    engine().SetParameter("Speed", 100);
    double global = Measure(Listen()).both();
    // The object's own value wins over the global one.
    engine().SetParameter("Speed", 50, &car);
    double own = Measure(Listen()).both();
    EXPECT_NEAR(global / idle, 0.25, 0.03);
    // Speed 50 lies halfway along the curve, so the gain is 1 - 0.75 * 0.5 = 0.625. The global 100
    // would have given 0.25.
    EXPECT_NEAR(own / idle, 0.625, 0.03);
}

TEST_F(AudioEngineTest, PostingOnAnUnregisteredObjectFollowsItsTransformAndOutlivesIt) {
    auto* object = new SceneObject("passer-by");
    object->transform().setPosition({-2, 0, 0});
    engine().PostEvent("Play_Tone", object);
    Loudness left = Measure(Listen(2));
    // Moved while the tone is playing and without another post, so the voice must keep reading the
    // transform.
    object->transform().setPosition({2, 0, 0});
    Loudness right = Measure(Listen(2));
    EXPECT_GT(left.left, 4 * left.right);
    EXPECT_GT(right.right, 4 * right.left);
    // A one-shot plays on, where it was, after its object is gone.
    Object::DestroyImmediate(object);
    Loudness after = Measure(Listen(2));
    EXPECT_GT(after.right, 4 * after.left);
    // Long enough for the rest of the half-second tone, after which its voice must be released
    // even though the object no longer exists.
    Listen(15);
    EXPECT_EQ(engine().voiceCount(), 0u);
}

TEST_F(AudioEngineTest, OneShotOutlivesTheUnregisteringOfItsObject) {
    auto& object = *new SceneObject("object");
    engine().RegisterObject(object);
    PlayingId playing = engine().PostEvent("Play_Tone", &object);
    // Unregistering drops the object, not the sounds already started on it.
    engine().UnregisterObject(object);
    EXPECT_GT(Measure(Listen(3)).both(), 0.05);
    EXPECT_TRUE(engine().IsPlaying(playing));
}

TEST_F(AudioEngineTest, UnloadingAPlayingBankAndAListenerWithoutDirectionAreSafe) {
    auto& object = *new SceneObject("object");
    // A forward and an up of zero length cannot be normalized. The engine puts its default forward
    // in their place, since a division by zero would otherwise spread through the mix as values
    // that are not finite.
    engine().SetListenerPose({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(engine().listenerPose().forward, Vector3::Forward());
    PlayingId playing = engine().PostEvent("Play_Loop", &object);
    std::vector<float> heard = Listen(2);
    for (float s : heard) {
        ASSERT_TRUE(std::isfinite(s));
    }
    EXPECT_GT(Measure(heard).both(), 0.05);
    // The extension is accepted here although the bank was loaded without it. Unloading also ends
    // the playing loop and returns all of its pool memory.
    EXPECT_EQ(engine().UnloadBank("Combat.bnk"), AudioResult::Success);
    EXPECT_FALSE(engine().IsPlaying(playing));
    EXPECT_EQ(engine().poolUsed(), 0u);
    EXPECT_LT(Measure(Listen(2)).both(), 1e-4);
    EXPECT_EQ(engine().PostEvent("Play_Loop", &object), 0u);
    ExpectLogged("Play_Loop is in no loaded bank");
}

TEST_F(AudioEngineTest, LoadedBankAnswersAlreadyLoadedWithoutTheDisk) {
    // With the file gone, only the bank in memory can answer the calls below.
    std::filesystem::remove(folder() / "Combat.bnk");
    std::uint32_t first = 0;
    std::uint32_t again = 0;
    EXPECT_EQ(engine().LoadBank("Combat", first), AudioResult::BankAlreadyLoaded);
    EXPECT_EQ(engine().LoadBank("Combat.bnk", again), AudioResult::BankAlreadyLoaded);
    // Both spellings of the name lead to the same bank id, and the id is filled in even when the
    // result says the bank was loaded before.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, 0u);
    auto& object = *new SceneObject("object");
    EXPECT_NE(engine().PostEvent("Play_Loop", &object), 0u);
    EXPECT_GT(Measure(Listen(2)).both(), 0.05);
}

TEST_F(AudioEngineTest, AnEventTwoBanksShareOutlivesTheUnloadingOfTheFirst) {
    WriteBank(R"({"name": "Extra", "media": {"tone": "tone.wav"},
                  "events": {"Play_Loop": [{"play": "tone", "loop": true, "spatial": false}]}})",
              {{"tone.wav", SineWav(440, 0.5f)}});
    ASSERT_EQ(Load("Extra"), AudioResult::Success);
    // Combat was loaded first and defines the event too. Its unloading must neither take the event
    // away nor leave it pointing to the tone that went with it.
    ASSERT_EQ(engine().UnloadBank("Combat"), AudioResult::Success);
    auto& object = *new SceneObject("object");
    EXPECT_NE(engine().PostEvent("Play_Loop", &object), 0u);
    EXPECT_GT(Measure(Listen(2)).both(), 0.05);
    // Once no loaded bank holds it, the event is gone.
    ASSERT_EQ(engine().UnloadBank("Extra"), AudioResult::Success);
    EXPECT_EQ(engine().PostEvent("Play_Loop", &object), 0u);
    ExpectLogged("Play_Loop is in no loaded bank");
}

TEST_F(AudioEngineTest, HeadlessMixesInStepWithTheFrames) {
    // Discards what was mixed before this point, so that the counts below cover only the frames of
    // this test.
    mixer().TakeSamples();
    Frames(30);
    // Thirty default frames make one second: 44100 samples for each of two channels. The frame of
    // 0.01 seconds gives 441 for each, so the mixer follows the length of a frame and not a fixed
    // block size.
    EXPECT_EQ(mixer().TakeSamples().size(), 2u * 44100);
    Frames(1, 0.01);
    EXPECT_EQ(mixer().TakeSamples().size(), 2u * 441);
}

TEST_F(AudioEngineTest, BanksLoadAfreshWhenTheMixerReopenedUnderTheEngine) {
    // Closes the mixer without telling the engine. The next Init must notice and forget its banks,
    // or the load would answer that Combat is already loaded although its sounds went with the old
    // mixer.
    mixer().Close();
    ASSERT_EQ(engine().Init(AudioSettings{.logging = false}), AudioResult::Success);
    EXPECT_FALSE(engine().IsBankLoaded("Combat"));
    EXPECT_EQ(Load("Combat"), AudioResult::Success);
    engine().PostEvent("Play_Loop", nullptr);
    EXPECT_GT(Measure(Listen(2)).both(), 0.05);
}

TEST_F(AudioEngineTest, RestartsAfterShutdown) {
    auto& object = *new SceneObject("object");
    engine().RegisterObject(object);
    engine().Term();
    EXPECT_EQ(engine().PostEvent("Play_Loop", &object), 0u);
    // The shutdown forgets registered objects, base paths and banks, so the folder is added and
    // the bank loaded again after the restart.
    EXPECT_FALSE(engine().IsRegistered(object));
    EXPECT_EQ(Load("Combat"), AudioResult::NotInitialized);

    ASSERT_EQ(engine().Init(AudioSettings{.logging = false}), AudioResult::Success);
    engine().AddBasePath(folder().string());
    EXPECT_EQ(Load("Combat"), AudioResult::Success);
    // The object was not registered again, which posting does not require.
    engine().PostEvent("Play_Loop", &object);
    EXPECT_GT(Measure(Listen(2)).both(), 0.05);

    // Folders added again keep one place each, in the order of their first addition.
    engine().AddBasePath("/elsewhere");
    engine().AddBasePath(folder().string());
    engine().AddBasePath("/elsewhere");
    EXPECT_EQ(engine().basePaths(), (std::vector<std::string>{folder().string(), "/elsewhere"}));
}

}  // namespace
}  // namespace Orrin::Testing
