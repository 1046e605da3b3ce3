/*
 * Lays a label out in screen pixels with y pointing up, and either measures it or builds four
 * vertices for each UTF-16 unit. Layout does the work on m_text, which Populate and the two
 * preferred-size methods set first. It reads the tags, obtains the glyphs, finds where lines may
 * break, cuts and measures the lines, and when building places the corners. Units, styles, m_chars
 * and groups of four vertices share one index, that of the unit in m_text, so nothing may be
 * dropped from one of them alone.
 */
#include "host/text/TextGenerator.h"

#include "base/text/Utf.h"
#include "host/text/Font.h"
#include "host/text/LineBreaks.h"
#include "host/text/RichTextTags.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Orrin {

namespace {

// Sizes past this are drawn at it: a label asking for more still shows, only no larger.
constexpr int kMaxPixelSize = 2048;

// 0x3000 is the ideographic space and 0xA0 the no-break space. A blank never starts a new line by
// overflowing; it may hang past the right edge.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x3000 || c == 0xA0;
}

// Styles only add up: an italic tag in a bold label gives bold italic, and no tag takes the
// label's own style away.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return b && i ? FontStyle::BoldAndItalic
                  : (b ? FontStyle::Bold : (i ? FontStyle::Italic : FontStyle::Normal));
}

// Layout's working record for one UTF-16 unit. Tag characters and the low half of a surrogate pair
// have one too, with no advance, so that indexes match the text.
struct Unit {
    char32_t code = 0;  // 0: takes no room and draws nothing
    int pixels = 0;
    FontStyle style = FontStyle::Normal;
    float advance = 0;
    CharacterInfo info;
    bool drawn = false;
    bool quad = false;
    Rect quadUv;
    Color32 color;
};

// A half-open range of units. The lines follow one another without gaps and together cover the
// whole text, which is why each vertex gets written.
struct LaidLine {
    int start = 0;
    int end = 0;  // one past the last unit
    float width = 0;
    float height = 0;
    float ascent = 0;
};

// Shared by the generators of the host's one thread, so that steady layouts allocate nothing.
struct Scratch {
    std::vector<CharacterStyle> styles;
    std::vector<Unit> units;
    std::vector<bool> breaks;
    std::vector<bool> visibleBreaks;
    std::u16string visible;
    std::vector<int> visibleIndex;
    std::vector<LaidLine> lines;
};

// A layout can run inside another: asking for glyphs may grow the atlas, and a label told of
// that lays itself out again at once. Each depth of layout therefore has a scratch of its own.
class ScratchLease {
public:
    ScratchLease() {
        Levels& levels = TheLevels();
        if (levels.depth == levels.scratches.size()) {
            // The scratches are held by pointer, so adding one for a deeper layout leaves the
            // references of the outer layouts valid.
            levels.scratches.push_back(std::make_unique<Scratch>());
        }
        m_scratch = levels.scratches[levels.depth++].get();
    }
    // Leases have to end in the reverse order of their start, which holds while each is a local
    // variable of Layout.
    ~ScratchLease() { --TheLevels().depth; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    Scratch& scratch() { return *m_scratch; }

private:
    struct Levels {
        std::vector<std::unique_ptr<Scratch>> scratches;
        std::size_t depth = 0;
    };
    static Levels& TheLevels() {
        thread_local Levels levels;
        return levels;
    }
    Scratch* m_scratch;
};

}  // namespace

// Populate starts with this, so a call without a font leaves no old vertices. The measuring
// methods do not call it: they replace m_text and keep the vertices of the last build.
void TextGenerator::Clear() {
    m_verts.clear();
    m_chars.clear();
    m_lines.clear();
    m_visible = 0;
    m_extents = Rect{};
    m_text.clear();
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    Clear();
    m_text = Utf::ToUtf16(text);
    if (!settings.font) {
        return false;
    }
    int size = settings.fontSize;
    if (settings.resizeTextForBestFit) {
        int lo = std::max(1, settings.resizeTextMinSize);
        int hi = std::max(lo, settings.resizeTextMaxSize);
        // The smallest size is the answer when no size fits.
        size = lo;
        while (lo <= hi) {
            // Halving relies on smaller sizes fitting whenever a larger one does. For 10 to 40
            // with 27 the largest that fits, it tries 25, 33, 29, 27 and 28. Each trial is a full
            // Layout and requests glyphs at its size.
            int mid = (lo + hi) / 2;
            if (Layout(settings, mid, false)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    m_sizeUsed = size;
    // The trials built nothing, so the chosen size is laid out once more. Its result is not
    // needed: a text that does not fit is still built.
    Layout(settings, size, true);
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text,
                                       const TextGenerationSettings& settings) {
    if (!settings.font) {
        return 0;
    }
    TextGenerationSettings s = settings;
    // Without wrapping only a newline ends a line, so the result is the widest line as written.
    // fontSize is used even with best fit on.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    m_text = Utf::ToUtf16(text);
    Layout(s, s.fontSize, false);
    return m_usedWidth / (s.scaleFactor > 0 ? s.scaleFactor : 1.0f);
}

float TextGenerator::GetPreferredHeight(std::string_view text,
                                        const TextGenerationSettings& settings) {
    if (!settings.font) {
        return 0;
    }
    TextGenerationSettings s = settings;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    m_text = Utf::ToUtf16(text);
    int size = s.fontSize;
    if (s.resizeTextForBestFit) {
        // With best fit the height is that of the smallest size allowed. Wrapping stays as set, so
        // the width in generationExtents affects the result.
        size = std::max(1, s.resizeTextMinSize);
    }
    Layout(s, size, false);
    // Layout measures in pixels; dividing by the scale returns to layout units.
    return m_usedHeight / (s.scaleFactor > 0 ? s.scaleFactor : 1.0f);
}

// Returns whether the text fits the area at `size`, given in layout units. Both modes set
// m_usedWidth and m_usedHeight; only `build` touches vertices, characters, lines and extents. The
// font must not be null.
bool TextGenerator::Layout(const TextGenerationSettings& settings, int size, bool build) {
    Font& font = *settings.font;
    ScratchLease lease;
    Scratch& scratch = lease.scratch();
    const std::u16string& text = m_text;
    const std::size_t n = text.size();
    float scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f;
    float areaWidth = std::max(0.0f, settings.generationExtents.x * scale);
    float areaHeight = std::max(0.0f, settings.generationExtents.y * scale);
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;

    if (settings.richText) {
        ReadRichTextTags(text, scratch.styles);
    } else {
        scratch.styles.assign(n, CharacterStyle{});
    }

    // Glyphs first, all of them, so that the atlas settles before any corner is read.
    std::vector<Unit>& units = scratch.units;
    units.assign(n, Unit{});
    Color32 baseColor = settings.color.ToColor32();
    // Layout units to whole pixels, at least 1: size 14 at scale 1.5 gives 21.
    auto pixelsOf = [&](int s) {
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(s) * scale)), 1,
                          kMaxPixelSize);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const CharacterStyle& st = scratch.styles[i];
        Unit& u = units[i];
        u.pixels = pixelsOf(st.size > 0 ? st.size : size);
        u.style = Combine(settings.fontStyle, st.bold, st.italic);
        u.color = st.color ? st.color->ToColor32() : baseColor;
        u.color.a = static_cast<std::uint8_t>(u.color.a * baseColor.a / 255);
        // The high half of a pair carries the whole code point, so its low half keeps code 0 and
        // no advance.
        if (st.tag || Utf::IsLowSurrogate(text[i])) {
            continue;
        }
        if (st.quad) {
            u.quad = true;
            u.quadUv = st.quadUv;
            // A quad is square, so its advance is also its height: size 20 at scale 1.5 gives 30
            // pixels. It has no code, and so the font is never asked about it.
            u.advance =
                st.quadSize > 0 ? std::round(st.quadSize * scale) : static_cast<float>(u.pixels);
            continue;
        }
        char32_t c = text[i];
        if (Utf::IsHighSurrogate(c)) {
            // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A
            // high half without its partner becomes the replacement character.
            c = i + 1 < n && Utf::IsLowSurrogate(text[i + 1])
                    ? 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00)
                    : Utf::Replacement;
        } else if (Utf::IsLowSurrogate(c)) {
            c = Utf::Replacement;
        }
        if (c == u'\n' || c == u'\r') {
            u.code = c;
            continue;
        }
        u.code = c;
    }
    std::uint64_t version = font.atlasVersion();
    // The second pass runs only when the version moved during the first. The limit keeps a text
    // that changes the version on each pass from looping forever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (Unit& u : units) {
            // Holds for all codes but 0 and the two line-end characters. Tabs and spaces are
            // requested too, since their advance comes from the font.
            if (u.code > u'\r' || (u.code != 0 && u.code != u'\n' && u.code != u'\r')) {
                font.RequestCharacter(u.code, u.pixels, u.style);
            }
        }
        font.ApplyPending();
        if (font.atlasVersion() == version) {
            break;
        }
        version = font.atlasVersion();  // emptied part way: ask again for what went
    }
    for (Unit& u : units) {
        if (u.code == 0 || u.code == u'\n' || u.code == u'\r') {
            continue;
        }
        // On failure the unit keeps a zero advance and draws nothing. A glyph with an empty box
        // still advances the pen but is not drawn.
        if (font.GetCharacterInfo(u.code, u.info, u.pixels, u.style)) {
            u.advance = u.info.advance;
            u.drawn = u.info.glyphWidth() > 0 && u.info.glyphHeight() > 0;
        }
    }

    // Break opportunities are found on the text without its tags.
    scratch.visible.clear();
    scratch.visibleIndex.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (!scratch.styles[i].tag) {
            scratch.visible.push_back(text[i]);
            // Maps a position in the visible text back to m_text. In "a b" with bold tags around
            // the "b", the break before "b" is at visible position 2 and at unit 5 of the text. A
            // quad is represented by its "<".
            scratch.visibleIndex.push_back(static_cast<int>(i));
        }
    }
    FindLineBreaks(scratch.visible, scratch.visibleBreaks);
    scratch.breaks.assign(n + 1, false);
    for (std::size_t v = 1; v < scratch.visible.size(); ++v) {
        if (scratch.visibleBreaks[v]) {
            scratch.breaks[static_cast<std::size_t>(scratch.visibleIndex[v])] = true;
        }
    }

    // Lines.
    std::vector<LaidLine>& lines = scratch.lines;
    lines.clear();
    // Width up to the last unit that is not a blank, so blanks at the end of a line do not push
    // centred or right-aligned text aside.
    auto lineWidth = [&](int from, int to) {
        float w = 0;
        float trimmed = 0;
        for (int k = from; k < to; ++k) {
            w += units[static_cast<std::size_t>(k)].advance;
            if (!IsBlank(text[static_cast<std::size_t>(k)]) ||
                units[static_cast<std::size_t>(k)].quad) {
                trimmed = w;
            }
        }
        return trimmed;
    };
    int start = 0;
    int lastBreak = -1;
    float x = 0;
    for (int i = 0; i < static_cast<int>(n); ++i) {
        const Unit& u = units[static_cast<std::size_t>(i)];
        if (u.code == u'\n') {
            // The newline belongs to the line it ends. A "\r" has no advance and ends no line, so
            // "\r\n" breaks once.
            lines.push_back({start, i + 1});
            start = i + 1;
            lastBreak = -1;
            x = 0;
            continue;
        }
        // `i > start` gives each line at least one unit, so an area narrower than a glyph cannot
        // stall the loop. Units without advance, such as tag characters, never cause a break, and
        // the 0.01 absorbs rounding in the summed advances.
        if (wrap && i > start && x + u.advance > areaWidth + 0.01f && u.advance > 0 &&
            !IsBlank(text[static_cast<std::size_t>(i)])) {
            // With no break recorded on this line, the word is cut right before unit `i`.
            int at = lastBreak > start ? lastBreak : i;
            lines.push_back({start, at});
            start = at;
            lastBreak = -1;
            x = 0;
            // Units between the break and `i` move down with it and are counted again. With
            // advances of 10 and a width of 50, "aaa bbb" overflows at the second "b": the new
            // line starts at the first one, with x at 10.
            for (int k = start; k < i; ++k) {
                x += units[static_cast<std::size_t>(k)].advance;
            }
        }
        if (scratch.breaks[static_cast<std::size_t>(i)] && i > start) {
            lastBreak = i;
        }
        x += u.advance;
    }
    // Runs for an empty text and after a final newline too, so there is always a last line,
    // possibly empty, with a height of its own.
    lines.push_back({start, static_cast<int>(n)});

    float total = 0;
    float widest = 0;
    for (LaidLine& line : lines) {
        int px = 0;
        for (int k = line.start; k < line.end; ++k) {
            const Unit& u = units[static_cast<std::size_t>(k)];
            if (!scratch.styles[static_cast<std::size_t>(k)].tag) {
                // The largest size on the line sets its height and ascent. Tag characters do not
                // count, since they are not shown.
                px = std::max(px, u.pixels);
            }
        }
        // An empty last line has no units to look at and takes the label's size; a line of nothing
        // but tag characters takes the size of its first unit.
        if (px == 0) {
            px = line.start < static_cast<int>(n)
                     ? units[static_cast<std::size_t>(line.start)].pixels
                     : pixelsOf(size);
        }
        line.width = lineWidth(line.start, line.end);
        line.height = std::round(font.lineHeight(px) * settings.lineSpacing);
        line.ascent = std::round(font.ascent(px));
        total += line.height;
        widest = std::max(widest, line.width);
    }
    m_usedWidth = widest;
    m_usedHeight = total;
    // The height is tested whatever verticalOverflow says, so best fit shrinks a text that would
    // be allowed to overflow.
    bool fits = total <= areaHeight + 0.5f && (wrap || widest <= areaWidth + 0.5f);
    if (wrap && fits) {
        // A word broken inside because it alone is too wide does not fit either.
        for (const LaidLine& line : lines) {
            if (line.width > areaWidth + 0.5f) {
                fits = false;
            }
        }
    }
    if (!build) {
        return fits;
    }

    // Lines shown: with truncation, those whose bottom stays inside the area.
    std::size_t shown = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        float bottom = 0;
        shown = 0;
        for (const LaidLine& line : lines) {
            // With lines of 20 in an area of 50 two are shown, as 60 is past 50.5. A first line
            // that is too tall leaves none.
            if (bottom + line.height > areaHeight + 0.5f) {
                break;
            }
            bottom += line.height;
            ++shown;
        }
    }
    // Only the shown lines count, so a truncated text is aligned by what is visible.
    float blockHeight = 0;
    for (std::size_t l = 0; l < shown; ++l) {
        blockHeight += lines[l].height;
    }

    // The pivot is the origin: an area of 200 x 100 with pivot 0.5, 0.5 has its left edge at -100
    // and its top at 50.
    float left = -settings.pivot.x * areaWidth;
    float top = (1.0f - settings.pivot.y) * areaHeight;
    int anchor = static_cast<int>(settings.textAnchor);
    // Depends on the order of TextAnchor, three to a row: MiddleRight is 5, which gives column 2
    // and row 1.
    int column = anchor % 3;
    int row = anchor / 3;
    float y = top;
    if (row == 1) {
        y = top - std::round((areaHeight - blockHeight) / 2);
    } else if (row == 2) {
        y = top - areaHeight + blockHeight;
    }

    // One extra slot holds the end position, so even an empty text has four vertices and one
    // character.
    m_verts.resize(4 * (n + 1));
    m_chars.resize(n + 1);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    float penX = left;
    float lineTop = y;
    // Puts all four vertices of a unit on one spot, so a unit that draws nothing keeps its place
    // in the array but covers no area.
    auto point = [&](std::size_t at, float px, float py, Color32 color) {
        for (int k = 0; k < 4; ++k) {
            UIVertex& v = m_verts[4 * at + static_cast<std::size_t>(k)];
            v = UIVertex{};
            v.position = {px, py, 0};
            v.color = color;
        }
    };
    // Hidden lines are walked as well: their characters get positions and their vertices collapse,
    // but they are left out of m_lines and m_visible.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LaidLine& line = lines[l];
        bool visible = l < shown;
        float offset = 0;
        if (column == 1) {
            // Rounded to keep glyphs on whole pixels: a line of 151 in an area of 200 starts at
            // 25.
            offset = std::round((areaWidth - line.width) / 2);
        } else if (column == 2) {
            offset = areaWidth - line.width;
        }
        penX = left + offset;
        float baseline = lineTop - line.ascent;
        if (visible) {
            m_lines.push_back({line.start, static_cast<int>(line.height), lineTop, 0});
        }
        for (int k = line.start; k < line.end; ++k) {
            auto i = static_cast<std::size_t>(k);
            const Unit& u = units[i];
            m_chars[i] = {{penX, lineTop}, u.advance};
            if (!visible) {
                point(i, penX, baseline, u.color);
                continue;
            }
            // Counts each unit of a shown line, including blanks and tag characters.
            ++m_visible;
            float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
            Vector2 tl, tr, br, bl;
            bool quad = false;
            if (u.quad) {
                x0 = penX;
                x1 = penX + u.advance;
                // The quad's bottom edge sits below the baseline by half the descent of its text
                // size.
                y0 = baseline - std::round(font.descent(u.pixels) / 2);
                y1 = y0 + u.advance;
                const Rect& r = u.quadUv;
                bl = {r.xMin(), r.yMin()};
                br = {r.xMax(), r.yMin()};
                tl = {r.xMin(), r.yMax()};
                tr = {r.xMax(), r.yMax()};
                quad = true;
            } else if (u.drawn) {
                x0 = penX + static_cast<float>(u.info.minX);
                x1 = penX + static_cast<float>(u.info.maxX);
                y0 = baseline + static_cast<float>(u.info.minY);
                y1 = baseline + static_cast<float>(u.info.maxY);
                tl = u.info.uvTopLeft;
                tr = u.info.uvTopRight;
                br = u.info.uvBottomRight;
                bl = u.info.uvBottomLeft;
                quad = true;
            }
            if (quad) {
                // The corners go top left, top right, bottom right, bottom left, and the texture
                // coordinates have to follow the same order.
                UIVertex* v = &m_verts[4 * i];
                v[0] = UIVertex{};
                v[0].position = {x0, y1, 0};
                v[0].uv0 = tl;
                v[1] = v[0];
                v[1].position = {x1, y1, 0};
                v[1].uv0 = tr;
                v[2] = v[0];
                v[2].position = {x1, y0, 0};
                v[2].uv0 = br;
                v[3] = v[0];
                v[3].position = {x0, y0, 0};
                v[3].uv0 = bl;
                for (int c = 0; c < 4; ++c) {
                    v[c].color = u.color;
                }
                if (!any) {
                    // The first drawn quad sets the bounds; starting from the zeros would pull the
                    // origin into the extents.
                    minX = x0, minY = y0, maxX = x1, maxY = y1;
                    any = true;
                } else {
                    minX = std::min(minX, x0), minY = std::min(minY, y0);
                    maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
                }
            } else {
                point(i, penX, baseline, u.color);
            }
            penX += u.advance;
        }
        // The last line does not move lineTop, so the end position below lands on that line and
        // not under it.
        if (l + 1 < lines.size()) {
            lineTop -= line.height;
        }
    }
    // The end position, after the last character.
    m_chars[n] = {{penX, lineTop}, 0};
    point(n, penX, lineTop - (lines.empty() ? 0 : lines.back().ascent), baseColor);
    m_extents = any ? Rect::MinMaxRect(minX, minY, maxX, maxY) : Rect{};
    return fits;
}

}  // namespace Orrin
