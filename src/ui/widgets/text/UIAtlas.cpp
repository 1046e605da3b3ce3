/*
 * Finds sprites by name, from references held in the atlas or by loading them from a path.
 * OnAfterRead turns the stored lists into lookup maps, so lookups see the lists as they were when
 * the maps were last rebuilt. GetSprite first follows the chain of replacements and then asks only
 * the last atlas in it.
 */
#include "ui/widgets/text/UIAtlas.h"

#include "base/Error.h"
#include "base/text/CompositeFormat.h"
#include "core/assets/Assets.h"
#include "host/object/Fields.h"
#include "host/render/Sprite.h"

#include <unordered_set>

namespace Dorva {

ORRIN_DEFINE_TYPE(UIAtlas, "Dorva.UIAtlas")

void UIAtlas::Describe(Orrin::Fields<UIAtlas>& fields) {
    fields.Add("replacement", &UIAtlas::replacement)
        .Add("m_Sprites", &UIAtlas::m_Sprites)
        .Add("m_SpriteNames", &UIAtlas::m_SpriteNames)
        .Add("m_DirectoryName", &UIAtlas::m_DirectoryName)
        .Add("m_ExtensionName", &UIAtlas::m_ExtensionName)
        .Add("m_SpritePaths", &UIAtlas::m_SpritePaths);
}

void UIAtlas::OnAfterRead() {
    ScriptComponent::OnAfterRead();
    RebuildMaps();
}

void UIAtlas::RebuildMaps() {
    m_SpriteDict.clear();
    m_SpritePathDict.clear();
    // The lists pair up by index. The check comes after the clearing, so a mismatch leaves both
    // maps empty.
    if (m_Sprites.size() != m_SpriteNames.size()) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     Orrin::FormatText("there are {0} keys and {1} values after deserialization. "
                                       "Make sure that both key and value types are serializable.",
                                       static_cast<int>(m_SpriteNames.size()),
                                       static_cast<int>(m_Sprites.size())));
    }
    // Lowest index last, so the first of two equal names wins.
    for (std::size_t i = m_Sprites.size(); i-- > 0;) {
        m_SpriteDict[m_SpriteNames[i]] = m_Sprites[i];
    }
    for (const std::string& path : m_SpritePaths) {
        // "ui/icons/coin.big.png" is filed as "coin.big": only the last extension goes. Of two
        // paths with one file name the later wins, unlike the sprites above.
        std::size_t slash = path.find_last_of("/\\");
        std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
        if (std::size_t dot = file.rfind('.'); dot != std::string::npos) {
            file.resize(dot);
        }
        m_SpritePathDict[file] = path;
    }
}

Orrin::Shared<Orrin::Sprite> UIAtlas::GetSprite(const std::string& name) const {
    const UIAtlas* atlas = this;
    std::unordered_set<const UIAtlas*> passed;
    while (UIAtlas* next = atlas->replacement.TryGet()) {
        // Entered before the check, so an atlas that replaces itself is caught too.
        passed.insert(atlas);
        if (passed.count(next) != 0) {
            Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                         "the replacements of atlas \"" + this->name() + "\" form a cycle");
        }
        atlas = next;
    }
    return atlas->GetSpriteByName(name);
}

Orrin::Shared<Orrin::Sprite> UIAtlas::GetSpriteByName(const std::string& name) const {
    if (auto it = m_SpriteDict.find(name); it != m_SpriteDict.end()) {
        return it->second;
    }
    std::string path;
    // A directory name switches the path map off: "ui", "coin" and ".png" give "ui/coin.png"
    // whether or not it is listed.
    if (m_DirectoryName.empty()) {
        if (auto it = m_SpritePathDict.find(name); it != m_SpritePathDict.end()) {
            path = it->second;
        }
    } else {
        path = Orrin::FormatText("{0}/{1}{2}", m_DirectoryName, name, m_ExtensionName);
    }
    if (path.empty()) {
        return nullptr;
    }
    return Orrin::Shared<Orrin::Sprite>(Assets::LoadAsset<Orrin::Sprite>(path));
}

// Counts list entries, so equal names count twice and sprites reachable only through the directory
// are left out.
int UIAtlas::spriteCount() const {
    return static_cast<int>(m_Sprites.size() + m_SpritePaths.size());
}

}  // namespace Dorva
