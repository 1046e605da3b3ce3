// The flip-books, sprite-sheet cells, fades, typewriter text and alpha cycles in the real
// client, stepped by frames of 1/30 s.
#include "base/text/Utf.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "support/ClientFixture.h"
#include "ui/widgets/motion/ImageAlpha.h"
#include "ui/widgets/motion/UIAnim.h"
#include "ui/widgets/motion/UIFrameAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Dorva;

namespace {

// Every test gets a booted client with scripts running. Widgets are built from Lua or directly in
// C++, time moves only through Frames, and results are read either as strings through Eval or from
// the C++ components behind the same objects.
class AnimationScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        // The sprites differ in size, so the image's width can tell which one is shown.
        // SpriteFrames is assigned after AddComponent, so a UIAnim first exists without the test's
        // frames.
        Lua("function Sprite(size)\n"
            "    local t = Orrin.Texture2D(size, size, Orrin.TextureFormat.RGBA32, false)\n"
            "    t:Apply()\n"
            "    return Orrin.Sprite.Create(t, Orrin.Rect(0, 0, size, size), Orrin.Vector2(0.5, "
            "0.5))\n"
            "end\n"
            "function Flipbook(name, sizes)\n"
            "    local o = Orrin.SceneObject(name)\n"
            "    o:AddComponent(Orrin.RectTransform)\n"
            "    o:AddComponent(Orrin.UI.Image)\n"
            "    local a = o:AddComponent(UIAnim)\n"
            "    local frames = {}\n"
            "    for i, size in ipairs(sizes) do frames[i] = Sprite(size) end\n"
            "    a.SpriteFrames = frames\n"
            "    return a\n"
            "end");
    }

    // The index of the flip-book's sprite the image shows, or -1.
    static int Shown(const char* name) {
        // Sprites are matched by identity, not by size, and the first match wins. The named object
        // must exist and hold both a UIAnim and an Image, because neither pointer is checked.
        Orrin::SceneObject* object = Orrin::SceneObject::Find(name);
        auto* anim = object->GetComponent<UIAnim>();
        const Orrin::Sprite* sprite = object->GetComponent<Orrin::Image>()->sprite().TryGet();
        for (int i = 0; i < anim->FrameCount(); ++i) {
            if (anim->SpriteFrames[static_cast<std::size_t>(i)].TryGet() == sprite) {
                return i;
            }
        }
        return -1;
    }
};

}  // namespace

TEST_F(AnimationScriptTest, AFlipBookStepsAtItsRateAndStopsPastItsLastFrame) {
    Lua("anim = Flipbook('Book', {10, 20, 30, 40}); anim:Play()");
    EXPECT_EQ(EvalInt("anim.FrameCount"), 4);
    std::vector<int> changes;  // frames at which the shown sprite changed
    std::vector<int> shown;
    // Read before any frame runs, so the first sprite is not counted as a change and the list
    // starts with index 1.
    int last = Shown("Book");
    // 40 frames are 1.33 s, while four sprites at 0.2 s take 0.8 s, which leaves time to see that
    // nothing follows the last one.
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        if (Shown("Book") != last) {
            last = Shown("Book");
            changes.push_back(frame);
            shown.push_back(last);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(changes.size(), 3u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // 0.2 s is 6 frames of 1/30 s. Summed float time can fall just short of the mark, which
        // moves a change to the 7th.
        int gap = changes[i] - changes[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "about 0.2 s a frame, got " << gap;
    }
    auto* anim = Orrin::SceneObject::Find("Book")->GetComponent<UIAnim>();
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(Orrin::SceneObject::Find("Book")
                  ->GetComponent<Orrin::Image>()
                  ->rectTransform()
                  .sizeDelta()
                  .x,
              40.0f)
        << "native size";

    Lua("anim:Play()");
    // Ten frames (0.33 s) are longer than one 0.2 s step, so a restarted run would have left index
    // 3.
    Frames(10);
    EXPECT_EQ(Shown("Book"), 3) << "Play alone does not restart a finished run";
    Lua("anim:Rewind()");
    // No frame has run since Rewind, so it must set the sprite itself. The move to index 1 eight
    // frames later shows that it also set the run going again.
    EXPECT_EQ(Shown("Book"), 0);
    Frames(8);
    EXPECT_EQ(Shown("Book"), 1);

    // Index 1 was showing, so one plain step back would give 0. Ending at 3 means the run returned
    // to the first frame before it stepped back and wrapped.
    Lua("anim.Loop = true; anim:Stop(); anim:PlayReverse()");
    Frames(8);
    EXPECT_EQ(Shown("Book"), 3) << "backward from the first frame wraps to the last";
}

TEST_F(AnimationScriptTest, AFrameThatDoesNotExistShowsNothingAndKeepsTheScale) {
    // With an empty list there is no sprite for Stop or Rewind to show, and the image is switched
    // off instead.
    Lua("empty = Flipbook('Empty', {}); empty:Stop(); empty:Rewind()");
    Frames(10);
    auto* image = Orrin::SceneObject::Find("Empty")->GetComponent<Orrin::Image>();
    EXPECT_FALSE(image->enabled());

    // One scale for two sprites: 1.5 belongs to index 0, and index 1 has no entry. Native size is
    // off here, so the size comes from the scale alone.
    Lua("sized = Flipbook('Sized', {10, 20}); sized.nativeSize = false\n"
        "sized.sizeFrames = {1.5}; sized:Rewind()");
    Orrin::Transform& t = Orrin::SceneObject::Find("Sized")->transform();
    EXPECT_EQ(t.localScale(), (Orrin::Vector3{1.5f, 1.5f, 1.5f}));
    Frames(8);
    EXPECT_EQ(Shown("Sized"), 1);
    EXPECT_EQ(t.localScale(), (Orrin::Vector3{1.5f, 1.5f, 1.5f})) << "no entry for frame 1";
}

TEST_F(AnimationScriptTest, FadesRunTheirCourseAndOneReplacesTheOther) {
    auto alpha = [this] { return std::stof(Eval("group.alpha")); };
    // After the object come the target alpha and the seconds. The first fade aims at 0.25, below
    // the current 0.5, and its callback is never heard. The second takes 0 s, so alpha is 1 and
    // its callback has run before the call returns, without a frame.
    Lua("f = Orrin.SceneObject('Faded'); group = f:AddComponent(Orrin.UI.CanvasGroup)\n"
        "group.alpha = 0.5; done = {}\n"
        "function Done(name) return function() done[#done + 1] = name end end\n"
        "FadeInOut.FadeIn(f, 0.25, 1, Done('lower'))\n"
        "FadeInOut.FadeIn(f, 1, 0, Done('at once'))");
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(Eval("table.concat(done, ',')"), "at once");
    EXPECT_EQ(Eval("f:GetComponent(FadeInOut)"), "nil") << "no component for a fade of no time";

    Lua("FadeInOut.FadeOut(f, 0, 1, Done('out'))");
    // 15 frames are half of the 1 s fade, so alpha is near 0.5. The tolerance is a little more
    // than one frame's step of 1/30.
    Frames(15);
    EXPECT_NEAR(alpha(), 0.5f, 0.04f);
    // The fade works on the group the object already had and does not bring its own.
    EXPECT_EQ(Eval("f:GetComponent(FadeInOut).canvasGroup == group"), "true");
    Lua("FadeInOut.FadeIn(f, 1, 0.5, Done('in'))");
    Frames(1);
    EXPECT_GT(alpha(), 0.5f);
    EXPECT_LT(alpha(), 0.6f) << "the fade in starts where the fade out stood";
    // With the frame above this makes 19 frames, or 0.63 s, past the end of the 0.5 s fade.
    Frames(18);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(Eval("table.concat(done, ',')"), "at once,in") << "the replaced fade never ends";
    EXPECT_EQ(Eval("f:GetComponent(FadeInOut)"), "nil") << "removed when done";

    // Started in a frame of no time, a fade takes its step from the first frame with time.
    Lua("Orrin.Time.timeScale = 0");
    // This frame runs at time scale 0, so the fade below is started while the current frame's time
    // step is zero.
    Frames(1);
    Lua("FadeInOut.FadeOut(f, 0, 0.5, Done('paused'))");
    Frames(3);
    EXPECT_EQ(alpha(), 1.0f);
    Lua("Orrin.Time.timeScale = 1");
    // 18 frames are 0.6 s of running time for a 0.5 s fade. The paused frames did not count
    // towards it.
    Frames(18);
    EXPECT_EQ(alpha(), 0.0f);
    // Third in the list, since the replaced 'lower' and 'out' fades added nothing.
    EXPECT_EQ(Eval("done[3]"), "paused");

    Lua("FadeInOut.FadeIn(f, 1, 1, Done('stopped'))");
    Frames(5);
    // The second call names an object that never had a fade, and it must pass without a script
    // error.
    Lua("FadeInOut.StopFadeIn(f); FadeInOut.StopFadeOut(Orrin.SceneObject('Plain'))");
    float stopped = alpha();
    EXPECT_GT(stopped, 0.1f);
    // 40 frames exceed the whole 1 s fade, so one still running would have reached 1 and added a
    // fourth name to the list.
    Frames(40);
    EXPECT_EQ(alpha(), stopped);
    EXPECT_EQ(Eval("#done"), "3");

    // A nil object has to surface as a script error that pcall can catch.
    Lua("ok = pcall(FadeInOut.FadeIn, nil, 1, 1)");
    EXPECT_EQ(Eval("ok"), "false");
}

// The text has eight characters: five in the word, the face, then a and b. Its literal is split
// because the hex escape before it would otherwise take a and b as further digits.
TEST_F(AnimationScriptTest, TypewriterTextShowsWholeCharactersAtItsSpeed) {
    // Nine 16-bit units: the face takes two.
    const std::string text =
        "h\xC3\xA9llo\xF0\x9F\x98\x80"
        "ab";
    // At 10 units a second, nine units need 0.9 s, or 27 frames, and the loop ends at frame 30.
    // The label starts as 'old' to show that SetText clears it.
    Lua("g = Orrin.SceneObject('Typed'); g:AddComponent(Orrin.RectTransform)\n"
        "label = g:AddComponent(Orrin.UI.Text); label.text = 'old'\n"
        "typer = g:AddComponent(GradualText); typer.speed = 10\n"
        "typer:SetText('" +
        text + "')");
    Frames(1);
    EXPECT_EQ(Eval("label.text"), "");
    std::vector<std::string> seen;
    for (int frame = 2; frame <= 30; ++frame) {
        Frames(1);
        std::string shown = Eval("label.text");
        // The comparison is by bytes, so a prefix could still end inside a character. The validity
        // check after it covers that case.
        EXPECT_EQ(text.compare(0, shown.size(), shown), 0);
        EXPECT_TRUE(Orrin::Utf::IsValid(shown)) << "half a pair at frame " << frame;
        // Only changes are kept. At frame 2 (0.07 s) no character is due yet, so the first entry
        // is the empty string, and eight characters bring the count to nine.
        if (seen.empty() || seen.back() != shown) {
            seen.push_back(shown);
        }
    }
    EXPECT_EQ(seen.back(), text) << "whole after length / speed seconds";
    EXPECT_EQ(seen.size(), 9u) << "nothing, then a step a character, the pair in one step";
}

TEST_F(AnimationScriptTest, SpriteSheetCellsRunTopRowFirst) {
    auto* object = new Orrin::SceneObject("Sheet");
    // The object is inactive while its fields are set, so the sheet first becomes active with the
    // final values.
    object->SetActive(false);
    auto& raw = object->AddComponent<Orrin::RawImage>();
    auto& sheet = object->AddComponent<UIFrameAnimation>();
    sheet.xFrames = 4;
    sheet.yFrames = 2;
    sheet.randomStart = false;
    sheet.curIndex = 5;
    object->SetActive(true);
    // Index 5 of a 4 by 2 sheet is column 1, row 1. Texture coordinates start at the bottom, so
    // the second row has y = 0 and the top row y = 0.5.
    EXPECT_EQ(raw.uvRect(), (Orrin::Rect{0.25f, 0, 0.25f, 0.5f}));
    Frames(4);
    EXPECT_EQ(sheet.curIndex, 6);
    EXPECT_EQ(raw.uvRect(), (Orrin::Rect{0.5f, 0, 0.25f, 0.5f}));
    // Six more frames make two steps, from 6 to 7, the last cell, and on to 0.
    Frames(6);
    EXPECT_EQ(sheet.curIndex, 0) << "wraps to the top row";
    EXPECT_EQ(raw.uvRect(), (Orrin::Rect{0, 0.5f, 0.25f, 0.5f}));

    // A sheet whose cell count does not fit in an int still finds its cells.
    auto* huge = new Orrin::SceneObject("Huge");
    huge->SetActive(false);
    auto& hugeRaw = huge->AddComponent<Orrin::RawImage>();
    auto& cells = huge->AddComponent<UIFrameAnimation>();
    cells.xFrames = 65536;
    cells.yFrames = 65536;
    cells.randomStart = false;
    cells.curIndex = 70000;
    huge->SetActive(true);
    // 70000 is 65536 + 4464, so the cell is column 4464 of the second row. The step is a power of
    // two, which keeps these floats exact enough to compare with ==.
    const float step = 1.0f / 65536;
    EXPECT_EQ(hugeRaw.uvRect(), (Orrin::Rect{4464 * step, 1 - 2 * step, step, step}));
}

TEST_F(AnimationScriptTest, AnAlphaCycleFollowsItsFivePoints) {
    ImageAlpha defaults;
    // Alpha holds at 1 up to 4.9, is halfway down at 6, reaches 0 at 7 and is still 0 at 14.
    const std::pair<float, float> points[] = {{0, 1}, {4.9f, 1}, {6, 0.5f}, {7, 0}, {14, 0}};
    for (auto [t, alpha] : points) {
        EXPECT_NEAR(defaults.AlphaAt(t), alpha, 1e-5f) << "at " << t;
    }

    ExpectLogged("time4 is error 15");
    auto* object = new Orrin::SceneObject("Blink");
    auto& image = object->AddComponent<Orrin::Image>();
    auto& cycle = object->AddComponent<ImageAlpha>();
    cycle.time5 = 0;
    cycle.time2 = 0.5f;
    cycle.alpha2 = 0;
    // 45 frames are 1.5 s. The length of 0 was replaced by 1 s, so one cycle has wrapped and
    // curTime is near 0.5.
    Frames(45);
    EXPECT_EQ(cycle.time5, 1.0f);
    EXPECT_LT(cycle.curTime, 1.0f) << "cycles every second";
    EXPECT_NEAR(image.color().a, cycle.AlphaAt(cycle.curTime), 1e-6f);
    EXPECT_NEAR(cycle.curTime, 0.5f, 0.05f);
}
