#pragma once
// What a sound bank holds once read: its media (embedded sound files, or the names of files
// streamed from disk), and its events, each a list of actions. The binary form is described in
// docs/sound-banks.md; `SoundBankReader` builds this from it and `SoundBankWriter` writes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orrin {

/// A choice of media made when a sound starts.
struct SoundNode {
    enum class Kind : std::uint8_t {
        Media = 0,   // one media entry
        Switch = 1,  // by the posting object's value of a switch group
        State = 2,   // by the global value of a state group
        Random = 3,  // one child picked at random
    };
    struct Case {
        std::string value;
        std::unique_ptr<SoundNode> node;
    };

    Kind kind = Kind::Media;
    std::uint32_t media = 0;   // Media: index into the bank's media
    std::string group;         // Switch, State
    std::string defaultValue;  // Switch, State: used while the group has no value
    std::vector<Case> cases;   // Switch, State: values to children; Random: values unused
};

/// A game parameter that shapes a playing sound: its value, looked up on the object first and
/// then globally, goes through a curve of points (x ascending) to a volume or pitch factor.
struct SoundParameterCurve {
    enum class Target : std::uint8_t { Volume = 0, Pitch = 1 };
    struct Point {
        float x = 0;
        float y = 0;
    };
    std::string parameter;
    Target target = Target::Volume;
    float defaultValue = 0;
    std::vector<Point> points;

    /// The factor for `value`: linear between points, held beyond the ends.
    float Evaluate(float value) const;
};

struct SoundAction {
    enum class Kind : std::uint8_t {
        Play = 1,
        Stop = 2,     // stops what the named event started on the same object
        StopAll = 3,  // stops everything playing on the same object
    };
    Kind kind = Kind::Play;
    // Play
    std::unique_ptr<SoundNode> sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = true;
    float minDistance = 1;
    float maxDistance = 100;
    std::vector<SoundParameterCurve> curves;
    // Stop
    std::string target;
};

struct SoundEventData {
    std::string name;
    std::vector<SoundAction> actions;
};

struct SoundMediaEntry {
    std::string name;
    /// Streamed media are not in the bank: they are read from "<name>.wem" beside it.
    bool streamed = false;
    std::vector<std::uint8_t> bytes;
};

struct SoundBankData {
    std::string name;
    std::vector<SoundMediaEntry> media;
    std::vector<SoundEventData> events;
};

}  // namespace Orrin
