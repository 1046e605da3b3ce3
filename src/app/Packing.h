#pragma once
// Packing a game folder the way `dorva pack` does, for the command and for `play`, which packs
// a folder before it plays it: a game is only ever read from a package.
#include "pack/Pack.h"

#include <filesystem>

namespace Dorva {

/// A folder that the packer wrote: its package index and built-in resources are there.
bool IsPackage(const std::filesystem::path& folder);

/// Packs `game` into `out` (rewriting only what changed), with the game's own script key
/// sealing its script data. Throws `Orrin::Error` naming the file for an unreadable game.
Pack::Result PackFolder(const std::filesystem::path& game, const std::filesystem::path& out,
                        const std::filesystem::path& previous = {},
                        const Pack::ProgressCallback& progress = {});

}  // namespace Dorva
