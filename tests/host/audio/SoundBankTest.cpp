#include "base/Error.h"
#include "host/audio/SoundBankReader.h"
#include "host/audio/SoundBankWriter.h"

#include <gtest/gtest.h>

#include <map>

namespace Orrin {
namespace {

const char* kDescription = R"({
  "name": "Music_Main",
  "media": {"a": "a.wav", "theme": {"file": "theme.ogg", "stream": true}},
  "events": {
    "Play_Theme": [{"play": "theme", "loop": true, "spatial": false, "volume": 0.5}],
    "Play_Step": [{"play": {"switch": "role_move", "default": "soil",
                            "cases": {"soil": "a", "grass": {"random": ["a", "theme"]}}},
                   "distance": [2, 30],
                   "curves": [{"parameter": "Speed", "target": "pitch", "points": [[0, 1], [10, 2]]}]}],
    "Stop_Theme": [{"stop": "Play_Theme"}, {"stopAll": true}]
  }
})";

SoundBankBuild Build(const char* description = kDescription) {
    return SoundBankWriter::Build(description, [](const std::string& file) {
        return std::vector<std::uint8_t>(file.begin(), file.end());
    });
}

TEST(SoundBankTest, WrittenBankReadsBackWhole) {
    SoundBankBuild build = Build();
    EXPECT_EQ(build.name, "Music_Main");
    EXPECT_EQ(build.events, (std::vector<std::string>{"Play_Theme", "Play_Step", "Stop_Theme"}));
    ASSERT_EQ(build.streamed.size(), 1u);
    EXPECT_EQ(build.streamed[0].name, "theme");
    EXPECT_EQ(build.streamed[0].file, "theme.ogg");

    SoundBankData bank = SoundBankReader::Read(build.bytes);
    ASSERT_EQ(bank.media.size(), 2u);
    EXPECT_EQ(bank.media[0].bytes, (std::vector<std::uint8_t>{'a', '.', 'w', 'a', 'v'}));
    EXPECT_TRUE(bank.media[1].streamed);
    EXPECT_TRUE(bank.media[1].bytes.empty());

    const SoundAction& theme = bank.events[0].actions[0];
    EXPECT_TRUE(theme.loop);
    EXPECT_FALSE(theme.spatial);
    EXPECT_FLOAT_EQ(theme.volume, 0.5f);
    EXPECT_EQ(theme.sound->media, 1u);

    const SoundAction& step = bank.events[1].actions[0];
    EXPECT_FLOAT_EQ(step.minDistance, 2);
    EXPECT_FLOAT_EQ(step.maxDistance, 30);
    EXPECT_EQ(step.sound->kind, SoundNode::Kind::Switch);
    EXPECT_EQ(step.sound->group, "role_move");
    EXPECT_EQ(step.sound->defaultValue, "soil");
    ASSERT_EQ(step.sound->cases.size(), 2u);
    EXPECT_EQ(step.sound->cases[1].node->kind, SoundNode::Kind::Random);
    EXPECT_EQ(step.sound->cases[1].node->cases.size(), 2u);
    ASSERT_EQ(step.curves.size(), 1u);
    EXPECT_EQ(step.curves[0].target, SoundParameterCurve::Target::Pitch);
    EXPECT_FLOAT_EQ(step.curves[0].Evaluate(5), 1.5f);
    EXPECT_FLOAT_EQ(step.curves[0].Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(step.curves[0].Evaluate(99), 2);

    const SoundEventData& stop = bank.events[2];
    ASSERT_EQ(stop.actions.size(), 2u);
    EXPECT_EQ(stop.actions[0].kind, SoundAction::Kind::Stop);
    EXPECT_EQ(stop.actions[0].target, "Play_Theme");
    EXPECT_EQ(stop.actions[1].kind, SoundAction::Kind::StopAll);
}

TEST(SoundBankTest, EveryTruncationAndCorruptHeaderIsAFormatError) {
    std::vector<std::uint8_t> bytes = Build().bytes;
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        EXPECT_THROW(SoundBankReader::Read(cut), Error) << "cut at " << size;
    }
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    } cases[] = {
        {"magic", 0, 'X'},
        {"version", 4, 9},
        {"file size", 8, 0xFF},
        {"bank name length", 12, 0xFF},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = bytes;
        bad[c.at] = c.value;
        EXPECT_THROW(SoundBankReader::Read(bad), Error) << c.what;
    }
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_THROW(SoundBankReader::Read(longer), Error) << "a byte past the end";
}

TEST(SoundBankTest, ReaderRefusesBadIndexesKindsAndNumbers) {
    // A one-event bank whose single play action is patched in place.
    SoundBankBuild build = Build(R"({"name": "B", "media": {"a": "a"},
        "events": {"E": [{"play": "a"}]}})");
    const std::vector<std::uint8_t>& bytes = build.bytes;
    // From the end: action kind, volume, pitch, flags, two distances, curve count, sound kind and
    // media index.
    std::size_t mediaIndex = bytes.size() - 4;
    std::size_t kind = bytes.size() - 5;
    std::size_t volume = bytes.size() - 23;
    std::size_t action = bytes.size() - 24;
    ASSERT_EQ(bytes[action], 1);         // play
    ASSERT_EQ(bytes[volume + 3], 0x3F);  // 1.0f
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    } cases[] = {
        {"media index out of range", mediaIndex, 1},
        {"unknown sound kind", kind, 9},
        {"unknown action kind", action, 7},
        {"volume not finite", volume + 3, 0x7F},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = bytes;
        bad[c.at] = c.value;
        if (std::string(c.what) == "volume not finite") {
            bad[c.at - 1] = 0xC0;  // 0x7FC0.... is a NaN
        }
        EXPECT_THROW(SoundBankReader::Read(bad), Error) << c.what;
    }
}

TEST(SoundBankTest, ReaderRefusesChoicesNestedTooDeeply) {
    SoundBankData bank;
    bank.name = "Deep";
    bank.media.push_back({"a", false, {1}});
    auto node = std::make_unique<SoundNode>();
    for (int i = 0; i < SoundBankReader::kMaxDepth + 2; ++i) {
        auto outer = std::make_unique<SoundNode>();
        outer->kind = SoundNode::Kind::Random;
        outer->cases.push_back({"", std::move(node)});
        node = std::move(outer);
    }
    SoundAction play;
    play.sound = std::move(node);
    bank.events.push_back({"E", {}});
    bank.events[0].actions.push_back(std::move(play));
    EXPECT_THROW(SoundBankReader::Read(SoundBankWriter::Write(bank)), Error);
}

TEST(SoundBankTest, DescriptionMistakesNameTheirPlace) {
    struct Case {
        const char* description;
        const char* message;
    } cases[] = {
        {"not json", "not valid JSON"},
        {R"({"media": {}})", "needs a \"name\""},
        {R"({"name": "B", "events": {"E": [{"play": "nothing"}]}})", "event E: unknown media"},
        {R"({"name": "B", "media": {"a": "a"}, "events": {"E": [{"play": "a", "volume": -1}]}})",
         "event E: volume, pitch or distances"},
        {R"({"name": "B", "media": {"a": "a"}, "events": {"E": [{"play": "a",
            "distance": [5, 1]}]}})",
         "distances out of range"},
        {R"({"name": "B", "media": {"a": 3}})", "media a: give a file name"},
        {R"({"name": "B", "events": {"E": [{"jump": 1}]}})", "\"play\", \"stop\" or \"stopAll\""},
        {R"({"name": "B", "media": {"a": "a"}, "events": {"E": [{"play": "a",
            "curves": [{"parameter": "P", "points": [[5, 1], [1, 2]]}]}]}})",
         "go up in value"},
    };
    for (const Case& c : cases) {
        try {
            Build(c.description);
            ADD_FAILURE() << "accepted: " << c.description;
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            EXPECT_NE(error.message().find(c.message), std::string::npos) << error.message();
        }
    }
}

}  // namespace
}  // namespace Orrin
