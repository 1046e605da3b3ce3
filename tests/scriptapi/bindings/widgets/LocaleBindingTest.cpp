/*
 * Checks what Lua scripts see of the text tables, sprite atlases and text widgets when they use
 * them in a booted client. Each test runs a piece of Lua that leaves its results in globals, then
 * reads these back as strings through `Eval`, so a boolean is compared with "true" or "false".
 * Calls expected to fail are wrapped in `pcall`, which keeps the error from ending the script and
 * leaves its message to be checked. The globals last through a test, so later steps build on what
 * earlier ones set.
 */
#include "support/ClientFixture.h"

#include "host/object/SceneObject.h"
#include "host/ui/TextLabel.h"
#include "ui/widgets/text/TextLinkHelper.h"

namespace Dorva {
namespace {

class LocaleBindingTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }
};

TEST_F(LocaleBindingTest, ScriptsFillSwitchAndReadTheKeyedTables) {
    // Installing a table raises no event, which is why `before` is still empty; switching the
    // language raises it once. The key 'late' is added after `Set` and must still be found, as the
    // locale shares the script's table instead of copying it.
    Lua("L = Dorva.Locale; log = ''\n"
        "L.onLocalized = function() log = log .. '!' end\n"
        "t = DictStrStr(); t:Add('score', '{0} of {1}')\n"
        "L.Set('en', t)\n"
        "before = log\n"
        "L.language = 'en'\n"
        "t:setItem('late', 'shared')");
    EXPECT_EQ(Eval("before"), "");
    EXPECT_EQ(Eval("log"), "!");
    EXPECT_EQ(Eval("L.GetText('score', 3, 5)"), "3 of 5");
    // Without arguments the text comes back unformatted, placeholders included.
    EXPECT_EQ(Eval("L.GetText('score')"), "{0} of {1}");
    EXPECT_EQ(Eval("L.GetText('late')"), "shared");
    EXPECT_EQ(Eval("L.language"), "en");
    EXPECT_EQ(Eval("Dorva.Language.Punjabi .. Dorva.Language.Hebrew"), "maiw");
    // One argument can't fill both {0} and {1}, and the script gets an error instead of a
    // half-filled text.
    Lua("ok, err = pcall(L.GetText, 'score', 1)");
    EXPECT_EQ(Eval("ok"), "false");
    // Files come as trailing texts or as one list; none that loads installs an empty table.
    ExpectLogged("LoadAsset null");
    ExpectLogged("LoadAsset null");
    Lua("L.Load('en', 'Lang/none.bytes', {'Lang/other.bytes'})");
    // The empty table has replaced the one holding 'score', and a key without a text comes back as
    // itself.
    EXPECT_EQ(Eval("L.GetText('score')"), "score");
}

TEST_F(LocaleBindingTest, ScriptsDriveTheLanguageFileTable) {
    // Assigning the language calls the load function with that same string as the path. The
    // doubled backslash lets Lua, not C++, turn \n into the line break between the two entries.
    Lua("Localization.loadFunction = function(path)\n"
        "  if path == 'Local/en.txt' then return 'hi=Hello {0}\\nhi Mobile=Hey {0}' end\n"
        "end\n"
        "Localization.language = 'Local/en.txt'");
    // The entry 'hi Mobile' is preferred to plain 'hi' here, so 'Hey {0}' is formatted instead of
    // 'Hello {0}'.
    EXPECT_EQ(Eval("Localization.Format('hi', 'you')"), "Hey you");
    // The folder and the extension are dropped from 'Local/en.txt'.
    EXPECT_EQ(Eval("Localization.GetLangName()"), "en");
    EXPECT_EQ(Eval("Localization.knownLanguages[1]"), "Local/en.txt");
    EXPECT_EQ(Eval("Localization.Exists('hi')"), "true");
    EXPECT_EQ(Eval("Localization.IsSameLanguage(0, 'Local/en.txt')"), "true");
    EXPECT_EQ(Eval("Localization.GetLangByEnum(2)"), "zh-TW");

    // The KEY row names the languages and gives the column order for the other rows. Language 'b'
    // is the second column, so 'x' reads '2', while the script still sees the whole row with '1'
    // at index 1.
    Lua("d = DictStrStr(); d:Add('k', 'v'); Localization.Set('Local/fr.txt', d)\n"
        "d:setItem('k', 'changed')\n"
        "Localization.dictionary = { KEY = {'a', 'b'}, x = {'1', '2'} }\n"
        "Localization.language = 'b'");
    EXPECT_EQ(Eval("Localization.Get('x')"), "2");
    EXPECT_EQ(Eval("Localization.dictionary.x[1]"), "1");
    // Assigning nil empties the dictionary; reading it back gives an empty table, which scripts
    // can still pass to `next`, and the table no longer counts as set.
    Lua("Localization.dictionary = nil");
    EXPECT_EQ(Eval("next(Localization.dictionary) == nil"), "true");
    EXPECT_EQ(Eval("Localization.localizationHasBeenSet"), "false");
}

}  // namespace
}  // namespace Dorva

namespace Dorva {
namespace {

class AtlasBindingTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }
};

TEST_F(AtlasBindingTest, ScriptsNameSpritesThroughAtlases) {
    // Atlas `a` hands its lookups on to `b`, and both are empty. The image must still report `a`,
    // the atlas it was given, and keep the sprite name although no such sprite exists.
    Lua("a = Orrin.SceneObject('A'):AddComponent(Dorva.UIAtlas)\n"
        "b = Orrin.SceneObject('B'):AddComponent(Dorva.UIAtlas)\n"
        "a.replacement = b\n"
        "image = Orrin.SceneObject('I'):AddComponent(Dorva.UIImage)\n"
        "image.atlas = a; image.spriteName = 'gem'\n"
        "font = Orrin.SceneObject('F'):AddComponent(UIImageFont)");
    EXPECT_EQ(Eval("a.replacement == b and a:GetSprite('gem') == nil"), "true");
    EXPECT_EQ(Eval("a.spriteCount"), "0");
    EXPECT_EQ(Eval("image.spriteName .. tostring(image.atlas == a)"), "gemtrue");
    EXPECT_EQ(Eval("next(a.m_SpriteDict) == nil"), "true");
    // Now each atlas points to the other. The lookup has to notice this and raise an error, as
    // following the replacements would never end.
    Lua("b.replacement = a; ok, err = pcall(function() return a:GetSprite('x') end)");
    EXPECT_NE(Eval("err").find("cycle"), std::string::npos);
}

}  // namespace
}  // namespace Dorva

namespace Dorva {
namespace {

class UITextBindingTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }
};

TEST_F(UITextBindingTest, ScriptsSetTaggedTextAndHearLinks) {
    // `Invoke` raises the link event directly, so the listener is tested without a tap on the
    // label.
    Lua("label = Orrin.SceneObject('L'):AddComponent(Dorva.UIText)\n"
        "label.text = '<a=shop>Buy</a> now'\n"
        "heard = ''\n"
        "label.onLink:AddListener(function(p) heard = heard .. p end)\n"
        "label.onLink:Invoke('x')\n"
        "label.onSpriteCreate = function(name) return nil end");
    // The text reads back as it was set, tags included, and not as the shown words alone.
    EXPECT_EQ(Eval("label.text"), "<a=shop>Buy</a> now");
    EXPECT_EQ(Eval("heard"), "x");
    // One event for two labels: the second raises the first one's listeners; nil starts afresh.
    Lua("other = Orrin.SceneObject('M'):AddComponent(Dorva.UIText)\n"
        "other.onLink = label.onLink\n"
        "other.onLink:Invoke('y')\n"
        "other.onLink = nil\n"
        "other.onLink:Invoke('z')\n"
        "count = other.onLink:GetListenerCount()");
    // 'y' arrives through the shared event. 'z' does not, because assigning nil gave `other` a new
    // event without listeners and left the label's own untouched.
    EXPECT_EQ(Eval("heard"), "xy");
    EXPECT_EQ(Eval("count"), "0");
    // Clearing or destroying the label that first had the event leaves the others raising it.
    Lua("other.onLink = label.onLink\n"
        "label.onLink = nil\n"
        "other.onLink:Invoke('w')\n"
        "Orrin.Object.DestroyImmediate(label.sceneObject)\n"
        "other.onLink:Invoke('v')\n"
        "count = other.onLink:GetListenerCount()");
    // 'w' is raised after `label` let go of the event and 'v' after it was destroyed. Both are
    // heard because `other` still keeps the event and its one listener alive.
    EXPECT_EQ(Eval("heard"), "xywv");
    EXPECT_EQ(Eval("count"), "1");
    // An input field's own event is only pointed at: the label neither frees it nor outlives it.
    Lua("field = Orrin.SceneObject('F'):AddComponent(Orrin.UI.InputField)\n"
        "other.onLink = field.onSubmit\n"
        "other.onLink = nil\n"
        "other.onLink = field.onSubmit\n"
        "Orrin.Object.DestroyImmediate(field.sceneObject)\n"
        "other.onLink:Invoke('u')\n"
        "count = other.onLink:GetListenerCount()");
    EXPECT_EQ(Eval("count"), "0");

    // This object has no text label. Plain properties can be set all the same, 1 and 3 joining to
    // "13", but building the underline needs the label and must fail with a readable error.
    Lua("line = Orrin.SceneObject('U'):AddComponent(Dorva.UIUnderline)\n"
        "line.type = 1; line.horExpand = 3\n"
        "helper = Orrin.SceneObject('H'):AddComponent(TextLinkHelper)\n"
        "helper.onLink = function(text, link, position) end\n"
        "ok, err = pcall(function() line:CreateUnderline() end)");
    EXPECT_EQ(Eval("line.type .. line.horExpand"), "13");
    EXPECT_NE(Eval("err").find("no text label"), std::string::npos);
}

TEST_F(UITextBindingTest, ALinkHelperHandsOnTheSameLinkRecordAsTheLabel) {
    Lua("label = Orrin.SceneObject('Linked'):AddComponent(Orrin.Text.TextLabel)\n"
        "label.text = 'Go <link=shop>there</link>'\n"
        "helper = label.sceneObject:AddComponent(TextLinkHelper)\n"
        "heard = ''\n"
        "helper.onLink = function(text, link, position)\n"
        "  heard = link:GetLinkID() .. ' ' .. link:GetLinkText() .. ' '\n"
        "    .. link.linkTextfirstCharacterIndex .. ' ' .. link.linkTextLength\n"
        "  same = getmetatable(link) == getmetatable(label.linkInfo[1])\n"
        "end");
    auto* helper = Orrin::SceneObject::Find("Linked")->GetComponent<TextLinkHelper>();
    ASSERT_NE(helper, nullptr);
    auto* label = Orrin::SceneObject::Find("Linked")->GetComponent<Orrin::TextLabel>();
    // The C++ side calls the function that Lua assigned. Index 0 here is the same link as
    // `linkInfo[1]` in the script, whose metatable is compared to show that both routes hand out
    // the same type.
    helper->onLink(label, label->linkInfo()[0], {});
    // Positions count shown characters without tags: "Go " takes 0 to 2, so the link starts at 3,
    // and "there" is 5 long.
    EXPECT_EQ(Eval("heard"), "shop there 3 5");
    EXPECT_EQ(Eval("tostring(same)"), "true");
}

}  // namespace
}  // namespace Dorva

namespace Dorva {
namespace {

class RichTextBindingTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        Boot();
        StartScripts();
    }
};

TEST_F(RichTextBindingTest, ScriptsBuildRichTextInFunctionMode) {
    // `AddClickListener` is called with a dot and gets `rich` as its first argument, which equals
    // a colon call. The two setters at the end run under `pcall`, so the checks only ask whether
    // the value was kept, not whether the setter raised an error.
    Lua("go = Orrin.SceneObject('Rich')\n"
        "rich = go:AddComponent(Dorva.UIRichText)\n"
        "rich.AddClickListener(rich, 'default', function() end)\n"
        "rich:BeginFunctionMode(); rich:AddFunctionStyle('hi')\n"
        "Dorva.UIRichText.layerName = 'UICache'\n"
        // Without a content rectangle a layout is a script error, not a crash.
        "ok, err = pcall(function() rich:EndFunctionMode() end)\n"
        "pcall(function() rich.padding = Orrin.UI.RectOffset(1, 2, 3, 4) end)\n"
        "pcall(function() rich.maxWidth = -5 end)");
    EXPECT_EQ(Eval("rich.padding.bottom"), "4");
    // A negative width is raised to 0.
    EXPECT_EQ(Eval("rich.maxWidth"), "0");
    // The style added in function mode is not listed among `styles`.
    EXPECT_EQ(Eval("#rich.styles"), "0");
    // A search without a match gives an empty list; on nil the length operator would raise an
    // error.
    EXPECT_EQ(Eval("#rich:GetCloneGosByContent('x')"), "0");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("err").find("content"), std::string::npos);
}

}  // namespace
}  // namespace Dorva
