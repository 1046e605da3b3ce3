#pragma once
// A font asset: one face of a TrueType or OpenType file, rendered on demand into an atlas
// texture that it owns, with an ordered list of fallback fonts for characters it lacks.
//
// Glyphs of fallbacks are rendered into this font's own atlas, so a label in one font draws from
// one texture whatever characters it mixes. Characters that no font in the chain has show the
// face's missing-glyph box. Glyphs above `kMaxRasterSize` pixels are rendered at that size and
// scaled up.
//
// When the atlas grows or is emptied to make room, `textureRebuilt` is raised with the font:
// every texture corner handed out before is then stale and labels must lay out again.
#include "base/Callback.h"
#include "base/math/Rect.h"
#include "host/render/RenderAsset.h"
#include "host/text/CharacterInfo.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orrin {

class Font;
class FontFace;
class GlyphAtlas;
class Material;
class Texture2D;

struct FontTextureRebuilt : Callback<FontTextureRebuilt, void(Font&)> {
    using Callback::Callback;
};

class Font final : public RenderAsset {
    ORRIN_OBJECT(Font, RenderAsset)

public:
    static constexpr int kMaxRasterSize = 256;

    /// Throws `Format` for bytes that are no scalable font, `ArgumentRange` for a missing face.
    static Shared<Font> CreateFromMemory(std::vector<std::uint8_t> bytes, int faceIndex = 0);
    /// Throws `IO` when the file cannot be read, else as `CreateFromMemory`.
    static Shared<Font> CreateFromFile(const std::string& path, int faceIndex = 0);
    /// The first of `names` found among the font folders (a file name such as "DejaVuSans.ttf",
    /// with or without extension), the others as its fallbacks; null when none is found.
    static Shared<Font> CreateDynamicFontFromOSFont(std::span<const std::string> names, int size);
    /// The built-in font: a Latin face with a Chinese face as fallback. Null when neither file
    /// is installed.
    static Shared<Font> GetDefault();
    /// Folders searched for fonts by name, in order. The system's font folders by default.
    static void SetFontFolders(std::vector<std::string> folders);

    ~Font() override;

    /// The size a label uses when it names none.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    std::string familyName() const;

    const std::vector<Shared<Font>>& fallbacks() const { return m_fallbacks; }
    /// A font that is this one or would lead back to it is left out.
    void setFallbacks(std::vector<Shared<Font>> fallbacks);

    /// Whether this font's own face has a glyph for `c`.
    bool HasOwnCharacter(char32_t c) const;
    /// Whether this font or, when asked, one of its fallbacks (depth first) has it.
    bool HasCharacter(char32_t c, bool searchFallbacks = true) const;
    /// Whether every character of the UTF-8 text is covered; the missing ones are added to
    /// `missing` once each, in order of appearance.
    bool HasCharacters(std::string_view text, std::vector<char32_t>* missing = nullptr,
                       bool searchFallbacks = true) const;

    /// Renders every character of the text into the atlas at `size` (0: `fontSize`) and style.
    void RequestCharactersInTexture(std::string_view text, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    /// Renders one character without sending the atlas yet; `ApplyPending` sends it. For
    /// callers that prepare many characters at once.
    void RequestCharacter(char32_t c, int size, FontStyle style);
    /// Sends glyphs rendered since the last call, telling labels when the atlas grew.
    void ApplyPending();
    /// Changes whenever the atlas is emptied or grows, which makes texture corners stale.
    std::uint64_t atlasVersion() const { return m_atlasVersion; }
    /// The glyph of `c` as prepared; false when it was not requested at that size and style.
    bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;

    /// Ascent, descent (positive) and line height in pixels at a size.
    float ascent(int size) const;
    float descent(int size) const;
    float lineHeight(int size) const;

    /// The atlas. Its corner (0, 0) is transparent.
    const Shared<Texture2D>& texture() const;
    /// A material drawing the atlas tinted by vertex colour, for text outside the UI.
    const Shared<Material>& material();

    /// Raised for every font whose atlas was rebuilt.
    static Event<FontTextureRebuilt>& textureRebuilt();

protected:
    void ReleaseGpu() override;

private:
    Font(std::unique_ptr<FontFace> face);
    const Font* FontFor(char32_t c) const;
    bool LeadsTo(const Font& target) const;
    void Rebuild();

    std::unique_ptr<FontFace> m_face;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::vector<Shared<Font>> m_fallbacks;
    struct Entry {
        CharacterInfo info;
        Rect pixels;  // in the atlas; corners are worked out from it at the atlas's size
    };
    std::unordered_map<std::uint64_t, Entry> m_glyphs;
    Shared<Material> m_material;
    int m_fontSize = 16;
    bool m_rebuilt = false;
    bool m_pending = false;
    int m_sentSize = 0;
    std::uint64_t m_atlasVersion = 1;
};

}  // namespace Orrin
