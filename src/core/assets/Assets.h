#pragma once
// `Assets`: the asset catalogue. Every layer and the scripts load art, templates, sounds,
// scenes and script files through it by path.
//
// `Initialize` fills the stored-files table (where each packaged file lies) from the package
// index or an update list, then reads the manifest, which says which bundle holds each asset
// path. Loads hand out objects from bundles, opened with their dependencies and counted, and
// cache them weakly by asset name and type; a path the manifest does not list comes from the
// built-in resources. Asynchronous loads start after 1 to 4 frames.
//
// Failures are logged and answered with null, except a bundle missing from the stored-files
// table, which a synchronous load raises ("Can't Find AssetBundle By Bundle. [name]").
#include "core/assets/AssetsAsync.h"
#include "core/storage/FileHelper.h"
#include "host/object/Object.h"
#include "host/object/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class AssetBundleReference;
class StoredFiles;

class Assets {
public:
    enum class ResourceLocation { Local = 0, HotUpdate = 1, PkgUpdate = 2 };
    using Async = AssetsAsync;
    using Loaded = std::function<void(Orrin::Object* asset)>;
    using LoadedWithKey = std::function<void(Orrin::Object* asset, const std::string& key)>;

    static constexpr std::string_view AssetsHead = "Assets";
    static constexpr std::string_view AssetBundlePath = "Assets/ResourcesAB/";

    // Stored files.
    /// Drops everything, refills the stored-files table from the source and reads the
    /// manifest. Any value other than 0 and 1 reads the package-update list.
    static void Initialize(int location);
    static void Initialize(ResourceLocation location) { Initialize(static_cast<int>(location)); }
    static void InitializeLocal() { Initialize(ResourceLocation::Local); }
    /// The full path of a catalogued media file, else the streaming-assets folder + "/" + path.
    static std::string GetSoundFullPath(std::string_view path);
    /// Where a sound bank lies in the assets folder: its versioned copy when the table lists
    /// it there, else the assets folder + "/" + path.
    static std::string GetSoundFullPathByZUV(std::string_view path);

    // Manifest.
    /// The path with the extension of `type` added when it has none, backslashes made slashes.
    static std::string GetFileNameWithType(std::string_view path, const Orrin::TypeInfo& type);
    static bool IsClass(const Orrin::TypeInfo& type, const Orrin::TypeInfo& base);
    /// The bundle of a path and its in-bundle name; null for a path the manifest does not
    /// list. A path without extension gets ".prefab".
    static AssetBundleReference* GetAssetName(std::string& path, std::string& assetName);
    static void ClearShader();

    // Loading.
    static Orrin::Object* LoadAsset(std::string_view path, const Orrin::TypeInfo& type);
    template <class T>
    static T* LoadAsset(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path, T::StaticType()));
    }
    static Orrin::Shared<Async> LoadAssetAsync(std::string path, const Orrin::TypeInfo& type);
    static void LoadAssetAsync(std::string path, const Orrin::TypeInfo& type, Loaded callback);
    /// The facade's load: the "Assets/ResourcesAB/" prefix is added, the callback gets the
    /// object (a new copy of it with `instantiate`) and the path as given.
    static void LoadAssetAsyncLorvex(std::string path, const Orrin::TypeInfo& type,
                                     LoadedWithKey callback, bool instantiate = false);
    /// The same load as a routine for the caller to run.
    static Orrin::Routine LoadAssetAsyncLorvex(std::string path, const Orrin::TypeInfo& type);
    /// Marks the bundle of a scene used, opening it with its dependencies.
    static void LoadScene(std::string_view path);
    /// The bytes of a file given by absolute path, or of a catalogued file.
    static std::optional<Bytes> LoadBytes(std::string_view path);
    static void UnloadUnusedAssets();
    static void UnloadAllAssets();
    /// The asset names that loads have found since start, for the developer report.
    static const std::set<std::string>& GetUsedAssets();

    static bool logFlag();
    static void setLogFlag(bool flag);
    static int asyncLoadCount();
    static void setAsyncLoadCount(int count);

    // Host wiring.
    /// The seed of the asynchronous loads' delays.
    static void SetRandomSeed(std::uint32_t seed);
    /// Tells whether a scene of that name is being loaded and not yet in play: such a scene
    /// keeps its bundle in use as a loaded one does.
    using SceneLoadingQuery = std::function<bool(std::string_view sceneName)>;
    static void SetSceneLoadingQuery(SceneLoadingQuery query);

    // Inspection.
    static const StoredFiles& storedFiles();
    static const std::vector<AssetBundleReference*>& bundles();
};

}  // namespace Dorva
