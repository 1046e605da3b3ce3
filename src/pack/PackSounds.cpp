/*
 * Turns each sound description in a folder into a bank file, its streamed sounds into files beside
 * it, and lists them all in one index. The bank writer parses the description and asks for sound
 * data through a callback, which reads from the same folder. Results are appended to inputs.made
 * unsorted, so the caller has to order them afterwards.
 */
#include "base/Error.h"
#include "core/assets/AssetFolders.h"
#include "core/storage/FileHelper.h"
#include "host/audio/SoundBankWriter.h"
#include "pack/PackInputs.h"
#include "presentation/audio/SoundMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Dorva::Pack {

namespace fs = std::filesystem;

namespace {

// The file name comes from the description, so it is checked before it is joined to the folder.
// Both errors start with the description's path, which the catch in CollectSoundBanks relies on.
std::vector<std::uint8_t> ReadSound(const fs::path& folder, const std::string& file,
                                    const fs::path& description) {
    if (!AssetFolders::StaysInside(file)) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     fmt::format("{}: the sound file \"{}\" lies outside the folder",
                                 description.string(), file));
    }
    auto bytes = FileHelper::ReadBytes(folder / file);
    if (!bytes) {
        Orrin::Throw(Orrin::ErrorKind::IO,
                     fmt::format("{}: cannot read the sound file {}", description.string(), file));
    }
    return std::move(*bytes);
}

MadeFile Made(std::string name, std::vector<std::uint8_t> bytes) {
    std::string md5 = FileHelper::Md5Hex(bytes);
    return {std::move(name), std::move(bytes), std::move(md5)};
}

}  // namespace

void CollectSoundBanks(const fs::path& folder, PackInputs& inputs) {
    std::error_code error;
    // Without the folder nothing is made, not even the Init bank or the index; an empty folder
    // still gets both.
    if (!fs::is_directory(folder, error)) {
        return;
    }
    std::vector<fs::path> descriptions;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
            descriptions.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting fixes the order of the index and which of two
    // descriptions for the same bank is refused: the later one.
    std::sort(descriptions.begin(), descriptions.end());
    const std::string banks = fmt::format("Audio/GeneratedSoundBanks/{}/", SoundMgr::PlatformName);
    SoundBanksInfoAsset index;
    std::set<std::string> names;
    for (const fs::path& description : descriptions) {
        auto text = FileHelper::ReadString(description);
        if (!text) {
            Orrin::Throw(Orrin::ErrorKind::IO,
                         fmt::format("{}: cannot read the file", description.string()));
        }
        Orrin::SoundBankBuild build;
        try {
            build = Orrin::SoundBankWriter::Build(*text, [&](const std::string& file) {
                return ReadSound(folder, file, description);
            });
        } catch (const Orrin::Error& failure) {
            // Errors from ReadSound already carry the path and pass through unchanged; those of
            // the writer itself get it put in front, so it appears once.
            if (failure.message().starts_with(description.string())) {
                throw;
            }
            Orrin::Throw(failure.kind(),
                         fmt::format("{}: {}", description.string(), failure.message()));
        }
        if (!names.insert(build.name).second) {
            Orrin::Throw(Orrin::ErrorKind::Format,
                         fmt::format("{}: another description already makes the bank {}",
                                     description.string(), build.name));
        }
        // Streamed sounds become .wem files of their own, and the index ties their names to the
        // bank.
        std::vector<std::string> wems;
        for (const Orrin::SoundBankBuild::Streamed& streamed : build.streamed) {
            inputs.made.push_back(Made(banks + streamed.name + ".wem",
                                       ReadSound(folder, streamed.file, description)));
            wems.push_back(streamed.name);
        }
        index.AddBankInfo(build.name, build.events, wems);
        inputs.made.push_back(Made(banks + build.name + ".bnk", std::move(build.bytes)));
    }
    // The engine loads "Init" at start-up before any other: a game that describes none gets an
    // empty one, so starting its sound is quiet.
    if (!names.contains("Init")) {
        // The description has no media, so the callback has nothing to supply.
        Orrin::SoundBankBuild init = Orrin::SoundBankWriter::Build(
            R"({"name": "Init", "media": {}, "events": {}})",
            [](const std::string&) { return std::vector<std::uint8_t>(); });
        index.AddBankInfo("Init", init.events, {});
        inputs.made.push_back(Made(banks + "Init.bnk", std::move(init.bytes)));
        names.insert("Init");
    }
    if (!names.empty()) {
        // Taken after the Init step, so that the index lists that bank too.
        std::string text = index.ToJson();
        inputs.made.push_back(
            Made(SoundMgr::IndexPath, std::vector<std::uint8_t>(text.begin(), text.end())));
    }
}

}  // namespace Dorva::Pack
