#pragma once
// A node of a bracket-code document: text, a tag such as [color=red;bold]...[/color], or the
// document itself. Tag names and attribute values are lower case; a tag's raw inner text is
// `InnerCode`, and `InnerText` is the same without any bracketed run.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

class BBDocument;

enum class BBNodeTypes { Text = 0, Tag = 1, Document = 2 };

struct BBNodeAttribute {
    std::string Value;
};

struct BBFormattingError {
    std::string Error;
};

class BBNode;
using BBNodeList = std::vector<std::unique_ptr<BBNode>>;
using BBNodeAttributeList = std::vector<BBNodeAttribute>;

class BBNode {
public:
    explicit BBNode(BBNodeTypes type, BBNode* parent = nullptr);
    virtual ~BBNode() = default;
    BBNode(const BBNode&) = delete;
    BBNode& operator=(const BBNode&) = delete;

    /// Tags nested deeper than this are kept as text and reported as an error.
    static constexpr int kMaxDepth = 64;

    /// A text node: its text; a tag: the tag, its children and the closing tag.
    virtual std::string ToString() const;
    virtual std::string InnerText() const;
    virtual void setInnerText(std::string text);
    /// Parses `innerText` into children of this node, appending to those it has.
    virtual void ParseInner(std::string_view innerText);

    /// The text without any run from '[' to the next ']', nor a ']' outside such a run.
    static std::string StripBBCode(std::string_view input);
    static std::optional<std::string> StripBBCode(const std::optional<std::string>& input);

    BBNodeList ChildNodes;
    BBNode* ParentNode = nullptr;
    std::string InnerCode;
    std::string Name;
    BBNodeAttributeList Attributes;
    BBNodeTypes Type;
    BBDocument* Document = nullptr;

protected:
    int depth() const;
};

}  // namespace Dorva
