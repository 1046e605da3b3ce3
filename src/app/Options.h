#pragma once
// What the command line asked for.
#include <cstdint>
#include <optional>
#include <string>

namespace Dorva {

struct PlayOptions {
    std::string game;  // a game folder or a package
    bool headless = false;
    /// Frames to run before stopping; none: until the game quits (or the window closes).
    std::optional<int> frames;
    int width = 1280;
    int height = 720;
    std::string dataFolder;
    std::uint64_t seed = 0;
    std::string inputFile;
    std::string deviceFile;
    std::string screenshot;
    bool failOnError = false;
    /// Where to write the run's memory, object and frame-time figures, if anywhere, and how
    /// many frames apart.
    std::string statsFile;
    int statsEvery = 1000;
};

struct PackOptions {
    std::string game;
    std::string out;
    std::string previous;  // an earlier package to write an update against
};

}  // namespace Dorva
