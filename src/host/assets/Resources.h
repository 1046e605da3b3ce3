#pragma once
// The built-in resources: assets that ship with the program rather than in the game's
// bundles, named by their path without extension ("Launch/PreLauncher"). They come from
// bundle files that the host mounts at start; later mounts are searched first.
#include "host/assets/AssetRequest.h"
#include "host/object/Object.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Orrin {

class Resources {
public:
    /// Adds a bundle of built-in resources; false with a logged error when it cannot be read.
    static bool Mount(const std::filesystem::path& bundle);
    static void UnmountAll();
    /// Makes an asset that comes with the program findable under `name` (without extension)
    /// after the mounted bundles: `make` runs at the first load that asks for a `type` it can
    /// hand out, and what it made is kept until the host shuts down. A later call for the
    /// same name replaces the maker.
    static void AddBuiltin(std::string name, const TypeInfo& type,
                           std::function<Shared<Object>()> make);
    /// The resource of that name (an extension given is ignored) that is a `type`, or null.
    static Object* Load(std::string_view name, const TypeInfo& type);
    template <class T>
    static T* Load(std::string_view name) {
        return static_cast<T*>(Load(name, T::StaticType()));
    }
    static Shared<AssetRequest> LoadAsync(std::string name, const TypeInfo& type);
    /// Lets go of every loaded asset that nobody holds, in the next frame.
    static Shared<AssetRequest> UnloadUnusedAssets();
    /// The name without its extension, as resources are named.
    static std::string WithoutExtension(std::string_view name);
};

}  // namespace Orrin
