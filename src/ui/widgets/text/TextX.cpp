/*
 * Strips the underline tags when the text changes and draws the lines when the mesh is made.
 * SetVerticesDirty calls ScanTags, which fills the shown text and the underlined ranges.
 * OnPopulateMesh requests the "*" glyph and lets the base build the glyph quads, and
 * OnMeshGenerated then adds line quads from the ranges. The ranges count 16-bit units of the shown
 * text, and the drawing relies on four vertices for each of them.
 */
#include "ui/widgets/text/TextX.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/platform/Log.h"
#include "host/text/CharacterInfo.h"
#include "host/text/Font.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

namespace Dorva {

ORRIN_DEFINE_TYPE(TextX, "DARudozodiz.TextX")

const std::array<TextX::Tag, 1> TextX::SUPPORT_TAGS = {{{u"<u>", u"</u>"}}};

std::string TextX::TagInfo::ToString() const {
    return fmt::format("Tag={}, StartIndex={}, EndIndex={}", TagIndex, StartIndex, EndIndex);
}

std::string TextX::Underline::ToString() const {
    return fmt::format("Underline : StartIndex={}, EndIndex={}", StartIndex, EndIndex);
}

void TextX::Describe(Orrin::Fields<TextX>& fields) {
    fields.Add("LineOffset", &TextX::LineOffset)
        .Add("LineThickness", &TextX::LineThickness)
        .Add("LineColor", &TextX::LineColor);
}

void TextX::SetVerticesDirty() {
    // Before the base call, so that whatever it triggers already sees the filtered text.
    ScanTags();
    Text::SetVerticesDirty();
}

void TextX::ScanTags() {
    // Unchanged text is not scanned again, except when its filtered form is empty: a text that is
    // just an empty tag pair is scanned on each call, with the same result.
    if (_scanned == m_text && !(_FilteredText.empty() && !m_text.empty())) {
        return;
    }
    _scanned = m_text;
    _Underlines.clear();
    const std::u16string text = Orrin::Utf::ToUtf16(m_text);
    const auto at = [&](std::size_t p, std::u16string_view part) {
        // p stays below text.size(), as compare requires; near the end fewer characters are
        // compared and the match fails.
        return text.compare(p, part.size(), part) == 0;
    };
    // One run is open at a time: a start tag inside it is text.
    std::vector<TagInfo> closed;
    std::optional<TagInfo> open;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (open) {
            const Tag& tag = SUPPORT_TAGS[static_cast<std::size_t>(open->TagIndex)];
            if (at(p, tag.End)) {
                open->EndIndex = static_cast<int>(p);
                closed.push_back(*open);
                open.reset();
                // One less than the tag's length, as the loop adds one more.
                p += tag.End.size() - 1;
            }
            continue;
        }
        for (std::size_t k = 0; k < SUPPORT_TAGS.size(); ++k) {
            if (at(p, SUPPORT_TAGS[k].Start)) {
                open = TagInfo{static_cast<int>(k), static_cast<int>(p)};
                p += SUPPORT_TAGS[k].Start.size() - 1;
                break;
            }
        }
    }
    std::u16string& shown = _WithoutUnderlineBuffer;
    shown.clear();
    std::size_t cut = 0;
    for (const TagInfo& info : closed) {
        const Tag& tag = SUPPORT_TAGS[static_cast<std::size_t>(info.TagIndex)];
        const auto start = static_cast<std::size_t>(info.StartIndex);
        const auto end = static_cast<std::size_t>(info.EndIndex);
        // Take "a", a start tag at 1, "bc", an end tag at 6 and "d": "a" is copied, then two
        // characters from 4, giving the range 1 to 2; cut becomes 10 and the tail adds "d". The
        // first position must be read between the two appends.
        shown.append(text, cut, start - cut);
        const int first = static_cast<int>(shown.size());
        shown.append(text, start + tag.Start.size(), end - start - tag.Start.size());
        // An empty run gets an end one below its start, so the drawing loop passes over it.
        _Underlines.push_back({first, static_cast<int>(shown.size()) - 1});
        cut = end + tag.End.size();
    }
    // A start tag that was never closed is not in the list and comes through here with the tail.
    shown.append(text, cut, std::u16string::npos);
    _FilteredText = Orrin::Utf::ToUtf8(shown);
}

Orrin::Vector2 TextX::TexturePoint() {
    Orrin::CharacterInfo info;
    if (!font() || !font()->GetCharacterInfo(U'*', info, fontSize(), fontStyle())) {
        Orrin::Log::Warning("GetCharacterInfo failed");
        return {0, 0};
    }
    // The middle of the glyph: corners from 0.2 to 0.4 give 0.3.
    return (info.uvBottomLeft + info.uvBottomRight + info.uvTopLeft + info.uvTopRight) * 0.25f;
}

void TextX::OnPopulateMesh(Orrin::VertexHelper& helper) {
    // Before the glyphs' corners are taken: a request may rebuild the atlas and move them.
    if (font() && !_Underlines.empty()) {
        font()->RequestCharactersInTexture("*", fontSize(), fontStyle());
    }
    Text::OnPopulateMesh(helper);
}

void TextX::OnMeshGenerated(Orrin::VertexHelper& helper) {
    if (!font() || _Underlines.empty()) {
        return;
    }
    // A copy: drawing adds vertices to the same list.
    rVertices = helper.vertices();
    const std::vector<Orrin::UIVertex>& glyphs = rVertices;
    const auto count = static_cast<int>(glyphs.size());
    auto vertex = [&](int index) -> const Orrin::UIVertex* {
        return index >= 0 && index < count ? &glyphs[static_cast<std::size_t>(index)] : nullptr;
    };
    for (const Underline& range : _Underlines) {
        const Orrin::UIVertex* start = vertex(4 * range.StartIndex + 3);
        if (start == nullptr) {
            continue;
        }
        const Orrin::Vector2 uv = TexturePoint();
        Orrin::UIVertex segmentStart = *start;
        auto draw = [&](const Orrin::UIVertex& left, const Orrin::UIVertex& right) {
            // With the default offset 3 and thickness 2, glyph corners at y 0 give a line from -3
            // down to -5.
            const float y =
                (left.position.y + right.position.y) / 2 - static_cast<float>(LineOffset);
            const float bottom = y - static_cast<float>(LineThickness);
            const std::array<Orrin::Vector2, 4> corners = {{{left.position.x, y},
                                                            {right.position.x, y},
                                                            {right.position.x, bottom},
                                                            {left.position.x, bottom}}};
            std::array<Orrin::UIVertex, 4>& quad = m_TempVerts;
            for (std::size_t k = 0; k < 4; ++k) {
                quad[k] = left;
                quad[k].position = {corners[k].x, corners[k].y, 0};
                quad[k].color = LineColor.ToColor32();
                quad[k].uv0 = uv;
            }
            helper.AddUIVertexQuad(quad);
        };
        for (int i = range.StartIndex; i <= range.EndIndex; ++i) {
            const Orrin::UIVertex* bottomRight = vertex(4 * i + 2);
            // A lower edge more than 10 units from the segment's start counts as a new line;
            // smaller shifts stay in one segment.
            if (bottomRight && std::fabs(bottomRight->position.y - segmentStart.position.y) > 10) {
                // The run wrapped: end the segment on the line before and start another.
                if (const Orrin::UIVertex* before = vertex(4 * (i - 1) + 2)) {
                    draw(segmentStart, *before);
                }
                if (const Orrin::UIVertex* next = vertex(4 * i + 3)) {
                    segmentStart = *next;
                }
            }
            // The last character closes the segment still open, which is the whole run if nothing
            // wrapped.
            if (i == range.EndIndex && bottomRight) {
                draw(segmentStart, *bottomRight);
            }
        }
    }
}

}  // namespace Dorva
