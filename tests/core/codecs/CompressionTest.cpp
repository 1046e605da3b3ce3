/*
 * Exercises Compression, which packs and unpacks byte arrays or ranges of them as GZIP, LZMA or
 * ZLIB. Text supplies repeatable input, and the tests compare round trips, header bytes, error
 * kinds and behaviour on damaged data. To show that the formats are the standard ones, results are
 * also exchanged with the zlib library and, through Pipe, with the gzip and xz commands. The
 * command-line test is skipped where either tool is absent.
 */
#include "base/Error.h"
#include "core/codecs/Compression.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <vector>

using Dorva::Compression;
using Algorithm = Compression::Algorithm;
using Bytes = Compression::Bytes;

namespace {

// The named algorithms only. Value 3, which passes data through, is tested separately.
constexpr Algorithm All[] = {Algorithm::GZIP, Algorithm::LZMA, Algorithm::ZLIB};

Bytes Text(std::size_t size) {
    Bytes bytes(size);
    // A fixed seed makes the data the same in every run, and a shorter text is the beginning of a
    // longer one.
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245 + 12345;
        // Words from a small alphabet: compressible, but not trivially.
        bytes[i] = static_cast<std::uint8_t>("abcdefgh ,{}\"0123"[(seed >> 16) % 17]);
    }
    return bytes;
}

bool HasTool(const char* name) {
    // The shell's exit status is 0 when it finds the command.
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command with `input` as a file and returns what it wrote to standard output.
Bytes Pipe(const std::string& command, const Bytes& input) {
    // Seed and address together name the folder, so that calls with different inputs do not share
    // files.
    auto dir =
        std::filesystem::temp_directory_path() /
        ("dorva-compression-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&input)));
    std::filesystem::create_directories(dir);
    auto in = dir / "in";
    auto out = dir / "out";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()),
               static_cast<std::streamsize>(input.size()));
    int status =
        std::system((command + " < '" + in.string() + "' > '" + out.string() + "'").c_str());
    std::ifstream file(out, std::ios::binary);
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    Bytes result((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);
    // Checked after the folder is removed, so a failing command leaves no files behind.
    EXPECT_EQ(status, 0) << command;
    return result;
}

}  // namespace

TEST(CompressionTest, EveryAlgorithmRoundTrips) {
    for (std::size_t size :
         {std::size_t(0), std::size_t(1), std::size_t(5000), std::size_t(1) << 20}) {
        Bytes data = Text(size);
        for (Algorithm algorithm : All) {
            Bytes packed = Compression::Compress(data, algorithm);
            EXPECT_EQ(Compression::Uncompress(packed, algorithm), data)
                << "algorithm " << int(algorithm) << ", size " << size;
            // Headers and trailers can make tiny inputs longer, so a gain is expected only from
            // the larger sizes.
            if (size > 1000) {
                EXPECT_LT(packed.size(), data.size());
            }
        }
    }
}

TEST(CompressionTest, LzmaHeaderHoldsPropertiesAndTheRealSize) {
    Bytes data = Text(70000);
    Bytes packed = Compression::Compress(data, Algorithm::LZMA);
    ASSERT_GT(packed.size(), 13u);
    // The byte packs the three settings as (pb * 5 + lp) * 9 + lc, here (2 * 5 + 0) * 9 + 3 = 93.
    EXPECT_EQ(packed[0], 0x5D);                                      // lc 3, lp 0, pb 2
    const std::uint8_t size[8] = {0x70, 0x11, 0x01, 0, 0, 0, 0, 0};  // 70000
    // The size follows the properties byte and the four bytes of the dictionary size. It is
    // little-endian: 70000 is 0x011170, stored as 70 11 01.
    EXPECT_TRUE(std::equal(size, size + 8, packed.begin() + 5));
}

TEST(CompressionTest, RangesAndUnknownAlgorithms) {
    Bytes data = Text(3000);
    Bytes framed = Text(10);
    Bytes packed = Compression::Compress(data);
    framed.insert(framed.end(), packed.begin(), packed.end());
    framed.insert(framed.end(), 7, 0xEE);
    // Offset 10 skips the leading filler and the length stops before the seven 0xEE bytes, so
    // neither may disturb the result.
    EXPECT_EQ(Compression::Uncompress(framed, 10, static_cast<int>(packed.size())), data);
    EXPECT_EQ(Compression::Uncompress(Compression::Compress(data, 100, 200)),
              Bytes(data.begin() + 100, data.begin() + 300));

    auto three = static_cast<Algorithm>(3);
    // An unknown algorithm returns the whole input and ignores the range: 3000 bytes come back,
    // not 5.
    EXPECT_EQ(Compression::Compress(data, 5, 5, three), data);
    EXPECT_EQ(Compression::Uncompress(data, three), data);

    auto kindOf = [](auto call) {
        try {
            call();
        } catch (const Orrin::Error& error) {
            return error.kind();
        }
        // Stands for "nothing was thrown", so this helper cannot be used to expect a Script error.
        return Orrin::ErrorKind::Script;  // no error
    };
    EXPECT_EQ(kindOf([&] { Compression::Compress(data, -1, 5); }), Orrin::ErrorKind::ArgumentRange);
    EXPECT_EQ(kindOf([&] { Compression::Compress(data, 0, -5); }), Orrin::ErrorKind::ArgumentRange);
    // 2990 + 11 is one more than the 3000 bytes present. Running past the end is an Argument
    // error, a negative number an ArgumentRange error.
    EXPECT_EQ(kindOf([&] { Compression::Uncompress(data, 2990, 11); }), Orrin::ErrorKind::Argument);

    // A whole array past what a length can say is refused, not cut short. The pages are reserved
    // and never touched.
    const std::size_t huge = std::size_t(std::numeric_limits<int>::max()) + 1;
    void* pages =
        ::mmap(nullptr, huge, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    std::span<const std::uint8_t> tooLong(static_cast<const std::uint8_t*>(pages), huge);
    auto textOf = [](auto call) {
        try {
            call();
        } catch (const Orrin::Error& error) {
            return std::string(error.message());
        }
        return std::string();
    };
    // Either direction must refuse the length itself, before any of the 2 GiB is read or copied.
    for (Algorithm algorithm : All) {
        EXPECT_EQ(kindOf([&] { Compression::Compress(tooLong, algorithm); }),
                  Orrin::ErrorKind::Overflow);
        EXPECT_EQ(kindOf([&] { Compression::Uncompress(tooLong, algorithm); }),
                  Orrin::ErrorKind::Overflow);
    }
    // Each says what it was asked to do.
    EXPECT_NE(textOf([&] { Compression::Compress(tooLong); }).find("too large to compress"),
              std::string::npos);
    EXPECT_NE(textOf([&] { Compression::Uncompress(tooLong); }).find("too large to uncompress"),
              std::string::npos);
    ::munmap(pages, huge);
}

TEST(CompressionTest, CorruptOrTruncatedDataFails) {
    Bytes data = Text(20000);
    for (Algorithm algorithm : All) {
        Bytes packed = Compression::Compress(data, algorithm);
        // Cutting at half leaves the header whole, so the failure has to come from noticing that
        // the data ends early.
        Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
        EXPECT_THROW(Compression::Uncompress(truncated, algorithm), Orrin::Error) << int(algorithm);
        Bytes damaged = packed;
        // Starts at 20 to leave the opening headers intact and damage the packed data. XOR with a
        // non-zero value changes every byte it touches.
        for (std::size_t i = 20; i < damaged.size(); i += 7) {
            damaged[i] ^= 0x5A;
        }
        EXPECT_THROW(Compression::Uncompress(damaged, algorithm), Orrin::Error) << int(algorithm);
        // No bytes at all is an error, unlike the packed form of an empty array, which unpacks to
        // nothing.
        EXPECT_THROW(Compression::Uncompress(Bytes{}, algorithm), Orrin::Error) << int(algorithm);
    }
}

TEST(CompressionTest, LzmaStatedSizeIsNotTrusted) {
    Bytes packed = Compression::Compress(Text(1000), Algorithm::LZMA);
    // A header that claims far more than the cap fails at once, without allocating it.
    Bytes huge = packed;
    // Byte 12 is the highest of the size field at 5 to 12, so the claim grows by 2^56.
    huge[12] = 0x01;
    EXPECT_THROW(Compression::Uncompress(huge, Algorithm::LZMA), Orrin::Error);
    // A header that claims more than the data holds fails as truncated.
    Bytes more = packed;
    // Byte 7 is the third of the size: 0x10 there adds 1048576 to the real 1000.
    more[7] = 0x10;  // about a megabyte
    EXPECT_THROW(Compression::Uncompress(more, Algorithm::LZMA), Orrin::Error);
}

TEST(CompressionTest, StandardZlibReadsOursAndWeReadIts) {
    Bytes data = Text(50000);
    Bytes ours = Compression::Compress(data, Algorithm::ZLIB);
    Bytes back(data.size());
    // Goes in as the room available and comes back as the length written, as theirSize does below.
    uLongf backSize = back.size();
    ASSERT_EQ(uncompress(back.data(), &backSize, ours.data(), ours.size()), Z_OK);
    EXPECT_EQ(back, data);

    // compressBound gives the largest size the result can have; the array is cut to the real
    // length afterwards.
    Bytes theirs(compressBound(data.size()));
    uLongf theirSize = theirs.size();
    ASSERT_EQ(compress2(theirs.data(), &theirSize, data.data(), data.size(), 9), Z_OK);
    theirs.resize(theirSize);
    EXPECT_EQ(Compression::Uncompress(theirs, Algorithm::ZLIB), data);
}

TEST(CompressionTest, CommandLineToolsReadOursAndWeReadTheirs) {
    if (!HasTool("gzip") || !HasTool("xz")) {
        GTEST_SKIP() << "gzip or xz is not installed";
    }
    Bytes data = Text(300000);
    EXPECT_EQ(Pipe("gzip -dc", Compression::Compress(data, Algorithm::GZIP)), data);
    EXPECT_EQ(Compression::Uncompress(Pipe("gzip -9c", data), Algorithm::GZIP), data);
    // Two members in a row read as one text, as the tool writes them.
    Bytes twice = Pipe("gzip -c", data);
    Bytes half = Pipe("gzip -c", Bytes(data.begin(), data.begin() + 1000));
    // Unpacking must go on after the first member's trailer, or the last 1000 bytes would be
    // missing.
    twice.insert(twice.end(), half.begin(), half.end());
    Bytes joined = data;
    joined.insert(joined.end(), data.begin(), data.begin() + 1000);
    EXPECT_EQ(Compression::Uncompress(twice, Algorithm::GZIP), joined);

    EXPECT_EQ(Pipe("xz --format=lzma -dc", Compression::Compress(data, Algorithm::LZMA)), data);
    // The tool leaves the size in its header unknown and marks the end of the data instead, so
    // Uncompress has to accept that form as well as the stated size that Compress writes.
    EXPECT_EQ(Compression::Uncompress(Pipe("xz --format=lzma -c", data), Algorithm::LZMA), data);
    // Empty input must still give a complete stream with a header, which the tool accepts and
    // unpacks to nothing.
    EXPECT_EQ(Pipe("xz --format=lzma -dc", Compression::Compress(Bytes{}, Algorithm::LZMA)),
              Bytes{});
}
