#pragma once
// How the brain goes from one shot to the next: at once, or over a time with an easing, and
// the table of blends chosen by the names of the two shots.
#include <string>
#include <vector>

namespace Orrin {

struct CameraBlend {
    enum class Style { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, Linear = 4 };
    Style style = Style::EaseInOut;
    /// Seconds of scaled time; 0 or less is a cut.
    float time = 2.0f;

    bool isCut() const { return style == Style::Cut || !(time > 0.0f); }
    /// The share of the way from the old shot at `progress` (0 to 1) of the blend.
    float Weight(float progress) const;
};

/// Blends by shot name. A name of "*" stands for any shot; the first matching entry wins, an
/// exact pair before one with a wildcard.
class BlendSettings {
public:
    struct Entry {
        std::string from;
        std::string to;
        CameraBlend blend;
    };
    std::vector<Entry> entries;

    /// The blend for going from `from` to `to`, or null when no entry matches.
    const CameraBlend* Find(const std::string& from, const std::string& to) const;
};

}  // namespace Orrin
