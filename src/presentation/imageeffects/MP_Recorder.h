#pragma once
// A developer's frame recorder: game time advances by exactly 1 / `frameRate` a frame, and
// every frame's screen is saved as "folder/image_NNNN.png" by the host's frame count. It draws
// nothing itself.
#include "host/object/Component.h"

#include <cstdint>
#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class MP_Recorder final : public Orrin::Behaviour {
    ORRIN_OBJECT(MP_Recorder, Orrin::Behaviour)

public:
    static void Describe(Orrin::Fields<MP_Recorder>& fields);

    /// The file a frame is saved to: at least four digits, zero-padded.
    std::string FramePath(std::uint64_t frame) const;

    /// Relative to the working folder.
    std::string folder = "video_capture";
    /// Frames a second of game time; 0 or less is refused with an error.
    std::int32_t frameRate = 30;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Dorva
