#include "AudioTestKit.h"

#include "host/audio/AudioEncoder.h"
#include "host/audio/AudioEngineListener.h"
#include "host/audio/AudioEngineStartup.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

namespace Orrin::Testing {
namespace {

class PlainAudioTest : public AudioFixture {
protected:
    Shared<AudioClip> Tone(float frequency = 440, float seconds = 0.5f) {
        return AudioClip::FromBytes(SineWav(frequency, seconds), "tone");
    }

    AudioSource& Source(Vector3 at, Shared<AudioClip> clip, bool placed = true) {
        auto& object = *new SceneObject("source");
        object.SetActive(false);
        object.transform().setPosition(at);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.spatialBlend = placed ? 1.0f : 0.0f;
        source.minDistance = 1;
        source.maxDistance = 21;
        object.SetActive(true);
        return source;
    }
};

TEST_F(PlainAudioTest, ClipKnowsItsShapeAndRefusesNoise) {
    Shared<AudioClip> clip = AudioClip::FromBytes(SineWav(440, 0.25f, 2, 22050), "stereo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 5512u);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);

    ExpectLogged("Sound clip noise cannot be read");
    std::vector<std::uint8_t> noise(200, 0x5A);
    EXPECT_FALSE(AudioClip::FromBytes(noise, "noise"));
    ExpectLogged("Sound clip /nowhere.wav cannot be read");
    EXPECT_FALSE(AudioClip::Load("/nowhere.wav"));
}

TEST_F(PlainAudioTest, PlacedSourceIsHeardByTheListenerAndFades) {
    auto& ears = *new SceneObject("ears");
    ears.AddComponent<AudioListener>();
    ears.transform().setPosition({10, 0, 0});
    AudioSource& near = Source({8, 0, 0}, Tone());
    EXPECT_TRUE(near.isPlaying());
    Loudness closeBy = Measure(Listen());
    near.Stop();
    Source({-1, 0, 0}, Tone());
    Loudness away = Measure(Listen());
    EXPECT_GT(closeBy.left, 4 * closeBy.right);
    EXPECT_NEAR(away.both() / closeBy.both(), 0.5 / 0.95, 0.05);
}

TEST_F(PlainAudioTest, PlainAndEngineListenersHearEachFromTheirOwnPlace) {
    // The engine hears from the far right; the plain listener stands at the origin.
    engine().SetListenerPose({100, 0, 0}, {0, 0, 1}, {0, 1, 0});
    auto& ears = *new SceneObject("ears");
    ears.AddComponent<AudioListener>();
    Source({-2, 0, 0}, Tone());
    Loudness heard = Measure(Listen());
    EXPECT_GT(heard.left, 4 * heard.right);
}

TEST_F(PlainAudioTest, OneShotEndsLoopPlaysOnAndSwitchingOffStops) {
    AudioSource& once = Source({0, 0, 0}, Tone(440, 0.2f), false);
    AudioSource& looped = Source({0, 0, 0}, Tone(440, 0.2f), false);
    looped.loop = true;
    Listen(12);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_GT(Measure(Listen(3)).both(), 0.1);
    looped.sceneObject().SetActive(false);
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_LT(Measure(Listen(2)).both(), 1e-4);
}

TEST_F(PlainAudioTest, PauseHoldsThePlaceAndMuteSilences) {
    AudioSource& source = Source({0, 0, 0}, Tone(440, 1), false);
    Listen(3);
    source.Pause();
    float held = source.time();
    EXPECT_LT(Measure(Listen(3)).both(), 1e-4);
    EXPECT_FLOAT_EQ(source.time(), held);
    source.UnPause();
    source.mute = true;
    EXPECT_LT(Measure(Listen(2)).both(), 1e-4);
    EXPECT_GT(source.time(), held);
}

TEST_F(PlainAudioTest, EngineComponentsStartStopAndPlaceTheEngine) {
    engine().Term();
    auto& global = *new SceneObject("global");
    global.AddComponent<AudioEngineTerminator>();
    auto& startup = global.AddComponent<AudioEngineStartup>();
    startup.settings.logging = false;
    ASSERT_EQ(startup.StartEngine(), AudioResult::Success);
    EXPECT_TRUE(engine().initialized());

    auto& listener = *new SceneObject("listener");
    listener.transform().setPosition({5, 0, 0});
    listener.AddComponent<AudioEngineListener>();
    Frames(1);
    EXPECT_EQ(engine().listenerPose().position, Vector3(5, 0, 0));

    auto& speaker = *new SceneObject("speaker");
    speaker.AddComponent<AudioEngineObject>();
    EXPECT_TRUE(engine().IsRegistered(speaker));
    Object::DestroyImmediate(&speaker);
    Object::DestroyImmediate(&global);
    EXPECT_FALSE(engine().initialized());
}

}  // namespace
}  // namespace Orrin::Testing

namespace Orrin::Testing {
namespace {

TEST_F(PlainAudioTest, OggClipsDecodeAndPlay) {
    DecodedAudio audio = AudioDecoder::Decode(SineWav(660, 0.5f, 2), "wav");
    std::vector<std::uint8_t> ogg = AudioEncoder::Encode(audio, AudioFileFormat::Ogg);
    ASSERT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
    Shared<AudioClip> clip = AudioClip::FromBytes(ogg, "ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    Source({0, 0, 0}, clip, false);
    std::vector<float> heard = Listen(4);
    EXPECT_NEAR(Frequency(heard), 660, 15);
    EXPECT_GT(Measure(heard).both(), 0.1);
}

}  // namespace
}  // namespace Orrin::Testing
