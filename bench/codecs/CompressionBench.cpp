// Compression against the bare library calls with the same settings.
#include "ServerList.h"
#include "core/codecs/Compression.h"

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace {

using Dorva::Compression;
using Bytes = std::vector<std::uint8_t>;

// Built on the first call and shared by the whole run, so a codec and its bare reference always
// work on the same bytes.
const Bytes& Input() {
    static const Bytes s_input = [] {
        std::string text = Bench::ServerListText();
        return Bytes(text.begin(), text.end());
    }();
    return s_input;
}

// The window bits also choose the container: 15 gives a zlib wrapper with a 32 KB window, and 31,
// which is 15 + 16, gives a gzip wrapper with the same window.
Bytes BareDeflate(const Bytes& input, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the wrapper and the settings, so it is asked for only after the stream
    // has been set up. With that much room a single Z_FINISH call completes the stream and no
    // output loop is needed.
    Bytes out(deflateBound(&stream, input.size()));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Inflates into a buffer of the known size, which the codec itself never trusts.
Bytes BareInflate(const Bytes& packed, int windowBits, std::size_t size) {
    z_stream stream{};
    inflateInit2(&stream, windowBits);
    Bytes out(size);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // The output already has its final length, so Z_FINISH can unpack everything in one call. The
    // result is `size` bytes long however much is written, so callers pass the exact length of the
    // original.
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return out;
}

// Writes a raw LZMA stream with no header in front. BareUnlzma expects the .lzma header, so it
// cannot read what this returns.
Bytes BareLzma(const Bytes& input) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    // A dictionary larger than the input only costs memory and setup time. The default preset asks
    // for 8 MB; the input is just over 1 MB, which bit_ceil rounds up to 2 MB, and the smaller
    // value wins.
    options.dict_size = std::min<std::uint32_t>(
        options.dict_size, std::bit_ceil(static_cast<std::uint32_t>(input.size())));
    // The LZMA_VLI_UNKNOWN entry ends the filter list; without it the library would read past the
    // array.
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK) {
        std::abort();
    }
    // Room for input that does not shrink, since the one lzma_code call below must finish:
    // 1,048,576 bytes of input get 1,048,576 + 349,525 + 128 = 1,398,229.
    Bytes out(input.size() + input.size() / 3 + 128);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) {
        std::abort();
    }
    // avail_out is the room left over, so the difference is what was written.
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    return out;
}

Bytes BareUnlzma(const Bytes& packed, std::size_t size) {
    lzma_stream stream = LZMA_STREAM_INIT;
    // This decoder takes its settings from the .lzma header. UINT64_MAX lifts the memory limit, so
    // a large dictionary is not refused.
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) {
        std::abort();
    }
    Bytes out(size);
    stream.next_in = packed.data();
    stream.avail_in = packed.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    // A buffer shorter than the unpacked data leaves the stream unfinished and ends in the abort;
    // a longer one would keep zeros at its tail.
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) {
        std::abort();
    }
    lzma_end(&stream);
    return out;
}

template <Compression::Algorithm A>
void BM_Compress(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Compression::Compress(Input(), A));
    }
}

// Packs once before the loop, so only the unpacking is timed.
template <Compression::Algorithm A>
void BM_Uncompress(benchmark::State& state) {
    Bytes packed = Compression::Compress(Input(), A);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Compression::Uncompress(packed, A));
    }
}

void BM_CompressGZIP_Reference(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareDeflate(Input(), 31));
    }
}
void BM_CompressZLIB_Reference(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareDeflate(Input(), 15));
    }
}
void BM_CompressLZMA_Reference(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareLzma(Input()));
    }
}
void BM_UncompressGZIP_Reference(benchmark::State& state) {
    Bytes packed = BareDeflate(Input(), 31);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareInflate(packed, 31, Input().size()));
    }
}
void BM_UncompressZLIB_Reference(benchmark::State& state) {
    Bytes packed = BareDeflate(Input(), 15);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareInflate(packed, 15, Input().size()));
    }
}
// The packed bytes come from the codec and not from BareLzma, because the decoder needs the header
// that the raw encoder leaves out. Both LZMA unpacking benchmarks therefore read the same stream.
void BM_UncompressLZMA_Reference(benchmark::State& state) {
    Bytes packed = Compression::Compress(Input(), Compression::Algorithm::LZMA);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareUnlzma(packed, Input().size()));
    }
}

// Plain functions around the templates give each benchmark a simple name, to which _Reference is
// added for its counterpart.
void BM_CompressGZIP(benchmark::State& state) {
    BM_Compress<Compression::Algorithm::GZIP>(state);
}
void BM_CompressZLIB(benchmark::State& state) {
    BM_Compress<Compression::Algorithm::ZLIB>(state);
}
void BM_CompressLZMA(benchmark::State& state) {
    BM_Compress<Compression::Algorithm::LZMA>(state);
}
void BM_UncompressGZIP(benchmark::State& state) {
    BM_Uncompress<Compression::Algorithm::GZIP>(state);
}
void BM_UncompressZLIB(benchmark::State& state) {
    BM_Uncompress<Compression::Algorithm::ZLIB>(state);
}
void BM_UncompressLZMA(benchmark::State& state) {
    BM_Uncompress<Compression::Algorithm::LZMA>(state);
}

}  // namespace

BENCHMARK(BM_CompressGZIP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressGZIP_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressZLIB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressZLIB_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressLZMA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressLZMA_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressGZIP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressGZIP_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressZLIB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressZLIB_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressLZMA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressLZMA_Reference)->Unit(benchmark::kMillisecond);
