#pragma once
// Quality choices of the running host that outlive scenes. Drawing is single-sampled and does not
// wait for the display whatever is chosen here; the choices are kept for code that reads them
// back (debug tools, render textures made at the chosen sample count).
#include <string>
#include <vector>

namespace Orrin {

class QualitySettings {
public:
    /// Samples per pixel: 0 (off), 2, 4 or 8. Other values take the nearest of these below them.
    static int antiAliasing();
    static void setAntiAliasing(int samples);
    /// Display refreshes to wait between frames: 0 to 4, clamped.
    static int vSyncCount();
    static void setVSyncCount(int count);

    /// The named levels, lowest first.
    static const std::vector<std::string>& names();
    /// Index into `names()`; the highest level at start.
    static int GetQualityLevel();
    /// Clamped to the levels there are.
    static void SetQualityLevel(int level);
};

}  // namespace Orrin
