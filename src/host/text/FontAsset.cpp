/*
 * Answers which characters a font asset can draw and keeps its source font's fallback list in step
 * with the asset tables. HasCharacter walks the assets themselves, while font() flattens the same
 * walk into a plain list of fonts and hands it to the source font. Both take the asset's own table
 * first and the global fallbacks last.
 */
#include "host/text/FontAsset.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/text/Utf.h"
#include "host/object/Fields.h"

#include <algorithm>
#include <functional>

namespace Orrin {

ORRIN_DEFINE_TYPE(FontAsset, "Orrin.Text.FontAsset")

namespace {
struct FontAssetState {
    std::vector<Shared<FontAsset>> globals;
    std::uint64_t version = 1;
};
}  // namespace

Shared<FontAsset> FontAsset::CreateFontAsset(const Shared<Font>& font) {
    if (!font) {
        ThrowArgumentNull("font");
    }
    auto* asset = new FontAsset(font);
    asset->setName(font->name() + " Asset");
    return Shared<FontAsset>(asset);
}

bool FontAsset::LeadsTo(const FontAsset& target) const {
    if (this == &target) {
        return true;
    }
    return std::any_of(m_fallbacks.begin(), m_fallbacks.end(),
                       [&](const Shared<FontAsset>& f) { return f && f->LeadsTo(target); });
}

void FontAsset::setFallbackFontAssetTable(std::vector<Shared<FontAsset>> fallbacks) {
    // Refusing assets that lead back here keeps the tables free of loops, so LeadsTo ends without
    // a list of visited assets.
    std::erase_if(fallbacks,
                  [this](const Shared<FontAsset>& f) { return !f || f->LeadsTo(*this); });
    m_fallbacks = std::move(fallbacks);
    m_chainDirty = true;
}

const std::vector<Shared<FontAsset>>& FontAsset::globalFallbacks() {
    return Services::Get<FontAssetState>().globals;
}

void FontAsset::SetGlobalFallbacks(std::vector<Shared<FontAsset>> fallbacks) {
    std::erase_if(fallbacks, [](const Shared<FontAsset>& f) { return !f; });
    auto& state = Services::Get<FontAssetState>();
    state.globals = std::move(fallbacks);
    ++state.version;
}

bool FontAsset::Covers(char32_t c, std::vector<const FontAsset*>& seen) const {
    // An asset that can be reached in two ways is asked once. The list is shared by the whole
    // search, so false here means already tried, not that the asset lacks the character.
    if (std::find(seen.begin(), seen.end(), this) != seen.end()) {
        return false;
    }
    seen.push_back(this);
    if (m_font->HasOwnCharacter(c)) {
        return true;
    }
    return std::any_of(m_fallbacks.begin(), m_fallbacks.end(),
                       [&](const Shared<FontAsset>& f) { return f && f->Covers(c, seen); });
}

bool FontAsset::HasCharacter(char32_t c, bool searchFallbacks) const {
    if (!searchFallbacks) {
        return m_font->HasOwnCharacter(c);
    }
    std::vector<const FontAsset*> seen;
    if (Covers(c, seen)) {
        return true;
    }
    for (const Shared<FontAsset>& global : globalFallbacks()) {
        if (global->Covers(c, seen)) {
            return true;
        }
    }
    return false;
}

bool FontAsset::HasCharacters(std::string_view text, std::vector<char32_t>* missing,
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

const Shared<Font>& FontAsset::font() {
    // The chain in order, flattened: each asset's table depth first, then the globals.
    std::vector<Shared<Font>> chain;
    // Starting with this asset keeps it from becoming its own fallback when it is also a global
    // one.
    std::vector<const FontAsset*> seen{this};
    std::function<void(const FontAsset&)> collect = [&](const FontAsset& asset) {
        for (const Shared<FontAsset>& f : asset.m_fallbacks) {
            if (!f || std::find(seen.begin(), seen.end(), f.TryGet()) != seen.end()) {
                continue;
            }
            // Each font goes in ahead of its own table: a table of B, which has C in its own, and
            // D gives the chain B, C, D.
            seen.push_back(f.TryGet());
            chain.push_back(f->m_font);
            collect(*f);
        }
    };
    collect(*this);
    for (const Shared<FontAsset>& global : globalFallbacks()) {
        if (std::find(seen.begin(), seen.end(), global.TryGet()) == seen.end()) {
            seen.push_back(global.TryGet());
            chain.push_back(global->m_font);
            collect(*global);
        }
    }
    // The flag covers changes to this asset's own table. The comparison catches a changed global
    // list or a changed table further down the chain, neither of which sets the flag here; such
    // changes take effect at the next call of font().
    if (m_chainDirty || chain != m_font->fallbacks()) {
        m_font->setFallbacks(std::move(chain));
        m_chainDirty = false;
    }
    return m_font;
}

}  // namespace Orrin
