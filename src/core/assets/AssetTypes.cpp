/*
 * Completes asset paths that lack an extension by looking up the requested type in a fixed table,
 * and answers whether one type derives from another.
 */
#include "core/assets/Assets.h"

#include "host/object/TypeInfo.h"

#include <algorithm>
#include <array>

namespace Dorva {

namespace {

struct KindExtension {
    std::string_view typeName;
    std::string_view extension;
};

// The first row whose kind is the requested type or one of its bases wins.
constexpr std::array<KindExtension, 13> s_extensions = {{
    {"Orrin.ScriptableObject", ".asset"},
    {"Orrin.DataAsset", ".asset"},
    {"Orrin.ShaderVariantCollection", ".shadervariants"},
    {"Orrin.Shader", ".shader"},
    {"Orrin.Sprite", ".png"},
    {"Orrin.Texture", ".png"},
    {"Orrin.Texture2D", ".png"},
    {"Orrin.TextAsset", ".bytes"},
    {"Orrin.Font", ".ttf"},
    {"Orrin.AnimationClip", ".anim"},
    {"Orrin.AudioClip", ".ogg"},
    {"Orrin.Material", ".mat"},
    {"Dorva.AssetsManifest", ".asset"},
}};

// A dot in a folder name does not count: "v1.2/icon" has no extension.
bool HasExtension(std::string_view path) {
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of("/\\");
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// Walks the whole base chain for each row, so an early row that matches a distant base beats a
// later row naming the type itself. Types that match no row get the prefab extension.
std::string_view ExtensionOf(const Orrin::TypeInfo& type) {
    for (const KindExtension& row : s_extensions) {
        for (const Orrin::TypeInfo* kind = &type; kind != nullptr; kind = kind->base()) {
            if (kind->name() == row.typeName) {
                return row.extension;
            }
        }
    }
    return ".prefab";
}

}  // namespace

// An extension already present is kept whatever the type. A sprite asked for as "ui\icon" becomes
// "ui/icon.png".
std::string Assets::GetFileNameWithType(std::string_view path, const Orrin::TypeInfo& type) {
    std::string named(path);
    if (!HasExtension(path)) {
        named += ExtensionOf(type);
    }
    std::replace(named.begin(), named.end(), '\\', '/');
    return named;
}

bool Assets::IsClass(const Orrin::TypeInfo& type, const Orrin::TypeInfo& base) {
    return type.IsA(base);
}

}  // namespace Dorva
