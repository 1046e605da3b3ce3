#pragma once
// Sound made at run time for the audio tests: WAV files of sine tones, banks written from JSON
// into a scratch folder, and measures of mixed stereo samples.
#include "host/audio/AudioEngine.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/SoundBankWriter.h"
#include "support/HostFixture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace Orrin::Testing {

/// A 16-bit PCM WAV file of a sine tone.
inline std::vector<std::uint8_t> SineWav(float frequency, float seconds, int channels = 1,
                                         int rate = 44100, float amplitude = 0.5f) {
    std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        float s = amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * i / rate);
        for (int c = 0; c < channels; ++c) {
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)));
        }
    }
    return out;
}

struct Loudness {
    double left = 0;
    double right = 0;
    double both() const { return std::sqrt((left * left + right * right) / 2); }
};

/// Root mean square of each channel of interleaved stereo samples.
inline Loudness Measure(const std::vector<float>& samples) {
    Loudness out;
    std::size_t frames = samples.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        out.left += double(samples[2 * i]) * samples[2 * i];
        out.right += double(samples[2 * i + 1]) * samples[2 * i + 1];
    }
    if (frames > 0) {
        out.left = std::sqrt(out.left / frames);
        out.right = std::sqrt(out.right / frames);
    }
    return out;
}

/// The tone's frequency, from the sign changes of the left channel.
inline double Frequency(const std::vector<float>& samples, int rate = 44100) {
    std::size_t frames = samples.size() / 2;
    int crossings = 0;
    for (std::size_t i = 1; i < frames; ++i) {
        if ((samples[2 * i - 2] < 0) != (samples[2 * i] < 0)) {
            ++crossings;
        }
    }
    return frames ? crossings / 2.0 / (double(frames) / rate) : 0;
}

/// A host with a scratch folder for banks, the engine started on a buffer output.
class AudioFixture : public HostFixture {
protected:
    AudioFixture() {
        m_folder = std::filesystem::temp_directory_path() /
                   ("orrin-audio-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        AudioEngine::Install();
        EXPECT_EQ(engine().Init(AudioSettings{.logging = false}), AudioResult::Success);
        EXPECT_EQ(engine().AddBasePath(m_folder.string()), AudioResult::Success);
    }
    ~AudioFixture() override {
        Shutdown();
        std::filesystem::remove_all(m_folder);
    }

    AudioEngine& engine() { return AudioEngine::Current(); }
    AudioMixer& mixer() { return AudioMixer::Current(); }
    const std::filesystem::path& folder() const { return m_folder; }

    /// Writes "<name>.bnk" (and its streamed files) from a description and sound files.
    SoundBankBuild WriteBank(const std::string& description,
                             const std::map<std::string, std::vector<std::uint8_t>>& files) {
        SoundBankBuild build = SoundBankWriter::Build(
            description, [&](const std::string& file) { return files.at(file); });
        WriteFile(m_folder / (build.name + ".bnk"), build.bytes);
        for (const auto& streamed : build.streamed) {
            WriteFile(m_folder / (streamed.name + ".wem"), files.at(streamed.file));
        }
        return build;
    }

    static void WriteFile(const std::filesystem::path& path,
                          const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    AudioResult Load(const std::string& name) {
        std::uint32_t id = 0;
        return engine().LoadBank(name, id);
    }

    /// Runs frames and returns what they mixed, after one frame in which changes of gain and
    /// place settle (the mixer glides to them over a few milliseconds).
    std::vector<float> Listen(int frames = 6) {
        Frames(1);
        mixer().TakeSamples();
        Frames(frames);
        return mixer().TakeSamples();
    }

private:
    std::filesystem::path m_folder;
};

}  // namespace Orrin::Testing
