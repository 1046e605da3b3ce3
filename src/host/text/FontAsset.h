#pragma once
// A font asset of the text-rendering library: a source font with an ordered table of fallback
// font assets, and the host's global fallbacks after them. A label drawing with the asset draws
// every character from the first asset in that chain that covers it, all from the source font's
// one atlas.
#include "host/render/RenderAsset.h"
#include "host/text/Font.h"

#include <string_view>
#include <vector>

namespace Orrin {

class FontAsset final : public RenderAsset {
    ORRIN_OBJECT(FontAsset, RenderAsset)
public:
    /// Throws `ArgumentNull` without a font.
    static Shared<FontAsset> CreateFontAsset(const Shared<Font>& font);

    const Shared<Font>& sourceFontFile() const { return m_font; }
    const std::vector<Shared<FontAsset>>& fallbackFontAssetTable() const { return m_fallbacks; }
    /// An asset that is this one or leads back to it is left out.
    void setFallbackFontAssetTable(std::vector<Shared<FontAsset>> fallbacks);
    /// Tried after every asset's own table, in order.
    static const std::vector<Shared<FontAsset>>& globalFallbacks();
    static void SetGlobalFallbacks(std::vector<Shared<FontAsset>> fallbacks);

    /// Whether the source font covers `c`, or with `searchFallbacks` any asset of the chain.
    bool HasCharacter(char32_t c, bool searchFallbacks = false) const;
    /// Every character of the UTF-8 text; the missing ones go to `missing` once each.
    bool HasCharacters(std::string_view text, std::vector<char32_t>* missing = nullptr,
                       bool searchFallbacks = false) const;

    /// The font labels draw with: the source font, its fallbacks made from the chain.
    const Shared<Font>& font();

private:
    explicit FontAsset(const Shared<Font>& font) : m_font(font) {}
    bool Covers(char32_t c, std::vector<const FontAsset*>& seen) const;
    bool LeadsTo(const FontAsset& target) const;

    Shared<Font> m_font;
    std::vector<Shared<FontAsset>> m_fallbacks;
    bool m_chainDirty = true;
};

}  // namespace Orrin
