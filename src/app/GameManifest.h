#pragma once
// game.json: what a game folder says about itself. Every field is optional.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Dorva {

struct GameManifest {
    std::string packageName = "com.dorva.game";
    std::string version = "1.0";
    std::string productName = "Dorva";
    std::map<std::string, std::string> metaData;
    /// Named secrets and keys of the game (the script key, the attribution key).
    std::map<std::string, std::string> keys;
    /// keys.script as a number: the key script data is sealed with.
    std::int64_t scriptKey = 0;
    /// Layer names by number, 0 to 31.
    std::map<int, std::string> layers;
    std::vector<std::string> tags;
    std::string firstScene;
    std::vector<std::string> bundles;
    /// The Java class path (jar files or class folders): relative entries are looked up in the
    /// game folder, then next to the program. Java starts only when it names something.
    std::vector<std::string> javaClasses;
    /// The class whose instance is the current activity; the settings file the Java side
    /// answers from (relative to the game folder).
    std::string javaActivity;
    std::string javaSettings;

    /// Reads `folder`/game.json; a missing file gives the defaults. Throws a `Format` error
    /// naming the file, the field and what was expected.
    static GameManifest Read(const std::string& folder);
};

}  // namespace Dorva
