/*
 * Covers the tables of translated texts: how files fill them, which one is current and when
 * listeners are told. The locale is reached through static calls, so a test names the language
 * first and then reads texts through it. The fixture writes one letter for each of the two events
 * into a single string; their number and order can be read from it, and each announced change adds
 * "is".
 */
#include "ui/widgets/locale/Locale.h"

#include "support/HostFixture.h"
#include "support/ThrownKind.h"
#include "ui/widgets/Catalogue.h"
#include "ui/widgets/locale/Language.h"
#include "ui/widgets/locale/LocaleTypes.h"

#include <string>
#include <vector>

namespace Dorva {
namespace {

class LocaleTest : public Orrin::Testing::HostFixture {
protected:
    // The types are registered first, for the asset among the language files is read by its type
    // name. The letters pin the order: internal listeners hear of a change before the public ones.
    LocaleTest() {
        RegisterLocaleTypes();
        Locale::onInternalLocalized().Add(Orrin::Action([this] { events += "i"; }));
        Locale::onLocalized().Add(Orrin::Action([this] { events += "s"; }));
    }

    static Locale::TableHandle Table(std::vector<std::pair<std::string, std::string>> entries) {
        auto table = std::make_shared<Locale::Table>();
        for (auto& [key, value] : entries) {
            table->Set(key, value);
        }
        return table;
    }

    std::string events;
};

TEST_F(LocaleTest, TextFilesSplitAtTheFirstEqualsAndKeepTheirBlanks) {
    // The asset's JSON decodes to a backslash and an n, the same two characters that the text file
    // holds after "line=". Only the text file's pair becomes a line break.
    Testing::Catalogue files({
        {"Lang/en.bytes", "Orrin.TextAsset",
         "a=1=2\r\n=empty key\nno equals\n b = spaced \nline=x\\ny\nend=\n\nlast=one"},
        {"Lang/more.bytes", "Orrin.TextAsset", "last=two"},
        {"Lang/ui.lang.asset", "Dorva.Localizable",
         R"({"type": "Dorva.Localizable", "strings": [{"key": "raw", "value": "x\\ny"},
             {"key": "raw", "value": "second"}, {"key": "asset", "value": "x\\ny"}]})"},
    });
    const std::string list[] = {"Lang/en.bytes", "Lang/ui.lang.asset", "Lang/missing.bytes",
                                "Lang/more.bytes"};
    Locale::setLanguage("en");
    // Choosing the language has raised events of its own; from here on only those of Load count.
    events.clear();
    ExpectLogged("LoadAsset null");  // the catalogue's own report of the missing file
    // The files go into one table in the order of the list, so the later "last=two" replaces
    // "last=one". The missing third file does not stop the fourth, and four files raise a single
    // pair of events.
    Locale::Load("en", list);
    EXPECT_EQ(events, "is");

    const Locale::Table& table = *Locale::current();
    EXPECT_EQ(table.At("a"), "1=2\r");  // the carriage return of a CRLF file stays
    EXPECT_EQ(table.At(""), "empty key");
    EXPECT_EQ(table.At(" b "), " spaced ");
    EXPECT_EQ(table.At("line"), "x\ny");
    EXPECT_EQ(table.At("end"), "");
    EXPECT_EQ(table.At("last"), "two");
    EXPECT_EQ(table.At("raw"), "second");
    EXPECT_EQ(table.At("asset"), "x\\ny");  // assets hold their texts as they are
    EXPECT_FALSE(table.ContainsKey("no equals"));
}

TEST_F(LocaleTest, OnlyTheCurrentLanguageRaisesAndASwitchWithoutTableKeepsThePrevious) {
    // French is not the current language yet, so its table is stored without a word, and a text
    // not found gives back its key.
    Locale::Set("fr", Table({{"hi", "salut"}}));
    EXPECT_EQ(events, "");
    EXPECT_EQ(Locale::GetText("hi"), "hi");

    Locale::setLanguage("fr");
    EXPECT_EQ(events, "is");
    EXPECT_EQ(Locale::GetText("hi"), "salut");
    Locale::setLanguage("fr");
    EXPECT_EQ(events, "is");

    // German has no table. The switch is announced all the same, but the French texts stay in use
    // until a table for German is set.
    Locale::setLanguage("de");
    EXPECT_EQ(events, "isis");
    EXPECT_EQ(Locale::GetText("hi"), "salut");
    Locale::Set("de", nullptr);  // absent: an empty table
    EXPECT_EQ(events, "isisis");
    EXPECT_EQ(Locale::GetText("hi"), "hi");

    // The empty language is a language of its own, not the absent one of the start.
    Locale::setLanguage(std::nullopt);
    Locale::setLanguage("");
    // Two more pairs than before: the change to no language and the change to the empty one each
    // count.
    EXPECT_EQ(events, "isisisisis");
    // Having no language is a valid choice for the current one, but not a name to store a table
    // under.
    EXPECT_EQ(Orrin::Testing::ThrownKind([] { Locale::Set(std::nullopt, nullptr); }),
              Orrin::ErrorKind::ArgumentNull);
}

TEST_F(LocaleTest, TheTableIsTheCallersMapAndTextsFormatOnlyWithArguments) {
    auto table = Table({{"score", "{0} of {1}"}});
    Locale::setLanguage("en");
    Locale::Set("en", table);
    // Written to the caller's handle after it was handed over and found without another Set, so
    // the table is shared and not copied.
    table->Set("late", "added after");
    EXPECT_EQ(Locale::GetText("late"), "added after");

    const Orrin::Value args[] = {Orrin::Value(3), Orrin::Value(5)};
    EXPECT_EQ(Locale::GetText("score", args), "3 of 5");
    EXPECT_EQ(Locale::GetText("score"), "{0} of {1}");
    // An unknown key comes back as it is, even with arguments at hand; its braces are not taken
    // for a format.
    EXPECT_EQ(Locale::GetText("{0} missing", args), "{0} missing");
    const Orrin::Value one[] = {Orrin::Value(1)};
    // The text asks for {1}, but only {0} has an argument.
    EXPECT_THROW(Locale::GetText("score", one), Orrin::Error);
}

TEST(LanguageTest, CodesStandAsStored) {
    // Adding or removing a language has to change this count; the first and last entries below pin
    // both ends of the list.
    EXPECT_EQ(Language::All().size(), 91u);
    EXPECT_EQ(Language::CodeOf("Punjabi"), "ma");
    EXPECT_EQ(Language::CodeOf("Hebrew"), "iw");
    EXPECT_EQ(Language::CodeOf("Sudanese"), "su");
    EXPECT_EQ(Language::All().front().code, "af");
    EXPECT_EQ(Language::All().back().code, "zu");
}

}  // namespace
}  // namespace Dorva
