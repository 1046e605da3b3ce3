/*
 * Compresses and decompresses byte arrays in memory, with zlib for the ZLIB and GZIP formats and
 * liblzma for LZMA. The public calls copy the input unchanged for an algorithm that is not listed;
 * otherwise they check the range and hand it to one coder function. A coder function opens a
 * library stream, ties its release to a guard, and runs it into a vector that is trimmed to the
 * bytes produced. Decompression grows its output step by step and stops with an error at
 * MaxOutputSize, so a small input cannot claim unlimited memory.
 */
#include "core/codecs/Compression.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <string_view>

namespace Dorva {

namespace {

using Bytes = Compression::Bytes;
using Span = std::span<const std::uint8_t>;

// One byte of coder properties, four of dictionary size and eight of uncompressed size.
constexpr std::size_t LzmaHeaderSize = 13;
// 256 MiB, the most memory the decoder may use. The dictionary size comes from the input, so
// without a limit the header alone could demand gigabytes.
constexpr std::uint64_t LzmaMemoryLimit = std::uint64_t(256) << 20;

// The switch in LzmaUncompress relies on this not returning: its error cases have no break.
[[noreturn]] void Corrupt(std::string_view detail) {
    Orrin::Throw(Orrin::ErrorKind::Format, fmt::format("corrupt compressed data: {}", detail));
}

[[noreturn]] void TooLarge() {
    Orrin::Throw(Orrin::ErrorKind::Overflow,
                 fmt::format("decompressed data exceeds {} bytes", Compression::MaxOutputSize));
}

// With a buffer of 10 bytes, index 4 and length 6 pass and length 7 throws. An empty range is
// allowed, even at the very end.
Span Range(Span buffer, int index, int length) {
    if (index < 0) {
        Orrin::ThrowArgumentRange("index", "must not be negative");
    }
    if (length < 0) {
        Orrin::ThrowArgumentRange("length", "must not be negative");
    }
    if (static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > buffer.size()) {
        Orrin::ThrowArgument("length", "index and length run past the end of the array");
    }
    return buffer.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(length));
}

// The length of a whole array as the ranged calls take it; an array they cannot address is
// refused rather than cut short.
int WholeLength(Span buffer, std::string_view doing) {
    if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Orrin::Throw(Orrin::ErrorKind::Overflow,
                     fmt::format("an array of {} bytes is too large to {} in one call",
                                 buffer.size(), doing));
    }
    return static_cast<int>(buffer.size());
}

// Callers rely on this test to let the `default` branch of their switches stand for LZMA. A new
// algorithm has to be added here and there.
bool Known(Compression::Algorithm algorithm) {
    return algorithm == Compression::Algorithm::GZIP || algorithm == Compression::Algorithm::LZMA ||
           algorithm == Compression::Algorithm::ZLIB;
}

// Doubles `out`, up to the cap, once the decoder has filled it.
void Grow(Bytes& out, std::size_t used) {
    if (used < out.size()) {
        return;
    }
    // The output is full at the cap and the decoder has not reported its end, so there is no room
    // to go on.
    if (out.size() >= Compression::MaxOutputSize) {
        TooLarge();
    }
    // The lower bound matters for an empty vector, where doubling 0 would stay at 0 and the
    // decoder would never get any room.
    out.resize(std::clamp<std::size_t>(out.size() * 2, 4096, Compression::MaxOutputSize));
}

// Guesses fourfold expansion: 100 input bytes start with 4096, 10000 with 40000.
std::size_t FirstGuess(std::size_t input) {
    return std::clamp<std::size_t>(input * 4, 4096, Compression::MaxOutputSize);
}

// zlib stream (window bits 15) or gzip member (15 + 16).
Bytes Deflate(Span input, int windowBits) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the deflate coder did not start");
    }
    // Releases zlib's state on return and on a throw alike. It is made only once the start has
    // succeeded, and after `stream`, so it runs while `stream` still exists.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, deflateEnd);
    // The bound depends on the settings, including the larger gzip wrapper, so it is asked for
    // only after deflateInit2.
    Bytes out(deflateBound(&stream, static_cast<uLong>(input.size())));
    // zlib declares the input pointer without const but does not write through it.
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // The bound makes one call enough.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the deflate coder did not finish");
    }
    out.resize(stream.total_out);
    return out;
}

// Decodes in rounds: make room, let zlib fill it, then see why it stopped. Input and decoder state
// carry over between rounds, so only the output pointer is set again.
Bytes Inflate(Span input, int windowBits, bool gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the inflate coder did not start");
    }
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    Bytes out(FirstGuess(input.size()));
    std::size_t used = 0;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    for (;;) {
        // Growing may move the vector's storage, so the output pointer must be taken after this
        // call.
        Grow(out, used);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(out.size() - used);
        int status = inflate(&stream, Z_NO_FLUSH);
        // Counted from the room left rather than from stream.total_out, which inflateReset sets
        // back to 0 between gzip members.
        used = out.size() - stream.avail_out;
        if (status == Z_STREAM_END) {
            // Concatenated gzip members read as one, as gzip readers do.
            if (gzip && stream.avail_in >= 2 && stream.next_in[0] == 0x1F &&
                stream.next_in[1] == 0x8B) {
                // The reset keeps the input pointer and the remaining count, so decoding continues
                // at the next member and its output follows the bytes already in `out`.
                inflateReset(&stream);
                continue;
            }
            // Bytes after the end that do not begin another gzip member are ignored.
            break;
        }
        // This status means no progress was possible. With output room left, the input must have
        // run out; with none left, the next round grows the output and carries on.
        if (status == Z_BUF_ERROR && stream.avail_out > 0) {
            Corrupt("the data ends before the stream does");
        }
        // A stream that asks for a preset dictionary ends here too, since none is supplied.
        if (status != Z_OK && status != Z_BUF_ERROR) {
            Corrupt(stream.msg ? stream.msg : "the inflate coder failed");
        }
    }
    out.resize(used);
    return out;
}

Bytes LzmaCompress(Span input) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    // A dictionary larger than the input only costs memory.
    std::uint32_t fit = std::bit_ceil(
        static_cast<std::uint32_t>(std::max<std::size_t>(input.size(), LZMA_DICT_SIZE_MIN)));
    // For 100000 input bytes the next power of two is 131072, well below the preset's 8 MiB, so
    // the smaller dictionary is used. The decoder allocates by this size as well.
    options.dict_size = std::min(options.dict_size, fit);
    options.ext_flags = 0;  // the size goes in the header, so no end marker
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the LZMA coder did not start");
    }
    std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> guard(&stream, lzma_end);

    // The raw encoder writes no header, so room for it is left in front and filled by hand below.
    // The rest is a first estimate that the loop can enlarge.
    Bytes out(LzmaHeaderSize + input.size() + input.size() / 3 + 128);
    // Packs the three coder settings into one byte. The preset's pb 2, lp 0 and lc 3 give (2 * 5 +
    // 0) * 9 + 3 = 93.
    out[0] = static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc);
    // Lowest byte first, as the format wants: 131072 is stored as 00 00 02 00.
    for (int i = 0; i < 4; ++i) {
        out[1 + i] = static_cast<std::uint8_t>(options.dict_size >> (8 * i));
    }
    const std::uint64_t size = input.size();
    for (int i = 0; i < 8; ++i) {
        out[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    }
    std::size_t used = LzmaHeaderSize;
    stream.next_in = input.data();
    stream.avail_in = input.size();
    for (;;) {
        // The encoder needs free room to make progress, so a full vector is doubled before the
        // next call.
        if (used == out.size()) {
            out.resize(out.size() * 2);
        }
        stream.next_out = out.data() + used;
        stream.avail_out = out.size() - used;
        lzma_ret status = lzma_code(&stream, LZMA_FINISH);
        used = out.size() - stream.avail_out;
        if (status == LZMA_STREAM_END) {
            break;
        }
        if (status != LZMA_OK) {
            Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the LZMA coder failed");
        }
    }
    out.resize(used);
    return out;
}

Bytes LzmaUncompress(Span input) {
    if (input.size() < LzmaHeaderSize) {
        Corrupt("the LZMA header is cut short");
    }
    std::uint64_t stated = 0;
    // The size is little-endian, so reading from its highest byte down and shifting rebuilds it.
    for (int i = 7; i >= 0; --i) {
        stated = (stated << 8) | input[5 + static_cast<std::size_t>(i)];
    }
    // All bits set means that the size is unknown and an end marker closes the data, so that value
    // must not be taken for a huge size.
    if (stated != std::numeric_limits<std::uint64_t>::max() &&
        stated > Compression::MaxOutputSize) {
        TooLarge();
    }
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret started = lzma_alone_decoder(&stream, LzmaMemoryLimit);
    if (started != LZMA_OK) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the LZMA coder did not start");
    }
    std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> guard(&stream, lzma_end);
    // The stated size only bounds the first allocation: the output grows as it really comes,
    // and the decoder stops at the stated size.
    Bytes out(std::min<std::uint64_t>(stated, FirstGuess(input.size())));
    std::size_t used = 0;
    stream.next_in = input.data();
    stream.avail_in = input.size();
    for (;;) {
        // A stated size of 0 starts with an empty vector; this gives it 4096 bytes, so the decoder
        // can still run to its end.
        Grow(out, used);
        stream.next_out = out.data() + used;
        stream.avail_out = out.size() - used;
        lzma_ret status = lzma_code(&stream, LZMA_FINISH);
        used = out.size() - stream.avail_out;
        if (status == LZMA_STREAM_END) {
            break;
        }
        switch (status) {
            case LZMA_OK:
                // Leaves only the switch; the loop goes on with the next round.
                break;
            case LZMA_BUF_ERROR:
                if (stream.avail_out > 0) {
                    Corrupt("the data ends before the stream does");
                }
                break;
            case LZMA_MEMLIMIT_ERROR:
                Corrupt("the LZMA dictionary is too large");
            default:
                Corrupt("the LZMA data is invalid");
        }
    }
    out.resize(used);
    return out;
}

}  // namespace

Bytes Compression::Compress(Span buffer, Algorithm algorithm) {
    // Tested before the length, so an unlisted algorithm copies even an array too large for an int
    // instead of throwing.
    if (!Known(algorithm)) {
        return Bytes(buffer.begin(), buffer.end());
    }
    return Compress(buffer, 0, WholeLength(buffer, "compress"), algorithm);
}

Bytes Compression::Compress(Span buffer, int index, int length, Algorithm algorithm) {
    // The copy is of the whole buffer; index and length are neither used nor checked in this case.
    if (!Known(algorithm)) {
        return Bytes(buffer.begin(), buffer.end());
    }
    Span input = Range(buffer, index, length);
    switch (algorithm) {
        case Algorithm::GZIP:
            return Deflate(input, 15 + 16);
        case Algorithm::ZLIB:
            return Deflate(input, 15);
        default:
            return LzmaCompress(input);
    }
}

Bytes Compression::Uncompress(Span buffer, Algorithm algorithm) {
    if (!Known(algorithm)) {
        return Bytes(buffer.begin(), buffer.end());
    }
    return Uncompress(buffer, 0, WholeLength(buffer, "uncompress"), algorithm);
}

Bytes Compression::Uncompress(Span buffer, int index, int length, Algorithm algorithm) {
    if (!Known(algorithm)) {
        return Bytes(buffer.begin(), buffer.end());
    }
    Span input = Range(buffer, index, length);
    // The format is not detected from the data: it must be the one used to compress, or the
    // decoder rejects the input.
    switch (algorithm) {
        case Algorithm::GZIP:
            return Inflate(input, 15 + 16, true);
        case Algorithm::ZLIB:
            return Inflate(input, 15, false);
        default:
            return LzmaUncompress(input);
    }
}

}  // namespace Dorva
