#pragma once
// The clock of a forward or backward run over `duration` seconds, shared by the position and
// scale tweens. A run of no duration ends at its first frame.
#include "base/math/AnimationCurve.h"
#include "base/math/Keyframe.h"

#include <memory>

namespace Dorva {

/// The straight line from (0, 0) to (1, 1).
inline std::shared_ptr<Orrin::AnimationCurve> LinearCurve() {
    return std::make_shared<Orrin::AnimationCurve>(
        std::vector<Orrin::Keyframe>{{0, 0, 0, 1}, {1, 1, 1, 0}});
}

/// Where a run is, 0 to 1 from its start to its end, for `time` in a run of `duration`; the
/// backward run mirrors time on the same curves.
inline float RunProgress(float time, float duration, bool forward) {
    float s = duration > 0 ? time / duration : 1.0f;
    return forward ? s : 1.0f - s;
}

inline float CurveAt(const std::shared_ptr<Orrin::AnimationCurve>& curve, float s) {
    return curve ? curve->Evaluate(s) : s;
}

}  // namespace Dorva
