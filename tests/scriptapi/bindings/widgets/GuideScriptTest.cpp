// The tutorial mask and the pass-through overlays in the real client: stray taps hint at the
// target and end in a skip offer, a tap through the hole presses the control below and hands
// over to the next step, the hole follows a moving target and really draws.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Texture2D.h"
#include "support/ClientFixture.h"
#include "ui/widgets/guide/EventRelay.h"
#include "ui/widgets/guide/GuideMask.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Dorva;

namespace {

// An overlay canvas of the 1280x720 screen without a scaler: canvas units are pixels and the
// canvas's origin is the screen's centre. The target button's centre is (840, 460) on screen.
const char* const kScreen = R"(
    local es = Orrin.SceneObject("EventSystem")
    es:AddComponent(Orrin.EventSystems.EventSystem)
    es:AddComponent(Orrin.EventSystems.StandaloneInputModule)
    canvas = Orrin.SceneObject("Canvas")
    canvas:AddComponent(Orrin.RectTransform)
    canvas:AddComponent(Orrin.UI.Canvas).renderMode = Orrin.RenderMode.ScreenSpaceOverlay
    canvas:AddComponent(Orrin.UI.GraphicRaycaster)
    function Box(parent, name, x, y, w, h, color)
        local o = Orrin.SceneObject(name)
        local r = o:AddComponent(Orrin.RectTransform)
        r:SetParent(parent.transform, false)
        r:SetAnchoredPosition(x, y)
        r:SetSizeDelta(w, h)
        o:AddComponent(Orrin.UI.Image).color = color
        return o
    end
    Box(canvas, "Backdrop", 0, 0, 1280, 720, Orrin.Color(1, 1, 1, 1))
    log = {}
    function Target(name, x, y)
        local o = Box(canvas, name, x, y, 120, 60, Orrin.Color(0.2, 0.6, 1, 1))
        o.tag = "Guide"
        o:AddComponent(Orrin.UI.Button).onClick:AddListener(function() log[#log + 1] = name end)
        return o
    end
    target = Target("Target", 200, 100)
    other = Target("Other", -300, -150)
    AllMgr = {GuideMgr = {offers = 0}}
    function AllMgr.GuideMgr:ShowSkipGuideMsg() self.offers = self.offers + 1 end
)";

class GuideScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
        Lua(kScreen);
    }

    // The mask as its template carries it: a full-screen dark image with the hole material and
    // a clear click area with the relay, which is not one of the scripts' classes.
    GuideMask& MakeMask() {
        Lua("maskObject = Box(canvas, 'Mask', 0, 0, 1280, 720, Orrin.Color(0, 0, 0, 1))\n"
            "maskObject:GetComponent(Orrin.UI.Image).material = "
            "Orrin.Material(Orrin.Shader.Find('UI/GuideMask'))\n"
            "area = Box(maskObject, 'Area', 0, 0, 10, 10, Orrin.Color(1, 1, 1, 0))\n"
            "mask = maskObject:AddComponent(GuideMask)\n"
            "mask.targetArea = area:GetComponent(Orrin.UI.Image)\n"
            "steps = {}\n"
            "function Step(name) return function(ok) steps[#steps + 1] = name .. ':' .. "
            "tostring(ok) end end");
        auto* maskObject = Orrin::SceneObject::Find("Mask");
        auto& relay = Orrin::SceneObject::Find("Area")->AddComponent<EventRelay>();
        GuideMask* mask = maskObject->GetComponent<GuideMask>();
        relay.guideMask = Orrin::Ref<GuideMask>(mask);
        // Drawn once, as a player sees it before tapping: a graphic takes hits once placed.
        Frames(1);
        return *mask;
    }

    float Hole(const GuideMask& mask) { return mask.material->GetFloat("_Silder"); }
};

TEST_F(GuideScriptTest, StrayTapsHintThenOfferSkippingThenFailTheStepOnce) {
    GuideMask& mask = MakeMask();
    Lua("mask:SetTarget(target.transform, Step('first'))");
    EXPECT_NEAR(mask.radius, std::sqrt(120.0f * 120.0f + 60.0f * 60.0f) / 2, 0.01f);
    EXPECT_EQ(mask.targetCenter, (Orrin::Vector4{200, 100, 0, 0}));
    EXPECT_EQ(mask.material->GetVector("_Center"), (glm::vec4{200, 100, 0, 0}));
    EXPECT_EQ(Hole(mask), 100000) << "a step starts with the hole fully open";

    Tap({100, 100});
    Frames(1);
    // The darkness closes in from the canvas corner farthest from the hole.
    float farthest = std::sqrt(840.0f * 840.0f + 460.0f * 460.0f);
    EXPECT_LT(Hole(mask), farthest);
    EXPECT_GT(Hole(mask), mask.radius);
    EXPECT_TRUE(mask.checkRadius);
    Frames(60);
    EXPECT_FALSE(mask.checkRadius);
    EXPECT_EQ(Hole(mask), 100000) << "the hole opens again once the hint has closed in";

    struct Expect {
        int offers;
        const char* steps;
    };
    // Taps 2 to 7: taps 2 to 4 only hint, 5 offers skipping, 6 fails the step, 7 does nothing.
    const Expect after[] = {{0, ""},           {0, ""}, {0, ""}, {1, ""}, {1, "first:false"},
                            {1, "first:false"}};
    for (const Expect& e : after) {
        Tap({100, 100});
        EXPECT_EQ(EvalInt("AllMgr.GuideMgr.offers"), e.offers);
        EXPECT_EQ(Eval("table.concat(steps, ',')"), e.steps);
    }
    EXPECT_EQ(Eval("#log"), "0");
    EXPECT_EQ(mask.clickCount, 7);
}

TEST_F(GuideScriptTest, ATapThroughTheHolePressesTheControlAndStartsTheNextStep) {
    GuideMask& mask = MakeMask();
    Lua("mask:SetTarget(target.transform, function(ok)\n"
        "    steps[#steps + 1] = 'first:' .. tostring(ok)\n"
        "    mask:SetTarget(other.transform, Step('second'))\n"
        "end)");
    Frames(1);
    Tap({840, 460});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target");
    EXPECT_EQ(Eval("table.concat(steps, ',')"), "first:true");
    // The first step's callback started the second one, whose callback stays set.
    EXPECT_EQ(mask.target.TryGet(), &Orrin::SceneObject::Find("Other")->transform());
    EXPECT_EQ(mask.targetCenter, (Orrin::Vector4{-300, -150, 0, 0}));
    Tap({340, 210});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target,Other");
    EXPECT_EQ(Eval("table.concat(steps, ',')"), "first:true,second:true");

    // Without a control tagged "Guide" below, a tap through the hole still ends the step.
    Lua("other.tag = 'Untagged'; mask:SetTarget(other.transform, Step('third'))");
    Tap({340, 210});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target,Other");
    EXPECT_EQ(Eval("steps[3]"), "third:true");
    Lua("mask:TargetClicked(false)");
    EXPECT_EQ(Eval("#steps"), "3") << "a step ends once";

    // The control's handler tears the click area down at once: the step still ends.
    Lua("other.tag = 'Guide'\n"
        "other:GetComponent(Orrin.UI.Button).onClick:AddListener(function()\n"
        "    Orrin.Object.DestroyImmediate(area)\n"
        "end)\n"
        "mask:SetTarget(other.transform, Step('fourth'))");
    Tap({340, 210});
    EXPECT_EQ(Eval("steps[4]"), "fourth:true");
}

TEST_F(GuideScriptTest, PointingAtNothingKeepsTheStepAndRestartsTheCount) {
    GuideMask& mask = MakeMask();
    Lua("mask:SetTarget(target.transform, Step('first'))");
    Tap({100, 100});
    Tap({100, 100});
    Lua("mask:SetTarget(nil, Step('never'))");
    EXPECT_EQ(mask.clickCount, 0);
    Lua("mask:TargetClicked(true)");
    EXPECT_EQ(Eval("table.concat(steps, ',')"), "first:true");

    // Without the script guide manager the skip offer is nobody's business.
    Lua("AllMgr = nil");
    for (int i = 0; i < 5; ++i) {
        Tap({100, 100});
    }
    EXPECT_EQ(mask.clickCount, 5);
}

TEST_F(GuideScriptTest, TheHoleAndTheClickAreaFollowAMovingTarget) {
    GuideMask& mask = MakeMask();
    Lua("mask:SetTarget(target.transform, Step('first'))");
    auto* area = Orrin::SceneObject::Find("Area");
    EXPECT_EQ(area->transform().position(),
              Orrin::SceneObject::Find("Target")->transform().position());
    EXPECT_EQ(static_cast<Orrin::RectTransform&>(area->transform()).sizeDelta(),
              (Orrin::Vector2{120, 60}));
    Tap({100, 100});
    Frames(2);
    float closing = Hole(mask);
    ASSERT_LT(closing, 1000.0f);
    Lua("target.transform:SetAnchoredPosition(150, 40)");
    Frames(1);
    EXPECT_EQ(area->transform().position(),
              Orrin::SceneObject::Find("Target")->transform().position());
    glm::vec4 center = mask.material->GetVector("_Center");
    EXPECT_NEAR(center.x, 150, 1e-3f);
    EXPECT_NEAR(center.y, 40, 1e-3f);
    EXPECT_LT(Hole(mask), closing) << "the hint goes on closing in while the target moves";
    Tap({790, 400});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target");
}

TEST_F(GuideScriptTest, TheHoleShowsWhatLiesBelowAndDarkensTheRest) {
    GuideMask& mask = MakeMask();
    Lua("mask:SetTarget(target.transform, Step('first'))");
    // Held part way closed, as the hint passes it.
    mask.checkRadius = false;
    mask.material->SetFloat("_Silder", 90);
    Frames(2);
    Orrin::Shared<Orrin::Texture2D> shot = Orrin::ScreenCapture::CaptureScreenshotAsTexture();
    Orrin::Color inHole = shot->GetPixel(840, 460);
    Orrin::Color nearRim = shot->GetPixel(840 + 80, 460);
    Orrin::Color outside = shot->GetPixel(840 + 100, 460);
    Orrin::Color far = shot->GetPixel(100, 100);
    EXPECT_GT(inHole.b, 0.9f) << "the target shows";
    EXPECT_GT(nearRim.r, 0.9f) << "the backdrop shows inside the hole";
    EXPECT_LT(outside.r + outside.g + outside.b, 0.05f);
    EXPECT_LT(far.r + far.g + far.b, 0.05f);
}

TEST_F(GuideScriptTest, AMaskWithoutItsImageOrCanvasRefusesATarget) {
    Lua("bare = Orrin.SceneObject('Bare'):AddComponent(GuideMask)\n"
        "ok, message = pcall(function() bare:SetTarget(target.transform, function() end) end)");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("message").find("needs an image"), std::string::npos);
    Lua("bare:TargetClicked(true)");
    EXPECT_EQ(Eval("bare.target"), "nil") << "nothing of the refused step stays";

    Lua("canvas.name = 'Elsewhere'\n"
        "lost = Box(target, 'Lost', 0, 0, 10, 10, Orrin.Color(0, 0, 0, "
        "1)):AddComponent(GuideMask)\n"
        "ok, message = pcall(function() lost:SetTarget(target.transform, function() end) end)");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("message").find("\"Canvas\""), std::string::npos);
}

TEST_F(GuideScriptTest, StackedPassThroughOverlaysPressTheControlOnceAndEachCloses) {
    Lua("closes = {}\n"
        "function Overlay(name)\n"
        "    local o = Box(canvas, name, 0, 0, 1280, 720, Orrin.Color(0, 0, 0, 0.2))\n"
        "    local p = o:AddComponent(EventPenetrate)\n"
        "    p.OnClose = function() closes[#closes + 1] = name .. '>' .. #log end\n"
        "    return p\n"
        "end\n"
        "Overlay('Lower')");
    Frames(1);
    Tap({840, 460});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target");
    EXPECT_EQ(Eval("table.concat(closes, ',')"), "Lower>1") << "closes after passing the click";

    Lua("upper = Overlay('Upper'); closes = {}");
    Frames(1);
    Tap({840, 460});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target,Target");
    EXPECT_EQ(Eval("table.concat(closes, ',')"), "Lower>2,Upper>2");
    Lua("upper:SendCloseEvent()");
    EXPECT_EQ(Eval("closes[3]"), "Upper>2");
    Tap({20, 20});
    EXPECT_EQ(Eval("#closes"), "5") << "a tap over nothing below still closes";
}

}  // namespace

TEST_F(GuideScriptTest, OnACanvasACameraDrawsTheHoleSitsOnTheTargetToo) {
    Lua("local eye = Orrin.SceneObject('UICamera')\n"
        "local camera = eye:AddComponent(Orrin.Camera)\n"
        "camera.orthographic = true; camera.orthographicSize = 5; camera.depth = 10\n"
        "local c = canvas:GetComponent(Orrin.UI.Canvas)\n"
        "c.renderMode = Orrin.RenderMode.ScreenSpaceCamera; c.worldCamera = camera");
    Frames(1);
    GuideMask& mask = MakeMask();
    Lua("mask:SetTarget(target.transform, Step('first'))");
    // In the canvas's units, whatever the canvas's world placement.
    EXPECT_EQ(mask.targetCenter, (Orrin::Vector4{200, 100, 0, 0}));
    EXPECT_NEAR(mask.radius, std::sqrt(120.0f * 120.0f + 60.0f * 60.0f) / 2, 0.01f);
    Tap({840, 460});
    EXPECT_EQ(Eval("table.concat(log, ',')"), "Target");
    EXPECT_EQ(Eval("table.concat(steps, ',')"), "first:true");
}
