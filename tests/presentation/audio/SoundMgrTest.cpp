/*
 * Drives the sound manager against banks written to a scratch folder and judges it by what the
 * engine reports and the mixer produces. Events are looked up in the index to find their bank,
 * which is loaded on first use; the memory tests then fill the pool to see which banks are given
 * up. A test writes its banks first, then hands over the index, then starts the manager, since the
 * handed-over index is a copy that later banks do not reach.
 */
#include "SoundFixture.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/ui/Button.h"
#include "presentation/audio/SoundListener.h"
#include "presentation/audio/WSound.h"

using namespace Orrin;
using Dorva::SoundMgr;

namespace {

// The media are told apart by pitch: tone is 440 Hz, low 220 and high 1760. Play_Step chooses
// between the last two by the role_move switch and falls back to soil, the low one.
const char* kCombat = R"({
  "name": "Combat",
  "media": {"tone": "tone.wav", "low": "low.wav", "high": "high.wav"},
  "events": {
    "Play_Tone": [{"play": "tone", "distance": [1, 21]}],
    "Play_Loop": [{"play": "tone", "loop": true, "spatial": false}],
    "Play_Step": [{"play": {"switch": "role_move", "default": "soil",
                            "cases": {"soil": "low", "grass": "high"}}, "spatial": false}]
  }
})";

class SoundMgrTest : public Testing::SoundFixture {
protected:
    // Writes the bank without starting the manager, so a test can examine the state before
    // start-up.
    void SetUp() override {
        WriteBank(kCombat, {{"tone.wav", Testing::SineWav(440, 0.5f)},
                            {"low.wav", Testing::SineWav(220, 0.5f)},
                            {"high.wav", Testing::SineWav(1760, 0.5f)}});
    }
};

TEST_F(SoundMgrTest, BeforeStartupNothingReachesTheEngine) {
    WriteIndex();
    EXPECT_EQ(SoundMgr::Play2D("Play_Tone"), 0u);
    // The post failed, yet it created the object for flat sounds, which the rest of the test
    // relies on.
    SceneObject* flat = SceneObject::Find("Sound2DObj");
    ASSERT_NE(flat, nullptr);
    SceneObject& other = *new SceneObject("other");
    EXPECT_EQ(SoundMgr::RegisterObject(&other), 0u);

    SoundMgr::Startup();
    SoundMgr::InitBanks(false);
    EXPECT_NE(SoundMgr::Play2D("Play_Tone"), 0u);
    // Made before start-up, the flat source stays unregistered.
    EXPECT_EQ(SceneObject::Find("Sound2DObj"), flat);
    EXPECT_FALSE(engine().IsRegistered(*flat));
}

TEST_F(SoundMgrTest, StartupRunsOnceAndStartsAgainAfterShutdownWithTheSameObjects) {
    Start();
    SceneObject* host = SoundMgr::m_SoundGlobalObj();
    SceneObject* listener = SoundMgr::listenerObject();
    ASSERT_TRUE(host && listener);
    EXPECT_EQ(host->name(), "SoundGlobalZUV");
    EXPECT_EQ(listener->name(), "SoundListener");
    EXPECT_TRUE(engine().IsBankLoaded("Init"));
    // A second start must not create a new host object.
    SoundMgr::Startup();
    EXPECT_EQ(SoundMgr::m_SoundGlobalObj(), host);

    ASSERT_NE(SoundMgr::Play2D("Play_Tone"), 0u);
    SoundMgr::Shutdown();
    EXPECT_FALSE(SoundMgr::isInit());
    EXPECT_FALSE(engine().IsBankLoaded("Combat"));
    // Shutdown also drops the event index, so the event has neither a playing id nor a bank until
    // InitBanks has read the index again.
    EXPECT_EQ(SoundMgr::Play2D("Play_Tone"), 0u);
    EXPECT_EQ(SoundMgr::BankOf("Play_Tone"), nullptr);

    SoundMgr::Startup();
    SoundMgr::InitBanks(true);
    EXPECT_EQ(SoundMgr::m_SoundGlobalObj(), host);
    EXPECT_EQ(SoundMgr::listenerObject(), listener);
    EXPECT_TRUE(engine().IsBankLoaded("Init"));
    EXPECT_NE(SoundMgr::Play2D("Play_Tone"), 0u);
}

TEST_F(SoundMgrTest, PostingLoadsTheBankOnceAndThenReadsNoFile) {
    Start();
    EXPECT_FALSE(engine().IsBankLoaded("Combat"));
    EXPECT_NE(SoundMgr::Play2D("Play_Tone"), 0u);
    // With the file gone, the next event of the same bank can play only from what is already in
    // memory.
    RemoveBankFile("Combat");
    EXPECT_NE(SoundMgr::Play2D("Play_Loop"), 0u);
    // Init is loaded too but does not appear in this list, which names the banks loaded on demand.
    EXPECT_EQ(SoundMgr::loadedBanks(), std::vector<std::string>{"Combat"});

    ExpectLogged("没有找到事件Play_Nothing对应的bnk");
    EXPECT_EQ(SoundMgr::Play2D("Play_Nothing"), 0u);
}

TEST_F(SoundMgrTest, ASoundLeftOfTheListenerIsLouderOnTheLeft) {
    Start();
    // The camera behind the player: the listener stands on the player, facing +Z.
    SceneObject& camera = *new SceneObject("camera");
    camera.transform().setPosition({0, 0, -5});
    SceneObject& player = *new SceneObject("player");
    camera.AddComponent<Dorva::SoundListener>().SetTarget(&player.transform());
    // The listener takes up its new place during a frame, so one has to pass before its position
    // is checked or a sound is judged.
    Frames(1);
    EXPECT_EQ(SoundMgr::listenerObject()->transform().position(), Vector3(0, 0, 0));

    SceneObject& source = *new SceneObject("source");
    // Facing +Z puts -X on the left. The distance of 2 lies within the event's range of 1 to 21,
    // so the source is audible.
    source.transform().setPosition({-2, 0, 0});
    ASSERT_NE(SoundMgr::Play3D("Play_Tone", &source.transform(), 0), 0u);
    Testing::Loudness heard = Testing::Measure(Listen());
    EXPECT_GT(heard.left, 4 * heard.right);

    // The player turns the other way round: now the source is on its right.
    camera.transform().setPosition({0, 0, 5});
    Frames(1);
    // Play_Tone does not loop, so it is posted again for the second measurement.
    SoundMgr::Play3D("Play_Tone", &source.transform(), 0);
    heard = Testing::Measure(Listen());
    EXPECT_GT(heard.right, 4 * heard.left);
}

TEST_F(SoundMgrTest, ObjectsHaveIdsThatSwitchesAndStopsReach) {
    Start();
    SceneObject& walker = *new SceneObject("walker");
    std::uint64_t id = SoundMgr::RegisterObject(&walker);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(SoundMgr::RegisterObject(&walker), 0u);
    // An id that was never given out is ignored; the walker stays registered, as the next post
    // shows.
    SoundMgr::UnregisterObject(id + 1);

    SoundMgr::PlayObject(id, "Play_Step", 0);
    // The tolerance is five percent of the expected pitch: 11 of 220 here and 88 of 1760 below.
    EXPECT_NEAR(Testing::Frequency(Listen(3)), 220, 11);
    // Silences the earlier step, which would otherwise mix into the next pitch measurement.
    engine().StopAll();
    SoundMgr::SetSwitch(id, "role_move", "grass");
    SoundMgr::PlayObject(id, "Play_Step", 0);
    EXPECT_NEAR(Testing::Frequency(Listen(3)), 1760, 88);
    engine().StopAll();

    std::uint32_t loop = SoundMgr::PlayObject(id, "Play_Loop", 0);
    EXPECT_GT(Testing::Measure(Listen(20)).both(), 0.1);
    SoundMgr::Stop(loop);
    EXPECT_LT(Testing::Measure(Listen()).both(), 1e-4);

    SoundMgr::UnregisterObject(id);
    EXPECT_FALSE(engine().IsRegistered(walker));
    EXPECT_EQ(SoundMgr::PlayObject(id, "Play_Tone", 0), 0u);
}

class SoundMemoryTest : public Testing::SoundFixture {
protected:
    // The third bank is the one that breaks the limit: two take about 172 KB, three would take
    // about 258 against a pool of 250. Start comes after the loop so that the index handed over
    // knows all three.
    void SetUp() override {
        // A second of mono tone takes about 86 KB decoded: the music and one bank fit in 250.
        for (const char* name : {"Music", "Forest", "Castle"}) {
            std::string event = std::string("Play_") + name;
            WriteBank(std::string(R"({"name": ")") + name +
                          R"(", "media": {"tone": "tone.wav"}, "events": {")" + event +
                          R"(": [{"play": "tone", "loop": true, "spatial": false}]}})",
                      {{"tone.wav", Testing::SineWav(330, 1.0f)}});
        }
        Start(250);
        ASSERT_NE(m_music = SoundMgr::Play2D("Play_Music"), 0u);
        ASSERT_NE(SoundMgr::Play2D("Play_Forest"), 0u);
    }
    std::uint32_t m_music = 0;
};

TEST_F(SoundMemoryTest, RunningOutUnloadsTheBanksOffTheWhiteListAndTheMusicPlaysOn) {
    // With Music listed, the failed load of Castle costs just Forest: two banks are loaded at the
    // failure, one is left after unloading, and the retry then succeeds.
    SoundMgr::SetExtraLuaFiles({"Music", ""});
    ExpectLogged("Sound设置的最大内存满了 ret:52, bankName:Castle, bankNum:2");
    ExpectLogged("卸载后结果 ret:1 bankNum:1");
    EXPECT_NE(SoundMgr::Play2D("Play_Castle"), 0u);
    EXPECT_EQ(SoundMgr::loadedBanks(), (std::vector<std::string>{"Music", "Castle"}));
    EXPECT_FALSE(engine().IsBankLoaded("Forest"));
    EXPECT_TRUE(engine().IsPlaying(m_music));
    EXPECT_GT(Testing::Measure(Listen()).both(), 0.1);
}

TEST_F(SoundMemoryTest, WithoutAWhiteListRunningOutUnloadsEverything) {
    ExpectLogged("ret:52, bankName:Castle, bankNum:2");
    // Nothing is protected, so the count falls to 0 and the music stops with its bank. Init is
    // outside this count and stays loaded.
    ExpectLogged("卸载后结果 ret:1 bankNum:0");
    EXPECT_NE(SoundMgr::Play2D("Play_Castle"), 0u);
    EXPECT_FALSE(engine().IsPlaying(m_music));
    EXPECT_TRUE(engine().IsBankLoaded("Init"));
    EXPECT_EQ(SoundMgr::loadedBanks(), std::vector<std::string>{"Castle"});
}

TEST_F(SoundMemoryTest, AnEmptyWhiteListLetsEveryListedBankGo) {
    SoundMgr::SetExtraLuaFiles({});
    // Unloads directly, without the pool being full.
    SoundMgr::UnloadUnusedAssets(false);
    EXPECT_TRUE(SoundMgr::loadedBanks().empty());
    EXPECT_FALSE(engine().IsBankLoaded("Music"));
    EXPECT_TRUE(engine().IsBankLoaded("Init"));
}

}  // namespace

namespace {

TEST_F(SoundMgrTest, AButtonWithAClickSoundPostsItAtEachClick) {
    // Added on top of the fixture's Combat bank, and before WriteIndex, so that the index contains
    // Button_click.
    WriteBank(R"({"name": "UI", "media": {"tone": "tone.wav"},
                  "events": {"Button_click": [{"play": "tone", "spatial": false}]}})",
              {{"tone.wav", Testing::SineWav(880, 0.2f)}});
    WriteIndex();
    SoundMgr::Startup();
    SoundMgr::InitBanks(false);
    SceneObject& object = *new SceneObject("button");
    auto& button = object.AddComponent<Button>();
    auto& sound = object.AddComponent<Dorva::WSound>();
    EXPECT_EQ(sound.soundId, "Button_click");
    // No frame runs between the clicks, so the first voice cannot end in the meantime. The count
    // therefore rises by one for the click with an id and stays there for the click without one.
    const std::size_t before = engine().voiceCount();
    button.onClick().Invoke();
    EXPECT_EQ(engine().voiceCount(), before + 1);
    sound.soundId.clear();
    button.onClick().Invoke();
    EXPECT_EQ(engine().voiceCount(), before + 1);
}

}  // namespace
