/*
 * Lays out marked-up text as lines of pieces and checks the resulting scene objects, sizes and
 * clicks. The fixture gives the component a cache child that holds the style templates and a
 * content child that receives the lines. Setting text or ending function mode lays out at once,
 * and Shown then reads the content back as strings. Templates move between their waiting place and
 * the lines and are reused by the next layout, so the order of calls within a test matters. Later
 * tests remove the cache or let a catalogue supply the templates.
 */
#include "ui/widgets/text/UIRichText.h"

#include "UIFixture.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/text/CharacterInfo.h"
#include "host/text/Font.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/Text.h"
#include "support/ThrownKind.h"

namespace Dorva {
namespace {

class UIRichTextTest : public UIFixture {
protected:
    // Rich contains both Cache and Content, and the templates sit below Cache. The component
    // reaches them through the references set here, which some tests clear or redirect.
    UIRichTextTest() {
        Orrin::SceneObject& root = MakeCanvas();
        Orrin::SceneObject& object = Child(root, "Rich", {20, 200}, {0, 0});
        rich = &object.AddComponent<UIRichText>();
        cache = &Child(object, "Cache", {0, 0}, {0, 0});
        Orrin::SceneObject& content = Child(object, "Content", {0, 0}, {0, 0});
        rich->cacheRectTransform = Orrin::Ref<Orrin::RectTransform>(&RectOf(*cache));
        rich->contentRectTransform = Orrin::Ref<Orrin::RectTransform>(&RectOf(content));
        // With a monospaced font one character's advance holds for the other letters, so the
        // wrapping tests can count widths in characters.
        const std::string mono[] = {"DejaVuSansMono.ttf"};
        // TextStyle hands this font to the labels it makes, so the font has to exist before the
        // first call.
        font = Orrin::Font::CreateDynamicFontFromOSFont(mono, 20);
        TextStyle("default", 20);
        // The order of these calls fixes the style indices: "gold" becomes styles[1], which a
        // later test reads by index.
        TextStyle("gold", 24);
        Orrin::SceneObject& icon = Child(*cache, "icon", {0, 0}, {24, 30});
        icon.AddComponent<Orrin::Image>();
        rich->styles.push_back({"icon", Orrin::Ref<Orrin::RectTransform>(&RectOf(icon)),
                                UIRichText::Type::GameObject});
    }

    // The template object and its style share one name, which lets tests find the template below
    // the cache by the style's name.
    void TextStyle(const std::string& name, int size) {
        Orrin::SceneObject& object = Child(*cache, name, {0, 0}, {10, 10});
        auto& label = object.AddComponent<Orrin::Text>();
        label.setFont(font);
        label.setFontSize(size);
        rich->styles.push_back(
            {name, Orrin::Ref<Orrin::RectTransform>(&RectOf(object)), UIRichText::Type::Text});
    }

    // Measures at size 20, the size of the "default" style; a different size there would need the
    // same change here.
    float Advance() {
        Orrin::CharacterInfo info;
        font->RequestCharactersInTexture("a", 20);
        font->GetCharacterInfo(U'a', info, 20);
        return info.advance;
    }

    // The texts of the pieces of each laid-out line, "|" between pieces.
    std::vector<std::string> Shown() {
        std::vector<std::string> lines;
        Orrin::RectTransform& content = *rich->contentRectTransform;
        for (int k = 0; k < content.childCount(); ++k) {
            Orrin::Transform& line = content.GetChild(k);
            if (!line.sceneObject().activeSelf()) {
                continue;  // a template waiting there
            }
            std::string text;
            for (int p = 0; p < line.childCount(); ++p) {
                Orrin::SceneObject& piece = line.GetChild(p).sceneObject();
                auto* label = piece.GetComponent<Orrin::Text>();
                // A piece without a label is shown by its object name in angle brackets. That
                // tells a template, "<icon>", from a copy of it, "<icon(Clone)>".
                text += (p ? "|" : "") + (label ? label->text() : "<" + piece.name() + ">");
            }
            lines.push_back(text);
        }
        return lines;
    }

    UIRichText* rich = nullptr;
    Orrin::SceneObject* cache = nullptr;
    Orrin::Shared<Orrin::Font> font;
};

using Lines = std::vector<std::string>;

TEST_F(UIRichTextTest, MarkupBecomesLinesOfStyledPieces) {
    struct Case {
        const char* text;
        Lines lines;
    };
    // The first use of a style in a layout places the template itself and the second places a
    // copy, hence the two forms of the icon. Markup that does not resolve to a style, or is not
    // closed, stays in the text letter for letter.
    const Case cases[] = {
        {"Hello [gold=100] coins", {"Hello |100| coins"}},
        {"a\n\nb", {"a", "", "b"}},
        {"[icon][icon] x", {"<icon>|<icon(Clone)>| x"}},
        {"[tip=a[b]c]", {"[tip=a[b]c]"}},    // no style "tip": shown as written
        {"x [nosuch] y", {"x [nosuch] y"}},  // the emptied "x " joins the raw line
        {"a]b", {"a]b"}},
        {"[gold=open", {"[gold=open"}},
        {"a][b", {"a][b"}},
        {"[../../secret]", {"[../../secret]"}},
    };
    // The catalogue reports each style it was asked for and does not have.
    ExpectLogged("UI/RichText/tip");
    // Both reports are announced before the loop because they arise while the texts are being set.
    // No report is expected for "[../../secret]", which is shown as written too.
    ExpectLogged("UI/RichText/nosuch");
    for (const Case& c : cases) {
        rich->setText(c.text);
        EXPECT_EQ(Shown(), c.lines) << c.text;
    }
    rich->setText("a\n\nb");
    // lineStart lies below the last line, so three lines of 20 give 60.
    EXPECT_FLOAT_EQ(rich->lineStart().y, 60);  // the empty line is as high as the default font
}

TEST_F(UIRichTextTest, WrappingBreaksBetweenAnyTwoCharacters) {
    const float advance = Advance();
    // The extra 1 makes up for the cut to a whole number. An advance of 12.4 gives 38.2, cut to
    // 38, which still holds three characters (37.2) but not four.
    rich->setMaxWidth(static_cast<int>(advance * 3 + 1));
    rich->setText("abcdefg");
    EXPECT_EQ(Shown(), (Lines{"abc", "def", "g"}));

    // Half an advance leaves no room for even one character, so each one moves down to a line of
    // its own.
    rich->setMaxWidth(static_cast<int>(advance / 2));
    rich->setText("ab");
    EXPECT_EQ(Shown(), (Lines{"", "a", "b"}));  // a character wider than the line goes below
    // There are three lines but the height is 40: the empty line left by wrapping adds nothing,
    // unlike an empty line written with a newline, which is 20 high.
    EXPECT_FLOAT_EQ(rich->lineStart().y, 40);
}

TEST_F(UIRichTextTest, TheLineLimitCutsWithAnEllipsis) {
    rich->setVerticalSpacing(5);
    rich->setMaxLine(2);
    rich->setText("one\ntwo\nthree\nfour");
    EXPECT_EQ(Shown(), (Lines{"one", "two"}));
    // Switching the ellipsis on lays the current text out again without another setText. The dots
    // take the place of the last character, so "two" becomes "tw...".
    rich->setEllipsis(true);
    EXPECT_EQ(Shown(), (Lines{"one", "tw..."}));
    // The spacing follows the last line as well, so two lines of 20 with a spacing of 5 come to
    // 50.
    EXPECT_FLOAT_EQ(rich->lineStart().y, 20 + 5 + 20 + 5);
    // An empty last piece shows the ellipsis alone instead of losing a character it lacks.
    rich->setText("one\n[gold]\nthree");
    EXPECT_EQ(Shown(), (Lines{"one", "..."}));
}

TEST_F(UIRichTextTest, FunctionModeSkipsAnUnchangedBuildButNotAfterALayoutOfText) {
    // Pieces of other styles than "default" look for a template of their own first.
    for (int k = 0; k < 3; ++k) {
        // One expectation for each of the three calls of build below. The second call counts
        // although it ends without a new layout, so the template is looked for while pieces are
        // added, before the comparison with the previous build.
        ExpectLogged("UI/RichText/gold");
    }
    // A piece added with one string names no style; with two strings the first is the style and
    // the second its content.
    auto build = [this] {
        rich->BeginFunctionMode();
        rich->AddFunctionStyle("Hi ");
        rich->AddFunctionStyle("gold", "5");
        rich->EndFunctionMode();
    };
    build();
    const int first = rich->layoutCount();
    EXPECT_EQ(Shown(), (Lines{"Hi |5"}));
    build();
    EXPECT_EQ(rich->layoutCount(), first);
    // Laying out plain text invalidates the remembered build. Without that, the identical build
    // that follows would be skipped and "other" would stay on show.
    rich->setText("other");
    build();
    EXPECT_EQ(Shown(), (Lines{"Hi |5"}));

    Orrin::RectOffset same = rich->padding();
    const int before = rich->layoutCount();
    // Setting a padding equal to the current one must not cost a layout.
    rich->setPadding(same);
    EXPECT_EQ(rich->layoutCount(), before);
}

TEST_F(UIRichTextTest, ClicksReachTheStyleCallbackAndReusedTemplatesForgetThem) {
    Orrin::SceneObject& template_ = cache->transform().Find("gold")->sceneObject();
    // Starting with the raycast target off makes two things visible: that wiring a callback
    // switches it on, and that a later use without a callback puts it back.
    template_.GetComponent<Orrin::Text>()->setRaycastTarget(false);
    int clicks = 0;
    rich->AddClickListener("gold", Orrin::Action([&] { ++clicks; }));
    rich->setText("[gold=AB] x");
    Orrin::Transform& line = rich->contentRectTransform->GetChild(0);
    Orrin::SceneObject& gold = line.GetChild(0).sceneObject();
    // The checks below rely on the first use placing the template itself, so that the same object
    // can be followed from layout to layout.
    ASSERT_EQ(&gold, &template_);
    ASSERT_NE(gold.GetComponent<UIRichText::ClickListener>(), nullptr);
    EXPECT_TRUE(gold.GetComponent<Orrin::Text>()->raycastTarget());
    gold.GetComponent<UIRichText::ClickListener>()->onClick(gold);
    EXPECT_EQ(clicks, 1);

    // A callback that lays the text out again rewires the listener it runs in.
    rich->AddClickListener("gold", Orrin::Action([&] {
                               ++clicks;
                               rich->setText("[gold=C]");
                           }));
    rich->setText("[gold=AB]");
    Orrin::PointerEventData event;
    // This goes through the listener's event handler, so setText runs while the handler is still
    // on the stack. A count of 2 shows that the new callback ran once.
    gold.GetComponent<UIRichText::ClickListener>()->OnPointerClick(event);
    EXPECT_EQ(clicks, 2);

    // Without the callback the same template is placed again and takes no clicks: its
    // listener is off and it is no raycast target, as before its first use.
    rich->AddClickListener("gold", {});
    rich->setText("[gold=AB]");
    ASSERT_EQ(&rich->contentRectTransform->GetChild(0).GetChild(0).sceneObject(), &gold);
    auto* listener = gold.GetComponent<UIRichText::ClickListener>();
    ASSERT_NE(listener, nullptr);
    // The listener component stays on the template. It is emptied and disabled instead of being
    // removed, so both states are checked.
    EXPECT_FALSE(listener->onClick);
    EXPECT_FALSE(listener->enabled());
    EXPECT_FALSE(gold.GetComponent<Orrin::Text>()->raycastTarget());

    // In one build, a copy made after a clickable use takes no clicks without its own.
    cache->transform().Find("default")->sceneObject().GetComponent<Orrin::Text>()->setRaycastTarget(
        false);
    rich->BeginFunctionMode();
    // "A" takes the template itself and makes it clickable. "B" then needs a copy of that
    // template, which would carry over the raycast target and the listener if they were not reset.
    rich->AddFunctionStyle("default", "A", Orrin::Action([&] { ++clicks; }));
    rich->AddFunctionStyle("default", "B", {});
    rich->EndFunctionMode();
    Orrin::Transform& built = rich->contentRectTransform->GetChild(0);
    ASSERT_EQ(built.childCount(), 2);
    Orrin::SceneObject& copy = built.GetChild(1).sceneObject();
    EXPECT_FALSE(copy.GetComponent<Orrin::Text>()->raycastTarget());
    auto* copied = copy.GetComponent<UIRichText::ClickListener>();
    // The copy may have no listener at all or a disabled one; either way it takes no clicks.
    EXPECT_TRUE(copied == nullptr || !copied->enabled());
}

TEST_F(UIRichTextTest, WithoutACacheTheOwnTemplatesSurviveEveryLayout) {
    // Without a cache the templates have no separate home, so clearing the old lines has to spare
    // the templates that were placed in them.
    rich->cacheRectTransform = nullptr;
    for (const char* text : {"a [gold=1] [icon]", "b [gold=2] [icon]", "c [gold=3] [icon]"}) {
        rich->setText(text);
        // For "a [gold=1] [icon]" the first two characters are "a " and the character at index 8
        // is "1", so the expected line is "a |1| |<icon>". The icon without "(Clone)" shows that
        // the template itself was placed again.
        EXPECT_EQ(Shown(), Lines{std::string(text).substr(0, 2) + "|" + text[8] + "| |<icon>"})
            << text;
    }
    Frames(1);
    rich->setText("[gold=4]");
    EXPECT_EQ(Shown(), Lines{"4"});
    // Unused templates wait, switched off, outside the content.
    Orrin::Transform* icon = rich->transform().Find("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->sceneObject().activeSelf());
}

TEST_F(UIRichTextTest, WithoutACacheTemplatesSurviveInAContentThatIsTheComponentItself) {
    rich->cacheRectTransform = nullptr;
    // Lines and waiting templates now share one parent, which is the case Shown allows for when it
    // passes over inactive children.
    rich->contentRectTransform = Orrin::Ref<Orrin::RectTransform>(&RectOf(rich->sceneObject()));
    // The references are taken before the first layout. One whose object has been destroyed tests
    // false, which the last loop relies on.
    std::vector<Orrin::Ref<Orrin::RectTransform>> templates;
    for (const UIRichText::Style& style : rich->styles) {
        templates.push_back(style.uiObject);
    }
    for (const char* text : {"a [gold=1] [icon]", "b [gold=2] [icon]", "c [gold=3] [icon]"}) {
        rich->setText(text);
        Frames(1);
        EXPECT_EQ(Shown(), Lines{std::string(text).substr(0, 2) + "|" + text[8] + "| |<icon>"})
            << text;
    }
    for (const auto& object : templates) {
        EXPECT_TRUE(object) << "a template was destroyed";
    }
}

TEST_F(UIRichTextTest, PaddingSizesTheComponentAndAMissingContentIsAnError) {
    rich->setPadding({4, 6, 2, 8});
    rich->setText("abc");
    Orrin::Vector2 size = RectOf(rich->sceneObject()).sizeDelta();
    // The padding is left 4, right 6, top 2 and bottom 8, so it adds 10 in each direction to the
    // text's width and to its single line of 20.
    EXPECT_FLOAT_EQ(size.x, rich->lineStart().x + 10);
    EXPECT_FLOAT_EQ(size.y, 20 + 10);
    rich->contentRectTransform = nullptr;
    EXPECT_EQ(Orrin::Testing::ThrownKind([&] { rich->Refresh(); }),
              Orrin::ErrorKind::MissingObject);
}

}  // namespace
}  // namespace Dorva

#include "host/assets/AssetReaders.h"
#include "host/render/Material.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Template.h"
#include "ui/widgets/Catalogue.h"
#include "ui/widgets/text/TextTypes.h"

namespace Dorva {
namespace {

// Templates in the catalogue, read as the packer writes them.
void ReadTemplates() {
    // The templates name their components by type, such as "Orrin.UI.Text", so the types are
    // registered before a template is read.
    Orrin::RegisterSceneTypes();
    Orrin::Types::Register<Orrin::Text>();
    Orrin::Types::Register<Orrin::Image>();
    RegisterTextTypes();
    Orrin::AssetReader reader;
    reader.read = [](const Orrin::AssetSource& source) -> Orrin::Shared<Orrin::Object> {
        // This is a view of the source's bytes, not a copy, and it is used only within this call.
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        return Orrin::Template::Read(text, std::string(source.name), source.lookup);
    };
    reader.rootOf = [](Orrin::Object& asset) {
        // The unchecked cast holds because the read function above returns nothing but templates.
        return &static_cast<Orrin::Template&>(asset).root();
    };
    // The name has to equal the type given in the catalogue entries below, which selects this
    // reader.
    Orrin::AssetReaders::Register("Orrin.Template", std::move(reader));
}

TEST_F(UIRichTextTest, StylesFromTheCatalogueAreCopiedForEveryUse) {
    ReadTemplates();
    Testing::Catalogue files({
        {"UI/RichText/tip.prefab", "Orrin.Template",
         R"({"name": "tip", "components": [{"type": "Orrin.RectTransform"},
             {"type": "Orrin.UI.Text", "text": "template", "fontSize": 18}]})"},
        {"UI/RichText/gem.prefab", "Orrin.Template",
         R"({"name": "gem", "components": [{"type": "Orrin.RectTransform", "sizeDelta": [16, 16]}]})"},
    });
    rich->setCustomRenderQueue(3100);
    // "tip" now resolves to a style, so its content is kept whole up to the matching bracket and
    // the inner "[b]" stays as text.
    rich->setText("[tip=a[b]c] [gem][gem]");
    // Both gems are copies, unlike a style from the component's own list, whose first use places
    // the template.
    EXPECT_EQ(Shown(), (Lines{"a[b]c| |<gem(Clone)>|<gem(Clone)>"}));
    auto gems = rich->GetCloneGosByContent("gem");
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0]->name(), "gem");  // the template itself, never placed
    Orrin::Transform& line = rich->contentRectTransform->GetChild(0);
    auto* tip = line.GetChild(0).sceneObject().GetComponent<Orrin::Text>();
    EXPECT_EQ(tip->material()->renderQueue(), 3100);
}

TEST_F(UIRichTextTest, WithoutACacheAnOwnTemplateOutlivesALoadedStyleOfItsName) {
    ReadTemplates();
    Testing::Catalogue files({
        {"UI/RichText/gold.prefab", "Orrin.Template",
         R"({"name": "gold", "components": [{"type": "Orrin.RectTransform"},
             {"type": "Orrin.UI.Text", "fontSize": 30}]})"},
    });
    rich->cacheRectTransform = nullptr;
    // Entry 1 is "gold". The reference follows the component's own template after the loaded style
    // has taken over its name.
    Orrin::Ref<Orrin::RectTransform> own = rich->styles[1].uiObject;
    rich->setText("[gold=1]");
    // The own template now stands inside a line, so the next layout clears away the line around
    // it.
    ASSERT_TRUE(own->IsChildOf(*rich->contentRectTransform));
    rich->BeginFunctionMode();
    // In function mode "gold" is looked for in the catalogue first, and this time a template is
    // found there.
    rich->AddFunctionStyle("gold", "5");
    rich->EndFunctionMode();
    Frames(1);
    EXPECT_EQ(Shown(), Lines{"5"});
    ASSERT_TRUE(own);
    // The own template has left the content and is switched off, waiting like an unused one.
    EXPECT_FALSE(own->IsChildOf(*rich->contentRectTransform));
    EXPECT_FALSE(own->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Dorva
