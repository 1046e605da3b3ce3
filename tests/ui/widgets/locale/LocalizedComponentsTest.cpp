/*
 * Covers the components that put the current language's text, font, size or picture on a host
 * object. They follow two separate sources: some react to a switch of Locale by themselves, while
 * others read Localization and change only when a refresh is called. Most tests therefore set up
 * the language, add the component while its object is inactive, fill in its fields and then switch
 * the object on. Values set by hand in between, such as an emptied text or a size of 30, show
 * whether the component has written again.
 */
#include "UIFixture.h"

#include <cstring>
#include "host/object/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/text/Font.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/locale/Locale.h"
#include "ui/widgets/locale/LocaleTypes.h"
#include "ui/widgets/locale/Localization.h"
#include "ui/widgets/locale/LocalizationLabel.h"
#include "ui/widgets/locale/LocalizeButton.h"
#include "ui/widgets/locale/LocalizeFont.h"
#include "ui/widgets/locale/LocalizeText.h"
#include "ui/widgets/locale/LocalizeUIImage.h"
#include "ui/widgets/locale/TextRefresh.h"
#include "ui/widgets/locale/UIImageFont.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIFont.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {
namespace {

using Testing::MakeSprite;

class LocalizedComponentsTest : public UIFixture {
protected:
    LocalizedComponentsTest() { RegisterLocaleTypes(); }

    // Makes no language current; a test does that with setLanguage, before or after.
    void Install(const std::string& language,
                 std::vector<std::pair<std::string, std::string>> entries) {
        auto table = std::make_shared<Locale::Table>();
        for (auto& [key, value] : entries) {
            table->Set(key, value);
        }
        Locale::Set(language, table);
    }
    // Names and sprites are two lists matched by index, so they are filled in step. As no asset is
    // read here, the step that follows reading is called by hand before a sprite is looked up.
    UIAtlas& Atlas(const std::string& name, std::vector<std::string> names) {
        auto& atlas = (new Orrin::SceneObject(name))->AddComponent<UIAtlas>();
        for (const std::string& sprite : names) {
            atlas.m_SpriteNames.push_back(sprite);
            atlas.m_Sprites.push_back(MakeSprite(sprite));
        }
        atlas.OnAfterRead();
        return atlas;
    }
};

TEST_F(LocalizedComponentsTest, ADisabledLabelAppliesOnceWhenEnabledAgain) {
    Install("en", {{"title", "Hello"}});
    Install("fr", {{"title", "Bonjour"}});
    Locale::setLanguage("en");
    auto* object = new Orrin::SceneObject("Title");
    auto& label = object->AddComponent<Orrin::Text>();
    // While the object is off, the component can be added and given its key before it first
    // applies. The label is still empty at that point.
    object->SetActive(false);
    auto& localize = object->AddComponent<LocalizeText>();
    localize.m_Key = "title";
    EXPECT_EQ(label.text(), "");
    object->SetActive(true);
    EXPECT_EQ(label.text(), "Hello");
    // Emptied by hand, so that writing the same "Hello" again would be noticed.
    label.setText("");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label.text(), "");  // nothing changed since it applied

    Locale::setLanguage("fr");
    EXPECT_EQ(label.text(), "Bonjour");
    object->SetActive(false);
    // Two switches end at the language the label already showed. The component notes that there
    // was a change, not which language it was, so it writes again when it is enabled.
    Locale::setLanguage("en");
    Locale::setLanguage("fr");
    // The mark shows that the switches did not reach the label while it was off, and that enabling
    // it then overwrites the text.
    label.setText("untouched");
    EXPECT_EQ(label.text(), "untouched");
    object->SetActive(true);
    EXPECT_EQ(label.text(), "Bonjour");
}

TEST_F(LocalizedComponentsTest, AnEmptyKeyChangesOnlyTheFont) {
    Locale::setLanguage("en");
    auto* object = new Orrin::SceneObject("Label");
    auto& label = object->AddComponent<Orrin::Text>();
    label.setText("keep");
    auto& fonts = (new Orrin::SceneObject("Fonts"))->AddComponent<UIFont>();
    fonts.replacement =
        Orrin::Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"DejaVuSans.ttf"}, 16);
    object->SetActive(false);
    auto& localize = object->AddComponent<LocalizeText>();
    // The key is left empty on purpose: the font is applied, but no text is looked up for the
    // label.
    localize.m_Font = Orrin::Ref<UIFont>(&fonts);
    object->SetActive(true);
    // Compared by identity: the label must hold the replacement itself, not an equal font.
    EXPECT_EQ(label.font().TryGet(), fonts.replacement.TryGet());
    EXPECT_EQ(label.text(), "keep");
}

TEST_F(LocalizedComponentsTest, AButtonGetsAWholeNewSpriteState) {
    Install("en", {{"buy", "buy_en"}});
    Locale::setLanguage("en");
    UIAtlas& atlas = Atlas("Buttons", {"buy_en", "old"});
    auto* object = new Orrin::SceneObject("Buy");
    auto& button = object->AddComponent<Orrin::Button>();
    Orrin::SpriteState old;
    // Filled beforehand so that leftovers would show. The component assigns a new state with only
    // the highlighted sprite, and the two sprites set here are gone afterwards.
    old.pressedSprite = atlas.GetSprite("old");
    old.disabledSprite = atlas.GetSprite("old");
    button.setSpriteState(old);
    object->SetActive(false);
    auto& localize = object->AddComponent<LocalizeButton>();
    localize.m_Key = "buy";
    localize.m_Atlas = Orrin::Ref<UIAtlas>(&atlas);
    object->SetActive(true);
    EXPECT_EQ(button.spriteState().highlightedSprite->name(), "buy_en");
    EXPECT_FALSE(button.spriteState().pressedSprite);
    EXPECT_FALSE(button.spriteState().disabledSprite);

    // Without a button on its object it does nothing on changes.
    auto* bare = new Orrin::SceneObject("Bare");
    bare->AddComponent<LocalizeButton>().m_Atlas = Orrin::Ref<UIAtlas>(&atlas);
    // The switch reaches the bare object's component, which has to get by without a button to
    // write to.
    Locale::setLanguage("fr");
}

TEST_F(LocalizedComponentsTest, LabelsTakeTheLanguageFileTextsWhenRefreshed) {
    // The length counts the five characters of "ok=OK" without the closing null, which would
    // otherwise become part of the text.
    Localization::Set("Local/en.txt", std::span<const std::uint8_t>(
                                          reinterpret_cast<const std::uint8_t*>("ok=OK"), 5));
    auto* object = new Orrin::SceneObject("Ok");
    auto& label = object->AddComponent<Orrin::Text>();
    label.setText("ok");  // no key: the label's own text is the key
    object->AddComponent<LocalizationLabel>();
    Frames(1);
    EXPECT_EQ(label.text(), "OK");
    const char replaced[] = "ok=Okay";
    Localization::Set("Local/en.txt",
                      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(replaced),
                                                    sizeof replaced - 1));
    // A new table alone does not change labels on screen; they have to be told to look again.
    LocalizationLabel::RefreshAll();
    // By now the label shows "OK", which is not a key. It still finds the new text, so the first
    // text, "ok", was kept as the key.
    EXPECT_EQ(label.text(), "Okay");
}

TEST_F(LocalizedComponentsTest, TheTextRefreshReachesThePersistentCanvasOnly) {
    auto set = [](const char* text) {
        Localization::Set("Local/en.txt",
                          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text),
                                                        std::strlen(text)));
    };
    set("ok=OK");
    auto* keep = new Orrin::SceneObject("DontDestroy");
    auto* canvas = new Orrin::SceneObject("Canvas");
    canvas->transform().SetParent(&keep->transform(), false);
    auto label = [&](const char* name, Orrin::SceneObject* parent) -> Orrin::Text& {
        auto* object = new Orrin::SceneObject(name);
        if (parent) {
            object->transform().SetParent(&parent->transform(), false);
        }
        auto& text = object->AddComponent<Orrin::Text>();
        text.setText("ok");
        object->AddComponent<LocalizationLabel>();
        return text;
    };
    // The two labels differ only in their place: one hangs below DontDestroy and Canvas, the other
    // has no parent.
    Orrin::Text& inside = label("Inside", canvas);
    Orrin::Text& outside = label("Outside", nullptr);
    Frames(1);
    set("ok=Okay");
    TextRefresh::Start();  // its first step runs at once
    EXPECT_EQ(inside.text(), "Okay");
    EXPECT_EQ(outside.text(), "OK");
    // Lets the started refresh run on before the scene is changed below.
    Frames(2);

    // A font size whose label went away is logged against it; the labels after it, and every
    // text, still take the new language.
    auto* broken = new Orrin::SceneObject("Broken");
    broken->transform().SetParent(&canvas->transform(), false);
    // Put first among the canvas's children, so that its failure comes before the labels that must
    // still be refreshed.
    broken->transform().SetAsFirstSibling();
    broken->AddComponent<Orrin::Text>();
    broken->AddComponent<LocalizeFont>();
    // The size component was added next to a text and now outlives it.
    Orrin::Object::DestroyImmediate(broken->GetComponent<Orrin::Text>());
    Orrin::Text& sized = label("Sized", canvas);
    sized.sceneObject().AddComponent<LocalizeFont>().fontArray = {
        {Localization::Language::English, 18}};
    // The new components get a frame to start. Only then is the size set to 30, so that the 18
    // below can come from the refresh alone.
    Frames(1);
    sized.setFontSize(30);
    set("ok=Good");
    ExpectLogged("has no text label");
    TextRefresh::RefreshPersistentCanvas();
    EXPECT_EQ(sized.fontSize(), 18);
    EXPECT_EQ(inside.text(), "Good");
    EXPECT_EQ(sized.text(), "Good");

    // Without the canvas, nothing happens.
    set("ok=Fine");
    // This takes the canvas's children along, so the references to the labels inside must not be
    // used any more; only the outside one is read.
    Orrin::Object::DestroyImmediate(canvas);
    TextRefresh::RefreshPersistentCanvas();
    EXPECT_EQ(outside.text(), "OK");
}

TEST_F(LocalizedComponentsTest, FontSizesFollowTheLanguageFile) {
    // An absent table is enough here: it makes the language current, and the sizes go by the
    // language and not by its texts.
    Localization::Set("Local/zh-CN.txt", Localization::TableHandle());
    auto* object = new Orrin::SceneObject("Sized");
    auto& label = object->AddComponent<Orrin::Text>();
    label.setFontSize(30);
    object->SetActive(false);
    auto& sizes = object->AddComponent<LocalizeFont>();
    using L = Localization::Language;
    // The list is searched from its start, so of the two English entries 20 is used and 18 is not
    // reached.
    sizes.fontArray = {{L::English, 20}, {L::ChineseTraditional, 26}, {L::English, 18}};
    object->SetActive(true);
    // A language without an entry leaves the label's own size alone; there is no default to fall
    // back on.
    EXPECT_EQ(label.fontSize(), 30);  // Simplified Chinese is not listed
    Localization::Set("Local/en.txt", Localization::TableHandle());
    LocalizeFont::RefreshAll();
    EXPECT_EQ(label.fontSize(), 20);  // the first English entry wins
}

TEST_F(LocalizedComponentsTest, ArtTextImagesStayOnTheBaseAtlasOrLoadTheLanguagesOne) {
    Localization::Set("Local/zh-CN.txt", Localization::TableHandle());
    UIAtlas& base = Atlas("FontImage", {"title"});
    auto* object = new Orrin::SceneObject("Art");
    auto& image = object->AddComponent<UIImage>();
    image.setAtlas(&base);
    image.setSpriteName("title");
    object->AddComponent<LocalizeUIImage>();
    // The Chinese table has no "fontImageAtlas" entry, so there is no other atlas to change to.
    EXPECT_EQ(image.atlas(), &base);

    // An art-text image without atlas counts as being on another one: it looks for the
    // language's atlas (none in this catalogue) instead of reading a missing name. Finding
    // none where there was none changes nothing, so a new sprite name refreshes the image.
    auto table = std::make_shared<Localization::Table>();
    // This entry names the atlas to look for; the loader's complaint about UI/Atlas/FontImage_en
    // below shows the path made from it.
    table->Set("fontImageAtlas", "FontImage_en");
    Localization::Set("Local/en.txt", table);
    auto& font = (new Orrin::SceneObject("Text"))->AddComponent<UIImageFont>();
    // A sprite from before, without an atlas behind it, to tell whether a refresh really happens.
    font.setSprite(MakeSprite("stale"));
    ExpectLogged("UI/Atlas/FontImage_en");
    // False means that the atlas is the same as before, here none, although a search took place.
    EXPECT_FALSE(font.CheckLanguage());
    EXPECT_EQ(font.atlas(), nullptr);
    // Expected a second time: the image still has no atlas, so setting the name searches again.
    ExpectLogged("UI/Atlas/FontImage_en");
    font.setSpriteName("title");
    // No atlas holds "title", so the refreshed image ends up without a sprite and does not keep
    // the stale one.
    EXPECT_FALSE(font.sprite());
}

}  // namespace
}  // namespace Dorva
