// Reading markup lines and function-mode pieces into lines of pieces.
#include "base/text/Utf.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/text/CharacterInfo.h"
#include "host/text/Font.h"
#include "host/ui/Text.h"
#include "ui/widgets/text/UIRichText.h"

#include <exception>

namespace Dorva {

namespace {

// Stepping past the inserted newline resumes the search right behind it. "a[/br]b" becomes "a\nb",
// which the last part of TryPushStyleLineValueByParma can split into two pieces.
std::string ReplaceBreaks(std::string param) {
    constexpr std::string_view kBreak = "[/br]";
    for (std::size_t at = param.find(kBreak); at != std::string::npos;
         at = param.find(kBreak, at)) {
        param.replace(at, kBreak.size(), "\n");
        ++at;
    }
    return param;
}

}  // namespace

// Gives the character's advance at the label's font size in normal style. A missing font, an
// unknown character or a thrown std::exception counts as width 0, so the line is still built.
float UIRichText::MeasureCharacter(Orrin::Text& label, std::string_view character, char32_t code) {
    try {
        const Orrin::Shared<Orrin::Font>& font = label.font();
        if (!font) {
            return 0;
        }
        // The request comes before the lookup and uses the same size and style, so the info read
        // belongs to the glyph asked for.
        font->RequestCharactersInTexture(character, label.fontSize(), Orrin::FontStyle::Normal);
        Orrin::CharacterInfo info;
        if (!font->GetCharacterInfo(code, info, label.fontSize(), Orrin::FontStyle::Normal)) {
            return 0;
        }
        return info.advance;
    } catch (const std::exception& error) {
        Orrin::Log::Warning(error.what());
        return 0;
    }
}

// Appends one styled run to the last line, so m_lineValues must not be empty. A clickable or
// width-limited run goes through `place`, character by character for text styles; any other run is
// split only at newlines, without looking the style up.
void UIRichText::TryPushStyleLineValueByParma(const std::string& styleName,
                                              const std::string& param,
                                              const Orrin::Action& click) {
    Orrin::Action callback = click;
    bool clickable = static_cast<bool>(click);
    // An explicit click wins over the style's entry in dicStyleClick. The markup reader passes
    // none, so its pieces get their callbacks here.
    if (!clickable && dicStyleClick) {
        if (auto it = dicStyleClick->find(styleName); it != dicStyleClick->end()) {
            callback = it->second;
            clickable = true;
        }
    }
    if (clickable || _maxWidth > 0) {
        Style* style = FindStyle(styleName);
        // A run whose style or style object is missing is dropped without a message.
        if (style == nullptr || !style->uiObject) {
            return;
        }
        auto place = [&](std::string piece, float width) {
            // Wraps before the piece that would overflow: with _maxWidth 100 and 95 used, an
            // advance of 10 makes 105 and opens a new line, while an advance of 5 makes exactly
            // 100 and stays.
            if (_maxWidth > 0 &&
                width + m_lineValues.back().width > static_cast<float>(_maxWidth)) {
                m_lineValues.emplace_back();
            }
            m_lineValues.back().width += width;
            m_lineValues.back().values.push_back({styleName, std::move(piece), callback});
        };
        if (style->type == Type::Text) {
            Orrin::Text* label = style->uiObject->sceneObject().GetComponent<Orrin::Text>();
            for (std::size_t at = 0; at < param.size();) {
                // One code point at a time, so a pair of 16-bit units stays together.
                const std::size_t from = at;
                const char32_t code = Orrin::Utf::Decode(param, at);
                std::string character = param.substr(from, at - from);
                float width = 0;
                // Without a width limit the run is here only for its click, so measuring is
                // skipped and the width stays 0.
                if (_maxWidth > 0 && label != nullptr) {
                    width = MeasureCharacter(*label, character, code);
                }
                place(std::move(character), width);
            }
        } else {
            // Other styles yield one piece as wide as the style object; `param` is not carried
            // into it.
            place({}, style->uiObject->rect().width);
        }
        return;
    }
    LineValue& line = m_lineValues.back();
    if (param.empty()) {
        line.values.push_back({styleName, {}, {}});
        return;
    }
    std::size_t start = 0;
    // `<=` lets a trailing newline give a last empty piece: "a\n" yields "a" and "". All pieces
    // stay on the same line.
    while (start <= param.size()) {
        std::size_t end = param.find('\n', start);
        line.values.push_back(
            {styleName, param.substr(start, end == std::string::npos ? end : end - start), {}});
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

// Splits a line into default text and pieces written [name=param]. "Hi [big=x[/br]y]!" gives the
// default "Hi ", the style big with "x\ny", then the default "!".
void UIRichText::GetValueLineByText(std::string_view line) {
    m_lineValues.emplace_back();
    // Wrapping may append lines, so the first one is remembered for the failure path to reach them
    // all.
    const std::size_t firstLine = m_lineValues.size() - 1;
    if (line.empty()) {
        m_lineValues.back().values.push_back({std::string(BR), {}, {}});
        return;
    }
    std::string plain;
    std::string name;
    std::string param;
    bool inBracket = false;
    bool inParam = false;
    bool afterPiece = false;
    bool failed = false;
    int opened = 0;
    int closed = 0;
    auto pushPlain = [&] {
        if (!plain.empty()) {
            TryPushStyleLineValueByParma(std::string(DEFAULT), plain, {});
            plain.clear();
        }
    };
    for (char c : line) {
        if (c == '[') {
            ++opened;
            if (inBracket) {
                param += '[';
            } else {
                pushPlain();
                name.clear();
                param.clear();
                afterPiece = false;
            }
            inBracket = true;
        } else if (c == '=' && inBracket) {
            // Only the first '=' separates name from param, so "[big=b=c]" keeps "b=c".
            if (inParam) {
                param += '=';
            }
            inParam = true;
        } else if (c == ']') {
            if (!inBracket) {
                // A ']' outside brackets would pass as balanced and lose text.
                failed = true;
                break;
            }
            // The counts run over the whole line, and a piece ends when one bracket is left open.
            // In "[big=x[/br]y]" the inner ']' sees 2 opened and 0 closed and joins the param; the
            // outer one sees 2 and 1.
            if (opened == closed + 1) {
                if (FindStyle(name) == nullptr && !LoadStyle(name, dicStyles)) {
                    failed = true;
                    break;
                }
                TryPushStyleLineValueByParma(name, ReplaceBreaks(param), {});
                closed = opened;
                afterPiece = true;
                inBracket = false;
                inParam = false;
            } else {
                param += ']';
                ++closed;
            }
        } else if (inBracket && !inParam && !afterPiece) {
            name += c;
        } else if (inParam && !afterPiece) {
            param += c;
        } else {
            plain += c;
        }
    }
    // Text behind the last piece is still pending in `plain`. After a failure it is left out,
    // because the raw line pushed below contains it.
    if (!failed) {
        pushPlain();
        failed = inBracket || closed != opened;
    }
    if (!failed) {
        return;
    }
    // The line is shown as written; what it had gathered keeps its place without text.
    for (std::size_t k = firstLine; k < m_lineValues.size(); ++k) {
        for (Value& value : m_lineValues[k].values) {
            value.param.clear();
        }
    }
    TryPushStyleLineValueByParma(std::string(DEFAULT), std::string(line), {});
}

}  // namespace Dorva
