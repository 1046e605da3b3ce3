/*
 * Plays effects with a real sound bank and measures the audio output. SetData starts the event
 * named in a script table, SetToActive(false) ends it, and the loudness of the next stretch tells
 * whether the sound is heard.
 */
#include "EffectFixture.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "presentation/audio/SoundFixture.h"

namespace Dorva::Testing {
namespace {

// Both Play events loop, so silence after a test's switch-off has to come from a stop and not from
// the tone running out.
const char* kBank = R"({
  "name": "Fx",
  "media": {"tone": "tone.wav"},
  "events": {
    "Play_Boss": [{"play": "tone", "loop": true, "spatial": false}],
    "Play_Shot": [{"play": "tone", "loop": true, "spatial": false}],
    "Stop_Monster_Boss": [{"stop": "Play_Boss"}],
    "Stop_Sound_Role": [{"stop": "Play_Boss"}]
  }
})";

class EffectSoundTest : public Orrin::Testing::SoundFixture {
protected:
    void SetUp() override {
        WriteBank(kBank, {{"tone.wav", Orrin::Testing::SineWav(440, 0.5f)}});
        Start();
        L = Lua::Open();
    }
    // Shutdown comes first, while the Lua state that the effects' sound tables belong to is still
    // open.
    ~EffectSoundTest() override {
        Shutdown();
        Lua::Close(L);
    }

    Lua::Table Sound(const std::string& is3d, const std::string& event) {
        Lua::Run(L, "sound = {is3d = '" + is3d + "', eventId = '" + event + "'}", "test");
        lua_getglobal(L, "sound");
        Lua::Table table = Lua::Convert<Lua::Table>::Check(L, -1);
        lua_pop(L, 1);
        return table;
    }
    double Loudness() { return Orrin::Testing::Measure(Listen(4)).both(); }

    lua_State* L = nullptr;
};

TEST_F(EffectSoundTest, ALoopingBossStopsItsSoundWithItsStopEvents) {
    EffectPro& boss = MakeEffect("boss", 10, -1.0f);
    boss.SetData(nullptr, 1, 3, Sound("1", "Play_Boss"));
    EXPECT_GT(Loudness(), 0.05);
    ASSERT_NE(boss.m_soundObjId, 0u) << "a positioned sound plays on the effect's object";
    std::uint32_t playing = boss.m_soundPlayingId;
    boss.SetToActive(false);
    EXPECT_LT(Loudness(), 1e-4);
    EXPECT_EQ(boss.m_soundObjId, 0u);
    EXPECT_EQ(boss.m_soundPlayingId, playing) << "stopped by its events, not by its id";
}

TEST_F(EffectSoundTest, OtherOrderTypesStopTheirLoopById) {
    EffectPro& rival = MakeEffect("rival", 10, -1.0f);
    rival.SetData(nullptr, 3, 3, Sound("1", "Play_Shot"));
    EXPECT_GT(Loudness(), 0.05);
    rival.SetToActive(false);
    EXPECT_LT(Loudness(), 1e-4);
    // Stopping by id also sets the id back to 0, whereas order type 1 above keeps it.
    EXPECT_EQ(rival.m_soundPlayingId, 0u);
}

TEST_F(EffectSoundTest, AFlatSoundRegistersNoObject) {
    EffectPro& flat = MakeEffect("flat", 10, -1.0f);
    flat.SetData(nullptr, 3, 3, Sound("0", "Play_Shot"));
    EXPECT_GT(Loudness(), 0.05);
    // With is3d '0' the object id stays 0, so only the playing id shows that a sound is running.
    EXPECT_EQ(flat.m_soundObjId, 0u);
    EXPECT_NE(flat.m_soundPlayingId, 0u);
}

}  // namespace
}  // namespace Dorva::Testing
