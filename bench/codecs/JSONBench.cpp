// Each benchmark X has a reference X_Reference; the bench script prints their ratio.
#include "ServerList.h"
#include "core/codecs/JSON.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// Made on the first call and returned by reference, so both parsers read one unchanging string and
// no copy of it is timed.
const std::string& Text() {
    static const std::string s_text = Bench::ServerListText();
    return s_text;
}

void BM_JSONParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Dorva::JSON::Parse(Text()));
    }
    // Total bytes over all iterations, from which the library derives a bytes-per-second rate next
    // to the time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

void BM_JSONParse_Reference(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(Text()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}

// Parsing happens before the loop, so only the writing of the text is timed.
void BM_JSONStringify(benchmark::State& state) {
    Orrin::Value value = Dorva::JSON::Parse(Text());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Dorva::JSON::Stringify(value));
    }
}

void BM_JSONStringify_Reference(benchmark::State& state) {
    nlohmann::json value = nlohmann::json::parse(Text());
    for (auto _ : state) {
        // dump() without arguments writes compact text, with no indentation or line breaks to add
        // to the work.
        benchmark::DoNotOptimize(value.dump());
    }
}

}  // namespace

BENCHMARK(BM_JSONParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONParse_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONStringify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JSONStringify_Reference)->Unit(benchmark::kMillisecond);
