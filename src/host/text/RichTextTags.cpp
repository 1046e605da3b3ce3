/*
 * Walks the text once and writes a style for each UTF-16 unit, keeping the open tags on a stack.
 * Each tag that is accepted changes the stack, and the style in force is then computed anew from
 * it. A quad never enters the stack: it styles its own characters and is done. Anything not
 * accepted as a tag gets the current style like ordinary text.
 */
#include "host/text/RichTextTags.h"

#include "base/text/Utf.h"
#include "host/text/HtmlColor.h"

#include <charconv>
#include <string>

namespace Orrin {

namespace {

enum class Kind { Bold, Italic, Color, Size, Material };

// An open tag with its value: `color` is filled for Kind::Color and `size` for Kind::Size, and
// other kinds leave both at their defaults.
struct Open {
    Kind kind;
    std::optional<Color> color;
    int size = 0;
};

bool StartsWith(std::u16string_view text, std::size_t at, std::u16string_view word) {
    return text.substr(at, word.size()) == word;
}

std::string Narrow(std::u16string_view text) {
    return Utf::ToUtf8(text);
}

// Takes off one pair of matching quotes, single or double. A quote on one side only stays, and so
// makes a number or colour fail to parse.
std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The whole text has to be a number: "12" gives 12, while "12px", " 12" and an empty text give
// nothing. from_chars ignores the locale, so the decimal sign is a point everywhere.
std::optional<float> Number(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Attributes of a quad: name=value pairs separated by blanks.
bool ReadQuad(std::string_view body, CharacterStyle& style) {
    std::size_t pos = 0;
    float x = 0, y = 0, w = 1, h = 1;
    while (pos < body.size()) {
        while (pos < body.size() && body[pos] == ' ') {
            ++pos;
        }
        std::size_t eq = body.find('=', pos);
        if (eq == std::string_view::npos) {
            return pos >= body.size();
        }
        // The key is all that stands before the "=", and the value ends at the next blank, even
        // inside quotes.
        std::string_view key = body.substr(pos, eq - pos);
        std::size_t end = body.find(' ', eq);
        end = end == std::string_view::npos ? body.size() : end;
        std::string value = Unquote(std::string(body.substr(eq + 1, end - eq - 1)));
        std::optional<float> number = Number(value);
        // An unknown key, or a value that is no number, is passed over and does not make the quad
        // fail.
        if (key == "size" && number) {
            style.quadSize = *number;
        } else if (key == "x" && number) {
            x = *number;
        } else if (key == "y" && number) {
            y = *number;
        } else if (key == "width" && number) {
            w = *number;
        } else if (key == "height" && number) {
            h = *number;
        }
        pos = end;
    }
    style.quadUv = Rect{x, y, w, h};
    return true;
}

}  // namespace

void ReadRichTextTags(std::u16string_view text, std::vector<CharacterStyle>& styles) {
    styles.assign(text.size(), CharacterStyle{});
    std::vector<Open> stack;
    CharacterStyle current;
    auto restyle = [&] {
        // Starting from nothing and replaying the stack lets the innermost tag of a kind win and
        // the outer one return: with size 20 and then 30 open, closing one brings back 20.
        current = CharacterStyle{};
        for (const Open& open : stack) {
            switch (open.kind) {
                case Kind::Bold:
                    current.bold = true;
                    break;
                case Kind::Italic:
                    current.italic = true;
                    break;
                case Kind::Color:
                    current.color = open.color;
                    break;
                case Kind::Size:
                    current.size = open.size;
                    break;
                case Kind::Material:
                    break;
            }
        }
    };
    auto markTag = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            // Tag characters carry the style in force before the tag takes effect, so this has to
            // run ahead of restyle.
            styles[k] = current;
            styles[k].tag = true;
        }
    };

    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != u'<') {
            styles[i++] = current;
            continue;
        }
        std::size_t close = text.find(u'>', i);
        // With no ">" left in the text the "<" is an ordinary character.
        if (close == std::u16string_view::npos) {
            styles[i++] = current;
            continue;
        }
        std::u16string_view inner = text.substr(i + 1, close - i - 1);
        std::size_t end = close + 1;
        bool taken = false;
        if (!inner.empty() && inner[0] == u'/') {
            std::u16string_view name = inner.substr(1);
            Kind kind{};
            bool known = true;
            if (name == u"b") {
                kind = Kind::Bold;
            } else if (name == u"i") {
                kind = Kind::Italic;
            } else if (name == u"color") {
                kind = Kind::Color;
            } else if (name == u"size") {
                kind = Kind::Size;
            } else if (name == u"material") {
                kind = Kind::Material;
            } else {
                known = false;
            }
            if (known) {
                // Searches from the innermost tag outward and removes just that entry, so tags may
                // overlap: with bold and then italic open, closing bold leaves italic in force.
                for (std::size_t s = stack.size(); s-- > 0;) {
                    if (stack[s].kind == kind) {
                        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(s));
                        taken = true;
                        break;
                    }
                }
            }
            if (taken) {
                markTag(i, end);
                restyle();
            }
        } else if (inner == u"b" || inner == u"i") {
            stack.push_back({inner == u"b" ? Kind::Bold : Kind::Italic});
            taken = true;
        } else if (StartsWith(inner, 0, u"color=")) {
            Color color;
            // A colour that does not parse leaves `taken` false, and the tag shows as written.
            if (HtmlColor::TryParse(Unquote(Narrow(inner.substr(6))), color)) {
                stack.push_back({Kind::Color, color});
                taken = true;
            }
        } else if (StartsWith(inner, 0, u"size=")) {
            std::optional<float> size = Number(Unquote(Narrow(inner.substr(5))));
            if (size && *size > 0) {
                // The fraction is cut off: 12.7 becomes 12.
                stack.push_back({Kind::Size, std::nullopt, static_cast<int>(*size)});
                taken = true;
            }
        } else if (StartsWith(inner, 0, u"material=")) {
            // The value is not read. The entry changes no style; it is there so that the closing
            // tag finds its partner and is hidden too.
            stack.push_back({Kind::Material});
            taken = true;
        } else if (StartsWith(inner, 0, u"quad") &&
                   (inner.size() == 4 || inner[4] == u' ' || inner[4] == u'/')) {
            // Reached for "quad" alone or followed by a blank or a slash, so a word such as
            // "quadrant" stays plain text.
            std::u16string_view body = inner.substr(4);
            if (!body.empty() && body.back() == u'/') {
                body.remove_suffix(1);
            }
            // Works on a copy, because ReadQuad may have stored a size before it fails. The copy
            // also hands the current colour and size on to the quad.
            CharacterStyle quad = current;
            if (ReadQuad(Narrow(body), quad)) {
                markTag(i, end);
                // Has to follow markTag, which has just marked this first character as a tag
                // character too.
                styles[i] = quad;
                styles[i].tag = false;
                styles[i].quad = true;
                i = end;
                continue;
            }
        }
        // Closing tags were marked and restyled in their own branch. `inner` is not empty here, as
        // no branch takes an empty one.
        if (taken && inner[0] != u'/') {
            markTag(i, end);
            restyle();
            for (std::size_t k = i; k < end; ++k) {
                styles[k].tag = true;
            }
        }
        if (taken) {
            i = end;
        } else {
            // Only the "<" is given up, not the text to the ">", so a real tag that begins before
            // that ">" is still found.
            styles[i++] = current;
        }
    }
}

}  // namespace Orrin
