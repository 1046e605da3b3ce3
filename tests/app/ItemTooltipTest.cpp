// The sample's item tooltip in the real client: its body wraps and is cut at two lines with an
// ellipsis, a tap on the item's name reaches the click callback and a tap beside it does not.
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads in binary so the bytes reach the client unchanged. A file that cannot be opened gives an
// empty string, not an error here.
std::string SampleFile(const std::string& path) {
    std::ifstream file(std::string(DORVA_SAMPLE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ItemTooltipTest : public Dorva::Testing::ClientFixture {
protected:
    // The files and the entry script are registered before Boot and StartScripts, which use them.
    // The two frames that follow let the tooltip lay out before a test measures its pieces.
    void SetUp() override {
        AddFile("Lua/Sample/Kit.lua", SampleFile("Lua/Sample/Kit.lua"));
        AddFile("Lua/Sample/ItemTooltip.lua", SampleFile("Lua/Sample/ItemTooltip.lua"));
        // These globals are what the test reaches through Lua and Eval. Middle adds the rect's
        // offset from the pivot to the position: a piece at x 200 with r.x -50 and width 100 has
        // its middle at 200. It applies no scale, so it holds only while the pieces are unscaled.
        // FindPiece compares the whole label text and returns nil when nothing matches.
        SetEntry(R"(
            tip = require('Sample.ItemTooltip').Open()
            -- The pieces of line k, and the screen point at the middle of a piece.
            function Pieces(k)
                return tip.rich.contentRectTransform:GetChild(k)
            end
            function Middle(piece)
                local r = piece.rect
                local p = piece.position
                return p.x + r.x + r.width / 2, p.y + r.y + r.height / 2
            end
            function FindPiece(text)
                local lines = tip.rich.contentRectTransform
                for k = 0, lines.childCount - 1 do
                    local line = lines:GetChild(k)
                    for i = 0, line.childCount - 1 do
                        local label = line:GetChild(i):GetComponent(Orrin.UI.Text)
                        if label and label.text == text then
                            return line:GetChild(i)
                        end
                    end
                end
            end
        )");
        Boot();
        StartScripts();
        Frames(2);
    }
};

TEST_F(ItemTooltipTest, TwoLinesWithAnEllipsisAndATappableName) {
    EXPECT_EQ(EvalInt("tip.rich.contentRectTransform.childCount"), 2);
    Lua(R"(
        local line = Pieces(1)
        last = line:GetChild(line.childCount - 1):GetComponent(Orrin.UI.Text).text
        icons = Pieces(0):GetChild(0).name .. "," .. Pieces(0):GetChild(2).name
    )");
    const std::string last = Eval("last");
    // Stops the test on a shorter text, for which size() - 3 would wrap round to a huge unsigned
    // offset and make substr throw.
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(last.substr(last.size() - 3), "...");
    // Children 0 and 2 of the first line are the icons; GetChild counts from zero.
    EXPECT_EQ(Eval("icons"), "sword,gem(Clone)");
    EXPECT_EQ(Eval("tip.name.text"),
              "<color=#FFC84C>北门之剑 North Gate</color>  <u=#7FC8FF>传说 Legendary</u>");

    Lua("item = FindPiece('北门之剑'); x, y = Middle(item)");
    ASSERT_EQ(Eval("item ~= nil"), "true");
    Tap({static_cast<float>(EvalInt("math.floor(x)")),
         static_cast<float>(EvalInt("math.floor(y)"))});
    // The count and the status text are both set from the click, so they show that it arrived and
    // which item it carried.
    EXPECT_EQ(EvalInt("tip.clicks"), 1);
    EXPECT_EQ(Eval("tip.status.text"), "物品 item: 北门之剑");
    // Beside it, on the same line, the words of another style take no tap.
    Tap({static_cast<float>(EvalInt("math.floor(x + 160)")),
         static_cast<float>(EvalInt("math.floor(y)"))});
    // Still one: the count is a running total, so a second callback would have made it two.
    EXPECT_EQ(EvalInt("tip.clicks"), 1);

    Lua("tip.Close()");
    Frames(1);
    EXPECT_EQ(Eval("Orrin.SceneObject.Find('Item Tooltip') == nil"), "true");
}

}  // namespace
