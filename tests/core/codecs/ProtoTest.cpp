#include "base/Error.h"
#include "core/codecs/ProtoReader.h"
#include "core/codecs/ProtoWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Dorva::ProtoReader;
using Dorva::ProtoWriter;
using Dorva::WireType;
using Bytes = std::vector<std::uint8_t>;

namespace {

template <class F>
Bytes Written(F write) {
    ProtoWriter writer;
    write(writer);
    return writer.GetBytes();
}

}  // namespace

TEST(ProtoTest, VarintForms) {
    struct Case {
        Bytes bytes;
        void (*write)(ProtoWriter&);
    };
    const std::vector<Case> cases = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](ProtoWriter& w) { w.WriteInt32(-1); }},
        {{0x80, 0x80, 0x80, 0x80, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](ProtoWriter& w) { w.WriteInt32(INT32_MIN); }},
        {{0x01}, [](ProtoWriter& w) { w.WriteSInt32(-1); }},
        {{0x02}, [](ProtoWriter& w) { w.WriteSInt32(1); }},
        {{0x96, 0x01}, [](ProtoWriter& w) { w.WriteUInt32(150); }},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, [](ProtoWriter& w) { w.WriteUInt32(UINT32_MAX); }},
        {{0x01}, [](ProtoWriter& w) { w.WriteBoolean(true); }},
        {{0x00, 0x00, 0x80, 0x3F}, [](ProtoWriter& w) { w.WriteFloat(1.0f); }},
        {{0x03, 0xC3, 0xA9, 'x'}, [](ProtoWriter& w) { w.WriteString("\xC3\xA9x"); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.write), c.bytes);
    }

    Bytes minusOne = cases[0].bytes;
    ProtoReader reader(minusOne);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_EQ(reader.position(), 10);
    Bytes five = {0x80, 0x80, 0x80, 0x80, 0x0F};
    EXPECT_EQ(ProtoReader(five).ReadInt32(),
              -268435456);  // bits beyond the fifth byte are not read
}

TEST(ProtoTest, EveryValueRoundTrips) {
    const std::uint64_t big = (std::uint64_t(1) << 40) + 5;
    ProtoWriter writer;
    writer.WriteUInt64(big);
    writer.WriteUInt64(UINT64_MAX);
    writer.WriteInt64(INT64_MIN);
    writer.WriteSInt64(-3);
    writer.WriteSInt32(INT32_MIN);
    writer.WriteInt32(123456);
    writer.WriteFixed32(-5);
    writer.WriteFixed64(-6);
    writer.WriteDouble(0.1);
    writer.WriteBytes(Bytes{});
    writer.WriteString("");
    writer.WriteBoolean(false);
    Bytes bytes = writer.GetBytes();

    ProtoReader reader(bytes);
    ProtoReader again(bytes);
    EXPECT_EQ(reader.ReadUInt64(), big);
    EXPECT_EQ(static_cast<std::uint64_t>(again.ReadInt64()), big);
    EXPECT_EQ(reader.ReadUInt64(), UINT64_MAX);
    EXPECT_EQ(reader.ReadInt64(), INT64_MIN);
    EXPECT_EQ(reader.ReadSInt64(), -3);
    EXPECT_EQ(reader.ReadSInt32(), INT32_MIN);
    EXPECT_EQ(reader.ReadInt32(), 123456);
    EXPECT_EQ(static_cast<std::int32_t>(reader.ReadFixed32()), -5);
    EXPECT_EQ(static_cast<std::int64_t>(reader.ReadFixed64()), -6);
    EXPECT_EQ(reader.ReadDouble(), 0.1);
    EXPECT_TRUE(reader.ReadBytes().empty());
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_FALSE(reader.ReadBoolean());
    std::uint32_t header = 99;
    EXPECT_FALSE(reader.TryReadFieldHeader(header));
    EXPECT_EQ(header, 0u);
    EXPECT_TRUE(ProtoWriter().GetBytes().empty());
}

TEST(ProtoTest, SkipMovesPastOneValue) {
    Bytes bytes = {0x03, 'a', 'b', 'c', 0xAC, 0x02, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 0x7F};
    ProtoReader reader(bytes);
    reader.Skip(WireType::String);
    EXPECT_EQ(reader.position(), 4);
    reader.Skip(WireType::Variant);
    EXPECT_EQ(reader.position(), 6);
    reader.Skip(WireType::Fixed32);
    reader.Skip(WireType::Fixed64);
    EXPECT_EQ(reader.position(), 18);
    try {
        reader.Skip(WireType::StartGroup);
        ADD_FAILURE();
    } catch (const Orrin::Error& error) {
        EXPECT_EQ(error.message(), "");
    }
}

TEST(ProtoTest, LengthsBeyondTheDataFailBeforeAllocating) {
    const std::vector<Bytes> cases = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'},  // a 4 GB string
        {0xFF, 0xFF, 0xFF, 0xFF, 0x07},       // a length that would wrap a 32-bit position
        {0x05, 'a', 'b'},
        {0x80},  // a varint cut short
    };
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(ProtoReader(bytes).ReadBytes(), Orrin::Error);
        EXPECT_THROW(ProtoReader(bytes).ReadString(), Orrin::Error);
        EXPECT_THROW(ProtoReader(bytes).Skip(WireType::String), Orrin::Error);
    }
    Bytes three = {1, 2, 3};
    EXPECT_THROW(ProtoReader(three).ReadFixed32(), Orrin::Error);
    EXPECT_THROW(ProtoReader(three).Skip(WireType::Fixed64), Orrin::Error);
    Bytes two = {2};
    try {
        ProtoReader(two).ReadBoolean();
        ADD_FAILURE();
    } catch (const Orrin::Error& error) {
        EXPECT_EQ(error.message(), "Unexpected boolean value");
    }
}

TEST(ProtoTest, SchemaCompilerAgreesOnTheWireData) {
    if (std::system("command -v protoc >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "protoc is not installed";
    }
    auto dir =
        std::filesystem::temp_directory_path() / ("dorva-proto-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "m.proto") << "syntax = \"proto3\";\n"
                                      "message M { uint32 a = 1; string b = 2; int32 c = 3;\n"
                                      "  sint32 d = 4; fixed32 e = 5; double f = 6; bytes g = 7;\n"
                                      "  sint64 h = 8; bool i = 9; int64 j = 10; float k = 11; }\n";
    const std::string text =
        "a: 150\nb: \"t\\303\\251st\"\nc: -2\nd: -3\ne: 7\nf: 0.5\ng: \"\\001\\002\"\n"
        "h: -1099511627781\ni: true\nj: -9\nk: 1.5\n";

    ProtoWriter w;
    w.WriteUInt32(1 << 3 | 0);
    w.WriteUInt32(150);
    w.WriteUInt32(2 << 3 | 2);
    w.WriteString("t\xC3\xA9st");
    w.WriteUInt32(3 << 3 | 0);
    w.WriteInt32(-2);
    w.WriteUInt32(4 << 3 | 0);
    w.WriteSInt32(-3);
    w.WriteUInt32(5 << 3 | 5);
    w.WriteFixed32(7);
    w.WriteUInt32(6 << 3 | 1);
    w.WriteDouble(0.5);
    w.WriteUInt32(7 << 3 | 2);
    w.WriteBytes(Bytes{1, 2});
    w.WriteUInt32(8 << 3 | 0);
    w.WriteSInt64(-1099511627781);
    w.WriteUInt32(9 << 3 | 0);
    w.WriteBoolean(true);
    w.WriteUInt32(10 << 3 | 0);
    w.WriteInt64(-9);
    w.WriteUInt32(11 << 3 | 5);
    w.WriteFloat(1.5f);
    Bytes ours = w.GetBytes();
    std::ofstream(dir / "ours.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(ours.data()),
               static_cast<std::streamsize>(ours.size()));
    std::ofstream(dir / "text.txt") << text;

    const std::string in = "cd '" + dir.string() + "' && protoc -I. m.proto ";
    ASSERT_EQ(std::system((in + "--decode=M < ours.bin > decoded.txt").c_str()), 0);
    ASSERT_EQ(std::system((in + "--encode=M < text.txt > theirs.bin").c_str()), 0);
    std::ifstream decodedFile(dir / "decoded.txt");
    std::string decoded((std::istreambuf_iterator<char>(decodedFile)), {});
    std::ifstream theirsFile(dir / "theirs.bin", std::ios::binary);
    Bytes theirs((std::istreambuf_iterator<char>(theirsFile)), {});
    std::filesystem::remove_all(dir);

    EXPECT_EQ(decoded, text);
    EXPECT_EQ(theirs, ours);
    ProtoReader reader(theirs);
    std::uint32_t header = 0;
    std::vector<std::string> seen;
    while (reader.TryReadFieldHeader(header)) {
        switch (header >> 3) {
            case 1:
                seen.push_back(std::to_string(reader.ReadUInt32()));
                break;
            case 2:
                seen.push_back(reader.ReadString());
                break;
            case 3:
                seen.push_back(std::to_string(reader.ReadInt32()));
                break;
            case 4:
                seen.push_back(std::to_string(reader.ReadSInt32()));
                break;
            case 8:
                seen.push_back(std::to_string(reader.ReadSInt64()));
                break;
            case 9:
                seen.push_back(reader.ReadBoolean() ? "true" : "false");
                break;
            case 11:
                seen.push_back(std::to_string(reader.ReadFloat()));
                break;
            default:
                reader.Skip(static_cast<WireType>(header & 7));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"150", "t\xC3\xA9st", "-2", "-3", "-1099511627781",
                                              "true", "1.500000"}));
}
