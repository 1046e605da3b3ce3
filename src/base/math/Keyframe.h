#pragma once
// One key of a curve: a value at a time, and the slopes (value per second) with which the
// curve arrives at it and leaves it. An infinite slope holds the previous key's value until
// the next key: a step.

namespace Orrin {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace Orrin
