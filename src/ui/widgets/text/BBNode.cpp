/*
 * Turns bracket code into a tree of nodes and back into text. Load hands the input to ParseInner,
 * which cuts text and tags off the front of a view and calls itself on the inner text of each
 * closed tag; ToString walks the tree the other way. Parents own their children, while ParentNode
 * and Document are plain pointers back up, the latter leading to the shared error list.
 * StripBBCode works on raw text without building a tree, and Extract cuts a substring by clamped
 * indexes.
 */
#include "ui/widgets/text/BBNode.h"

#include "base/Error.h"
#include "ui/widgets/text/BBDocument.h"
#include "ui/widgets/text/BBTextNode.h"
#include "ui/widgets/text/Ext.h"

#include <algorithm>

namespace Dorva {

namespace {

// Changes ASCII letters only and leaves other bytes alone, so multi-byte characters and the length
// are preserved.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return out;
}

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Where the lower-case `needle` first occurs in `text` read in lower case, without copying
// the rest of a long document for every tag.
std::size_t FindLowered(std::string_view text, std::string_view needle) {
    // An empty needle matches at once; front() below needs at least one character.
    if (needle.empty()) {
        return 0;
    }
    const char head = needle.front();
    // The bound is written as a sum because text.size() - needle.size() would wrap round for a
    // text shorter than the needle.
    for (std::size_t at = 0; at + needle.size() <= text.size(); ++at) {
        if (LowerOf(text[at]) != head) {
            continue;
        }
        std::size_t i = 1;
        while (i < needle.size() && LowerOf(text[at + i]) == needle[i]) {
            ++i;
        }
        if (i == needle.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Returns at least one part, even for an empty text, and keeps empty parts: "a==b" gives "a", ""
// and "b". The parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

}  // namespace

BBNode::BBNode(BBNodeTypes type, BBNode* parent) : ParentNode(parent), Type(type) {
    if (parent) {
        // A node without a parent has no document unless it is one, which is why errors are
        // recorded only after a null check.
        Document = parent->Document;
    }
}

// Counts ancestors: a tag directly under the document has depth 1.
int BBNode::depth() const {
    int levels = 0;
    for (const BBNode* node = ParentNode; node; node = node->ParentNode) {
        ++levels;
    }
    return levels;
}

std::string BBNode::InnerText() const {
    // The explicit view picks the overload returning a plain string; a std::string would convert
    // equally well to either parameter type.
    return StripBBCode(std::string_view(InnerCode));
}

void BBNode::setInnerText(std::string text) {
    InnerCode = std::move(text);
}

std::string BBNode::ToString() const {
    std::string out = "[" + Name;
    for (std::size_t i = 0; i < Attributes.size(); ++i) {
        out += (i == 0 ? "=" : ",") + Attributes[i].Value;
    }
    out += "]";
    for (const auto& child : ChildNodes) {
        out += child->ToString();
    }
    return out + "[/" + Name + "]";
}

namespace {

// The next position of one character in a text that is consumed from the front: found once and
// kept while it lies ahead, so that runs of escapes before a distant bracket stay linear.
class NextOf {
public:
    explicit NextOf(char c) : m_c(c) {}
    std::size_t In(std::string_view text) {
        if (m_at == kUnknown) {
            m_at = text.find(m_c);
        }
        return m_at;
    }
    void Consumed(std::size_t count) {
        if (m_at != kUnknown && m_at != std::string_view::npos) {
            // With the bracket at 7, consuming 3 leaves it at 4. Once it has been consumed itself,
            // the next call to In searches again. A result of npos is kept, since removing text
            // from the front cannot make a bracket appear.
            m_at = m_at >= count ? m_at - count : kUnknown;
        }
    }

private:
    static constexpr std::size_t kUnknown = std::string_view::npos - 1;
    char m_c;
    std::size_t m_at = kUnknown;
};

}  // namespace

void BBNode::ParseInner(std::string_view text) {
    auto addText = [this](std::string piece) {
        ChildNodes.push_back(std::make_unique<BBTextNode>(std::move(piece), this));
    };
    NextOf nextOpen('[');
    NextOf nextClose(']');
    // All removal goes through here so that both cached positions move along with the text.
    auto consume = [&](std::size_t count) {
        text.remove_prefix(count);
        nextOpen.Consumed(count);
        nextClose.Consumed(count);
    };
    while (!text.empty()) {
        std::size_t open = nextOpen.In(text);
        if (open == std::string_view::npos) {
            addText(std::string(text));
            return;
        }
        // An escaped '[' loses its backslash and ends a text node: "a\[b" gives "a[" and parsing
        // goes on at "b".
        if (open > 0 && text[open - 1] == '\\') {
            addText(std::string(text.substr(0, open - 1)) + "[");
            consume(open + 1);
            continue;
        }
        std::size_t close = nextClose.In(text);
        if (close == std::string_view::npos) {
            addText(std::string(text));
            return;
        }
        // An escaped ']' turns everything up to it into text, including a '[' before it: "[a\]b"
        // gives "[a]" and leaves "b".
        if (close > 0 && text[close - 1] == '\\') {
            addText(std::string(text.substr(0, close - 1)) + "]");
            consume(close + 1);
            continue;
        }
        // Plain text before the tag is cut off first, so the code below can rely on the '[' being
        // at 0. In "a]b[c]" the early ']' goes with the text and the next pass finds the one after
        // "c".
        if (open > 0) {
            addText(std::string(text.substr(0, open)));
            consume(open);
            continue;
        }
        auto node = std::make_unique<BBNode>(BBNodeTypes::Tag, this);
        const std::string content = Lower(Trim(text.substr(1, close - 1)));
        std::vector<std::string_view> parts = Split(content, '=');
        node->Name = std::string(Trim(parts.front()));
        if (parts.size() > 1) {
            // Only the first '=' separates the name from the values, so the others are put back:
            // "[url=a=b]" has the single value "a=b".
            std::string joined(parts[1]);
            for (std::size_t i = 2; i < parts.size(); ++i) {
                joined += "=" + std::string(parts[i]);
            }
            for (std::string_view value : Split(joined, ';')) {
                node->Attributes.push_back({std::string(Trim(value))});
            }
        }
        consume(close + 1);
        const std::string closing = "[/" + node->Name + "]";
        // The name is already lower case, as FindLowered requires of its needle. The first closing
        // tag of that name ends the element.
        const std::size_t end = FindLowered(text, closing);
        if (end == std::string_view::npos) {
            if (Document) {
                Document->Errors.push_back({"Element not closed: [" + node->Name + "]"});
            }
            // What follows the unclosed tag becomes one text node, and parsing of this level
            // stops.
            addText(std::string(text));
            return;
        }
        node->InnerCode = std::string(text.substr(0, end));
        // Below a document, 64 nested tags are parsed and the 65th keeps its content as one text
        // node, which bounds the recursion.
        if (node->depth() > kMaxDepth) {
            // Deeper than any document we write: keep the rest as text instead of recursing.
            if (Document) {
                Document->Errors.push_back({"Element nested too deeply: [" + node->Name + "]"});
            }
            node->ChildNodes.push_back(std::make_unique<BBTextNode>(node->InnerCode, node.get()));
        } else {
            node->ParseInner(node->InnerCode);
        }
        ChildNodes.push_back(std::move(node));
        consume(end + closing.size());
    }
}

// Backslashes have no special meaning here, and a '[' that is not closed drops the rest: "a[b]c"
// gives "ac", "a[bc" gives "a".
std::string BBNode::StripBBCode(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    bool inRun = false;
    for (char c : input) {
        if (inRun) {
            inRun = c != ']';
        } else if (c == '[') {
            inRun = true;
        } else if (c != ']') {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> BBNode::StripBBCode(const std::optional<std::string>& input) {
    if (!input) {
        return std::nullopt;
    }
    return StripBBCode(std::string_view(*input));
}

BBTextNode::BBTextNode(std::string text, BBNode* parent) : BBNode(BBNodeTypes::Text, parent) {
    setInnerText(std::move(text));
}

BBDocument::BBDocument() : BBNode(BBNodeTypes::Document) {
    // Set before any parsing, since each node copies this pointer from its parent when it is
    // built.
    Document = this;
}

void BBDocument::Load(const std::optional<std::string>& input) {
    if (!input) {
        Orrin::ThrowArgumentNull("input");
    }
    setInnerText(*input);
    ParseInner(*input);
}

std::string BBDocument::Save() const {
    std::string out;
    for (const auto& child : ChildNodes) {
        out += child->ToString();
    }
    return out;
}

std::optional<std::string> Ext::Extract(const std::optional<std::string>& str, int indexStart,
                                        int indexEnd, bool inclusive) {
    if (!str) {
        return std::nullopt;
    }
    const int size = static_cast<int>(str->size());
    // The end index is exclusive, and `inclusive` concerns the start only: "abcdef" with 1 and 4
    // gives "bcd", or "cd" when not inclusive. Clamping the end to at least `from` makes reversed
    // indexes yield an empty string.
    int from = std::clamp(inclusive ? indexStart : indexStart + 1, 0, size);
    int to = std::clamp(indexEnd, from, size);
    return str->substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

}  // namespace Dorva
