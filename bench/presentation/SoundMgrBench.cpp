// Posting a game sound through the sound manager, as buttons and scripts do: the event's bank
// from the index, the bank answered from memory, the post, the stop. The bank files are deleted
// before timing, so a post that touched the disk would fail the run. BM_Play2D indexes 10,000
// events, its reference 100; the bench script prints their ratio.
#include "base/Services.h"
#include "host/audio/AudioEngine.h"
#include "host/audio/SoundBankWriter.h"
#include "host/object/SceneObject.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"
#include "presentation/audio/SoundMgr.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds sound banks in a temporary folder, loads them through the sound manager, deletes the
// folder and then times Play2D followed by Stop. ShortWav supplies the one clip that the banks
// share, the bank writer turns JSON descriptions into bank bytes, and an in-memory index maps the
// events to their banks. The order matters: files and index must exist before the manager starts,
// and each bank must have been used once before its file goes. Play2D wraps a run in a host of its
// own.
constexpr int kEventsPerBank = 100;

// Returns a 10 ms mono 16-bit WAV: 441 frames at 44,100 Hz make 882 data bytes, so the RIFF size
// field holds 36 + 882 = 918. The helpers write the low byte first, as the format demands.
std::vector<std::uint8_t> ShortWav() {
    const std::uint32_t frames = 441;
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + frames * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(88200);
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.0627))));
    }
    return out;
}

std::string EventName(int i) {
    return "Play_Event_" + std::to_string(i);
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void Play2DIn(benchmark::State& state, int eventCount) {
    // The event count is part of the name, so the two benchmarks use separate folders.
    auto root = std::filesystem::temp_directory_path() /
                ("dorva-bench-sound-" + std::to_string(eventCount));
    std::filesystem::remove_all(root);
    Orrin::Application::SetFolders({.persistentDataPath = (root / "data").string(),
                                    .streamingAssetsPath = (root / "streaming").string()});
    auto folder = root / "streaming" / Dorva::SoundMgr::AudioPathPrefix();
    std::filesystem::create_directories(folder);

    auto index = std::make_shared<Dorva::SoundBanksInfoAsset>();
    std::vector<std::uint8_t> wav = ShortWav();
    auto build = [&](const std::string& description) {
        // The callback answers any media name with the same bytes, so no t.wav has to exist on
        // disk.
        return Orrin::SoundBankWriter::Build(description, [&](const std::string&) { return wav; });
    };
    Write(folder / "Init.bnk", build(R"({"name": "Init", "media": {}, "events": {}})").bytes);
    for (int first = 0; first < eventCount; first += kEventsPerBank) {
        std::string bank = "Bank" + std::to_string(first / kEventsPerBank);
        std::string description =
            R"({"name": ")" + bank + R"(", "media": {"t": "t.wav"}, "events": {)";
        // Bank 0 takes events 0 to 99, bank 1 takes 100 to 199. The second condition ends a last,
        // partly filled bank: 250 events would leave Bank2 with 200 to 249.
        for (int i = first; i < first + kEventsPerBank && i < eventCount; ++i) {
            description += (i == first ? "\"" : ",\"") + EventName(i) +
                           R"(": [{"play": "t", "spatial": false}])";
        }
        description += "}}";
        Orrin::SoundBankBuild built = build(description);
        index->AddBankInfo(bank, built.events, {});
        Write(folder / (bank + ".bnk"), built.bytes);
    }
    Dorva::SoundMgr::SetIndexSource([index](const std::string&) { return index; });
    Dorva::SoundMgr::Startup();
    Dorva::SoundMgr::InitBanks(false);
    // One post per bank brings that bank into memory while its file still exists, so this loop
    // must stay ahead of the removal below.
    for (int first = 0; first < eventCount; first += kEventsPerBank) {
        Dorva::SoundMgr::Stop(Dorva::SoundMgr::Play2D(EventName(first)));
    }
    std::filesystem::remove_all(root);

    // Both sizes post the same number of different events, spread over the whole index.
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        // With 10,000 events the stride is 100, giving events 0, 100, up to 9900, one from each
        // bank; with 100 it is 1. Fewer than 100 events would make the stride 0 and repeat one
        // name.
        names.push_back(EventName(i * (eventCount / 100)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        std::uint32_t playing = Dorva::SoundMgr::Play2D(names[next]);
        next = (next + 1) % names.size();
        // Zero means that nothing was posted. The loop is left at once, since a run marked as
        // failed has nothing more to time.
        if (playing == 0) {
            state.SkipWithError("a post failed");
            break;
        }
        // Stopping is part of the timed work and keeps playing sounds from piling up over the
        // iterations.
        Dorva::SoundMgr::Stop(playing);
    }
}

void Play2D(benchmark::State& state, int eventCount) {
    Orrin::Services services;
    Orrin::Services::Scope scope(services);
    Orrin::Log::SetEcho(false);
    Play2DIn(state, eventCount);
    services.Shutdown();
}

void BM_Play2D(benchmark::State& state) {
    Play2D(state, 10000);
}

void BM_Play2D_Reference(benchmark::State& state) {
    Play2D(state, 100);
}

}  // namespace

BENCHMARK(BM_Play2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Play2D_Reference)->Unit(benchmark::kMicrosecond);
