#pragma once
// Shakes and punches: the value leaves its start through a row of offsets, one every 1/vibrato
// seconds, and comes back to the start at the end. A shake picks each offset at random, turned
// about half a circle (give or take `randomness` degrees) from the one before; a punch swings
// along the punch direction, each swing `elasticity` times the last. `fadeOut` shrinks the
// shake towards the end; a punch always fades. Rotations take the offsets as Euler angles.
#include "host/tween/TweenValueMath.h"
#include "host/tween/ValueTween.h"

#include <type_traits>

#include <vector>

namespace Orrin {

struct KeyframeSettings {
    enum class Kind : unsigned char { Shake, Punch } kind = Kind::Shake;
    Vector3 strength;  // shake strength per axis, or the punch
    int vibrato = 10;
    float randomness = 90.0f;
    float elasticity = 1.0f;
    bool fadeOut = true;
};

namespace Detail {
/// Fills `points` with the offsets, the start (zero) first and last.
void BuildKeyframes(const KeyframeSettings& settings, float duration, class TweenState& state,
                    std::vector<Vector3>& points);
Vector3 SampleKeyframes(const std::vector<Vector3>& points, float t);
Quaternion ApplyEulerOffset(Quaternion start, Vector3 degrees);
}  // namespace Detail

template <class T>
class KeyframeTween final : public ValueTween<T> {
public:
    void SetSettings(const KeyframeSettings& settings) { m_settings = settings; }

protected:
    void Startup() override {
        this->m_start = this->Read();
        Detail::BuildKeyframes(m_settings, this->speedOrDuration(), this->state(), m_points);
    }

    void Render(float eased, std::int64_t, bool, bool) override {
        Vector3 offset = Detail::SampleKeyframes(m_points, eased);
        if constexpr (std::is_same_v<T, Quaternion>) {
            this->Write(Detail::ApplyEulerOffset(this->m_start, offset));
        } else if constexpr (std::is_same_v<T, Vector2>) {
            Vector2 v = this->m_start + Vector2{offset.x, offset.y};
            this->Write(this->snapping() ? TweenMath::Snap(v) : v);
        } else {
            Vector3 v = this->m_start + offset;
            this->Write(this->snapping() ? TweenMath::Snap(v) : v);
        }
    }

    void ResetKind() override {
        m_settings = KeyframeSettings();
        m_points.clear();
    }

private:
    KeyframeSettings m_settings;
    std::vector<Vector3> m_points;  // kept across reuse, so a reused shake seldom allocates
};

}  // namespace Orrin
