/*
 * Reads the manifest from JSON, checks it and writes it back. Parse reads the directories first,
 * then each bundle, testing every index against the length of its list, and ends with CheckNoLoop,
 * which relies on those tests. All failures go through Unreadable, so no half-read manifest is
 * returned. RegisterReader ties Parse to the host's asset loading and must have run before a
 * manifest bundle is loaded.
 */
#include "core/assets/AssetsManifest.h"

#include "base/Error.h"
#include "host/assets/AssetReaders.h"
#include "host/object/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Dorva {

ORRIN_DEFINE_TYPE(AssetsManifest, "Dorva.AssetsManifest")

using Json = nlohmann::json;

namespace {

[[noreturn]] void Unreadable(const std::string& why) {
    Orrin::Throw(Orrin::ErrorKind::Format, "the manifest is unreadable: " + why);
}

// Returns a reference into node, valid as long as the parsed document lives. The kind must match
// exactly, so a null value is refused like a missing field.
const Json& Field(const Json& node, const char* name, Json::value_t kind, const char* where) {
    auto it = node.find(name);
    if (it == node.end() || it->type() != kind) {
        Unreadable(fmt::format("{} lacks \"{}\"", where, name));
    }
    return *it;
}

// A missing field counts as 0, while one that is present must be an integer: 1.5 and "1" are
// refused. The range is tested before the value is narrowed to 32 bits.
std::int32_t Int(const Json& node, const char* name, const char* where) {
    auto it = node.find(name);
    if (it == node.end()) {
        return 0;
    }
    if (!it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) {
        Unreadable(fmt::format("\"{}\" of {} is not a whole number", name, where));
    }
    return it->get<std::int32_t>();
}

/// Depth-first over `depends`, without recursion, so that a long chain cannot exhaust the
/// stack: a bundle met again while it is on the path is a loop.
void CheckNoLoop(const std::vector<AssetsManifest::Bundle>& bundles) {
    // Done means that everything below the bundle has been checked. A bundle shared by two others
    // is therefore walked once and is not taken for a loop.
    enum Mark : std::uint8_t { Unseen, OnPath, Done };
    std::vector<Mark> marks(bundles.size(), Unseen);
    for (std::size_t start = 0; start < bundles.size(); ++start) {
        if (marks[start] != Unseen) {
            continue;
        }
        // Each entry holds a bundle and the position of its next unvisited dependency. If 0 needs
        // 1 and 1 needs 0, the path grows to 0, 1; then 0 is met while still OnPath, and the
        // manifest is refused.
        std::vector<std::pair<std::size_t, std::size_t>> path{{start, 0}};
        marks[start] = OnPath;
        while (!path.empty()) {
            auto& [bundle, next] = path.back();
            const auto& depends = bundles[bundle].depends;
            if (next == depends.size()) {
                marks[bundle] = Done;
                path.pop_back();
                continue;
            }
            // The position is advanced before a new entry is added, because emplace_back may move
            // the entries and leave the references bundle and next dangling.
            auto dependency = static_cast<std::size_t>(depends[next++]);
            if (marks[dependency] == OnPath) {
                Unreadable(fmt::format("the bundle {} depends on itself through {}",
                                       bundles[dependency].name, bundles[bundle].name));
            }
            if (marks[dependency] == Unseen) {
                marks[dependency] = OnPath;
                path.emplace_back(dependency, 0);
            }
        }
    }
}

}  // namespace

Orrin::Shared<AssetsManifest> AssetsManifest::Parse(std::string_view text) {
    // With exceptions switched off, broken text gives a discarded value, which is no object, so it
    // ends in the same Format error as any other bad manifest.
    Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Unreadable("it is not a JSON object");
    }
    Orrin::Shared<AssetsManifest> made(new AssetsManifest());
    AssetsManifest& manifest = *made;
    // Read before the bundles, since the asset checks below need the number of directories.
    for (const Json& each : Field(root, "directories", Json::value_t::array, "the manifest")) {
        if (!each.is_string()) {
            Unreadable("a directory is not a text");
        }
        manifest.directories.push_back(each.get<std::string>());
    }
    const Json& bundles = Field(root, "bundles", Json::value_t::array, "the manifest");
    for (const Json& node : bundles) {
        if (!node.is_object()) {
            Unreadable("a bundle is not a record");
        }
        Bundle bundle;
        bundle.name = Field(node, "name", Json::value_t::string, "a bundle").get<std::string>();
        for (const Json& asset : Field(node, "assets", Json::value_t::array, "a bundle")) {
            if (!asset.is_object()) {
                Unreadable("an asset is not a record");
            }
            Asset entry{Field(asset, "path", Json::value_t::string, "an asset").get<std::string>(),
                        Int(asset, "index", "an asset")};
            // With two directories the indices 0, 1 and 2 pass and 3 is refused. The upper bound
            // is inclusive because indices count from 1, and GetAssetName subtracts 1 without a
            // check of its own.
            if (entry.index < 0 ||
                static_cast<std::size_t>(entry.index) > manifest.directories.size()) {
                Unreadable(fmt::format("{} names directory {}", entry.path, entry.index));
            }
            bundle.assets.push_back(std::move(entry));
        }
        // Scenes and dependencies may be left out, unlike name and assets; the lists then stay
        // empty.
        if (auto scenes = node.find("scenes"); scenes != node.end()) {
            for (const Json& scene : *scenes) {
                if (!scene.is_string()) {
                    Unreadable("a scene is not a text");
                }
                bundle.scenes.push_back(scene.get<std::string>());
            }
        }
        if (auto depends = node.find("depends"); depends != node.end()) {
            for (const Json& index : *depends) {
                // Compared with the JSON list and not with manifest.bundles, which is still being
                // filled, so a bundle may depend on one listed after it.
                if (!index.is_number_integer() || index < 0 || index >= bundles.size()) {
                    Unreadable(
                        fmt::format("{} depends on a bundle that is not listed", bundle.name));
                }
                bundle.depends.push_back(index.get<std::int32_t>());
            }
        }
        bundle.dependents = Int(node, "dependents", "a bundle");
        bundle.level = Int(node, "level", "a bundle");
        manifest.bundles.push_back(std::move(bundle));
    }
    // Must follow the loop above: the walk uses dependency numbers as vector positions without
    // testing them.
    CheckNoLoop(manifest.bundles);
    return made;
}

// Writes the field names that Parse reads, so the text can be parsed again. The JSON library sorts
// the keys of each record, whatever their order here.
std::string AssetsManifest::Write() const {
    Json list = Json::array();
    for (const Bundle& bundle : bundles) {
        Json assets = Json::array();
        for (const Asset& asset : bundle.assets) {
            assets.push_back({{"path", asset.path}, {"index", asset.index}});
        }
        list.push_back({{"name", bundle.name},
                        {"assets", std::move(assets)},
                        {"scenes", bundle.scenes},
                        {"depends", bundle.depends},
                        {"dependents", bundle.dependents},
                        {"level", bundle.level}});
    }
    Json root = {{"bundles", std::move(list)}, {"directories", directories}};
    return root.dump(1, '\t') + "\n";
}

void AssetsManifest::RegisterReader() {
    Orrin::AssetReaders::Register(
        std::string(StaticType().name()), Orrin::AssetReader{[](const Orrin::AssetSource& source) {
            // The view only borrows the source's bytes during the call; Parse copies each text
            // into the manifest, so nothing points into them afterwards.
            return Orrin::Shared<Orrin::Object>(Parse(std::string_view(
                reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size())));
        }});
}

}  // namespace Dorva
