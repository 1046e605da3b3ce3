#pragma once
// The loaded assets of the running host. Every asset a bundle or the built-in resources made
// is held here until its bundle is unloaded with its objects, or until an unload pass finds
// that nobody else holds it. A bundle opened again while its earlier objects live hands out
// those same objects.
#include "host/object/Object.h"

#include <string>

namespace Orrin {

class AssetStore {
public:
    /// The live asset stored under `key`, or null. A live asset whose bundle was closed is
    /// taken over by `reopened`, the same file opened again.
    static Object* Find(const std::string& key, const void* reopened = nullptr);
    /// Holds `asset` under `key` as loaded from `source`.
    static Object& Keep(const std::string& key, Shared<Object> asset, const void* source);
    /// The objects loaded from `source`: destroyed when `destroy`, else left loaded without a
    /// source.
    static void Forget(const void* source, bool destroy);
    /// Lets go of every asset that only this store holds, until none is left; the count freed.
    static int UnloadUnused();
    static std::size_t count();
};

}  // namespace Orrin
