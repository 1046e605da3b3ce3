/*
 * Recognises a packed folder and packs a game folder, sealing script data with the key from that
 * game's manifest.
 */
#include "app/Packing.h"

#include "app/GameManifest.h"
#include "base/Services.h"
#include "core/script/LuaDLL.h"
#include "core/script/LuaManager.h"

namespace Dorva {

namespace fs = std::filesystem;

bool IsPackage(const fs::path& folder) {
    std::error_code error;
    // The error_code overloads make a missing or unreadable path answer false instead of throwing.
    // Both files must exist.
    return fs::is_regular_file(folder / "StaticAssets" / "VqPkgAssets.dat", error) &&
           fs::is_regular_file(folder / "Resources.awb", error);
}

Pack::Result PackFolder(const fs::path& game, const fs::path& out, const fs::path& previous,
                        const Pack::ProgressCallback& progress) {
    // The script key and the cipher live in a host's state, as when the game plays.
    Orrin::Services services;
    // The scope has to be open before the key is set and stay open until Run returns, since the
    // wrapData callback encrypts during the run.
    Orrin::Services::Scope scope(services);
    GameManifest manifest = GameManifest::Read(game.string());
    LuaDLL::luaX_initKey(2, manifest.scriptKey);
    Pack::Options options;
    options.previous = previous;
    options.wrapData = [](std::span<const std::uint8_t> plain, std::string_view) {
        return LuaManager::EncryptData(std::vector<std::uint8_t>(plain.begin(), plain.end()));
    };
    return Pack::Run(game, out, progress, options);
}

}  // namespace Dorva
