/*
 * Cuts both strings at character ends once, then builds each frame from a prefix of m_end and the
 * part of m_start past the same number of characters. Startup or ApplyFrom sets the two strings
 * and calls Prepare, whose cuts stay valid only while those strings stay unchanged. Render then
 * works on counts alone, and m_shown lets it skip frames that would write the same text.
 */
#include "host/tween/TextTween.h"

#include <cmath>

namespace Orrin {

void TextTween::Cuts(const std::string& text, bool richText, std::vector<std::size_t>& cuts) {
    cuts.clear();
    std::size_t i = 0;
    std::size_t n = text.size();
    while (i < n) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (richText && byte == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        std::size_t length = byte < 0x80    ? 1
                             : byte >= 0xF0 ? 4
                             : byte >= 0xE0 ? 3
                             : byte >= 0xC0 ? 2
                                            : 1;
        i += length;
        // Continuation bytes that a malformed sequence lacks end the character early.
        if (i > n) {
            i = n;
        }
        cuts.push_back(i);
    }
    // Stretches the last cut over closing tags: "<b>a</b>" gives one cut at 4, moved here to 8.
    if (!cuts.empty()) {
        cuts.back() = n;
    }
}

void TextTween::Prepare() {
    Cuts(m_end, m_richText, m_endCuts);
    Cuts(m_start, m_richText, m_startCuts);
    m_shown = static_cast<std::size_t>(-1);
}

void TextTween::Startup() {
    // ApplyFrom has set both ends already; going on would add a relative offset a second time.
    if (m_fromApplied) {
        return;
    }
    m_start = Read();
    if (relative()) {
        m_end = m_start + m_end;
    }
    Prepare();
}

void TextTween::Render(float eased, std::int64_t, bool loopChanged, bool) {
    std::size_t count = m_endCuts.size();
    float k = eased > 0.0f ? (eased < 1.0f ? eased : 1.0f) : 0.0f;
    // The small addend saves a character when rounding falls just short: 2.99999 counts as 3.
    auto shown = static_cast<std::size_t>(std::floor(k * static_cast<float>(count) + 1e-4f));
    if (shown > count) {
        shown = count;
    }
    if (shown == m_shown && !loopChanged) {
        return;
    }
    m_shown = shown;
    std::string text;
    std::size_t endBytes = shown == 0 ? 0 : m_endCuts[shown - 1];
    text.reserve(endBytes + m_start.size());
    text.append(m_end, 0, endBytes);
    // With "abc" over "wxyz" and 2 shown, this gives "ab" and then "yz".
    if (shown < m_startCuts.size()) {
        text.append(m_start, shown == 0 ? 0 : m_startCuts[shown - 1], std::string::npos);
    }
    Write(text);
}

bool TextTween::ApplyFrom(bool relative) {
    std::string current = Read();
    m_start = relative ? current + m_end : m_end;
    m_end = current;
    m_fromApplied = true;
    Prepare();
    Write(m_start);
    return true;
}

void TextTween::ResetKind() {
    m_richText = true;
    m_fromApplied = false;
    m_shown = static_cast<std::size_t>(-1);
    m_endCuts.clear();
    m_startCuts.clear();
}

}  // namespace Orrin
