/*
 * Finds assets by name without extension, first in the mounted bundles and then among the
 * registered makers. Mount indexes a bundle's entries by their shortened names, and Load takes the
 * first entry that loads as the wanted type. Both tables live in one ResourceState reached through
 * Services, and Load gives null when there is none.
 */
#include "host/assets/Resources.h"

#include "base/Services.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetReaders.h"
#include "host/assets/AssetStore.h"
#include "host/assets/BundleFile.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Orrin {

namespace {

// byName points into the entry list owned by bundle, so it must not outlive it. Moving a Mounted
// moves only the owning pointer, and the entries stay where they are. Names that differ only in
// extension share a key, hence the list.
struct Mounted {
    std::unique_ptr<AssetBundle> bundle;
    std::unordered_map<std::string, std::vector<const BundleEntry*>> byName;
};

struct Builtin {
    const TypeInfo* type;
    std::function<Shared<Object>()> make;
    Shared<Object> made;
};

struct ResourceState {
    std::vector<Mounted> mounted;  // newest last; searched newest first
    std::unordered_map<std::string, Builtin> builtins;
};

}  // namespace

// Only a dot after the last slash starts an extension: "v1.2/readme.txt" becomes "v1.2/readme",
// while "v1.2/readme" stays whole.
std::string Resources::WithoutExtension(std::string_view name) {
    auto dot = name.find_last_of('.');
    auto slash = name.find_last_of('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string(name);
    }
    return std::string(name.substr(0, dot));
}

bool Resources::Mount(const std::filesystem::path& bundle) {
    std::unique_ptr<AssetBundle> opened = AssetBundle::Open(bundle);
    if (!opened) {
        return false;
    }
    Mounted mounted;
    for (const BundleEntry& entry : opened->file().entries()) {
        // Scenes are left out of the index, so Load cannot find them.
        if (entry.type != AssetBundle::SceneType) {
            mounted.byName[WithoutExtension(entry.name)].push_back(&entry);
        }
    }
    mounted.bundle = std::move(opened);
    Services::Get<ResourceState>().mounted.push_back(std::move(mounted));
    return true;
}

void Resources::UnmountAll() {
    auto* state = Services::Find<ResourceState>();
    if (state == nullptr) {
        return;
    }
    // The store is told while the bundles still exist; the clear below destroys them. Builtins
    // stay registered.
    for (Mounted& mounted : state->mounted) {
        AssetStore::Forget(mounted.bundle.get(), false);
    }
    state->mounted.clear();
}

void Resources::AddBuiltin(std::string name, const TypeInfo& type,
                           std::function<Shared<Object>()> make) {
    // Assigning a whole new Builtin also drops the object the earlier maker had produced.
    Services::Get<ResourceState>().builtins[WithoutExtension(name)] = {&type, std::move(make), {}};
}

Object* Resources::Load(std::string_view name, const TypeInfo& type) {
    auto* state = Services::Find<ResourceState>();
    if (state == nullptr) {
        return nullptr;
    }
    const std::string key = WithoutExtension(name);
    struct Fallback {
        ResourceState& state;
        const std::string& key;
        const TypeInfo& type;
        Object* operator()() const {
            auto it = state.builtins.find(key);
            // The type is checked before the maker runs, so a request for another type makes
            // nothing.
            if (it == state.builtins.end() || !it->second.type->IsA(type)) {
                return nullptr;
            }
            if (!it->second.made && it->second.make) {
                it->second.made = it->second.make();
            }
            return it->second.made.TryGet();
        }
    } builtin{*state, key, type};
    for (auto mounted = state->mounted.rbegin(); mounted != state->mounted.rend(); ++mounted) {
        auto it = mounted->byName.find(key);
        if (it == mounted->byName.end()) {
            continue;
        }
        // An entry that does not load as the type does not end the search: "Logo.txt" can be
        // passed over for "Logo.png", or for an entry in an older bundle.
        for (const BundleEntry* entry : it->second) {
            if (Object* object = mounted->bundle->LoadAs(*entry, type)) {
                return object;
            }
        }
    }
    return builtin();
}

Shared<AssetRequest> Resources::LoadAsync(std::string name, const TypeInfo& type) {
    // The request owns the name but refers to the type, which must outlive it.
    return AssetRequest::Start([name = std::move(name), &type] { return Load(name, type); });
}

Shared<AssetRequest> Resources::UnloadUnusedAssets() {
    return AssetRequest::Start([]() -> Object* {
        AssetStore::UnloadUnused();
        return nullptr;
    });
}

}  // namespace Orrin
