/*
 * Loads sound banks under awkward conditions: a pool too small for two banks, files replaced by a
 * locator, damaged or missing files, and no sound device. Banks are built from JSON and generated
 * sine waves, written to the fixture's folder and loaded by name, and then events are posted and
 * the mixed output is measured. Different frequencies tell which file was played, and the loudness
 * tells whether anything was. Result codes and expected log lines cover the failures.
 */
#include "AudioTestKit.h"

#include "host/object/SceneObject.h"

namespace Orrin::Testing {
namespace {

class AudioBankLoadingTest : public AudioFixture {
protected:
    // The bank, its file and its event all take the given name: "Forest" gives Forest.bnk with the
    // event Play_Forest. The sound is not spatial, so no position affects its loudness.
    void WriteToneBank(const std::string& name, float seconds) {
        WriteBank(R"({"name": ")" + name + R"(", "media": {"t": "t.wav"},
                      "events": {"Play_)" +
                      name + R"(": [{"play": "t", "spatial": false}]}})",
                  {{"t.wav", SineWav(880, seconds)}});
    }
};

TEST_F(AudioBankLoadingTest, SmallPoolRefusesABankWhileStreamedMusicPlaysOn) {
    AudioSettings small{.logging = false, .defaultPoolSize = 150};
    ASSERT_EQ(engine().Init(small), AudioResult::Success);
    // The theme is streamed, so it can play on while the pool is filled and emptied by the other
    // banks.
    WriteBank(R"({"name": "Music_Main", "media": {"theme": {"file": "theme.wav", "stream": true}},
                  "events": {"Play_Music": [{"play": "theme", "loop": true, "spatial": false}]}})",
              {{"theme.wav", SineWav(330, 0.4f)}});
    // Each bank holds a second of 16-bit mono: 86 KB of the 150.
    WriteToneBank("Forest", 1);
    WriteToneBank("Cave", 1);
    ASSERT_EQ(Load("Music_Main"), AudioResult::Success);
    ASSERT_EQ(Load("Forest"), AudioResult::Success);
    auto& player = *new SceneObject("player");
    PlayingId music = engine().PostEvent("Play_Music", &player);

    // Forest's 86 KB and another 86 for Cave would need 172 of the 150. The refusal must leave
    // Cave unloaded, and unloading Forest makes enough room for it.
    EXPECT_EQ(Load("Cave"), AudioResult::InsufficientMemory);
    EXPECT_FALSE(engine().IsBankLoaded("Cave"));
    EXPECT_EQ(engine().UnloadBank("Forest"), AudioResult::Success);
    EXPECT_EQ(Load("Cave"), AudioResult::Success);

    // The music has looped past its 0.4 seconds several times over.
    std::vector<float> heard = Listen(40);
    EXPECT_TRUE(engine().IsPlaying(music));
    EXPECT_GT(Measure(heard).both(), 0.2);
    // Cave's tone is 880 Hz, so hearing 330 confirms that the output is still the music.
    EXPECT_NEAR(Frequency(heard), 330, 10);
}

TEST_F(AudioBankLoadingTest, StreamedMusicThatDoesNotLoopEnds) {
    WriteBank(R"({"name": "Jingle", "media": {"j": {"file": "j.wav", "stream": true}},
                  "events": {"Play_Jingle": [{"play": "j", "spatial": false}]}})",
              {{"j.wav", SineWav(330, 0.3f)}});
    ASSERT_EQ(Load("Jingle"), AudioResult::Success);
    PlayingId jingle = engine().PostEvent("Play_Jingle", nullptr);
    // Listening first shows that the sound did start. Otherwise the check that it has ended would
    // also pass for one that never played.
    EXPECT_GT(Measure(Listen(3)).both(), 0.2);
    Listen(10);
    EXPECT_FALSE(engine().IsPlaying(jingle));
}

TEST_F(AudioBankLoadingTest, TheFileLocatorIsAskedBeforeTheBasePaths) {
    const char* jingle = R"({"name": "Jingle", "media": {"j": {"file": "j.wav", "stream": true}},
                             "events": {"Play_Jingle": [{"play": "j", "spatial": false}]}})";
    WriteBank(jingle, {{"j.wav", SineWav(330, 0.5f)}});
    // A later copy of the bank and of its streamed sound, under names of their own.
    std::filesystem::path later = folder() / "later";
    std::filesystem::create_directories(later);
    // Built in memory instead of with the fixture's helper, because this bank must be stored under
    // a file name that differs from the name inside it.
    SoundBankBuild build =
        SoundBankWriter::Build(jingle, [](const std::string&) { return SineWav(660, 0.5f); });
    WriteFile(later / "Jingle,3.bnk", build.bytes);
    WriteFile(later / "j,3.wem", SineWav(660, 0.5f));

    for (bool located : {false, true}) {
        // Without this the second pass would find the bank already loaded and never ask for its
        // file again.
        engine().UnloadAllBanks();
        // The engine asks for the plain names, Jingle.bnk and j.wem, and the locator may answer
        // with a file of any name in any folder.
        engine().SetFileLocator([&](std::string_view file) -> std::string {
            if (!located) {
                // Names of files that are not there: the base paths and the bank's own folder
                // answer instead.
                return file == "Jingle.bnk" ? (later / "missing.bnk").string()
                       : file == "j.wem"    ? (later / "missing.wem").string()
                                            : "";
            }
            return file == "Jingle.bnk" ? (later / "Jingle,3.bnk").string()
                   : file == "j.wem"    ? (later / "j,3.wem").string()
                                        : "";
        });
        ASSERT_EQ(Load("Jingle"), AudioResult::Success);
        engine().PostEvent("Play_Jingle", nullptr);
        // The pitch tells which copy was heard: 330 Hz from the fixture's folder when the located
        // files do not exist, 660 Hz from the later one when they do.
        EXPECT_NEAR(Frequency(Listen(3)), located ? 660 : 330, 10) << located;
        engine().StopAll();
    }
}

TEST_F(AudioBankLoadingTest, BadBanksLogOnceAndStaySilent) {
    WriteToneBank("Good", 0.2f);
    std::vector<std::uint8_t> good;
    {
        std::ifstream in(folder() / "Good.bnk", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Keeps the first 40 bytes, so the start is intact and only the rest is missing. The corrupt
    // copy is the opposite case, complete but with a wrong first byte.
    WriteFile(folder() / "Truncated.bnk", {good.begin(), good.begin() + 40});
    std::vector<std::uint8_t> corrupt = good;
    corrupt[0] = 'X';
    WriteFile(folder() / "Corrupt.bnk", corrupt);

    // Names are given with and without the extension on purpose, since both forms must work. A
    // name that leads out of the folder is refused as a bad parameter although Good.bnk exists.
    struct Case {
        const char* bank;
        AudioResult result;
        const char* logged;
    } cases[] = {
        {"Missing", AudioResult::FileNotFound, "Missing.bnk is in none of the 1 base paths"},
        {"Truncated.bnk", AudioResult::InvalidFile, "Truncated.bnk cannot be read"},
        {"Corrupt", AudioResult::InvalidFile, "not a sound bank"},
        {"../Good", AudioResult::InvalidParameter, "a bank is a file name"},
    };
    for (const Case& c : cases) {
        ExpectLogged(c.logged);
        EXPECT_EQ(Load(c.bank), c.result) << c.bank;
    }
    // Known failures answer without the disk or a second line, until the bookkeeping is reset.
    EXPECT_EQ(Load("Missing.bnk"), AudioResult::FileNotFound);
    // The file now exists, yet the load still answers with the remembered failure. Only the reset
    // makes the engine look at the disk again.
    WriteToneBank("Missing", 0.2f);
    EXPECT_EQ(Load("Missing"), AudioResult::FileNotFound);
    engine().ResetBankBookkeeping();
    EXPECT_EQ(Load("Missing"), AudioResult::Success);
    EXPECT_LT(Measure(Listen(1)).both(), 1e-6);
}

TEST_F(AudioBankLoadingTest, BadSoundFilesLeaveTheirSoundsSilent) {
    std::vector<std::uint8_t> wav = SineWav(440, 0.2f);
    // Cuts the file inside its header, as a plain PCM WAV header takes 44 bytes.
    std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 30);
    WriteBank(R"({"name": "Broken",
                  "media": {"bad": "bad.wav", "cut": "cut.wav", "gone": {"file": "x", "stream": true}},
                  "events": {"Play_Bad": [{"play": "bad"}], "Play_Cut": [{"play": "cut"}],
                             "Play_Gone": [{"play": "gone"}]}})",
              {{"bad.wav", {'n', 'o', 'i', 's', 'e'}}, {"cut.wav", truncated}, {"x", wav}});
    // Streamed files are named after the sound, not after the source file "x". The bank was
    // written properly, and only now does its stream go missing.
    std::filesystem::remove(folder() / "gone.wem");
    ExpectLogged("Sound bad stays silent");
    ExpectLogged("Sound cut stays silent");
    // Two unreadable sounds do not fail the bank. It loads, and each bad sound is reported by
    // name.
    ASSERT_EQ(Load("Broken"), AudioResult::Success);
    ExpectLogged("Streamed sound gone stays silent");
    for (const char* event : {"Play_Bad", "Play_Cut", "Play_Gone"}) {
        // Posting still gives a playing id, so callers cannot take a non-zero id as proof of
        // sound. The voice count shows that nothing was started.
        EXPECT_NE(engine().PostEvent(event, nullptr), 0u) << event;
    }
    EXPECT_EQ(engine().voiceCount(), 0u);
    EXPECT_LT(Measure(Listen(2)).both(), 1e-6);
}

TEST_F(AudioBankLoadingTest, WithoutASoundDeviceTheGameRunsSilentlyAndSaysSoOnce) {
    // The engine stops before its mixer is closed, and the output can then be switched to a device
    // that does not exist.
    engine().Term();
    mixer().Close();
    mixer().setOutput(AudioOutput::System);
    mixer().setDeviceName("no such sound device");
    ExpectLogged("No sound device");
    ASSERT_EQ(engine().Init(AudioSettings{.logging = false}), AudioResult::Success);
    // Base paths do not survive the shutdown above, so the folder has to be added again before a
    // bank can be found.
    engine().AddBasePath(folder().string());
    WriteToneBank("Quiet", 0.5f);
    ASSERT_EQ(Load("Quiet"), AudioResult::Success);
    PlayingId playing = engine().PostEvent("Play_Quiet", nullptr);
    EXPECT_NE(playing, 0u);
    // Time goes on without a device. At the default thirty frames a second, 3 frames are 0.1
    // seconds into the half-second tone, and 23 frames, about 0.77 seconds, are past its end.
    Frames(3);
    EXPECT_TRUE(engine().IsPlaying(playing));
    Frames(20);
    EXPECT_FALSE(engine().IsPlaying(playing));

    engine().Term();
    mixer().Close();
    // A second start without the device succeeds as well, while only one log line is expected for
    // both.
    EXPECT_EQ(engine().Init(AudioSettings{.logging = false}), AudioResult::Success);
}

}  // namespace
}  // namespace Orrin::Testing
