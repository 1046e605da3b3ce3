/*
 * Parses bracket markup into a tree of text and tag nodes, writes it back, and checks both
 * directions along with the errors collected on the way. Malformed markup does not throw: it is
 * recorded in Errors while the rest of the text is kept, whereas a missing input string is an
 * exception. The last test covers the string helpers separately.
 */
#include "ui/widgets/text/BBDocument.h"

#include "support/ThrownKind.h"
#include "ui/widgets/text/Ext.h"

#include <gtest/gtest.h>

namespace Dorva {
namespace {

TEST(BBDocumentTest, DocumentsParseAndSaveBack) {
    struct Case {
        const char* input;
        const char* saved;
        std::size_t errors;
    };
    // Saving writes a normal form, not the source: names and values become lower case and ";"
    // becomes ",". The second case also shows that [/COLOR] closes [Color], as case is ignored in
    // matching.
    const Case cases[] = {
        {"Hello [b]world[/b]", "Hello [b]world[/b]", 0},
        {"[Color=Red;Bold]x[/COLOR]", "[color=red,bold]x[/color]", 0},
        {"[img=a=b][/img]", "[img=a=b][/img]", 0},
        {"a\\[b", "ab", 0},  // a text node's form has its brackets stripped
        {"[x]never closed", "never closed", 1},
        {"a]b[c", "ab", 0},
        {"a\\]b\\]c[b]x[/b]", "abc[b]x[/b]", 0},
        {"x]y[b]z[/b]\\[v", "xy[b]z[/b]v", 0},
    };
    for (const Case& c : cases) {
        BBDocument document;
        document.Load(std::string(c.input));
        EXPECT_EQ(document.Save(), c.saved) << c.input;
        EXPECT_EQ(document.Errors.size(), c.errors) << c.input;
    }
}

TEST(BBDocumentTest, TheTreeHoldsNamesAttributesAndParents) {
    BBDocument document;
    document.Load(std::string("Hello [Color=Red;Bold]x[/color]"));
    // The text before the tag and the tag itself are siblings at the top level; "x" is a child of
    // the tag.
    ASSERT_EQ(document.ChildNodes.size(), 2u);
    EXPECT_EQ(document.ChildNodes[0]->Type, BBNodeTypes::Text);
    EXPECT_EQ(document.ChildNodes[0]->InnerText(), "Hello ");
    const BBNode& tag = *document.ChildNodes[1];
    EXPECT_EQ(tag.Name, "color");
    // The value after "=" is the first attribute and "Bold" after the separator is the second.
    ASSERT_EQ(tag.Attributes.size(), 2u);
    EXPECT_EQ(tag.Attributes[1].Value, "bold");
    EXPECT_EQ(tag.ChildNodes[0]->ParentNode, &tag);
    EXPECT_EQ(tag.ChildNodes[0]->Document, &document);

    BBDocument escaped;
    escaped.Load(std::string("a\\[b"));
    // An escaped bracket ends its text node, so "a[" is one node and the rest of the text goes
    // into a second.
    ASSERT_EQ(escaped.ChildNodes.size(), 2u);
    EXPECT_EQ(escaped.ChildNodes[0]->InnerCode, "a[");

    BBDocument unclosed;
    unclosed.Load(std::string("[x]never closed"));
    EXPECT_EQ(unclosed.Errors.at(0).Error, "Element not closed: [x]");
    EXPECT_EQ(Orrin::Testing::ThrownKind([] { BBDocument().Load(std::nullopt); }),
              Orrin::ErrorKind::ArgumentNull);
}

TEST(BBDocumentTest, DeepNestingIsBoundedAndReported) {
    std::string deep;
    // Distinct names pair each closing tag with exactly one opening tag.
    for (int i = 0; i < 5000; ++i) {
        deep += "[t" + std::to_string(i) + "]";
    }
    deep += "core";
    // The test decrements before the body runs, so i goes from 4999 down to 0 and the innermost
    // tag closes first.
    for (int i = 5000; i-- > 0;) {
        deep += "[/t" + std::to_string(i) + "]";
    }
    BBDocument document;
    document.Load(deep);
    ASSERT_EQ(document.Errors.size(), 1u);
    // Tags t0 to t63 fill 64 levels, so t64 is the first one refused. The thousands of tags below
    // it add no further errors.
    EXPECT_EQ(document.Errors[0].Error, "Element nested too deeply: [t64]");
    EXPECT_NE(document.Save().find("core"), std::string::npos);
}

TEST(BBDocumentTest, TextHelpers) {
    // The tag "[b]" goes as a whole and the lone "]" goes too, which leaves "acd".
    EXPECT_EQ(BBNode::StripBBCode(std::string_view("a[b]c]d")), "acd");
    EXPECT_EQ(BBNode::StripBBCode(std::optional<std::string>()), std::nullopt);
    // The end index is exclusive. The flag decides whether the character at the start index is
    // kept: from 1 to 4 gives "bcd" with it and "cd" without.
    EXPECT_EQ(Ext::Extract(std::string("abcdef"), 1, 4, true), "bcd");
    EXPECT_EQ(Ext::Extract(std::string("abcdef"), 1, 4, false), "cd");
    EXPECT_EQ(Ext::Extract(std::nullopt, 1, 4, false), std::nullopt);
}

}  // namespace
}  // namespace Dorva
