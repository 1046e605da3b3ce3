/*
 * Turns requested characters into atlas glyphs and tells where each one lies. A request picks a
 * face through the fallback chain, renders the glyph, packs it into the atlas and records its
 * metrics with its pixel rectangle; ApplyPending then flushes the atlas, and GetCharacterInfo
 * works out texture corners from the rectangle. Requests must come before lookups. Font folders,
 * the default font and the rebuild event sit in one service state shared by the fonts.
 */
#include "host/text/Font.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/text/Utf.h"
#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"
#include "host/text/FontFace.h"
#include "host/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Orrin {

ORRIN_DEFINE_TYPE(Font, "Orrin.Font")

namespace {

struct FontState {
    std::vector<std::string> folders{"/usr/share/fonts/truetype", "/usr/share/fonts"};
    Shared<Font> defaultFont;
    bool defaultTried = false;
    Event<FontTextureRebuilt> rebuilt;
};

// Packs the parts into separate bit ranges: the code point in bits 0 to 23, which hold the Unicode
// maximum 0x10FFFF, the size from bit 24 and the style from bit 48. 'A' at size 16 in bold gives
// 65 + (16 << 24) + (1 << 48). The size must be below 2^24 to stay clear of the style.
std::uint64_t GlyphKey(char32_t c, int size, FontStyle style) {
    return static_cast<std::uint64_t>(c) | (static_cast<std::uint64_t>(size) << 24) |
           (static_cast<std::uint64_t>(style) << 48);
}

int RasterSize(int size) {
    return std::clamp(size, 1, Font::kMaxRasterSize);
}

std::string FindFontFile(const std::vector<std::string>& folders, const std::string& name) {
    namespace fs = std::filesystem;
    // Errors are taken as codes rather than exceptions, so a missing or unreadable folder is
    // passed over and the search goes on with the next.
    std::error_code error;
    for (const std::string& folder : folders) {
        for (auto it = fs::recursive_directory_iterator(folder, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error)) {
                continue;
            }
            const fs::path& path = it->path();
            if (path.filename() == name || path.stem() == name) {
                return path.string();
            }
        }
        error.clear();
    }
    return {};
}

}  // namespace

Font::Font(std::unique_ptr<FontFace> face)
    : m_face(std::move(face)), m_atlas(std::make_unique<GlyphAtlas>()) {
    setName(m_face->familyName());
}

Font::~Font() {
    ReleaseGpu();
}

void Font::ReleaseGpu() {}

Shared<Font> Font::CreateFromMemory(std::vector<std::uint8_t> bytes, int faceIndex) {
    return Shared<Font>(new Font(std::make_unique<FontFace>(std::move(bytes), faceIndex)));
}

Shared<Font> Font::CreateFromFile(const std::string& path, int faceIndex) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Throw(ErrorKind::IO, "the font file '" + path + "' cannot be read");
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return CreateFromMemory(std::move(bytes), faceIndex);
}

// Names that match no file are skipped, and the first that does match becomes the main font. A
// file that is found but cannot be opened or is no font throws and ends the whole call.
Shared<Font> Font::CreateDynamicFontFromOSFont(std::span<const std::string> names, int size) {
    auto& state = Services::Get<FontState>();
    Shared<Font> first;
    std::vector<Shared<Font>> rest;
    for (const std::string& name : names) {
        std::string path = FindFontFile(state.folders, name);
        if (path.empty()) {
            continue;
        }
        Shared<Font> font = CreateFromFile(path);
        (first ? rest.push_back(font) : void(first = font));
    }
    if (first) {
        first->setFontSize(size);
        first->setFallbacks(std::move(rest));
    }
    return first;
}

Shared<Font> Font::GetDefault() {
    auto& state = Services::Get<FontState>();
    if (!state.defaultTried) {
        // Set before the search, so a system with neither file pays for the folder walk once and
        // later calls return null at once. SetFontFolders clears the flag.
        state.defaultTried = true;
        const std::string names[] = {"DejaVuSans.ttf", "wqy-microhei.ttc"};
        state.defaultFont = CreateDynamicFontFromOSFont(names, 14);
        if (state.defaultFont) {
            state.defaultFont->setName("Orrin Default");
        }
    }
    return state.defaultFont;
}

void Font::SetFontFolders(std::vector<std::string> folders) {
    auto& state = Services::Get<FontState>();
    state.folders = std::move(folders);
    state.defaultTried = false;
    state.defaultFont = nullptr;
}

Event<FontTextureRebuilt>& Font::textureRebuilt() {
    return Services::Get<FontState>().rebuilt;
}

std::string Font::familyName() const {
    return m_face->familyName();
}

bool Font::LeadsTo(const Font& target) const {
    if (this == &target) {
        return true;
    }
    return std::any_of(m_fallbacks.begin(), m_fallbacks.end(),
                       [&](const Shared<Font>& f) { return f && f->LeadsTo(target); });
}

void Font::setFallbacks(std::vector<Shared<Font>> fallbacks) {
    // Keeps the links free of loops, which the recursion in FontFor and LeadsTo needs in order to
    // end. If A falls back to B, giving B the list {A} leaves B's list empty, since A leads to B.
    std::erase_if(fallbacks, [this](const Shared<Font>& f) { return !f || f->LeadsTo(*this); });
    m_fallbacks = std::move(fallbacks);
}

bool Font::HasOwnCharacter(char32_t c) const {
    return m_face->HasGlyph(c);
}

// A fallback's own fallbacks come before the next one in the list: with B, falling back to C, and
// then D listed, the order is this font, B, C, D.
const Font* Font::FontFor(char32_t c) const {
    if (m_face->HasGlyph(c)) {
        return this;
    }
    for (const Shared<Font>& fallback : m_fallbacks) {
        if (const Font* found = fallback ? fallback->FontFor(c) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

bool Font::HasCharacter(char32_t c, bool searchFallbacks) const {
    return searchFallbacks ? FontFor(c) != nullptr : HasOwnCharacter(c);
}

bool Font::HasCharacters(std::string_view text, std::vector<char32_t>* missing,
                         bool searchFallbacks) const {
    bool all = true;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = Utf::Decode(text, pos);
        if (!HasCharacter(c, searchFallbacks)) {
            all = false;
            if (missing && std::find(missing->begin(), missing->end(), c) == missing->end()) {
                missing->push_back(c);
            }
        }
    }
    return all;
}

void Font::RequestCharacter(char32_t c, int size, FontStyle style) {
    size = size <= 0 ? m_fontSize : size;
    // The key holds the asked size, not the raster size: 300 and 512 are both rendered at 256
    // pixels but scaled differently, so each has its own entry.
    std::uint64_t key = GlyphKey(c, size, style);
    if (m_glyphs.contains(key)) {
        return;
    }
    const Font* source = FontFor(c);
    const FontFace& face = source ? *source->m_face : *m_face;
    int raster = RasterSize(size);
    float scale = static_cast<float>(size) / static_cast<float>(raster);
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    GlyphBitmap bitmap = face.Render(source ? c : 0, raster, bold, italic);

    std::optional<Rect> place = m_atlas->Add(bitmap.width, bitmap.height, bitmap.pixels);
    if (!place) {
        // Full at its largest: start again with only what is asked from now on.
        Rebuild();
        m_rebuilt = true;
        place = m_atlas->Add(bitmap.width, bitmap.height, bitmap.pixels);
    }
    CharacterInfo info;
    info.index = c;
    info.size = size;
    info.style = style;
    info.advance = std::round(bitmap.advance * scale);
    // The edges are rounded rather than the width. At size 384 the scale is 384 / 256 = 1.5, so
    // left 1 and width 3 give minX 2 and maxX 6. Top counts up from the baseline: top 10 and
    // height 12 at scale 1 put minY at -2.
    info.minX = static_cast<int>(std::lround(static_cast<float>(bitmap.left) * scale));
    info.maxX =
        static_cast<int>(std::lround(static_cast<float>(bitmap.left + bitmap.width) * scale));
    info.maxY = static_cast<int>(std::lround(static_cast<float>(bitmap.top) * scale));
    info.minY =
        static_cast<int>(std::lround(static_cast<float>(bitmap.top - bitmap.height) * scale));
    // A bitmap that does not fit even the emptied atlas is kept with an empty rectangle: its
    // metrics stay usable and it is not rendered again at each request.
    m_glyphs.emplace(key, Entry{info, place.value_or(Rect{})});
    m_pending = true;
}

void Font::Rebuild() {
    // The entries go with the atlas, since their rectangles point at pixels that are gone. The
    // version rises before the event, so listeners already see the new one.
    m_atlas->Clear();
    m_glyphs.clear();
    ++m_atlasVersion;
    textureRebuilt().Raise(*this);
}

void Font::ApplyPending() {
    if (!m_pending) {
        return;
    }
    m_pending = false;
    m_atlas->Flush();
    // Both sides go into one number for the comparison: 1024 by 512 gives 102400512. Zero in
    // m_sentSize means nothing was flushed yet, so the first flush does not count as growth.
    int now = m_atlas->width() * 100000 + m_atlas->height();
    if (m_sentSize != 0 && now != m_sentSize) {
        ++m_atlasVersion;
        textureRebuilt().Raise(*this);
    }
    m_sentSize = now;
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
    m_rebuilt = false;
    // A rebuild part way drops the glyphs this text asked for before it: ask for them again.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t pos = 0; pos < text.size();) {
            RequestCharacter(Utf::Decode(text, pos), size, style);
        }
        // No rebuild means the whole text is in place. The limit of two passes ends the loop even
        // for text that overfills an empty atlas on its own.
        if (!m_rebuilt) {
            break;
        }
        m_rebuilt = false;
    }
    ApplyPending();
}

bool Font::GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) const {
    size = size <= 0 ? m_fontSize : size;
    auto it = m_glyphs.find(GlyphKey(c, size, style));
    if (it == m_glyphs.end()) {
        return false;
    }
    info = it->second.info;
    const Rect& p = it->second.pixels;
    if (p.width > 0) {
        // Worked out at each lookup because the atlas may have grown: a left edge at pixel 128 is
        // 0.25 in an atlas 512 wide and 0.125 in one 1024 wide.
        auto w = static_cast<float>(m_atlas->width());
        auto h = static_cast<float>(m_atlas->height());
        info.uvBottomLeft = {p.xMin() / w, p.yMin() / h};
        info.uvBottomRight = {p.xMax() / w, p.yMin() / h};
        info.uvTopLeft = {p.xMin() / w, p.yMax() / h};
        info.uvTopRight = {p.xMax() / w, p.yMax() / h};
    }
    return true;
}

float Font::ascent(int size) const {
    // Above the raster limit the metrics are taken at 256 pixels and scaled as the glyphs are, so
    // size 512 doubles them. Size 0 is not replaced by fontSize here; the clamp to 1 keeps the
    // divisor from zero and the result is 0.
    int raster = RasterSize(size);
    return m_face->Metrics(raster).ascent * static_cast<float>(size) / static_cast<float>(raster);
}

float Font::descent(int size) const {
    int raster = RasterSize(size);
    return m_face->Metrics(raster).descent * static_cast<float>(size) / static_cast<float>(raster);
}

float Font::lineHeight(int size) const {
    int raster = RasterSize(size);
    return m_face->Metrics(raster).lineHeight * static_cast<float>(size) /
           static_cast<float>(raster);
}

const Shared<Texture2D>& Font::texture() const {
    return m_atlas->texture();
}

const Shared<Material>& Font::material() {
    if (!m_material) {
        m_material = Material::Create(Shader::Find("Orrin/Sprite"));
        m_material->setName("Font Material");
        m_material->setMainTexture(texture());
    }
    return m_material;
}

}  // namespace Orrin
