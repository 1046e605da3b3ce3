/*
 * Opens bundle files, lists the open ones and turns their entries into objects on demand. A typed
 * load runs from LoadAsset through LoadAs to LoadEntry, which asks AssetStore first and reads the
 * file only on a miss; AssetReaders::HandOut then picks what the caller gets. A reader that meets
 * a reference can call back into Resolve, which may load more entries from this or another bundle.
 * Unload settles the stored objects, closes the file and destroys the bundle itself, so its
 * pointer is not for use afterwards.
 */
#include "host/assets/AssetBundle.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/assets/AssetReaders.h"
#include "host/assets/AssetStore.h"
#include "host/assets/BundleFile.h"
#include "host/assets/Resources.h"
#include "host/object/Fields.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(AssetBundle, "Orrin.AssetBundle")

namespace {

// Owns the bundles in `open`: LoadFromFile releases them into it, Unload takes them out before
// destroying them, and the destructor deletes those still listed.
struct OpenBundles {
    std::vector<AssetBundle*> open;
    std::vector<std::string> roots;

    ~OpenBundles() {
        for (AssetBundle* bundle : open) {
            delete bundle;
        }
    }
};

// "Scenes/Town.scene" becomes "Scenes/Town" and then "Town"; a name without a folder only loses
// its extension.
std::string StemOf(std::string_view name) {
    std::string stem = Resources::WithoutExtension(name);
    auto slash = stem.find_last_of('/');
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

// The canonical path lets two spellings of one file compare equal: with x a plain folder,
// "/data/x/../ui.bundle" gives "/data/ui.bundle|". If it cannot be worked out, the path is used as
// given.
std::string KeyPrefix(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(path, ignored);
    return (absolute.empty() ? path : absolute).string() + "|";
}

}  // namespace

AssetBundle::AssetBundle() = default;

// Defined here, where BundleFile is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AssetBundle::~AssetBundle() = default;

std::unique_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path) {
    auto bundle = std::make_unique<AssetBundle>();
    try {
        bundle->m_file = std::make_unique<BundleFile>(path);
    } catch (const Error& error) {
        Log::Error(fmt::format("cannot open the bundle {}: {}", path.string(), error.message()));
        return nullptr;
    }
    bundle->m_keyPrefix = KeyPrefix(path);
    bundle->setName(path.filename().string());
    return bundle;
}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    auto& state = Services::Get<OpenBundles>();
    const std::string prefix = KeyPrefix(path);
    // Two open bundles on one file would share their store keys, so the second is refused before
    // the file is opened.
    for (AssetBundle* open : state.open) {
        if (open->m_keyPrefix == prefix) {
            Log::Error(fmt::format("the bundle {} is open already", path.string()));
            return nullptr;
        }
    }
    std::unique_ptr<AssetBundle> bundle = Open(path);
    if (!bundle) {
        return nullptr;
    }
    // Listed before release(), so the unique_ptr still frees the bundle if push_back throws.
    state.open.push_back(bundle.get());
    return bundle.release();
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    return Services::Get<OpenBundles>().open;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Walks the copy that GetAllLoadedAssetBundles returns, since Unload erases the bundle from
    // the real list.
    for (AssetBundle* bundle : GetAllLoadedAssetBundles()) {
        bundle->Unload(unloadAllObjects);
    }
}

std::optional<std::string> AssetBundle::FindSceneText(std::string_view nameOrPath) {
    for (AssetBundle* bundle : Services::Get<OpenBundles>().open) {
        for (const BundleEntry& entry : bundle->m_file->entries()) {
            if (entry.type == SceneType &&
                (entry.name == nameOrPath || StemOf(entry.name) == nameOrPath)) {
                // The first match decides: when it cannot be read the answer is none, and no later
                // bundle is tried.
                try {
                    std::vector<std::uint8_t> bytes = bundle->m_file->Read(entry);
                    return std::string(bytes.begin(), bytes.end());
                } catch (const Error& error) {
                    Log::Error(error.message());
                    return std::nullopt;
                }
            }
        }
    }
    return std::nullopt;
}

const BundleFile& AssetBundle::file() const {
    if (!m_file) {
        Throw(ErrorKind::InvalidOperation, fmt::format("the bundle {} is unloaded", name()));
    }
    return *m_file;
}

const std::filesystem::path& AssetBundle::path() const {
    return file().path();
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    const auto& entries = file().entries();
    // all_of is true for an empty range, so the first test is what makes a bundle without entries
    // answer false.
    return !entries.empty() && std::all_of(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.type == SceneType;
    });
}

bool AssetBundle::Contains(std::string_view name) const {
    return file().Find(name) != nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleEntry& entry : file().entries()) {
        if (entry.type != SceneType) {
            names.push_back(entry.name);
        }
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const BundleEntry& entry : file().entries()) {
        if (entry.type == SceneType) {
            names.push_back(entry.name);
        }
    }
    return names;
}

Object* AssetBundle::LoadEntry(const BundleEntry& entry) {
    const std::string key = m_keyPrefix + entry.name;
    // Passing `this` lets the store assign objects left behind by an earlier Unload(false) to this
    // bundle, so that a later Unload(true) reaches them.
    if (Object* live = AssetStore::Find(key, this)) {
        return live;
    }
    const AssetReader* reader = AssetReaders::Find(entry.type);
    if (reader == nullptr) {
        Log::Error(
            fmt::format("no reader for the {} \"{}\" in {}", entry.type, entry.name, name()));
        return nullptr;
    }
    AssetLookup lookup = [this](std::string_view path, const TypeInfo& type) {
        return Resolve(path, type);
    };
    try {
        // The source given to the reader only views `bytes`, which die with this block, so a
        // reader must copy what it keeps.
        std::vector<std::uint8_t> bytes = m_file->Read(entry);
        Shared<Object> made = reader->read(AssetSource{entry.name, bytes, std::move(lookup)});
        if (!made) {
            return nullptr;
        }
        // A name set by the reader wins; otherwise "Art/Icon.png" is named "Icon".
        if (made->name().empty()) {
            made->setName(StemOf(entry.name));
        }
        return &AssetStore::Keep(key, std::move(made), this);
    } catch (const Error& error) {
        Log::Error(
            fmt::format("cannot load \"{}\" from {}: {}", entry.name, name(), error.message()));
        return nullptr;
    }
}

void AssetBundle::SetReferenceRoots(std::vector<std::string> roots) {
    Services::Get<OpenBundles>().roots = std::move(roots);
}

// Tries the path as written in this and the other open bundles, then again behind each root, then
// Resources. With the root "Assets/", "Art/Icon.png" is next tried as "Assets/Art/Icon.png"; the
// strings are simply joined, so a root must bring its own slash.
Mortal* AssetBundle::Resolve(std::string_view path, const TypeInfo& type) {
    auto find = [&](std::string_view name) -> Mortal* {
        // An entry of that name here ends the search for this spelling, even when LoadAs gives
        // null; the other bundles are then not asked.
        if (const BundleEntry* inner = m_file->Find(name)) {
            return LoadAs(*inner, type);
        }
        for (AssetBundle* other : GetAllLoadedAssetBundles()) {
            if (other != this && other->m_file) {
                if (const BundleEntry* found = other->m_file->Find(name)) {
                    return other->LoadAs(*found, type);
                }
            }
        }
        return nullptr;
    };
    if (Mortal* found = find(path)) {
        return found;
    }
    for (const std::string& root : Services::Get<OpenBundles>().roots) {
        if (Mortal* found = find(root + std::string(path))) {
            return found;
        }
    }
    return Resources::Load(path, type);
}

Object* AssetBundle::LoadAs(const BundleEntry& entry, const TypeInfo& type) {
    const AssetReader* reader = AssetReaders::Find(entry.type);
    Object* asset = reader ? LoadEntry(entry) : nullptr;
    return asset ? AssetReaders::HandOut(*asset, *reader, type) : nullptr;
}

Object* AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    const BundleEntry* entry = file().Find(name);
    if (entry == nullptr || entry->type == SceneType) {
        return nullptr;
    }
    return LoadAs(*entry, type);
}

std::vector<Object*> AssetBundle::LoadAllAssets(const TypeInfo& type) {
    std::vector<Object*> all;
    for (const BundleEntry& entry : file().entries()) {
        if (entry.type == SceneType) {
            continue;
        }
        // The type is tested on the finished object, so entries of other types are loaded too and
        // stay in the store.
        if (Object* object = LoadAs(entry, type)) {
            all.push_back(object);
        }
    }
    return all;
}

Shared<AssetRequest> AssetBundle::LoadAssetAsync(std::string name, const TypeInfo& type) {
    // Called for its throw alone: an unloaded bundle fails here, in the caller, and not a frame
    // later.
    file();
    Ref<AssetBundle> self(this);
    // The bundle may be destroyed or closed before the work runs; both are tested, and the request
    // then finishes with null. `type` is captured by reference, so it must live until then.
    return AssetRequest::Start([self, name = std::move(name), &type]() -> Object* {
        AssetBundle* bundle = self.TryGet();
        return bundle && bundle->m_file ? bundle->LoadAsset(name, type) : nullptr;
    });
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_file) {
        return;
    }
    // The store knows the objects by this pointer as their source, so they are settled while the
    // bundle still exists. It must also leave the open list before DestroyImmediate, or the list
    // would keep a dead pointer and its destructor would delete it again.
    AssetStore::Forget(this, unloadAllLoadedObjects);
    m_file.reset();
    auto& open = Services::Get<OpenBundles>().open;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    Object::DestroyImmediate(this);
}

}  // namespace Orrin
