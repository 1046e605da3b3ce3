#pragma once
// What a game folder holds for the packer, planned into bundles with their dependencies.
#include "pack/Pack.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Dorva::Pack {

struct InputFile {
    std::string name;  // the name inside its bundle
    std::string type;  // the asset type name
    std::vector<std::uint8_t> bytes;
    std::string md5;
    bool deflate = false;
};

struct PlannedBundle {
    std::string name;
    std::vector<InputFile> entries;  // in name order
    std::vector<std::string> scenes;
    std::vector<std::int32_t> depends;
    std::int32_t dependents = 0;
    std::int32_t level = 0;
};

struct CopiedFile {
    std::string name;  // relative to the static folder
    std::filesystem::path source;
    std::string md5;
};

/// A file the packer makes for the static folder and reads in place: a script module (each
/// is a file of its own, so that an update replaces one module and not all of them), a sound
/// bank, the bank index.
struct MadeFile {
    std::string name;  // relative to the static folder: "Lua/Launch/Main.lua.bytes"
    std::vector<std::uint8_t> bytes;
    std::string md5;
};

struct PackInputs {
    std::string package = "com.dorva.game";
    std::string version = "1.0";
    std::string settings = "{}\n";       // game.json as written
    std::vector<PlannedBundle> bundles;  // in name order
    std::vector<CopiedFile> copies;      // catalogued, copied to the data folder at first start
    std::vector<CopiedFile> streamed;    // relative to the package, as they are
    std::vector<MadeFile> made;          // in name order
    std::vector<InputFile> resources;

    /// Reads the game folder. Throws `Format` for an unreadable game.json and for bundles that
    /// need each other, `IO` for a file that cannot be read.
    static PackInputs Collect(const std::filesystem::path& game, const DataWrapper& wrapData);
};

/// Builds the sound banks that the descriptions `folder/*.json` give, with the bank index, into
/// `inputs.made`. Throws `Format` or `IO` naming the description.
void CollectSoundBanks(const std::filesystem::path& folder, PackInputs& inputs);

/// The asset type a file's extension stands for.
std::string TypeOfFile(const std::string& name);

}  // namespace Dorva::Pack
