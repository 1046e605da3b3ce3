#pragma once
// Whether the game and its script host are running: set by the start-up component at the end of
// its start and cleared when it is switched off. Scenes opened without it (effect previews,
// tests of single scenes) read false. Lower floors ask here; the start-up component owns it.

namespace Dorva {

class GameRunning {
public:
    static bool value();
    static void Set(bool running);
};

}  // namespace Dorva
