// A byte stream used as a queue: the cost of passing 1 KB through must not depend on how much
// the stream holds. The reference holds 1 KB, the measured one 10 MB.
#include "core/codecs/ByteStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void PassThrough(benchmark::State& state, std::size_t held) {
    Dorva::ByteStream stream;
    stream.WriteBytes(std::vector<std::uint8_t>(held, 1));
    std::vector<std::uint8_t> chunk(1024, 2);
    std::vector<std::uint8_t> out(1024);
    for (auto _ : state) {
        stream.WriteBytes(chunk);
        stream.ReadBytes(out, 0, 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 1024));
}

void BM_ByteStreamQueue(benchmark::State& state) {
    PassThrough(state, std::size_t(10) << 20);
}
void BM_ByteStreamQueue_Reference(benchmark::State& state) {
    PassThrough(state, 1024);
}

}  // namespace

BENCHMARK(BM_ByteStreamQueue);
BENCHMARK(BM_ByteStreamQueue_Reference);
