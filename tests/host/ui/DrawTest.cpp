/*
 * Renders small canvases and checks the outcome through screen pixels, mesh vertices, batch counts
 * and version counters. Tests place graphics under a canvas root, call Frames to lay out, batch
 * and draw them, then change something and draw again to see whether the change came through.
 * Positions are measured from the parent's lower left corner and, on a screen canvas, one unit is
 * one pixel, so the place of a probe is found by adding up the positions of its parents. Probes
 * keep a few pixels away from edges, and colours are compared through Near.
 */
#include "UIFixture.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"
#include "host/text/TextGenerator.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/ClipperRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/Text.h"

#include "base/text/Utf.h"

using namespace Orrin;

namespace {

// Opaque black is what a pixel reads where nothing was drawn, so the tests use it to show that
// something is absent.
const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

class DrawTest : public UIFixture {
protected:
    // Adds a plain coloured image with no sprite. The scene object owns the image, so the
    // reference is good only while that object exists.
    Image& Box(SceneObject& parent, Vector2 at, Vector2 size, Color color,
               const std::string& name = "Box") {
        auto& image = Child(parent, name, at, size).AddComponent<Image>();
        image.setColor(color);
        return image;
    }
};

TEST_F(DrawTest, AnImageCoversItsRectangleOnly) {
    SceneObject& root = MakeCanvas();
    // The box spans x 40 to 140 and y 30 to 90. Each probe is five pixels inside or outside one of
    // those edges.
    Box(root, {40, 30}, {100, 60}, Color::Red());
    Frames(1);
    EXPECT_TRUE(Near(Pixel(45, 35), kRed));
    EXPECT_TRUE(Near(Pixel(135, 85), kRed));
    EXPECT_TRUE(Near(Pixel(35, 35), kBlack));
    EXPECT_TRUE(Near(Pixel(145, 35), kBlack));
    EXPECT_TRUE(Near(Pixel(45, 95), kBlack));
}

TEST_F(DrawTest, ARootCanvasUnderAPlainObjectStillCoversTheScreen) {
    SceneObject& root = MakeCanvas();
    auto* keep = new SceneObject("Keep");
    keep->transform().setLocalPosition({300, -40, 0});
    keep->transform().setLocalScale({2, 2, 2});
    // Passing false keeps the root's local values, so it would take on the parent's offset and
    // doubled size if the canvas did not work against them. The probes are those of a canvas with
    // no parent.
    root.transform().SetParent(&keep->transform(), false);
    Box(root, {40, 30}, {100, 60}, Color::Red());
    Frames(1);
    EXPECT_TRUE(Near(Pixel(45, 35), kRed));
    EXPECT_TRUE(Near(Pixel(135, 85), kRed));
    EXPECT_TRUE(Near(Pixel(145, 35), kBlack));

    // Under a scale and a place that binary fractions cannot hold, it is placed once and then
    // left alone.
    const Vector3 places[][2] = {{{123.4f, -56.7f, 0}, {0.3f, 0.7f, 0.9f}},
                                 {{-0.1f, 77.7f, 3.3f}, {1.1f, 1.3f, 1}},
                                 {{1e3f / 3, 1e3f / 7, 0}, {0.1f, 0.1f, 0.1f}},
                                 {{9.87f, 6.54f, 0}, {2.2f, 0.45f, 1.7f}}};
    for (const auto& [at, scale] : places) {
        keep->transform().setLocalPosition(at);
        keep->transform().setLocalScale(scale);
        Frames(1);
        EXPECT_TRUE(Near(Pixel(45, 35), kRed));
        EXPECT_TRUE(Near(Pixel(145, 35), kBlack));
        // The first frame may move the canvas to fit its new parent. The flag is cleared after
        // that, so a canvas that kept rewriting its transform over a rounding difference would set
        // it again during the next two frames.
        root.transform().setHasChanged(false);
        Frames(2);
        EXPECT_FALSE(root.transform().hasChanged()) << at.x << " " << scale.x;
    }
}

TEST_F(DrawTest, LaterSiblingsDrawOverEarlierOnesAndColourChangesShowNextFrame) {
    SceneObject& root = MakeCanvas();
    Box(root, {0, 0}, {100, 100}, Color::Red());
    Image& top = Box(root, {50, 50}, {100, 100}, Color::Blue());
    Frames(1);
    // The boxes overlap from 50 to 100 on both axes. (75, 75) is in both and shows which is on
    // top; (25, 25) is in the first alone.
    EXPECT_TRUE(Near(Pixel(75, 75), kBlue));
    EXPECT_TRUE(Near(Pixel(25, 25), kRed));
    top.setColor(Color::Green());
    Frames(1);
    EXPECT_TRUE(Near(Pixel(75, 75), kGreen));
    // The box, now green, moves to the front of the sibling list and is therefore drawn first,
    // with the red one over it.
    top.transform().SetAsFirstSibling();
    Frames(1);
    EXPECT_TRUE(Near(Pixel(75, 75), kRed));
}

TEST_F(DrawTest, AMaskShowsItsChildrenOnlyInsideItself) {
    SceneObject& root = MakeCanvas();
    Image& frame = Box(root, {50, 50}, {100, 100}, Color::Red(), "Mask");
    Mask& mask = frame.sceneObject().AddComponent<Mask>();
    // The mask spans 50 to 150 and the content 100 to 300, since the content's position counts
    // from the mask's corner. That gives one probe in both, one in the mask alone and one in the
    // content alone.
    Box(frame.sceneObject(), {50, 50}, {200, 200}, Color::Green(), "Content");
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 120), kGreen));  // child inside the mask
    EXPECT_TRUE(Near(Pixel(70, 70), kRed));      // the mask's own graphic
    EXPECT_TRUE(Near(Pixel(170, 170), kBlack));  // child outside the mask: clipped
    // Hiding the mask's graphic must not stop it from clipping: its red goes, while the child
    // stays visible inside it.
    mask.setShowMaskGraphic(false);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(70, 70), kBlack));
    EXPECT_TRUE(Near(Pixel(120, 120), kGreen));
    // A mask inside a mask clips to both.
    Image& inner = Box(frame.sceneObject(), {-30, 60}, {60, 60}, Color::Blue(), "Inner");
    inner.sceneObject().AddComponent<Mask>();
    // The inner mask spans x 20 to 80 and y 110 to 170, so both masks meet at x 50 to 80 and y 110
    // to 150. The earlier green content starts at x 100 and cannot disturb these probes.
    Box(inner.sceneObject(), {0, 0}, {200, 200}, Color::Blue(), "Deep");
    Frames(1);
    EXPECT_TRUE(Near(Pixel(60, 125), kBlue));   // inside both
    EXPECT_TRUE(Near(Pixel(40, 125), kBlack));  // inside the inner mask only
}

TEST_F(DrawTest, ARectangleMaskClipsAndSkipsWhatLiesOutside) {
    SceneObject& root = MakeCanvas();
    SceneObject& view = Child(root, "View", {50, 50}, {100, 100});
    view.AddComponent<RectMask2D>();
    // The green box runs from x 100 to 300 but the view ends at 150, so it shows at 120 and is cut
    // at 160. The blue one starts at 350 and must not add a batch.
    Box(view, {50, 0}, {200, 50}, Color::Green());
    Box(view, {300, 0}, {20, 20}, Color::Blue());  // wholly outside
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 60), kGreen));
    EXPECT_TRUE(Near(Pixel(160, 60), kBlack));
    EXPECT_EQ(canvas->batchCount(), 1);
}

TEST_F(DrawTest, RectangleMasksAreTheCanvasUpdatesClippers) {
    SceneObject& root = MakeCanvas();
    SceneObject& outer = Child(root, "Outer", {50, 50}, {100, 100});
    auto& outerMask = outer.AddComponent<RectMask2D>();
    // This mask spans x 100 to 200 and y 70 to 110, while the outer one ends at x 150.
    SceneObject& inner = Child(outer, "Inner", {50, 20}, {100, 40});
    auto& innerMask = inner.AddComponent<RectMask2D>();
    // Larger than both masks on every side, so only the clipping decides where green appears.
    Box(inner, {-100, -100}, {400, 400}, Color::Green());
    // Masks register as soon as they are added, before any frame has run.
    EXPECT_EQ(ClipperRegistry::clippers().size(), 2u);
    Frames(1);
    // The inner mask clips to where both masks overlap: 50 wide, 40 high.
    ASSERT_TRUE(innerMask.clipRectValid());
    EXPECT_FLOAT_EQ(innerMask.clipRect().width, 50);
    EXPECT_FLOAT_EQ(innerMask.clipRect().height, 40);
    EXPECT_FLOAT_EQ(outerMask.clipRect().width, 100);
    EXPECT_TRUE(Near(Pixel(120, 80), kGreen));
    EXPECT_TRUE(Near(Pixel(160, 80), kBlack));

    // Moved with a parent, the area the mask clips to follows, and so does the drawing.
    float before = innerMask.clipRect().x;
    // The outer mask now spans x 70 to 170 and the inner one 120 to 220. Pixel 160 enters the
    // overlap, and 190 is inside the inner mask alone.
    RectOf(outer).setAnchoredPosition(RectOf(outer).anchoredPosition() + Vector2{20, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(innerMask.clipRect().x, before + 20);
    EXPECT_TRUE(Near(Pixel(160, 80), kGreen));
    EXPECT_TRUE(Near(Pixel(190, 80), kBlack));

    // A disabled or destroyed mask is no clipper any more.
    innerMask.setEnabled(false);
    EXPECT_EQ(ClipperRegistry::clippers().size(), 1u);
    EXPECT_FALSE(innerMask.clipRectValid());
    // The inner object goes with its parent, so the references to both masks must not be used from
    // here on. The frame that follows runs with no clippers left.
    Object::DestroyImmediate(&outer);
    EXPECT_TRUE(ClipperRegistry::clippers().empty());
    Frames(1);
}

TEST_F(DrawTest, TextGlyphsAreDrawnInTheLabelsColour) {
    SceneObject& root = MakeCanvas();
    auto& label = Child(root, "Label", {10, 100}, {300, 60}).AddComponent<Text>();
    label.setFontSize(40);
    label.setColor(Color::White());
    label.setText("HH中文");
    Frames(1);
    // Counts bright pixels over the label's whole area, and apart from that those right of x 100,
    // past the two Latin letters. The threshold of 200 leaves out the darker pixels at glyph
    // edges.
    int lit = 0;
    int litRight = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 10; x < 310; ++x) {
            Color32 p = Pixel(x, y);
            if (p.r > 200 && p.g > 200) {
                ++lit;
                litRight += x > 100;
            }
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_GT(litRight, 100) << "the Chinese glyphs come from the fallback font";
    EXPECT_TRUE(Near(Pixel(5, 5), kBlack));
}

TEST_F(DrawTest, LabelsWhoseGlyphsGrowTheAtlasEachKeepTheirOwnGlyphs) {
    // Laid out in one pass: the later labels' glyphs grow the atlas while they are being laid
    // out, which tells every label of the font to lay out again there and then.
    SceneObject& root = MakeCanvas();
    std::vector<Text*> labels;
    for (int i = 0; i < 3; ++i) {
        std::string text = i == 0 ? "AB" : "";
        // The first label takes no turns here, which also avoids dividing by zero. The second gets
        // 300 characters and the third 150, from ranges that do not overlap, so each brings glyphs
        // the atlas does not hold yet.
        for (int k = 0; k < (i == 0 ? 0 : 300 / i); ++k) {
            Utf::Append(text, U'一' + 300 * i + k);
        }
        auto& made = Child(root, "Label", {0, 60.0f * i}, {4000, 60}).AddComponent<Text>();
        made.setFontSize(48);
        // Overflow, together with the wide rectangle, keeps the long texts on one line.
        made.setHorizontalOverflow(HorizontalWrapMode::Overflow);
        made.setText(text);
        labels.push_back(&made);
    }
    Frames(1);
    // Each shows its own text: its mesh is what laying it out alone makes now.
    for (Text* label : labels) {
        SCOPED_TRACE(label->text());
        // This generator runs after the atlas has finished growing, so its texture corners are the
        // current ones. A label left with corners from the smaller atlas would differ from it.
        TextGenerator alone;
        alone.Populate(label->text(),
                       label->GetGenerationSettings(RectOf(label->sceneObject()).rect().size()));
        const auto& mesh = label->meshVertices();
        // The generator ends with one more quad than the mesh holds, hence the 4. Stopping here on
        // a mismatch also keeps the index below within both arrays.
        ASSERT_EQ(mesh.size() + 4, alone.verts().size());
        for (std::size_t v = 0; v < mesh.size(); ++v) {
            ASSERT_EQ(mesh[v].uv0, alone.verts()[v].uv0) << v;
        }
    }
}

TEST_F(DrawTest, SlicedImagesKeepTheirCornersAndFilledImagesShowTheirPart) {
    // A 4x4 texture: red ring of one pixel around a green centre, borders of one pixel.
    auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    // Point filtering keeps red and green from blending where a single pixel is stretched over
    // many.
    texture->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool edge = x == 0 || y == 0 || x == 3 || y == 3;
            texture->SetPixel(x, y, edge ? Color::Red() : Color::Green());
        }
    }
    texture->Apply(false);
    auto sprite = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {1, 1, 1, 1});
    SceneObject& root = MakeCanvas();
    Image& sliced = Box(root, {10, 10}, {100, 100}, Color::White());
    sliced.setSprite(sprite);
    sliced.setImageType(Image::Type::Sliced);
    sliced.setPixelsPerUnitMultiplier(0.1f);  // a border of one pixel is ten units
    Image& filled = Box(root, {150, 10}, {100, 100}, Color::White());
    // With no sprite the image is a plain white rectangle, so only the fill decides what shows. A
    // quarter of x 150 to 250 ends at 175, between the probes at 160 and 190.
    filled.setImageType(Image::Type::Filled);
    filled.setFillMethod(Image::FillMethod::Horizontal);
    filled.setFillAmount(0.25f);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(14, 60), kRed));    // left border, ten units wide
    EXPECT_TRUE(Near(Pixel(25, 60), kGreen));  // the centre stretches
    EXPECT_TRUE(Near(Pixel(105, 60), kRed));
    EXPECT_TRUE(Near(Pixel(160, 60), (Color32{255, 255, 255, 255})));
    EXPECT_TRUE(Near(Pixel(190, 60), kBlack));
    filled.setFillMethod(Image::FillMethod::Radial360);
    filled.setFillOrigin(2);  // from the top, clockwise: the right half at one half
    filled.setFillAmount(0.5f);
    Frames(1);
    // The centre is at x 200, so 230 is in the filled half and 170 in the empty one.
    EXPECT_TRUE(Near(Pixel(230, 60), (Color32{255, 255, 255, 255})));
    EXPECT_TRUE(Near(Pixel(170, 60), kBlack));
}

TEST_F(DrawTest, ACanvasGroupFadesItsSubtreeAndAnOffObjectIsNotDrawn) {
    SceneObject& root = MakeCanvas();
    SceneObject& panel = Child(root, "Panel", {0, 0}, {200, 200});
    auto& group = panel.AddComponent<CanvasGroup>();
    Image& box = Box(panel, {10, 10}, {50, 50}, Color::White());
    // The fade is set on the parent while the box stays opaque white. Half of 255 over black is
    // about 128, and the tolerance covers rounding.
    group.setAlpha(0.5f);
    Frames(1);
    Color32 p = Pixel(30, 30);
    EXPECT_NEAR(p.r, 128, 3);
    box.sceneObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(30, 30), kBlack));
}

TEST_F(DrawTest, RawImagesShowAPartOfAnyTexture) {
    auto texture = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
    texture->setFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color::Blue());
    texture->Apply(false);
    SceneObject& root = MakeCanvas();
    auto& raw = Child(root, "Raw", {0, 0}, {100, 100}).AddComponent<RawImage>();
    raw.setTexture(texture);
    // The rectangle starts halfway across and is half as wide, which selects the blue pixel alone.
    // With the whole texture, the probe at x 10 would be red.
    raw.setUvRect({0.5f, 0, 0.5f, 1});
    Frames(1);
    EXPECT_TRUE(Near(Pixel(10, 50), kBlue));
    EXPECT_TRUE(Near(Pixel(90, 50), kBlue));
}

TEST_F(DrawTest, ManyCellsFromOneAtlasAndOneFontDrawInFewCalls) {
    SceneObject& root = MakeCanvas();
    auto atlas = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
    auto sprite = Sprite::Create(atlas, {0, 0, 4, 4});
    // Twenty columns and ten rows of cells, each a unit smaller than its spacing so that
    // neighbours do not touch. The atlas pixels are left unset because only the number of batches
    // is checked.
    for (int i = 0; i < 200; ++i) {
        SceneObject& cell =
            Child(root, "Cell", {static_cast<float>(i % 20) * 16, static_cast<float>(i / 20) * 24},
                  {15, 23});
        cell.AddComponent<Image>().setSprite(sprite);
        auto& label = Child(cell, "Label", {0, 0}, {15, 23}).AddComponent<Text>();
        label.setText(std::to_string(i % 10));
    }
    Frames(1);
    // Images and labels alternate in the hierarchy, so drawing strictly in that order could take
    // 400 calls. Two textures need at least two batches, and the upper bound leaves a little room.
    EXPECT_LE(canvas->batchCount(), 4);
    EXPECT_GE(canvas->batchCount(), 2);
}

TEST_F(DrawTest, AFlatZScaleBreaksNothing) {
    SceneObject& root = MakeCanvas();
    Image& box = Box(root, {40, 40}, {50, 50}, Color::Red());
    // A zero scale makes the box's matrix impossible to invert. Drawing must not depend on that
    // inverse, as x and y are still whole.
    box.transform().setLocalScale({1, 1, 0});
    Frames(1);
    EXPECT_TRUE(Near(Pixel(60, 60), kRed));
}

}  // namespace

namespace {

TEST_F(DrawTest, ACopiedSubtreeKeepsItsLookAndPointsAtItsOwnParts) {
    SceneObject& root = MakeCanvas();
    SceneObject& panel = Child(root, "Panel", {0, 0}, {100, 100});
    Image& back = Box(panel, {0, 0}, {100, 100}, Color::Red(), "Back");
    auto& label = Child(panel, "Label", {0, 0}, {100, 100}).AddComponent<Text>();
    label.setText("copy");
    label.setFontSize(30);
    SceneObject& copy = SceneObject::Copy(panel, &root.transform(), false);
    // The copy is moved to x 150, clear of the original, which ends at 100. The probe at 160 can
    // therefore only show the copy.
    RectOf(copy).setAnchoredPosition({150, 0});
    Frames(1);
    EXPECT_TRUE(Near(Pixel(160, 5), kRed));
    // Relies on the copy keeping the order of the children: the image first, the label second.
    Text* copiedLabel = copy.transform().GetChild(1).sceneObject().GetComponent<Text>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->text(), "copy");
    EXPECT_EQ(copiedLabel->fontSize(), 30);
    // The copy must have an image of its own; sharing one would let a change to either show in
    // both.
    EXPECT_NE(copy.transform().GetChild(0).sceneObject().GetComponent<Image>(), &back);
}

}  // namespace

#include "host/render/Camera.h"

namespace {

TEST_F(DrawTest, AnUnchangedCanvasBatchesNothingAndAMovedParentRegeneratesNoGlyphs) {
    SceneObject& root = MakeCanvas();
    SceneObject& panel = Child(root, "Panel", {0, 0}, {200, 100});
    auto& label = Child(panel, "Label", {0, 0}, {200, 100}).AddComponent<Text>();
    label.setText("steady");
    // Lets the first layout and batching settle, so the versions saved next belong to a canvas at
    // rest.
    Frames(2);
    std::uint64_t batches = canvas->batchVersion();
    std::uint64_t mesh = label.meshVersion();
    Frames(3);
    EXPECT_EQ(canvas->batchVersion(), batches);
    // Moving the parent changes where the label is drawn but not its glyphs: the canvas must batch
    // again while the label's mesh stays as it was.
    RectOf(panel).setAnchoredPosition({40, 40});
    Frames(1);
    EXPECT_GT(canvas->batchVersion(), batches);
    EXPECT_EQ(label.meshVersion(), mesh);
    label.setText("changed");
    Frames(1);
    EXPECT_NE(label.meshVersion(), mesh);
}

TEST_F(DrawTest, ChangesMadeWhenCanvasesAreAboutToRenderShowInThatFrame) {
    SceneObject& root = MakeCanvas();
    Image& box = Box(root, {0, 0}, {50, 50}, Color::Red());
    Frames(1);
    int heard = 0;
    // The listener holds references to locals of this test and the event is static, so it has to
    // be removed before the test ends. Keeping it in a variable is what makes that possible.
    WillRenderCanvases paint([&box, &heard] {
        ++heard;
        box.setColor(Color::Blue());
        // Forcing the update from inside it neither starts it again nor loses the change.
        Canvas::ForceUpdateCanvases();
    });
    Canvas::willRenderCanvases().Add(paint);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(25, 25), kBlue));
    // One frame gives one call, even though the listener itself forces an update.
    EXPECT_EQ(heard, 1);
    Canvas::willRenderCanvases().Remove(paint);
}

TEST_F(DrawTest, ACameraCanvasDrawsInFrontOfItsCamera) {
    auto* eye = new SceneObject("UICamera");
    auto& camera = eye->AddComponent<Camera>();
    // Only depth is cleared, so the picture drawn before this camera remains around the canvas,
    // and the higher camera depth makes it draw later. That is why the pixel outside the box is
    // still black.
    camera.setClearFlags(CameraClearFlags::Depth);
    camera.setDepth(10);
    camera.setOrthographic(true);
    SceneObject& root = MakeCanvas();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    canvas->setPlaneDistance(10);
    Box(root, {100, 100}, {50, 50}, Color::Green());
    Frames(2);
    EXPECT_TRUE(Near(Pixel(120, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(90, 90), kBlack));
}

}  // namespace

#include "host/render/Material.h"
#include "host/ui/UIResources.h"

namespace {

TEST_F(DrawTest, ACameraCanvasHidesAndSilencesLayersItsCameraDoesNotSee) {
    auto* eye = new SceneObject("UICamera");
    auto& camera = eye->AddComponent<Camera>();
    camera.setClearFlags(CameraClearFlags::Depth);
    camera.setDepth(10);
    camera.setOrthographic(true);
    // The camera sees layer 5 and nothing else. The box moves to layer 6 to vanish and returns
    // once the mask has that bit as well.
    camera.setCullingMask(1 << 5);
    SceneObject& root = MakeCanvas();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    Image& box = Box(root, {100, 100}, {50, 50}, Color::Green());
    box.sceneObject().setLayer(5);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 120), kGreen));
    box.sceneObject().setLayer(6);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 120), kBlack));
    // Only the camera changes here. The canvas has to notice the new mask although nothing under
    // it was touched.
    camera.setCullingMask((1 << 5) | (1 << 6));
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 120), kGreen));
}

TEST_F(DrawTest, TheGreyTwinDrawsInGrey) {
    SceneObject& root = MakeCanvas();
    Image& box = Box(root, {0, 0}, {50, 50}, Color::Red());
    box.setMaterial(Material::Create(UIResources::FindShader("UI/DefaultGrey")));
    Frames(1);
    Color32 p = Pixel(25, 25);
    // Red has a weight of 0.299 in the usual luminance formula, and 0.299 times 255 is about 76.
    // The three channels must also match exactly, or the result would be tinted.
    EXPECT_NEAR(p.r, 76, 3);  // the luminance of red
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
}

}  // namespace

namespace {

TEST_F(DrawTest, ANestedCanvasThatOverridesSortingDrawsByItsOrder) {
    SceneObject& root = MakeCanvas();
    Image& low = Box(root, {0, 0}, {100, 100}, Color::Red(), "Low");
    // A nested canvas alone changes nothing in the order: the later sibling still covers it.
    auto& own = low.sceneObject().AddComponent<Canvas>();
    Box(root, {0, 0}, {100, 100}, Color::Blue(), "Later");
    Frames(1);
    EXPECT_TRUE(Near(Pixel(50, 50), kBlue));  // hierarchy order
    own.setOverrideSorting(true);
    // Order 5 lifts the nested canvas out of its place in the hierarchy and above the blue box.
    own.setSortingOrder(5);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(50, 50), kRed));  // its own order, above the root canvas
}

TEST_F(DrawTest, AChangeInsideANestedCanvasRedrawsItsRoot) {
    SceneObject& root = MakeCanvas();
    Image& panel = Box(root, {0, 0}, {100, 100}, Color::Red(), "Panel");
    panel.sceneObject().AddComponent<Canvas>();
    Frames(1);
    EXPECT_TRUE(Near(Pixel(50, 50), kRed));
    // The panel belongs to the nested canvas, yet its change has to reach the root. A root that
    // reused its last drawing would go on showing red, and later would still show the panel after
    // it was switched off.
    panel.setColor(Color::Blue());
    Frames(1);
    EXPECT_TRUE(Near(Pixel(50, 50), kBlue));
    panel.sceneObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(50, 50), kBlack));
}

TEST_F(DrawTest, AWorldCanvasIsDrawnWhereItStandsInTheScene) {
    auto* eye = new SceneObject("Eye");
    auto& camera = eye->AddComponent<Camera>();
    camera.setClearFlags(CameraClearFlags::Depth);
    camera.setDepth(5);
    camera.setOrthographic(true);
    camera.setOrthographicSize(120);  // 240 pixels tall: a unit is a pixel
    auto* board = new SceneObject("Board");
    // Adding the canvas gives the object the rectangle transform that RectOf needs below, so it
    // comes before the size is set.
    auto& world = board->AddComponent<Canvas>();
    world.setRenderMode(RenderMode::WorldSpace);
    RectOf(*board).setSizeDelta({100, 100});
    // The board is 100 wide and centred 100 left of the middle, so it covers pixels 10 to 110
    // across. The probe at 200 is well outside.
    board->transform().setPosition({-100, 0, 50});
    Box(*board, {0, 0}, {100, 100}, Color::Green());
    Frames(1);
    // The board's centre is 100 left of the screen's: pixel 60, 120.
    EXPECT_TRUE(Near(Pixel(60, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(200, 120), kBlack));
}

TEST_F(DrawTest, TiledImagesRepeatAndNativeSizeTakesTheSpritesPixels) {
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    texture->setFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color::Blue());
    texture->SetPixel(0, 1, Color::Red());
    texture->SetPixel(1, 1, Color::Blue());
    texture->Apply(false);
    // Two sprite pixels are two units on a canvas of 100 pixels per unit, twenty at a tenth.
    auto sprite = Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100);
    SceneObject& root = MakeCanvas();
    Image& tiles = Box(root, {0, 0}, {80, 20}, Color::White());
    tiles.setSprite(sprite);
    tiles.setImageType(Image::Type::Tiled);
    tiles.setPixelsPerUnitMultiplier(0.1f);
    // A tile is 20 units wide, red for the first ten and blue for the next, so four tiles fill the
    // 80 units. Pixel 75 is in the blue half of the last one.
    Frames(1);
    EXPECT_TRUE(Near(Pixel(5, 10), kRed));
    EXPECT_TRUE(Near(Pixel(15, 10), kBlue));
    EXPECT_TRUE(Near(Pixel(25, 10), kRed));
    EXPECT_TRUE(Near(Pixel(75, 10), kBlue));
    tiles.setPixelsPerUnitMultiplier(1);
    // Native size replaces the 80 by 20 rectangle with the sprite's own two by two.
    tiles.SetNativeSize();
    EXPECT_EQ(RectOf(tiles.sceneObject()).rect().size(), (Vector2{2, 2}));
}

TEST_F(DrawTest, ATiledImageWithBordersKeepsItsCornersAndRepeatsItsEdgesAndCentre) {
    // 4x4 with borders of one pixel: red corners and side edges, a bottom edge and a centre
    // whose inner columns are green then blue.
    auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    texture->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool inner = x == 1 || x == 2;
            // Leaves the top row out, so the top edge is red all along, while the bottom edge and
            // the centre show the two inner columns.
            bool bottomOrCentre = y < 3;
            Color c =
                inner && bottomOrCentre ? (x == 1 ? Color::Green() : Color::Blue()) : Color::Red();
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply(false);
    auto sprite = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {1, 1, 1, 1});
    SceneObject& root = MakeCanvas();
    Image& tiles = Box(root, {10, 10}, {100, 100}, Color::White());
    tiles.setSprite(sprite);
    tiles.setImageType(Image::Type::Tiled);
    tiles.setPixelsPerUnitMultiplier(0.1f);  // one pixel is ten units; a centre tile twenty
    // The borders take 10 to 20 and 100 to 110, leaving 80 units for four centre tiles. Within a
    // tile the first ten units are green and the next ten blue, so x 85 is green and 95 blue.
    Frames(1);
    struct Probe {
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {15, 15, kRed},   {105, 105, kRed},                    // corners at their size
        {25, 15, kGreen}, {35, 15, kBlue},  {45, 15, kGreen},  // the bottom edge repeats
        {15, 60, kRed},   {105, 60, kRed},                     // side edges
        {25, 60, kGreen}, {35, 60, kBlue},  {85, 60, kGreen}, {95, 60, kBlue},  // centre
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected)) << p.x << ", " << p.y;
    }
    // Only the centre disappears; the bottom edge goes on repeating, so blue remains at (35, 15).
    tiles.setFillCenter(false);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(35, 60), kBlack));
    EXPECT_TRUE(Near(Pixel(35, 15), kBlue));
}

TEST_F(DrawTest, AHugeTiledImageStretchesRatherThanMakingUnboundedPieces) {
    // Borders of one pixel at ten units each and a centre tile of twenty (at a tenth), or a
    // tiny tile at a multiplier of a million.
    auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    auto sprite = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {1, 1, 1, 1});
    struct Case {
        const char* what;
        Vector2 size;
        float multiplier;
    };
    // At 20 units a tile, the bar alone would need 500,000 pieces along each edge. In the last
    // case a tile is 0.000002 units wide, giving about 5e35 of them; converting such a number to
    // int is undefined in C++, so the count must be limited while it is still a float.
    const Case cases[] = {
        {"a bar no taller than its borders: only the edge rows repeat", {1e7f, 1}, 0.1f},
        {"a column no wider than its borders", {1, 1e7f}, 0.1f},
        {"more tiles on an axis than an int holds", {1e30f, 1e30f}, 1e6f},
    };
    SceneObject& root = MakeCanvas();
    for (const Case& c : cases) {
        Image& tiles = Box(root, {0, 0}, c.size, Color::White(), c.what);
        tiles.setSprite(sprite);
        tiles.setImageType(Image::Type::Tiled);
        tiles.setPixelsPerUnitMultiplier(c.multiplier);
        // Builds the mesh at once, without a frame, since only the number of vertices matters
        // here.
        tiles.UpdateGeometryNow();
        // Stretched, the nine cells make at most nine quads.
        EXPECT_GT(tiles.meshVertices().size(), 0u) << c.what;
        // Nine quads of four vertices make 36. The check above it rules out meeting the limit by
        // drawing nothing.
        EXPECT_LE(tiles.meshVertices().size(), 36u) << c.what;
    }
}

}  // namespace

#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"

namespace {

TEST_F(DrawTest, ACameraCanvasSortsAmongTheRenderersByOrder) {
    auto* eye = new SceneObject("UICamera");
    auto& camera = eye->AddComponent<Camera>();
    camera.setClearFlags(CameraClearFlags::Depth);
    camera.setDepth(10);
    camera.setOrthographic(true);
    SceneObject& root = MakeCanvas();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    canvas->setPlaneDistance(10);
    Box(root, {100, 100}, {50, 50}, Color::Green());
    // A transparent red sheet over the whole view, nearer than the canvas: only the order
    // decides which is seen where both are.
    auto* sheet = new SceneObject("Sheet");
    sheet->transform().setPosition({0, 0, 5});
    sheet->transform().setLocalScale({40, 40, 1});
    Shared<Mesh> quad = Primitives::Create(PrimitiveType::Quad);
    // White vertex colours leave the material's red as it is, and there must be one for each
    // vertex of the quad.
    std::vector<Color> white(quad->vertexCount(), Color::White());
    quad->setColors(white);
    sheet->AddComponent<MeshFilter>().setSharedMesh(quad);
    auto& renderer = sheet->AddComponent<MeshRenderer>();
    Shared<Material> red = Material::Create(UIResources::defaultShader());
    red->SetColor("_Color", Color::Red());
    renderer.setSharedMaterial(red);

    // The sheet is nearer at z 5 than the canvas plane at 10, so sorting by distance would always
    // put it in front. The order is moved to either side of the canvas to show that it comes
    // first.
    renderer.setSortingOrder(1);
    Frames(2);
    EXPECT_TRUE(Near(Pixel(120, 120), kRed));
    EXPECT_TRUE(Near(Pixel(90, 90), kRed));
    renderer.setSortingOrder(-1);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(90, 90), kRed));
    // Now the canvas itself drops below the sheet's -1, which shows that its own order counts as
    // well as the renderer's. Outside the box the sheet is seen throughout.
    canvas->setSortingOrder(-2);
    Frames(1);
    EXPECT_TRUE(Near(Pixel(120, 120), kRed));
}

}  // namespace

namespace {

TEST_F(DrawTest, AGraphicClippedAwayWhollyTellsItsListenersOnce) {
    SceneObject& root = MakeCanvas();
    SceneObject& view = Child(root, "View", {0, 0}, {100, 100});
    view.AddComponent<RectMask2D>();
    Image& box = Box(view, {10, 10}, {20, 20}, Color::Green());
    std::vector<bool> seen;
    box.onCullStateChanged().AddListener(EventListener<bool>([&](bool culled) {
        seen.push_back(culled);
        // A listener may change the screen: the canvas batches again on the next frame.
        RectOf(root).SetAsLastSibling();
    }));
    Frames(1);
    // Starting out visible is not a change, so the listener hears nothing.
    EXPECT_TRUE(seen.empty());
    // The view ends at x 100, so at 300 the box is wholly clipped. Two frames run to show that
    // staying clipped is not reported again.
    RectOf(box.sceneObject()).setAnchoredPosition({300, 10});
    Frames(2);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(box.culled());
    RectOf(box.sceneObject()).setAnchoredPosition({10, 10});
    Frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Near(Pixel(20, 20), kGreen));
}

}  // namespace

namespace {

TEST_F(DrawTest, AGraphicMovedWithItsParentUnderACanvasIsDrawn) {
    SceneObject& root = MakeCanvas();
    auto* holder = new SceneObject("Holder");
    // Boxes are laid out against a rectangle, so the holder gets its rectangle transform before
    // the child is added.
    holder->ReplaceTransform(RectTransform::StaticType());
    Image& box = Box(*holder, {0, 0}, {40, 40}, Color::Green());
    // The box lives through a frame with no canvas above it, so whatever it found out about its
    // canvas then must not stick.
    Frames(1);
    // Only the holder gets a new parent. The box must learn of its canvas although its own parent
    // stays the same; it then covers 10 to 50 on both axes.
    RectOf(*holder).SetParent(&root.transform(), false);
    RectOf(*holder).setAnchorMin({0, 0});
    RectOf(*holder).setAnchorMax({0, 0});
    RectOf(*holder).setPivot({0, 0});
    RectOf(*holder).setAnchoredPosition({10, 10});
    Frames(1);
    EXPECT_EQ(box.canvas(), canvas);
    EXPECT_TRUE(Near(Pixel(30, 30), kGreen));
}

}  // namespace

TEST_F(DrawTest, APileOfGraphicsInOneSpotKeepsItsOrderAndBatches) {
    SceneObject& root = MakeCanvas();
    // Enough in one place to crowd the batching's grid, and as many parked far off screen.
    for (int i = 0; i < 60; ++i) {
        Box(root, {40, 40}, {60, 60}, Color::Red());
        Box(root, {100000, 0}, {60, 60}, Color::Red());
    }
    auto checker = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    // All four pixels are blue, so filtering cannot change what the probe reads.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            checker->SetPixel(x, y, Color::Blue());
        }
    }
    checker->Apply();
    auto& raw = Child(root, "Raw", {50, 50}, {40, 40}).AddComponent<RawImage>();
    raw.setTexture(checker);
    Box(root, {60, 60}, {20, 20}, Color::Green());
    Frames(1);
    EXPECT_TRUE(Near(Pixel(45, 45), kRed));
    EXPECT_TRUE(Near(Pixel(55, 55), kBlue)) << "a later texture draws over the pile";
    EXPECT_TRUE(Near(Pixel(70, 70), kGreen)) << "and a later image over it";
    // The pile, the textured image and the green box take one batch each. The green box cannot
    // join the pile's batch, because it overlaps the textured image drawn between them and would
    // end up beneath it.
    EXPECT_LE(canvas->batchCount(), 3);
}
