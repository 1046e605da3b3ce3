#pragma once
// A named set of sprites that images ask for "the sprite called X".
//
// Sprites are stored with the template (two parallel lists of sprites and names) or loaded on
// demand from the catalogue: from a folder by name, or from a list of paths by file name. A
// replacement redirects every lookup to another atlas (a per-language or per-skin variant),
// along its own replacement in turn. The lookup maps are rebuilt whenever the stored fields are
// read; scripts may replace the sprite map at run time.
//
// `GetSprite` throws `InvalidOperation` when the replacement chain comes back to an atlas it
// passed. Reading lists of different lengths throws `Format` and leaves the maps empty.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orrin {
class Sprite;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIAtlas : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIAtlas, Orrin::ScriptComponent)
public:
    using SpriteMap = std::unordered_map<std::string, Orrin::Shared<Orrin::Sprite>>;
    static void Describe(Orrin::Fields<UIAtlas>& fields);

    /// The sprite of that name from the end of the replacement chain; null when none.
    Orrin::Shared<Orrin::Sprite> GetSprite(const std::string& name) const;
    /// The sprite of that name in this atlas alone; null when none.
    Orrin::Shared<Orrin::Sprite> GetSpriteByName(const std::string& name) const;
    int spriteCount() const;

    /// Rebuilds the lookup maps from the stored lists.
    void OnAfterRead() override;
    void OnAfterDeserialize() { RebuildMaps(); }
    void OnBeforeSerialize() {}

    Orrin::Ref<UIAtlas> replacement;
    std::vector<Orrin::Shared<Orrin::Sprite>> m_Sprites;
    std::vector<std::string> m_SpriteNames;
    std::string m_DirectoryName;
    std::string m_ExtensionName;
    std::vector<std::string> m_SpritePaths;
    SpriteMap m_SpriteDict;
    std::unordered_map<std::string, std::string> m_SpritePathDict;

private:
    void RebuildMaps();
};

}  // namespace Dorva
