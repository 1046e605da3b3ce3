#include "ui/widgets/text/TextX.h"

#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/platform/Log.h"
#include "host/text/CharacterInfo.h"
#include "host/text/Font.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Dorva {

ORRIN_DEFINE_TYPE(TextX, "DARudozodiz.TextX")

namespace {

constexpr std::u16string_view kStart = u"<u>";
constexpr std::u16string_view kEnd = u"</u>";

}  // namespace

std::string TextX::Underline::ToString() const {
    return fmt::format("Underline : StartIndex={}, EndIndex={}", StartIndex, EndIndex);
}

void TextX::Describe(Orrin::Fields<TextX>& fields) {
    fields.Add("LineOffset", &TextX::LineOffset)
        .Add("LineThickness", &TextX::LineThickness)
        .Add("LineColor", &TextX::LineColor);
}

void TextX::SetVerticesDirty() {
    ScanTags();
    Text::SetVerticesDirty();
}

void TextX::ScanTags() {
    if (_scanned == m_text && !(_FilteredText.empty() && !m_text.empty())) {
        return;
    }
    _scanned = m_text;
    _Underlines.clear();
    const std::u16string text = Orrin::Utf::ToUtf16(m_text);
    // Runs closed in order; positions in 16-bit units of the source.
    struct Run {
        std::size_t start;
        std::size_t end;
    };
    std::vector<Run> closed;
    bool open = false;
    std::size_t openAt = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (!open && text.compare(p, kStart.size(), kStart) == 0) {
            open = true;
            openAt = p;
            p += kStart.size() - 1;
        } else if (open && text.compare(p, kEnd.size(), kEnd) == 0) {
            closed.push_back({openAt, p});
            open = false;
            p += kEnd.size() - 1;
        }
    }
    std::u16string shown;
    std::size_t cut = 0;
    for (const Run& run : closed) {
        shown.append(text, cut, run.start - cut);
        const int first = static_cast<int>(shown.size());
        shown.append(text, run.start + kStart.size(), run.end - run.start - kStart.size());
        _Underlines.push_back({first, static_cast<int>(shown.size()) - 1});
        cut = run.end + kEnd.size();
    }
    shown.append(text, cut, std::u16string::npos);
    _FilteredText = Orrin::Utf::ToUtf8(shown);
}

Orrin::Vector2 TextX::TexturePoint() {
    Orrin::CharacterInfo info;
    if (!font() || !font()->GetCharacterInfo(U'*', info, fontSize(), fontStyle())) {
        Orrin::Log::Warning("GetCharacterInfo failed");
        return {0, 0};
    }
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
    const std::vector<Orrin::UIVertex> glyphs = helper.vertices();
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
            const float y =
                (left.position.y + right.position.y) / 2 - static_cast<float>(LineOffset);
            const float bottom = y - static_cast<float>(LineThickness);
            const std::array<Orrin::Vector2, 4> corners = {{{left.position.x, y},
                                                            {right.position.x, y},
                                                            {right.position.x, bottom},
                                                            {left.position.x, bottom}}};
            std::array<Orrin::UIVertex, 4> quad;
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
            if (bottomRight && std::fabs(bottomRight->position.y - segmentStart.position.y) > 10) {
                // The run wrapped: end the segment on the line before and start another.
                if (const Orrin::UIVertex* before = vertex(4 * (i - 1) + 2)) {
                    draw(segmentStart, *before);
                }
                if (const Orrin::UIVertex* next = vertex(4 * i + 3)) {
                    segmentStart = *next;
                }
            }
            if (i == range.EndIndex && bottomRight) {
                draw(segmentStart, *bottomRight);
            }
        }
    }
}

}  // namespace Dorva
