#pragma once
// An open bundle: one indexed file of many assets. Opening reads its index alone; an asset's
// bytes are read, checked and turned into an object when it is first loaded.
//
// The open bundles belong to the running host. `Unload(false)` closes the file and leaves the
// objects loaded from it in use; `Unload(true)` also destroys them. A bundle opened again
// while earlier objects of it live hands out those objects. References inside an asset to
// other assets are found in the same bundle, then in the other open bundles, then in the
// built-in resources.
//
// Failures are logged and answered with null: a file that is missing or malformed, an entry
// whose checksum fails, a reader that throws. Scene files in a bundle are read by the scene
// loader through `FindSceneText`.
#include "host/assets/AssetRequest.h"
#include "host/object/Object.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class BundleFile;
struct BundleEntry;

class AssetBundle final : public Object {
    ORRIN_OBJECT(AssetBundle, Object)
public:
    /// The asset type name that marks a scene file inside a bundle.
    static constexpr std::string_view SceneType = "Orrin.Scene";

    /// Opens a bundle file; null with a logged error when it cannot be read, or when that file
    /// is open already.
    static AssetBundle* LoadFromFile(const std::filesystem::path& path);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    /// The text of a scene file of an open bundle, found by its full name or by its name
    /// without folder and extension.
    static std::optional<std::string> FindSceneText(std::string_view nameOrPath);
    /// Folders that a reference inside an asset may leave out: "Art/Icon.png" also finds
    /// "Assets/Art/Icon.png" with the root "Assets/".
    static void SetReferenceRoots(std::vector<std::string> roots);

    AssetBundle();
    ~AssetBundle() override;

    const std::filesystem::path& path() const;
    bool isStreamedSceneAssetBundle() const;
    bool Contains(std::string_view name) const;
    /// The names of the assets, scenes left out, in file order.
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;

    /// The asset of that name as `type`; null with a warning when it is missing or not a
    /// `type`. Throws `InvalidOperation` on a bundle that was unloaded.
    Object* LoadAsset(std::string_view name, const TypeInfo& type);
    template <class T>
    T* LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadAsset(name, T::StaticType()));
    }
    /// Every asset that is a `type`, in file order.
    std::vector<Object*> LoadAllAssets(const TypeInfo& type);
    /// The same load, finished in the next frame.
    Shared<AssetRequest> LoadAssetAsync(std::string name, const TypeInfo& type);
    /// Closes the file; with `unloadAllLoadedObjects` the objects loaded from it are destroyed.
    void Unload(bool unloadAllLoadedObjects);

    /// Used by the loaders: the asset of an entry, read when it is not loaded yet.
    Object* LoadEntry(const BundleEntry& entry);

private:
    friend class Resources;
    static std::unique_ptr<AssetBundle> Open(const std::filesystem::path& path);
    /// The entry's object as `type`, or null.
    Object* LoadAs(const BundleEntry& entry, const TypeInfo& type);
    /// What a reference inside one of this bundle's assets names.
    Mortal* Resolve(std::string_view path, const TypeInfo& type);
    const BundleFile& file() const;

    std::unique_ptr<BundleFile> m_file;
    std::string m_keyPrefix;
};

}  // namespace Orrin
