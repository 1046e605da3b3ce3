/*
 * Packs a game folder into an output folder, rewriting only what has changed, and can also produce
 * an update against an earlier package. Run collects the inputs and sends each output through
 * Writer::Emit, which compares digests with the state saved by the last run. The digests that Emit
 * returns feed the package index, so the index can be built only after the files it names. The
 * update step copies from the finished output, and the saved state is replaced last.
 */
#include "pack/Pack.h"

#include "base/Error.h"
#include "core/assets/AssetFolders.h"
#include "core/assets/AssetsManifest.h"
#include "core/assets/UpdateLists.h"
#include "core/storage/FileHelper.h"
#include "host/assets/BundleWriter.h"
#include "pack/PackInputs.h"
#include "pack/PackState.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace Dorva::Pack {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Part of each bundle's input digest, so raising it makes all bundles count as changed even when
// their entries are the same.
constexpr int FormatVersion = 1;

// Keeps the first 12 characters of a digest. The index and the update comparison both use this
// short form and must agree on it, or every file would look changed.
std::string Version(const std::string& md5) {
    return md5.substr(0, 12);
}

// Describes a bundle by its entries' names, types, digests and deflate settings, in order.
// Reordering entries therefore changes the result, and the newlines keep "ab" then "c" distinct
// from "a" then "bc". The entry bytes count only through their md5.
std::string InputDigest(const std::vector<InputFile>& entries) {
    std::string all = fmt::format("bundle {}\n", FormatVersion);
    for (const InputFile& entry : entries) {
        all += fmt::format("{}\n{}\n{}\n{}\n", entry.name, entry.type, entry.md5, entry.deflate);
    }
    return FileHelper::Md5Hex(std::string_view(all));
}

// Holds references to Run's locals, so it must not outlive them. It is filled by position, which
// makes the order of the first five fields matter; the last two start from their defaults.
struct Writer {
    const fs::path& out;
    PackState& state;
    const ProgressCallback& progress;
    Result& result;
    int total;
    int done = 0;
    // Collects kept outputs as well as written ones, because Prune is given this set as the
    // outputs of the current run.
    std::set<std::string> emitted;

    /// Writes one output unless its input is what the last run packed and the file is there.
    /// Returns the output's digest.
    std::string Emit(const std::string& relative, const std::string& inputDigest,
                     const std::function<std::vector<std::uint8_t>()>& make) {
        const fs::path path = out / relative;
        std::string digest;
        std::error_code ignored;
        // Keeps a file only if its recorded input matches and its present content still has the
        // recorded digest, so a file edited or cut short since the last run is made again.
        // Existence is tested before hashing.
        if (const PackState::Output* last = state.Find(relative);
            last && last->input == inputDigest && fs::exists(path, ignored) &&
            FileHelper::GetMD5Hash(path) == last->output) {
            digest = last->output;
            ++result.kept;
            Report("kept " + relative);
        } else {
            // The callback runs only on this branch, so a kept output costs no reading of sources
            // or compression.
            std::vector<std::uint8_t> bytes = make();
            FileHelper::WriteBytes(path, bytes);
            digest = FileHelper::Md5Hex(bytes);
            ++result.written;
            Report("wrote " + relative);
        }
        state.Set(relative, {inputDigest, digest});
        emitted.insert(relative);
        return digest;
    }

    // Called once per Emit, for kept and written outputs alike, so that done can reach total. An
    // unset callback is skipped, but the count still advances.
    void Report(std::string step) {
        ++done;
        if (progress) {
            progress(Progress{done, total, std::move(step)});
        }
    }
};

std::vector<std::uint8_t> BundleBytes(const std::vector<InputFile>& entries) {
    Orrin::BundleWriter writer;
    for (const InputFile& entry : entries) {
        writer.Add(entry.name, entry.type, entry.bytes, entry.deflate);
    }
    return writer.Finish();
}

// Maps each name to its short version, dropping the third field: "a.bundle,0123456789ab,0" gives
// "a.bundle" with "0123456789ab". Lines with fewer than two commas are ignored, a repeated name
// keeps its last version, and a missing file gives an empty map, which makes every file count as
// new.
std::map<std::string, std::string> ReadIndex(const fs::path& file) {
    std::map<std::string, std::string> versions;
    auto text = FileHelper::ReadString(file);
    if (!text) {
        return versions;
    }
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        std::string line =
            text->substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text->size() : end + 1;
        auto first = line.find(',');
        auto second = first == std::string::npos ? first : line.find(',', first + 1);
        if (second != std::string::npos) {
            versions[line.substr(0, first)] = line.substr(first + 1, second - first - 1);
        }
    }
    return versions;
}

void WriteUpdate(const fs::path& out, const fs::path& previous,
                 const std::vector<std::pair<std::string, std::string>>& files, Result& result) {
    auto info = FileHelper::ReadString(previous / "StaticAssets" / "PackageInfo.json");
    // Parsing runs with exceptions off, so broken JSON gives a discarded value that fails the
    // is_object test and ends in the same error as a missing file.
    Json identity = info ? Json::parse(*info, nullptr, false) : Json();
    if (!identity.is_object() || !identity.value("package", Json()).is_string() ||
        !identity.value("version", Json()).is_string()) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("{} is not a package: it has no readable PackageInfo.json",
                                 previous.string()));
    }
    const auto earlier = ReadIndex(previous / "StaticAssets" / "VqPkgAssets.dat");
    UpdateList list{
        identity["package"].get<std::string>(), identity["version"].get<std::string>(), {}};
    std::error_code ignored;
    // Clears copies left by an earlier update, and only after the previous package has proved
    // readable.
    fs::remove_all(out / "Update", ignored);
    for (const auto& [name, md5] : files) {
        const std::string version = Version(md5);
        auto before = earlier.find(name);
        // An unchanged file is listed with "/" in place of a version and is not copied. New names
        // and changed versions are both copied; names found only in the previous package are not
        // listed.
        if (before != earlier.end() && before->second == version) {
            list.files.push_back({name, "/", md5});
            continue;
        }
        const fs::path copy = out / "Update" / AssetFolders::VersionedName(name, version);
        fs::create_directories(copy.parent_path());
        fs::copy_file(out / "StaticAssets" / name, copy, fs::copy_options::overwrite_existing);
        list.files.push_back({name, version, md5});
        result.updated.push_back(name);
    }
    FileHelper::WriteString(out / "Update" / "HotUpdate.list", UpdateLists::Write(list));
}

}  // namespace

Result Run(const fs::path& game, const fs::path& out, const ProgressCallback& progress,
           const Options& options) {
    PackInputs inputs = PackInputs::Collect(game, options.wrapData);
    Result result;
    PackState state = PackState::Load(out);
    // One step per Emit call. The 5 covers the manifest, Resources.awb, the index,
    // PackageInfo.json and game.json, so 3 bundles, 2 copies and 1 made file give 11. Adding a
    // fixed output means raising it.
    const int total = static_cast<int>(inputs.bundles.size() + inputs.copies.size() +
                                       inputs.made.size() + inputs.streamed.size()) +
                      5;
    Writer writer{out, state, progress, result, total};

    // Files of the package index, with their digests, in name order.
    std::vector<std::pair<std::string, std::string>> indexed;
    // Runs parallel to indexed: each append to one needs an append to the other, since the index
    // loop reads both at the same position.
    std::vector<std::string> flags;
    AssetsManifest manifest;
    for (const PlannedBundle& bundle : inputs.bundles) {
        std::string digest = writer.Emit("StaticAssets/" + bundle.name, InputDigest(bundle.entries),
                                         [&] { return BundleBytes(bundle.entries); });
        indexed.emplace_back(bundle.name, digest);
        flags.push_back("0");
        AssetsManifest::Bundle record{bundle.name,       {},          bundle.scenes, bundle.depends,
                                      bundle.dependents, bundle.level};
        for (const InputFile& entry : bundle.entries) {
            record.assets.push_back({entry.name, 0});
        }
        manifest.bundles.push_back(std::move(record));
    }
    // Written only after the loop has recorded every bundle. The digest of this text decides
    // whether the manifest bundle is rebuilt.
    const std::string manifestText = manifest.Write();
    const std::string manifestName(AssetsManifest::BundleName);
    std::string digest = writer.Emit(
        "StaticAssets/" + manifestName, FileHelper::Md5Hex(std::string_view(manifestText)), [&] {
            Orrin::BundleWriter bundle;
            bundle.Add(std::string(AssetsManifest::AssetName),
                       std::string(AssetsManifest::StaticType().name()), manifestText, true);
            return bundle.Finish();
        });
    indexed.emplace_back(manifestName, digest);
    flags.push_back("0");
    for (const MadeFile& file : inputs.made) {
        digest = writer.Emit("StaticAssets/" + file.name, file.md5, [&] { return file.bytes; });
        indexed.emplace_back(file.name, digest);
        flags.push_back("0");
    }
    for (const CopiedFile& copy : inputs.copies) {
        digest = writer.Emit("StaticAssets/" + copy.name, copy.md5, [&] {
            return FileHelper::ReadBytes(copy.source).value_or(std::vector<std::uint8_t>());
        });
        indexed.emplace_back(copy.name, digest);
        flags.push_back("1");
    }
    // These go directly under the output folder and are not added to indexed, so they appear in
    // neither the index nor the update.
    for (const CopiedFile& file : inputs.streamed) {
        writer.Emit(file.name, file.md5, [&] {
            return FileHelper::ReadBytes(file.source).value_or(std::vector<std::uint8_t>());
        });
    }
    writer.Emit("Resources.awb", InputDigest(inputs.resources),
                [&] { return BundleBytes(inputs.resources); });

    std::string index;
    for (std::size_t i = 0; i < indexed.size(); ++i) {
        // Writes "name,version,flag" without quoting, so names must hold no comma or newline for
        // ReadIndex to split them correctly.
        index += fmt::format("{},{},{}\n", indexed[i].first, Version(indexed[i].second), flags[i]);
    }
    auto text = [](const std::string& content) {
        // Captures the content by value, so the returned function does not depend on the reference
        // parameter after text has returned.
        return [content] { return std::vector<std::uint8_t>(content.begin(), content.end()); };
    };
    writer.Emit("StaticAssets/VqPkgAssets.dat", FileHelper::Md5Hex(std::string_view(index)),
                text(index));
    const std::string info =
        Json{{"package", inputs.package}, {"version", inputs.version}}.dump(1, '\t') + "\n";
    writer.Emit("StaticAssets/PackageInfo.json", FileHelper::Md5Hex(std::string_view(info)),
                text(info));
    writer.Emit("game.json", FileHelper::Md5Hex(std::string_view(inputs.settings)),
                text(inputs.settings));

    // Has to follow the Emit calls, because it copies changed files out of the new StaticAssets
    // folder.
    if (!options.previous.empty()) {
        WriteUpdate(out, options.previous, indexed, result);
    }
    state.Prune(out, writer.emitted);
    // Saved last: if an earlier step throws, the old state stays, and outputs changed in this run
    // are made again next time.
    state.Save(out);
    return result;
}

}  // namespace Dorva::Pack
