#pragma once
// How an asset is made from the bytes a bundle stores, by the asset type's name. Each layer
// that owns an asset type registers its reader at host start (templates, materials, textures,
// sounds); text assets are known from the start.
//
// A reader throws (a `Format` error naming the file and field) for bytes it cannot read; the
// loader logs it and answers none.
#include "host/object/Object.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Orrin {

class SceneObject;

/// Finds another asset by its path for a reference inside the one being read: in the same
/// bundle first, then in the other open bundles, then in the built-in resources. Null when
/// there is none.
using AssetLookup = std::function<Mortal*(std::string_view path, const TypeInfo& type)>;

struct AssetSource {
    std::string_view name;  // the path inside the bundle, with its extension
    std::span<const std::uint8_t> bytes;
    AssetLookup lookup;
};

struct AssetReader {
    std::function<Shared<Object>(const AssetSource& source)> read;
    /// For assets that hold a tree of scene objects (templates): its root, which a load asking
    /// for a scene object or a component hands out.
    std::function<SceneObject*(Object& asset)> rootOf;
    /// The asset keeps reading its file after it was made (streamed sound).
    bool streams = false;
};

class AssetReaders {
public:
    /// Replaces any reader of that type.
    static void Register(std::string typeName, AssetReader reader);
    /// The reader of that type, or null.
    static const AssetReader* Find(std::string_view typeName);
    /// What a load of `asset` as `type` hands out: the asset itself when it is a `type`, the
    /// root scene object or a component of the root for a tree, else null.
    static Object* HandOut(Object& asset, const AssetReader& reader, const TypeInfo& type);
};

}  // namespace Orrin
