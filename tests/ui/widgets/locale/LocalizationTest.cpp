/*
 * Covers texts read from language files: parsing the bytes, choosing a file by path and looking up
 * keys. A static load function supplies the bytes; the fixture puts its own in place, which
 * answers from a map and notes each path, so a test can tell what was loaded and in which order.
 * The chosen language is also kept in the settings, which is why a test that depends on a stored
 * one writes it before the first lookup.
 */
#include "ui/widgets/locale/Localization.h"

#include "core/script/LuaDLL.h"
#include "core/script/LuaManager.h"
#include "host/platform/Settings.h"
#include "support/HostFixture.h"
#include "ui/widgets/Catalogue.h"
#include "ui/widgets/locale/ByteReader.h"

#include <map>
#include <string>
#include <vector>

namespace Dorva {
namespace {

using Bytes = Localization::Bytes;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class LocalizationTest : public Orrin::Testing::HostFixture {
protected:
    // Language files served by the loader, and the paths it was asked for.
    void Serve(std::map<std::string, std::string> files) {
        // The map is read when a path is asked for, so a second Serve replaces the files of the
        // first. The list of paths is not cleared by it and goes on growing. A path without a file
        // is noted too and answered with no bytes.
        m_files = std::move(files);
        Localization::setLoadFunction(Localization::LoadFunction([this](std::string path) {
            asked.push_back(path);
            auto it = m_files.find(path);
            return it == m_files.end() ? Bytes() : BytesOf(it->second);
        }));
    }

    std::vector<std::string> asked;

private:
    std::map<std::string, std::string> m_files;
};

TEST(ByteReaderTest, LanguageFileLinesAreTrimmedAndTheUnusableSkipped) {
    // Four of the lines give nothing: the comment, the one without a key, the one without a value
    // and the one without an equals sign. A lone carriage return also ends a line, as after
    // "again", and the last line needs no ending.
    ByteReader reader(
        std::string_view("\x01\x02  title = Hello \\n World \r\n"
                         "// note=ignored\n"
                         "=no key\n"
                         "no value=\n"
                         "plain\n"
                         "title=again\r"
                         "a==b\n"
                         "\xE4\xB8\xAD=\xE6\x96\x87"));
    auto table = reader.ReadDictionary();
    // The control characters before the first "title" are trimmed along with the blanks. Otherwise
    // it would be a key of its own beside the later "title", and the count would be 4.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.At("title"), "again");
    EXPECT_EQ(table.At("a"), "=b");
    EXPECT_EQ(table.At("\xE4\xB8\xAD"), "\xE6\x96\x87");

    auto first = ByteReader(std::string_view("lang,en,\"zh,CN\",\"say \"\"hi\"\"\"")).ReadCSV();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (std::vector<std::string>{"lang", "en", "zh,CN", "say \"hi\""}));
    auto middle = ByteReader(std::string_view("k,\"a\"\"b\",c")).ReadCSV();
    // Doubled quotes are folded into one in the last field of a line, as above; in a field before
    // it they stay doubled.
    EXPECT_EQ(*middle, (std::vector<std::string>{"k", "a\"\"b", "c"}));
    // Blank lines alone hold no record, which is told apart from a record without fields.
    EXPECT_FALSE(ByteReader(std::string_view("\r\n\r\n")).ReadCSV());
}

TEST_F(LocalizationTest, AStoredLanguageLoadsItsFileAtFirstUse) {
    Orrin::Settings::SetString("Language", "Local/en.txt");
    Serve({{"Local/en.txt", "hello=Hello\nhello Mobile=Hi\nfontImageAtlas=FontImage_en"}});
    EXPECT_EQ(Localization::Get("hello"), "Hi");  // the " Mobile" entry wins
    EXPECT_EQ(Localization::Get("absent"), "absent");
    EXPECT_EQ(Localization::GetFontAtlas(), "FontImage_en");
    // The table of many languages is asked for first. Only when it brings nothing is the stored
    // language's own file loaded.
    EXPECT_EQ(asked, (std::vector<std::string>{"Localization", "Local/en.txt"}));
    EXPECT_EQ(Localization::GetLangName(), "en");

    // The same language again loads nothing; another one loads its own file.
    Localization::setLanguage("Local/en.txt");
    // Still the two requests of the first lookup.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(*Localization::knownLanguages(), (std::vector<std::string>{"Local/en.txt"}));
    Serve({{"Local/zh-TW.txt", "hello=\xE4\xBD\xA0\xE5\xA5\xBD"}});
    Localization::setLanguage("Local/zh-TW.txt");
    EXPECT_EQ(Localization::Get("hello"), "\xE4\xBD\xA0\xE5\xA5\xBD");
    // A switch is written back to the settings, so it is the stored language from then on.
    EXPECT_EQ(Orrin::Settings::GetString("Language"), "Local/zh-TW.txt");
}

TEST_F(LocalizationTest, WithoutAStoredLanguageKeysStayUntranslated) {
    Serve({});
    EXPECT_EQ(Localization::Get("hello"), "hello");
    // Looking up a key must not store a language that nobody chose.
    EXPECT_FALSE(Orrin::Settings::HasKey("Language"));
    EXPECT_TRUE(Localization::GetLangName().empty());
}

TEST_F(LocalizationTest, AMissingFileKeepsThePreviousTable) {
    Serve({{"Local/en.txt", "hello=Hello"}});
    Localization::setLanguage("Local/en.txt");
    // The loader has no such file and returns no bytes, so the English texts stay.
    Localization::setLanguage("Local/xx.txt");
    EXPECT_EQ(Localization::Get("hello"), "Hello");
    EXPECT_TRUE(Localization::Exists("hello"));
}

TEST_F(LocalizationTest, SetSharesTheTableAndNamesTheOnlyKnownLanguage) {
    auto table = std::make_shared<Localization::Table>();
    table->Set("cta Mobile", "Tap");
    // The table comes ready made, so no load function is needed. The caller's handle stays
    // connected to it, as the entry added next shows.
    Localization::Set("Local/en.txt", table);
    table->Set("late", "Later");
    EXPECT_EQ(Localization::Get("late"), "Later");
    // Only "cta Mobile" is in the table: the lookup tries the key with that suffix, and Exists
    // goes by the same rule.
    EXPECT_EQ(Localization::Get("cta"), "Tap");
    EXPECT_TRUE(Localization::Exists("cta"));
    EXPECT_EQ(*Localization::knownLanguages(), (std::vector<std::string>{"Local/en.txt"}));
    EXPECT_EQ(Orrin::Settings::GetString("Language"), "Local/en.txt");
    const Orrin::Value args[] = {Orrin::Value("x")};
    table->Set("greet", "Hi {0}");
    EXPECT_EQ(Localization::Format("greet", args), "Hi x");
}

TEST_F(LocalizationTest, TheMultiLanguageTableSelectsAColumn) {
    Serve({{"Localization", "id,English,Deutsch"}});
    // The first column of the heading holds the keys, so "id" is not a language.
    EXPECT_EQ(*Localization::knownLanguages(), (std::vector<std::string>{"English", "Deutsch"}));
    Localization::MultiTable rows;
    rows.Set("KEY", {"English", "Deutsch"});
    rows.Set("yes", {"Yes", "Ja"});
    // This row has a text for English only. With Deutsch, column 1, chosen there is none to read,
    // and the lookup gives back the key instead of reading past the row's end.
    rows.Set("short", {"One"});
    Localization::setDictionary(rows);
    Localization::setLanguage("Deutsch");
    EXPECT_EQ(Localization::languageIndex(), 1);
    EXPECT_EQ(Localization::Get("yes"), "Ja");
    EXPECT_EQ(Localization::Get("short"), "short");

    // An absent table reads as an empty one afterwards.
    Localization::setDictionary(std::nullopt);
    EXPECT_EQ(Localization::dictionary().Count(), 0);
}

TEST_F(LocalizationTest, LanguageFilesComeFromTheCatalogueWrappedOrPlain) {
    // The key has to be set before EncryptData, so that the file is wrapped with the same key it
    // is later unwrapped with.
    LuaDLL::luaX_initKey(2, 1234);
    Bytes plain = BytesOf("hello=Wrapped");
    Bytes wrapped = LuaManager::EncryptData(plain);
    Testing::Catalogue files(
        {}, {{"Lua/Data/Local/en.lua.bytes", std::string(wrapped.begin(), wrapped.end())},
             {"Lua/Data/Local/fr.lua.bytes", "hello=Plain"},
             {"Lua/Data/Local/de.lua.bytes", "a=b"}});
    // The path asked for is not the path in the catalogue: "Local/en.txt" is found as
    // "Lua/Data/Local/en.lua.bytes". The wrapped file comes back as its plain bytes.
    EXPECT_EQ(*Localization::LoadBytes("Local/en.txt"), plain);
    EXPECT_EQ(*Localization::LoadBytes("Local/fr.txt"), BytesOf("hello=Plain"));
    EXPECT_FALSE(Localization::LoadBytes("Local/de.txt"));  // shorter than five bytes
    EXPECT_FALSE(Localization::LoadBytes("Local/xx.txt"));
    // No load function was set in this test, so the switch itself goes to the catalogue.
    Localization::setLanguage("Local/fr.txt");
    EXPECT_EQ(Localization::Get("hello"), "Plain");
}

TEST(LocalizationNames, LanguageCodes) {
    using L = Localization::Language;
    // The code is what remains without folder and extension; a bare name such as "fr" below is
    // left as it is.
    EXPECT_EQ(Localization::GetLangByFile(std::string("Local/zh-TW.txt")), "zh-TW");
    EXPECT_EQ(Localization::GetLangByFile(std::nullopt), "");
    EXPECT_EQ(Localization::GetLangByFile(std::string("fr")), "fr");
    EXPECT_EQ(Localization::GetLangByEnum(L::ChineseSimplified), "zh-CN");
    EXPECT_EQ(Localization::GetLangByEnum(7), "en");
    // The two sides are compared by code: the enumerator and the file path both come to zh-TW.
    EXPECT_TRUE(
        Localization::IsSameLanguage(L::ChineseTraditional, std::string("Local/zh-TW.txt")));
}

}  // namespace
}  // namespace Dorva
