/*
 * Reads a game folder into memory and sorts its files into bundles, loose files, built-in
 * resources and plain copies for the packer to write. Collect drives it in a fixed order: settings
 * first, since they decide how art falls into bundles, then art, scripts and sound banks, then the
 * dependencies between the finished bundles. Bundles refer to each other by index into the
 * name-ordered list, so that order must not change once dependencies are planned. Folder listings
 * are sorted, which keeps the result independent of the order the disk gives.
 */
#include "pack/PackInputs.h"

#include "base/Error.h"
#include "core/storage/FileHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>

namespace Dorva::Pack {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view s_prefix = "Assets/ResourcesAB/";

struct TypeRow {
    std::string_view extension;
    std::string_view type;
    // Also steers PlanDependencies, which looks for references only in entries marked for
    // deflating.
    bool deflate;
};

// Extensions are lower case with their dot, as RowOf compares them with a lowered one. The count
// must equal the rows: a spare row would have an empty extension and match names that have none.
constexpr std::array<TypeRow, 14> s_types = {{
    {".prefab", "Orrin.Template", true},
    {".scene", "Orrin.Scene", true},
    {".png", "Orrin.Texture2D", false},
    {".jpg", "Orrin.Texture2D", false},
    {".jpeg", "Orrin.Texture2D", false},
    {".ttf", "Orrin.Font", false},
    {".ogg", "Orrin.AudioClip", false},
    {".wav", "Orrin.AudioClip", true},
    {".mat", "Orrin.Material", true},
    {".shader", "Orrin.Shader", true},
    {".asset", "Orrin.DataAsset", true},
    {".anim", "Orrin.AnimationClip", true},
    {".gltf", "Orrin.Model", true},
    {".glb", "Orrin.Model", false},
}};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ExtensionOf(const std::string& name) {
    auto dot = name.find_last_of('.');
    auto slash = name.find_last_of('/');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension, while
    // "a/b.PNG" gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return Lower(name.substr(dot));
}

const TypeRow* RowOf(const std::string& name) {
    std::string extension = ExtensionOf(name);
    for (const TypeRow& row : s_types) {
        if (row.extension == extension) {
            return &row;
        }
    }
    return nullptr;
}

/// Every file under `folder`, as paths relative to it with slashes, in byte order.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder counts as empty, so a game may leave out Lua/ or Resources/.
    if (!fs::is_directory(folder, error)) {
        return names;
    }
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().filename().string().front() != '.') {
            names.push_back(fs::relative(it->path(), folder).generic_string());
        }
    }
    // A failed step also ends the loop, so this check keeps half a listing from passing for the
    // whole folder.
    if (error) {
        Orrin::Throw(Orrin::ErrorKind::IO, fmt::format("cannot read the folder {}: {}",
                                                       folder.string(), error.message()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

InputFile Read(const fs::path& source, std::string name, std::string type, bool deflate) {
    auto bytes = FileHelper::ReadBytes(source);
    if (!bytes) {
        Orrin::Throw(Orrin::ErrorKind::IO, fmt::format("cannot read {}", source.string()));
    }
    // The digest has to be taken before the return below moves the bytes away.
    std::string md5 = FileHelper::Md5Hex(*bytes);
    return {std::move(name), std::move(type), std::move(*bytes), std::move(md5), deflate};
}

InputFile ReadAsset(const fs::path& source, std::string name) {
    // Looked up before the name is moved away. An extension without a row, such as ".csv", gives a
    // deflated text asset.
    const TypeRow* row = RowOf(name);
    return Read(source, std::move(name), row ? std::string(row->type) : "Orrin.TextAsset",
                row ? row->deflate : true);
}

// The first listed folder that holds the file wins, otherwise its top-level folder does. With
// "UI/Shop" listed, "UI/Shop/a.png" goes to "ui_shop.awb", "UI/b.png" to "ui.awb" and "logo.png"
// to "main.awb". The added slash keeps a listed "UI" from claiming "UIExtra/". Names are lowered,
// so folders that differ only in case share a bundle.
std::string BundleNameOf(const std::string& relative, const std::vector<std::string>& listed) {
    for (const std::string& folder : listed) {  // longest first
        if (relative.starts_with(folder + "/")) {
            std::string name = Lower(folder);
            std::replace(name.begin(), name.end(), '/', '_');
            return name + ".awb";
        }
    }
    auto slash = relative.find('/');
    return slash == std::string::npos ? "main.awb" : Lower(relative.substr(0, slash)) + ".awb";
}

void ReadSettings(const fs::path& game, PackInputs& inputs, std::vector<std::string>& listed) {
    const fs::path file = game / "game.json";
    auto text = FileHelper::ReadString(file);
    // Without a text to read, the defaults in PackInputs stand and no extra folder is listed.
    if (!text) {
        return;
    }
    inputs.settings = *text;
    // With exceptions off, broken JSON comes back as a discarded value, which is no object and so
    // meets the same error as a top-level list.
    Json root = Json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("{} is not a JSON object", file.string()));
    }
    auto textField = [&](const char* key, std::string& into) {
        if (auto it = root.find(key); it != root.end()) {
            if (!it->is_string()) {
                Orrin::Throw(Orrin::ErrorKind::Format,
                             fmt::format("{}: \"{}\" must be a text", file.string(), key));
            }
            into = it->get<std::string>();
        }
    };
    textField("package", inputs.package);
    textField("version", inputs.version);
    if (auto it = root.find("bundles"); it != root.end()) {
        if (!it->is_array()) {
            Orrin::Throw(Orrin::ErrorKind::Format,
                         fmt::format("{}: \"bundles\" must be a list of folders", file.string()));
        }
        for (const Json& folder : *it) {
            if (!folder.is_string() || folder.get<std::string>().empty()) {
                Orrin::Throw(
                    Orrin::ErrorKind::Format,
                    fmt::format("{}: \"bundles\" must be a list of folders", file.string()));
            }
            std::string name = folder.get<std::string>();
            // BundleNameOf adds its own slash, so "UI/Shop/" has to become "UI/Shop" to match.
            while (name.ends_with('/')) {
                name.pop_back();
            }
            listed.push_back(name);
        }
    }
    // Longer folders come first so that a nested one is tried before its parent: "UI" ahead of
    // "UI/Shop" would take all of its files.
    std::sort(listed.begin(), listed.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

// Iterating an object gives its values, so keys are not taken for references. A discarded tree is
// neither a string nor structured and adds nothing.
void CollectStrings(const Json& node, std::set<std::string>& out) {
    if (node.is_string()) {
        out.insert(node.get<std::string>());
    } else if (node.is_structured()) {
        for (const Json& child : node) {
            CollectStrings(child, out);
        }
    }
}

/// A bundle depends on every other bundle that holds an asset its authored files name.
void PlanDependencies(std::vector<PlannedBundle>& bundles) {
    std::unordered_map<std::string, std::size_t> owner;
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        for (const InputFile& entry : bundles[i].entries) {
            owner[entry.name] = i;
        }
    }
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        std::set<std::int32_t> depends;
        for (const InputFile& entry : bundles[i].entries) {
            if (!entry.deflate || entry.type == "Orrin.TextAsset") {
                continue;  // art and plain text name nothing
            }
            // Entries that are not JSON, such as a .wav, also get here; their parse fails quietly
            // and they name nothing.
            Json tree = Json::parse(entry.bytes.begin(), entry.bytes.end(), nullptr, false);
            std::set<std::string> strings;
            CollectStrings(tree, strings);
            for (const std::string& text : strings) {
                // A reference may be the full entry name or leave out the prefix: "UI/a.png" also
                // finds "Assets/ResourcesAB/UI/a.png". Strings that match no entry are ordinary
                // text and are passed over.
                auto it = owner.find(text);
                if (it == owner.end()) {
                    it = owner.find(std::string(s_prefix) + text);
                }
                // References within the same bundle need no dependency. The set keeps each index
                // once and in ascending order, however often it is named.
                if (it != owner.end() && it->second != i) {
                    depends.insert(static_cast<std::int32_t>(it->second));
                }
            }
        }
        bundles[i].depends.assign(depends.begin(), depends.end());
    }
    // Levels by repeated relaxation; a level past the bundle count means a loop.
    for (std::size_t round = 0; round <= bundles.size(); ++round) {
        bool changed = false;
        for (PlannedBundle& bundle : bundles) {
            for (std::int32_t dependency : bundle.depends) {
                // A bundle sits one level above its highest dependency. If A needs B and B needs
                // C, in that order, round 0 gives A 1 and B 1, round 1 lifts A to 2, and round 2
                // changes nothing and ends the loop.
                std::int32_t level = bundles[static_cast<std::size_t>(dependency)].level + 1;
                if (level > bundle.level) {
                    bundle.level = level;
                    changed = true;
                }
            }
        }
        if (!changed) {
            break;
        }
        // Without a loop, n bundles reach level n - 1 at most and settle before round n. Two that
        // need each other keep climbing: 1 and 2, then 3 and 4, then 5 and 6 in round 2, where
        // this stops them.
        if (round == bundles.size()) {
            std::string names;
            for (const PlannedBundle& bundle : bundles) {
                if (bundle.level >= static_cast<std::int32_t>(bundles.size())) {
                    names += (names.empty() ? "" : ", ") + bundle.name;
                }
            }
            Orrin::Throw(Orrin::ErrorKind::Format,
                         fmt::format("the bundles {} need each other; put the assets that refer to "
                                     "each other in one folder",
                                     names));
        }
    }
    // Counts direct dependents only; as depends holds no index twice, a bundle adds at most one to
    // each.
    for (const PlannedBundle& bundle : bundles) {
        for (std::int32_t dependency : bundle.depends) {
            ++bundles[static_cast<std::size_t>(dependency)].dependents;
        }
    }
}

}  // namespace

std::string TypeOfFile(const std::string& name) {
    const TypeRow* row = RowOf(name);
    return row ? std::string(row->type) : "Orrin.TextAsset";
}

PackInputs PackInputs::Collect(const fs::path& game, const DataWrapper& wrapData) {
    std::error_code error;
    // Checked here because FilesUnder takes a missing folder for an empty one, and a mistyped path
    // would give an empty package.
    if (!fs::is_directory(game, error)) {
        Orrin::Throw(Orrin::ErrorKind::IO, fmt::format("{} is not a game folder", game.string()));
    }
    PackInputs inputs;
    std::vector<std::string> listed;
    ReadSettings(game, inputs, listed);

    // The map gathers files by bundle name and hands the bundles on in name order, which fixes
    // their indexes.
    std::map<std::string, PlannedBundle> planned;
    const fs::path art = game / "Assets" / "ResourcesAB";
    for (const std::string& relative : FilesUnder(art)) {
        PlannedBundle& bundle = planned[BundleNameOf(relative, listed)];
        InputFile file = ReadAsset(art / relative, std::string(s_prefix) + relative);
        if (file.type == "Orrin.Scene") {
            // Scenes are listed by bare file name: "Levels/Battle.scene" becomes "Battle".
            bundle.scenes.push_back(fs::path(relative).stem().string());
        }
        bundle.entries.push_back(std::move(file));
    }
    for (const std::string& relative : FilesUnder(game / "Lua")) {
        InputFile file =
            Read(game / "Lua" / relative, "Lua/" + relative + ".bytes", "Orrin.TextAsset", false);
        if (wrapData && relative.starts_with("Data/")) {
            // The digest is taken again because the wrapped bytes are the ones that go into the
            // package. An empty wrapper leaves the data plain.
            file.bytes = wrapData(file.bytes, relative);
            file.md5 = FileHelper::Md5Hex(file.bytes);
        }
        inputs.made.push_back({std::move(file.name), std::move(file.bytes), file.md5});
    }
    // Adds to inputs.made, so it has to run before the sort that puts scripts and banks in one
    // name order.
    CollectSoundBanks(game / "SoundBanks", inputs);
    std::sort(inputs.made.begin(), inputs.made.end(),
              [](const MadeFile& a, const MadeFile& b) { return a.name < b.name; });
    for (auto& [name, bundle] : planned) {
        bundle.name = name;
        std::sort(bundle.scenes.begin(), bundle.scenes.end());
        inputs.bundles.push_back(std::move(bundle));
    }
    // Needs the complete list in its final order, since depends stores positions in it.
    PlanDependencies(inputs.bundles);

    // Built-in resources keep their path without the bundle prefix and take no part in
    // dependencies, so a bundle that names one gains none.
    for (const std::string& relative : FilesUnder(game / "Resources")) {
        inputs.resources.push_back(ReadAsset(game / "Resources" / relative, relative));
    }
    const fs::path streaming = game / "StreamingAssets";
    // The streaming folder goes into the package as it is; what it holds under StaticAssets/
    // joins the catalogue, beside the files the packer makes there.
    constexpr std::string_view kStatic = "StaticAssets/";
    for (const std::string& relative : FilesUnder(streaming)) {
        const fs::path source = streaming / relative;
        // "StaticAssets/Video/a.bin" is recorded as "Video/a.bin", relative to the static folder.
        // Only path and digest are kept, not the contents.
        if (relative.starts_with(kStatic)) {
            inputs.copies.push_back(
                {relative.substr(kStatic.size()), source, FileHelper::GetMD5Hash(source)});
            continue;
        }
        // The packer writes these itself, so a streamed file of the same name would collide with
        // its output.
        if (relative == "game.json" || relative == "Resources.awb" ||
            relative.starts_with("Update/")) {
            Orrin::Throw(
                Orrin::ErrorKind::Format,
                fmt::format("{}: the package keeps this name for itself", source.string()));
        }
        inputs.streamed.push_back({relative, source, FileHelper::GetMD5Hash(source)});
    }
    return inputs;
}

}  // namespace Dorva::Pack
