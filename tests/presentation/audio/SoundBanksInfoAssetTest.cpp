/*
 * Checks the index that ties sound events to their banks: how it fills an event map, which files
 * it asks for ahead of a hot patch, and how it survives a trip through JSON. Indexes are built in
 * memory with AddBankInfo or parsed with FromJson, so no bank file is needed.
 */
#include "base/Error.h"
#include "presentation/audio/SoundBanksInfoAsset.h"
#include "support/HostFixture.h"

using Dorva::SoundBanksInfoAsset;

namespace {

class SoundBanksInfoAssetTest : public Orrin::Testing::HostFixture {};

TEST_F(SoundBanksInfoAssetTest, TheFirstBankThatListsAnEventKeepsIt) {
    SoundBanksInfoAsset index;
    std::vector<std::string> combat{"Play_Hit", "Play_Step"};
    std::vector<std::string> music{"Play_Step", "Play_Theme"};
    index.AddBankInfo("Combat", combat, {});
    index.AddBankInfo("Music_Main", music, std::vector<std::string>{"theme", "boss"});
    // The map starts with an entry of its own to show that GetBankInfo adds to it and does not
    // clear it.
    Dorva::EventBankMap map{{"Play_Old", "Old"}};

    // Play_Step is in both lists; Combat was added first, so it keeps the event and Music_Main is
    // the one reported.
    ExpectLogged("duplicate bank/event Play_Step/Music_Main, already have:Play_Step/Combat");
    index.GetBankInfo(map);
    EXPECT_EQ(map, (Dorva::EventBankMap{{"Play_Old", "Old"},
                                        {"Play_Hit", "Combat"},
                                        {"Play_Step", "Combat"},
                                        {"Play_Theme", "Music_Main"}}));
    EXPECT_TRUE(index.GetEventInfo().empty());
    // Two fixed banks come first, then the media names in the order added, with .wem appended. An
    // empty index still yields those two.
    EXPECT_EQ(index.GetHotPatchBeforeFiles(),
              (std::vector<std::string>{"Init.bnk", "Music_Main.bnk", "theme.wem", "boss.wem"}));
    EXPECT_EQ(SoundBanksInfoAsset().GetHotPatchBeforeFiles(),
              (std::vector<std::string>{"Init.bnk", "Music_Main.bnk"}));
}

TEST_F(SoundBanksInfoAssetTest, ItsStoredFormReadsBackAndBadTextNamesTheField) {
    SoundBanksInfoAsset index;
    index.AddBankInfo("Combat", std::vector<std::string>{"Play_Hit"},
                      std::vector<std::string>{"hit"});
    // The second argument is a label that FromJson puts before its error messages.
    SoundBanksInfoAsset back = SoundBanksInfoAsset::FromJson(index.ToJson(), "index");
    ASSERT_EQ(back.BankList().size(), 1u);
    EXPECT_EQ(back.BankList()[0].BankName(), "Combat");
    EXPECT_EQ(back.BankList()[0].EventNames()[0], "Play_Hit");
    EXPECT_EQ(back.BankList()[0].WemNames()[0], "hit");

    // Each message is looked for as a part of the error text, so it needs to hold just the path to
    // the bad field.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "index: (top)"},
        {R"({"m_bankList": 3})", "index: m_bankList: expected a list"},
        {R"({"m_bankList": [{"m_eventNames": []}]})", "m_bankList[0]: expected a bank"},
        {R"({"m_bankList": [{"m_bankName": "A", "m_eventNames": [1]}]})",
         "m_bankList[0].m_eventNames"},
    };
    for (const Case& c : cases) {
        try {
            SoundBanksInfoAsset::FromJson(c.text, "index");
            ADD_FAILURE() << c.text;
        } catch (const Orrin::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
