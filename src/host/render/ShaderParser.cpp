// The shader source format, a line at a time:
//
//     shader Orrin/Unlit
//     queue Geometry
//     tag RenderType Opaque
//     property _Color color 1 1 1 1
//     property _MainTex texture white
//     keywords _ FOG_ON
//     pass Forward
//     blend SrcAlpha OneMinusSrcAlpha
//     zwrite off
//     stencil ref 1 comp always pass replace
//     vertex
//     ...GLSL ES...
//     fragment
//     ...GLSL ES...
//     end
//
// Outside code, empty lines and lines starting with "//" are skipped.
#include "base/Error.h"
#include "host/render/NameTable.h"
#include "host/render/ShaderDescription.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cstdlib>

namespace Orrin {

namespace {

// The words are views into the line, not copies, so they are valid only as long as the shader text
// is. A carriage return counts as a blank, which lets files with CRLF line ends parse the same
// way.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        // Blanks at the end of a line leave nothing between start and i; without this test they
        // would add an empty word.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Changes only ASCII letters and ignores the locale; other bytes, such as those of UTF-8
// characters, pass through as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Finds a word in one of the tables below without regard to case, so "lequal" and "LEqual" give
// the same value. `where` is passed in ready made because this function stands outside the parser
// and cannot know the line; the message quotes the word as it was written.
template <class E, std::size_t N>
E Lookup(std::string_view word, const std::array<std::pair<const char*, E>, N>& table,
         std::string_view what, const std::string& where) {
    std::string lower = Lower(word);
    for (const auto& [name, value] : table) {
        if (lower == Lower(name)) {
            return value;
        }
    }
    Throw(ErrorKind::Format, fmt::format("{}: unknown {} \"{}\"", where, what, word));
}

constexpr std::array<std::pair<const char*, BlendFactor>, 10> kBlendFactors{{
    {"Zero", BlendFactor::Zero},
    {"One", BlendFactor::One},
    {"SrcColor", BlendFactor::SrcColor},
    {"OneMinusSrcColor", BlendFactor::OneMinusSrcColor},
    {"SrcAlpha", BlendFactor::SrcAlpha},
    {"OneMinusSrcAlpha", BlendFactor::OneMinusSrcAlpha},
    {"DstColor", BlendFactor::DstColor},
    {"OneMinusDstColor", BlendFactor::OneMinusDstColor},
    {"DstAlpha", BlendFactor::DstAlpha},
    {"OneMinusDstAlpha", BlendFactor::OneMinusDstAlpha},
}};

// The names on the left are what a source file writes and differ from the enumerators: "RevSub",
// not "ReverseSubtract".
constexpr std::array<std::pair<const char*, BlendOp>, 5> kBlendOps{{
    {"Add", BlendOp::Add},
    {"Sub", BlendOp::Subtract},
    {"RevSub", BlendOp::ReverseSubtract},
    {"Min", BlendOp::Min},
    {"Max", BlendOp::Max},
}};

// Serves both the depth test and the "comp" setting of the stencil.
constexpr std::array<std::pair<const char*, CompareFunction>, 8> kCompares{{
    {"Never", CompareFunction::Never},
    {"Less", CompareFunction::Less},
    {"Equal", CompareFunction::Equal},
    {"LEqual", CompareFunction::LessEqual},
    {"Greater", CompareFunction::Greater},
    {"NotEqual", CompareFunction::NotEqual},
    {"GEqual", CompareFunction::GreaterEqual},
    {"Always", CompareFunction::Always},
}};

constexpr std::array<std::pair<const char*, CullMode>, 3> kCulls{{
    {"Off", CullMode::Off},
    {"Front", CullMode::Front},
    {"Back", CullMode::Back},
}};

constexpr std::array<std::pair<const char*, StencilOp>, 8> kStencilOps{{
    {"Keep", StencilOp::Keep},
    {"Zero", StencilOp::Zero},
    {"Replace", StencilOp::Replace},
    {"IncrSat", StencilOp::IncrementSaturate},
    {"DecrSat", StencilOp::DecrementSaturate},
    {"Invert", StencilOp::Invert},
    {"IncrWrap", StencilOp::IncrementWrap},
    {"DecrWrap", StencilOp::DecrementWrap},
}};

// "range" is a second word for a float. It carries no limits: like "float" it takes at most one
// value, the default.
constexpr std::array<std::pair<const char*, PropertyType>, 7> kPropertyTypes{{
    {"float", PropertyType::Float},
    {"range", PropertyType::Float},
    {"int", PropertyType::Int},
    {"color", PropertyType::Color},
    {"vector", PropertyType::Vector},
    {"matrix", PropertyType::Matrix},
    {"texture", PropertyType::Texture},
}};

// Walks the text once, line by line, and fills m_description as it goes. Run hands each statement
// to Statement, which passes properties, pass state and code on to their own methods. These work
// on the last pass added, so the order of lines decides which pass a setting belongs to. The first
// mistake throws and ends the parse.
class Parser {
public:
    // Only a view of the text is kept, so the caller's text has to outlive the parser.
    Parser(std::string_view text, std::string_view fileName) : m_text(text) {
        m_description.fileName = fileName;
    }

    ShaderDescription Run() {
        while (NextLine()) {
            auto words = SplitWords(m_line);
            if (words.empty() || words[0].starts_with("//")) {
                continue;
            }
            Statement(words);
        }
        // These two checks can only be made once all lines are read, so their messages carry the
        // number of the last line.
        if (m_description.name.empty()) {
            Fail("the file has no \"shader\" line naming the shader");
        }
        if (m_description.passes.empty()) {
            Fail("the shader has no pass");
        }
        // The description is moved out, which makes a parser good for a single run.
        return std::move(m_description);
    }

private:
    bool NextLine() {
        if (m_position >= m_text.size()) {
            return false;
        }
        // The last line may lack a newline, in which case it runs to the end of the text. A
        // newline that ends the text does not produce an extra empty line: "a\n" is one line, as
        // the position is then 2, the size of the text.
        std::size_t end = m_text.find('\n', m_position);
        if (end == std::string_view::npos) {
            end = m_text.size();
        }
        m_line = m_text.substr(m_position, end - m_position);
        m_position = end + 1;
        // Code lines are also read through here, so the count stays equal to the file's line
        // number across shader code.
        ++m_lineNumber;
        return true;
    }

    std::string Where() const { return fmt::format("{}:{}", m_description.fileName, m_lineNumber); }

    // Being noreturn, it lets functions such as Switch end with a call to it without returning a
    // value.
    [[noreturn]] void Fail(std::string_view message) const {
        Throw(ErrorKind::Format, fmt::format("{}: {}", Where(), message));
    }

    float Number(std::string_view word) const {
        float value = 0.0f;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up: "1.5" passes, while "1.5f" stops at the "f" and is
        // refused. from_chars ignores the locale, so the decimal sign is a point everywhere.
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail(fmt::format("\"{}\" is not a number", word));
        }
        return value;
    }

    int Integer(std::string_view word, int low, int high) const {
        int value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // A number too large for an int is reported by from_chars as an error, so it gets the same
        // message as one merely outside low to high.
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail(fmt::format("\"{}\" is not a whole number from {} to {}", word, low, high));
        }
        return value;
    }

    bool Switch(std::string_view word) const {
        std::string lower = Lower(word);
        if (lower == "on") {
            return true;
        }
        if (lower == "off") {
            return false;
        }
        Fail(fmt::format("expected on or off, not \"{}\"", word));
    }

    // The limits count the statement's own word as well, and the message takes it off again:
    // limits of 2 and 5 are reported as "takes 1 to 4 values".
    void Expect(const std::vector<std::string_view>& words, std::size_t low, std::size_t high) {
        if (words.size() < low || words.size() > high) {
            Fail(fmt::format("\"{}\" takes {} to {} values", words[0], low - 1, high - 1));
        }
    }

    ShaderPass& CurrentPass() {
        if (m_description.passes.empty()) {
            // Splitting the line again is enough to name the statement, since a line that gets
            // this far has at least one word.
            Fail(fmt::format("\"{}\" belongs inside a pass", SplitWords(m_line)[0]));
        }
        return m_description.passes.back();
    }

    void Statement(const std::vector<std::string_view>& words) {
        // Statement words are matched without regard to case, while the names that follow them
        // keep theirs.
        std::string keyword = Lower(words[0]);
        if (keyword == "shader") {
            Expect(words, 2, 2);
            m_description.name = words[1];
        } else if (keyword == "queue") {
            Expect(words, 2, 2);
            // ParseRenderQueue knows nothing of files, so its error is caught and thrown again
            // with the file and line in front.
            try {
                m_description.queue = ParseRenderQueue(words[1]);
            } catch (const Error& error) {
                Fail(error.message());
            }
        } else if (keyword == "tag") {
            Expect(words, 3, 3);
            // Until the first "pass" line a tag belongs to the shader, afterwards to the latest
            // pass. Tags for the whole shader therefore have to come before the passes, whereas
            // the queue, properties and keyword sets go to the shader wherever they stand.
            auto& tags = m_description.passes.empty() ? m_description.tags : CurrentPass().tags;
            tags.emplace_back(words[1], words[2]);
        } else if (keyword == "property") {
            Property(words);
        } else if (keyword == "keywords") {
            Expect(words, 2, 64);
            KeywordSet set;
            for (std::size_t i = 1; i < words.size(); ++i) {
                // An underscore becomes id 0, the choice of having no keyword of the set on.
                set.keywords.push_back(words[i] == "_" ? 0 : KeywordNames().Intern(words[i]));
            }
            // A set holding just the underscore offers no choice and is dropped. "keywords FOG_ON"
            // becomes 0 and FOG_ON, the same as "keywords _ FOG_ON", while "keywords A B" stays as
            // written, without a 0.
            if (set.keywords.size() > 1 || set.keywords[0] != 0) {
                if (set.keywords.size() == 1) {
                    // A lone keyword means "on or off".
                    set.keywords.insert(set.keywords.begin(), 0);
                }
                m_description.keywordSets.push_back(std::move(set));
            }
        } else if (keyword == "pass") {
            Expect(words, 1, 2);
            ShaderPass pass;
            if (words.size() == 2) {
                pass.name = words[1];
            }
            // From here on CurrentPass gives this pass, until another "pass" line adds the next.
            // The name is optional and stays empty when left out.
            m_description.passes.push_back(std::move(pass));
        } else if (keyword == "vertex") {
            Expect(words, 1, 1);
            Code(CurrentPass());
        } else {
            // Whatever is not known here is tried as pass state, and words unknown there too are
            // refused at its end.
            PassState(keyword, words);
        }
    }

    void Property(const std::vector<std::string_view>& words) {
        // The longest form is a colour or vector with its four defaults, as in "property _Color
        // color 1 1 1 1", which is 7 words.
        Expect(words, 3, 7);
        ShaderProperty property;
        property.name = words[1];
        property.id = PropertyNames().Intern(words[1]);
        property.type = Lookup(words[2], kPropertyTypes, "property type", Where());
        // Leaves out "property", the name and the type: "property _MainTex texture white" has 4
        // words and so 1 value.
        std::size_t values = words.size() - 3;
        switch (property.type) {
            case PropertyType::Float:
            case PropertyType::Int:
                if (values > 1) {
                    Fail("a number property takes one default");
                }
                property.value.x = values ? Number(words[3]) : 0.0f;
                break;
            case PropertyType::Color:
            case PropertyType::Vector:
                // It is all four components or none; with none the loop below does not run and the
                // value stays at zeros.
                if (values != 0 && values != 4) {
                    Fail("a colour or vector property takes four defaults");
                }
                for (std::size_t i = 0; i < values; ++i) {
                    property.value[static_cast<int>(i)] = Number(words[3 + i]);
                }
                break;
            case PropertyType::Matrix:
                if (values != 0) {
                    Fail("a matrix property takes no default");
                }
                break;
            case PropertyType::Texture: {
                if (values > 1) {
                    Fail("a texture property takes one default");
                }
                if (values) {
                    std::string name = Lower(words[3]);
                    if (name != "white" && name != "black" && name != "gray" && name != "grey" &&
                        name != "bump") {
                        Fail(fmt::format("unknown default texture \"{}\"", words[3]));
                    }
                    // Stored in lower case and with one spelling of gray, so users of the
                    // description have four names to compare with, not five.
                    property.defaultTexture = name == "grey" ? "gray" : name;
                }
                break;
            }
        }
        // Checked before adding, so names within a shader are unique and a search by id has one
        // possible match.
        for (const auto& other : m_description.properties) {
            if (other.name == property.name) {
                Fail(fmt::format("the property {} is declared twice", property.name));
            }
        }
        m_description.properties.push_back(std::move(property));
    }

    void PassState(const std::string& keyword, const std::vector<std::string_view>& words) {
        // Fetching the pass comes first, so any word that reaches this point before the first
        // "pass" line is reported as belonging inside a pass, even an unknown one.
        RenderState& state = CurrentPass().state;
        if (keyword == "blend") {
            Expect(words, 2, 5);
            if (words.size() == 2) {
                // "blend on" is refused because it names no factors; "off" is the only single word
                // accepted.
                if (Switch(words[1])) {
                    Fail("blend takes off or two or four factors");
                }
                state.blend = false;
                return;
            }
            // Expect lets 2 to 5 words through, but three factors would leave the alpha pair half
            // given.
            if (words.size() == 4) {
                Fail("blend takes off or two or four factors");
            }
            state.blend = true;
            state.sourceColor = Lookup(words[1], kBlendFactors, "blend factor", Where());
            state.destinationColor = Lookup(words[2], kBlendFactors, "blend factor", Where());
            // Two factors serve colour and alpha alike. With four, the second pair replaces the
            // alpha ones: "blend SrcAlpha OneMinusSrcAlpha One Zero" blends colour by the first
            // two and alpha by One and Zero.
            state.sourceAlpha = state.sourceColor;
            state.destinationAlpha = state.destinationColor;
            if (words.size() == 5) {
                state.sourceAlpha = Lookup(words[3], kBlendFactors, "blend factor", Where());
                state.destinationAlpha = Lookup(words[4], kBlendFactors, "blend factor", Where());
            }
        } else if (keyword == "blendop") {
            Expect(words, 2, 2);
            state.blendOp = Lookup(words[1], kBlendOps, "blend operation", Where());
        } else if (keyword == "zwrite") {
            Expect(words, 2, 2);
            state.depthWrite = Switch(words[1]);
        } else if (keyword == "ztest") {
            Expect(words, 2, 2);
            state.depthTest = Lookup(words[1], kCompares, "comparison", Where());
        } else if (keyword == "cull") {
            Expect(words, 2, 2);
            state.cull = Lookup(words[1], kCulls, "cull mode", Where());
        } else if (keyword == "colormask") {
            Expect(words, 2, 2);
            // The mask starts empty and gains a bit for each letter, with r as bit 0 and a as bit
            // 3: "rg" gives 1 + 2 = 3 and "RGBA" gives 15. "0" leaves it empty, so no channel is
            // written.
            state.colorMask = 0;
            if (words[1] != "0") {
                for (char c : Lower(words[1])) {
                    std::size_t bit = std::string_view("rgba").find(c);
                    if (bit == std::string_view::npos) {
                        Fail(
                            fmt::format("colour mask \"{}\" takes only r, g, b, a or 0", words[1]));
                    }
                    state.colorMask |= static_cast<std::uint8_t>(1u << bit);
                }
            }
        } else if (keyword == "offset") {
            Expect(words, 3, 3);
            state.offsetFactor = Number(words[1]);
            state.offsetUnits = Number(words[2]);
        } else if (keyword == "stencil") {
            Stencil(state.stencil, words);
        } else {
            Fail(fmt::format("unknown statement \"{}\"", words[0]));
        }
    }

    void Stencil(StencilState& stencil, const std::vector<std::string_view>& words) {
        // The count includes the word "stencil", so complete pairs make it odd: "stencil ref 1
        // comp always pass replace" has 7 words.
        if (words.size() % 2 == 0) {
            Fail("stencil takes pairs of a setting and its value");
        }
        // The statement itself switches the test on, even with no pairs after it. Settings that
        // are not named keep the values they had.
        stencil.enabled = true;
        for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
            std::string key = Lower(words[i]);
            std::string_view value = words[i + 1];
            if (key == "ref") {
                stencil.reference = Integer(value, 0, 255);
            } else if (key == "readmask") {
                // The range check to 255 comes before the cast, so no bits are lost in the
                // narrowing to 8 bits.
                stencil.readMask = static_cast<std::uint8_t>(Integer(value, 0, 255));
            } else if (key == "writemask") {
                stencil.writeMask = static_cast<std::uint8_t>(Integer(value, 0, 255));
            } else if (key == "comp") {
                stencil.compare = Lookup(value, kCompares, "comparison", Where());
            } else if (key == "pass") {
                stencil.pass = Lookup(value, kStencilOps, "stencil operation", Where());
            } else if (key == "fail") {
                stencil.fail = Lookup(value, kStencilOps, "stencil operation", Where());
            } else if (key == "zfail") {
                stencil.depthFail = Lookup(value, kStencilOps, "stencil operation", Where());
            } else {
                Fail(fmt::format("unknown stencil setting \"{}\"", words[i]));
            }
        }
    }

    // Reads the vertex code up to "fragment" and the fragment code up to "end", each marker alone
    // on its line.
    void Code(ShaderPass& pass) {
        pass.vertexLine = m_lineNumber + 1;
        bool sawFragment = false;
        std::string* target = &pass.vertex;
        while (NextLine()) {
            auto words = SplitWords(m_line);
            // Once the fragment code has begun, a further line reading "fragment" counts as code.
            // Both markers are matched in lower case only, unlike the statements outside code.
            if (words.size() == 1 && words[0] == "fragment" && !sawFragment) {
                sawFragment = true;
                target = &pass.fragment;
                pass.fragmentLine = m_lineNumber + 1;
                continue;
            }
            if (words.size() == 1 && words[0] == "end") {
                if (!sawFragment) {
                    Fail("the pass ends before its fragment code");
                }
                return;
            }
            target->append(m_line);
            // The newline was cut off by NextLine and has to be put back, or a "//" comment or a
            // preprocessor line would run into the code after it.
            target->push_back('\n');
        }
        Fail(sawFragment ? "the fragment code has no \"end\" line"
                         : "the vertex code has no \"fragment\" line");
    }

    std::string_view m_text;
    // Start of the next unread line; after a last line without a newline it lies one past the size
    // of the text.
    std::size_t m_position = 0;
    std::string_view m_line;
    // Counts from 1 once the first line has been read.
    int m_lineNumber = 0;
    ShaderDescription m_description;
};

}  // namespace

int ParseRenderQueue(std::string_view text) {
    static constexpr std::array<std::pair<const char*, int>, 5> kQueues{{
        {"Background", 1000},
        {"Geometry", 2000},
        {"AlphaTest", 2450},
        {"Transparent", 3000},
        {"Overlay", 4000},
    }};
    std::size_t sign = text.find_first_of("+-");
    // With no sign in the text, `sign` is npos and the base is the whole text.
    std::string_view base = text.substr(0, sign);
    int value = 0;
    bool found = false;
    for (const auto& [name, number] : kQueues) {
        if (Lower(base) == Lower(name)) {
            value = number;
            found = true;
        }
    }
    // Without a known name the whole text has to be a plain number, sign included, so "2500" and
    // "-5" are accepted. An offset works only on a name: "2000+1" is refused because the number
    // ends at the plus.
    if (!found) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            Throw(ErrorKind::Format, fmt::format("unknown render queue \"{}\"", text));
        }
        return value;
    }
    if (sign != std::string_view::npos) {
        std::string_view rest = text.substr(sign + 1);
        int offset = 0;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), offset);
        if (error != std::errc() || end != rest.data() + rest.size()) {
            Throw(ErrorKind::Format, fmt::format("unknown render queue \"{}\"", text));
        }
        // "Transparent+1" gives 3000 + 1 = 3001 and "Geometry-100" gives 2000 - 100 = 1900.
        value += text[sign] == '+' ? offset : -offset;
    }
    return value;
}

ShaderDescription ParseShader(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).Run();
}

}  // namespace Orrin
