/*
 * Turns asset paths into loaded objects, at once or over several frames. Each load first resolves
 * its path through GetAssetName, which gives the bundle and the name used as cache key, then looks
 * in the weak cache, and only then asks the bundle or, for an unlisted path, the built-in
 * resources. A found object is cached and its name noted as used. The callback forms start their
 * routines on the catalogue's own component, while LoadAssetAsyncLorvex without a callback hands
 * its routine to the caller. LoadScene and LoadBytes use the same tables but no object cache.
 */
#include "core/assets/AssetFolders.h"
#include "core/assets/Assets.h"
#include "core/assets/AssetsBehaviour.h"
#include "core/assets/AssetsState.h"
#include "host/assets/Resources.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <memory>

namespace Dorva {

namespace {

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The dot must come after the last slash: "UI/v1.2/Main" has its last dot at 5 and its last slash
// at 7, so it counts as having no extension.
bool HasExtension(std::string_view path) {
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// "UI/Main.prefab" becomes "Assets/ResourcesAB/UI/Main.prefab"; a path that already starts with
// "Assets" is returned unchanged.
std::string Prefixed(const std::string& path) {
    return StartsWith(path, Assets::AssetsHead) ? path
                                                : std::string(Assets::AssetBundlePath) + path;
}

/// The built-in name of a path: the part after its last "/Resources/" when that lies after the
/// first character, without extension.
std::string BuiltInName(std::string_view path) {
    constexpr std::string_view marker = "/Resources/";
    auto at = path.rfind(marker);
    // In "Assets/Game/Resources/UI/Main.prefab" the marker is found at 11 and is 11 long, so the
    // cut at 22 leaves "UI/Main.prefab". "Assets/ResourcesAB/" does not match, as the marker ends
    // in a slash.
    if (at != std::string_view::npos && at > 0) {
        path = path.substr(at + marker.size());
    }
    return Orrin::Resources::WithoutExtension(path);
}

// Meant for a request that has already been awaited; it does not wait itself.
Orrin::Object* Waited(const Orrin::Shared<Orrin::AssetRequest>& request) {
    return request->asset();
}

/// The routine of a plain asynchronous load.
Orrin::Routine PlainLoad(std::string path, const Orrin::TypeInfo& type, Assets::Loaded callback) {
    // The path is taken as given, without the "Assets/ResourcesAB/" prefix. The routine owns its
    // copy of the path but keeps only a reference to the type, which must outlive it.
    AssetsState& state = AssetsState::Get();
    if (state.logFlag) {
        Orrin::Log::Info(fmt::format("LoadAssetAsync:{}", path));
    }
    // The delay is at least one frame, so the callback comes after the wait and not during the
    // starting call.
    for (int frames = state.RandomDelay(); frames > 0; --frames) {
        co_await Orrin::NextFrame();
    }
    std::string assetName;
    AssetBundleReference* bundle = Assets::GetAssetName(path, assetName);
    // The cache is looked up after the delay, so an object that another load stored in the
    // meantime is picked up here.
    Orrin::Object* result = state.TryGetCacheValue(assetName, type);
    if (result == nullptr) {
        if (bundle != nullptr) {
            // The bundle's load runs on the catalogue's host and may outlive this routine, which
            // scripts can run and stop elsewhere: it answers into a holder of its own.
            auto found = std::make_shared<Orrin::Object*>(nullptr);
            Orrin::RoutineHandle inner = state.Behaviour().StartRoutine(bundle->LoadAssetAsync(
                path, assetName, type, [found](Orrin::Object* loaded) { *found = loaded; }));
            // If the inner routine ends without answering, the holder is still null and the load
            // counts as having found nothing.
            co_await Orrin::Finish(inner);
            result = *found;
        } else {
            auto request = Orrin::Resources::LoadAsync(BuiltInName(path), type);
            co_await Orrin::Until(*request);
            result = Waited(request);
        }
        // Another load of the same asset may have finished during the wait; the entry is written
        // only when it differs from this result.
        if (result != state.TryGetCacheValue(assetName, type)) {
            state.TrySetCacheValue(assetName, type, result);
        }
        if (result != nullptr) {
            state.usedAssets.insert(assetName);
        }
    }
    // The callback is also called with null when nothing was found, so the one waiting always
    // learns that the load ended.
    if (callback) {
        callback(result);
    }
}

// Follows the steps of PlainLoad, but adds the path prefix, keeps a count of running loads, tries
// two built-in names and hands the caller's own path back as the key.
Orrin::Routine LorvexLoad(std::string path, const Orrin::TypeInfo& type,
                          Assets::LoadedWithKey callback, bool instantiate) {
    AssetsState& state = AssetsState::Get();
    if (state.logFlag) {
        Orrin::Log::Info(fmt::format("LoadAssetAsyncLorvex:{}", path));
    }
    // Counted from before the delay until after the callback has returned, so a callback that
    // reads the count still finds its own load in it.
    ++state.asyncLoadCount;
    for (int frames = state.RandomDelay(); frames > 0; --frames) {
        co_await Orrin::NextFrame();
    }
    // Taken before prefix and extension are added, so the callback can match the answer to the
    // path it asked for.
    const std::string key = path;
    const std::string origPath = path;
    std::string full = Prefixed(path);
    std::string assetName;
    AssetBundleReference* bundle = Assets::GetAssetName(full, assetName);
    Orrin::Object* result = state.TryGetCacheValue(assetName, type);
    if (result == nullptr) {
        if (bundle != nullptr) {
            auto found = std::make_shared<Orrin::Object*>(nullptr);
            Orrin::RoutineHandle inner = state.Behaviour().StartRoutine(bundle->LoadAssetAsync(
                full, assetName, type, [found](Orrin::Object* loaded) { *found = loaded; }));
            co_await Orrin::Finish(inner);
            result = *found;
        } else {
            // Two built-in names are tried in turn. For "UI/Main" the first is "UI/Main"; the
            // second comes from the full path "Assets/ResourcesAB/UI/Main.prefab", which has no
            // "/Resources/" part and so gives "Assets/ResourcesAB/UI/Main".
            auto first =
                Orrin::Resources::LoadAsync(Orrin::Resources::WithoutExtension(origPath), type);
            co_await Orrin::Until(*first);
            result = Waited(first);
            if (result == nullptr) {
                auto second = Orrin::Resources::LoadAsync(BuiltInName(full), type);
                co_await Orrin::Until(*second);
                result = Waited(second);
            }
        }
        if (result != state.TryGetCacheValue(assetName, type)) {
            state.TrySetCacheValue(assetName, type, result);
        }
        if (result != nullptr) {
            state.usedAssets.insert(assetName);
        }
    }
    if (callback) {
        Orrin::Object* given = result;
        // The cache keeps the loaded object itself; only the callback's object is a copy, so each
        // instantiating caller gets one of its own.
        if (instantiate && result != nullptr) {
            given = Orrin::Object::Instantiate(*result);
        }
        callback(given, key);
    }
    --state.asyncLoadCount;
}

}  // namespace

// Changes path in place when it adds the extension, and sets assetName even for an unlisted path,
// so built-in objects can be cached under that name.
AssetBundleReference* Assets::GetAssetName(std::string& path, std::string& assetName) {
    if (!HasExtension(path)) {
        path += ".prefab";
    }
    AssetsState& state = AssetsState::Get();
    auto it = state.manifestAssets.find(path);
    if (it == state.manifestAssets.end()) {
        assetName = path;
        return nullptr;
    }
    auto [directory, bundle] = it->second;
    // Directory indices count from 1: index 2 puts directories[1] in front of the path, and 0
    // leaves the path alone. No separator is inserted, so a directory text must bring its own.
    assetName =
        directory == 0 ? path : state.directories[static_cast<std::size_t>(directory - 1)] + path;
    return state.bundles[static_cast<std::size_t>(bundle)];
}

Orrin::Object* Assets::LoadAsset(std::string_view path, const Orrin::TypeInfo& type) {
    AssetsState& state = AssetsState::Get();
    if (state.logFlag) {
        Orrin::Log::Info(fmt::format("LoadAsset:{}", path));
    }
    const std::string origPath(path);
    // The extension for the type is added before the lookup; otherwise GetAssetName would take a
    // path without one for a prefab.
    std::string full = Prefixed(GetFileNameWithType(path, type));
    std::string assetName;
    AssetBundleReference* bundle = GetAssetName(full, assetName);
    if (Orrin::Object* cached = state.TryGetCacheValue(assetName, type)) {
        return cached;
    }
    Orrin::Object* result = nullptr;
    // Keeps the name tried last, so that the warning tells where the search ended.
    std::string lastTry = full;
    if (bundle != nullptr) {
        result = bundle->LoadAsset(full, assetName, type);
    } else {
        lastTry = Orrin::Resources::WithoutExtension(origPath);
        result = Orrin::Resources::Load(lastTry, type);
        if (result == nullptr) {
            lastTry = BuiltInName(full);
            result = Orrin::Resources::Load(lastTry, type);
        }
    }
    // A failure is not cached, so the next call for the same path searches again.
    if (result == nullptr) {
        Orrin::Log::Warning("LoadAsset null :" + lastTry);
        return nullptr;
    }
    state.TrySetCacheValue(assetName, type, result);
    state.usedAssets.insert(assetName);
    return result;
}

Orrin::Shared<Assets::Async> Assets::LoadAssetAsync(std::string path, const Orrin::TypeInfo& type) {
    Orrin::Shared<Async> handle(new Async());
    // The callback holds the handle, which keeps it alive until the load ends even if the caller
    // drops it. Finish also runs for a null asset, so a waiting routine is released either way.
    LoadAssetAsync(std::move(path), type, [handle](Orrin::Object* asset) {
        if (Async* live = handle.TryGet()) {
            live->Finish(asset);
        }
    });
    return handle;
}

void Assets::LoadAssetAsync(std::string path, const Orrin::TypeInfo& type, Loaded callback) {
    AssetsState& state = AssetsState::Get();
    state.Behaviour().StartRoutine(PlainLoad(std::move(path), type, std::move(callback)));
}

void Assets::LoadAssetAsyncLorvex(std::string path, const Orrin::TypeInfo& type,
                                  LoadedWithKey callback, bool instantiate) {
    AssetsState& state = AssetsState::Get();
    state.Behaviour().StartRoutine(
        LorvexLoad(std::move(path), type, std::move(callback), instantiate));
}

Orrin::Routine Assets::LoadAssetAsyncLorvex(std::string path, const Orrin::TypeInfo& type) {
    // Nothing runs until the caller starts the routine. It has no callback, so its result is
    // reached through the cache by a later load of the same path and type.
    return LorvexLoad(std::move(path), type, {}, false);
}

// The path gets no prefix, and one without extension would be looked up as a prefab, so a scene
// must be named in full as the manifest has it. An unlisted scene is passed over without a
// message.
void Assets::LoadScene(std::string_view path) {
    AssetsState& state = AssetsState::Get();
    if (state.logFlag) {
        Orrin::Log::Info(fmt::format("LoadScene:{}", path));
    }
    std::string full(path);
    std::string assetName;
    if (AssetBundleReference* bundle = GetAssetName(full, assetName)) {
        bundle->Ref(true);
    }
}

std::optional<Bytes> Assets::LoadBytes(std::string_view path) {
    const std::filesystem::path given(path);
    std::error_code error;
    // Only an absolute path is read as it stands: a relative one would be found in the working
    // folder, where any file could stand in for a script.
    if (given.is_absolute() && std::filesystem::is_regular_file(given, error)) {
        return FileHelper::ReadBytes(given);
    }
    std::string_view name = path;
    const std::string assets = AssetFolders::AssetsFolder().string();
    // A path inside the assets folder is cut to its catalogue name: the folder followed by
    // "/a/b.txt" gives "a/b.txt". The length test covers a path equal to the folder, where cutting
    // one character past the end would throw. An absolute path that is no existing file also gets
    // here.
    if (name.substr(0, assets.size()) == assets) {
        name = name.size() > assets.size() ? name.substr(assets.size() + 1) : std::string_view();
    }
    const StoredFile* entry = AssetsState::Get().stored.Find(name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return FileHelper::ReadBytes(StoredFiles::PathOf(name, *entry));
}

}  // namespace Dorva
