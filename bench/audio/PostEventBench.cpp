// Posting an event of a loaded bank, as a caller does it every time: find the event's bank in
// the index, load that bank (already loaded, so answered from memory), post, stop. The bank
// files are deleted before timing, so a post that touched the disk would fail the run.
// BM_PostEvent indexes 10,000 events, its reference 100; the bench script prints their ratio.
#include "base/Services.h"
#include "host/audio/AudioEngine.h"
#include "host/audio/SoundBankWriter.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kEventsPerBank = 100;

std::vector<std::uint8_t> ShortWav() {
    std::vector<std::uint8_t> out = {'R', 'I', 'F',  'F',  0,   0,   0,    0,    'W',  'A', 'V',
                                     'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,    1,   0,
                                     1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58, 0x01, 0,   2,
                                     0,   16,  0,    'd',  'a', 't', 'a',  0,    0,    0,   0};
    const std::uint32_t frames = 441;
    for (std::uint32_t i = 0; i < frames; ++i) {
        auto s = static_cast<std::int16_t>(8000 * std::sin(i * 0.0627));
        out.push_back(static_cast<std::uint8_t>(s));
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(s) >> 8));
    }
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(4, static_cast<std::uint32_t>(out.size() - 8));
    put(40, frames * 2);
    return out;
}

std::string EventName(int i) {
    return "Play_Event_" + std::to_string(i);
}

void PostEventIn(benchmark::State& state, int eventCount) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("orrin-bench-audio-" + std::to_string(eventCount));
    std::filesystem::create_directories(folder);

    Orrin::AudioEngine& engine = Orrin::AudioEngine::Current();
    engine.Init(Orrin::AudioSettings{.logging = false});
    engine.AddBasePath(folder.string());
    std::unordered_map<std::string, std::string> index;  // event -> bank, as callers keep it
    std::vector<std::uint8_t> wav = ShortWav();
    for (int first = 0; first < eventCount; first += kEventsPerBank) {
        std::string bank = "Bank" + std::to_string(first / kEventsPerBank);
        std::string description =
            R"({"name": ")" + bank + R"(", "media": {"t": "t.wav"}, "events": {)";
        for (int i = first; i < first + kEventsPerBank && i < eventCount; ++i) {
            description += (i == first ? "\"" : ",\"") + EventName(i) +
                           R"(": [{"play": "t", "spatial": false}])";
            index[EventName(i)] = bank;
        }
        description += "}}";
        auto build =
            Orrin::SoundBankWriter::Build(description, [&](const std::string&) { return wav; });
        std::ofstream(folder / (bank + ".bnk"), std::ios::binary)
            .write(reinterpret_cast<const char*>(build.bytes.data()),
                   static_cast<std::streamsize>(build.bytes.size()));
        std::uint32_t id = 0;
        if (engine.LoadBank(bank, id) != Orrin::AudioResult::Success) {
            state.SkipWithError("a bank did not load");
            return;
        }
    }
    std::filesystem::remove_all(folder);

    auto& object = *new Orrin::SceneObject("source");
    engine.RegisterObject(object);
    // Both sizes post the same number of different events, spread over the whole index, so
    // that what differs is the size of the index and not how many events are warm.
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.push_back(EventName(i * (eventCount / 100)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& name = names[next];
        next = (next + 1) % names.size();
        auto bank = index.find(name);
        std::uint32_t id = 0;
        if (engine.LoadBank(bank->second, id) != Orrin::AudioResult::BankAlreadyLoaded) {
            state.SkipWithError("a loaded bank was loaded again");
            break;
        }
        Orrin::PlayingId playing = engine.PostEvent(name, &object);
        if (playing == 0) {
            state.SkipWithError("a post failed");
            break;
        }
        engine.StopPlayingId(playing);
    }
}

void PostEvent(benchmark::State& state, int eventCount) {
    Orrin::Services services;
    Orrin::Services::Scope scope(services);
    Orrin::Log::SetEcho(false);
    PostEventIn(state, eventCount);
    // While this host is current: its world destroys the scene objects.
    services.Shutdown();
}

void BM_PostEvent(benchmark::State& state) {
    PostEvent(state, 10000);
}

void BM_PostEvent_Reference(benchmark::State& state) {
    PostEvent(state, 100);
}

}  // namespace

BENCHMARK(BM_PostEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PostEvent_Reference)->Unit(benchmark::kMicrosecond);
