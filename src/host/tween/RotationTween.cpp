/*
 * Turns a quaternion towards, or by, a set of Euler angles, with the rotate mode choosing the
 * arithmetic. Startup, or ApplyFrom for a tween that runs from the given angles, fills just the
 * fields its mode needs, and Render and SpeedDistance read those same fields. The mode must
 * therefore stay the same from that point on.
 */
#include "host/tween/RotationTween.h"

#include "host/tween/EulerRotation.h"
#include "host/tween/TweenValueMath.h"

namespace Orrin {

void RotationTween::Startup() {
    // ApplyFrom has already set both ends and written the start value; reading again would take
    // that written value for the current one.
    if (m_fromApplied) {
        return;
    }
    m_start = Read();
    switch (m_mode) {
        case RotateMode::Fast:
            m_end = relative() ? m_start * EulerRotation::FromEuler(m_angles)
                               : EulerRotation::FromEuler(m_angles);
            break;
        case RotateMode::FastBeyond360:
            // Kept as angles because a quaternion cannot tell 720 degrees from 0. From y = 0 to
            // 720, progress 0.25 gives 180, and the whole tween makes two turns.
            m_startEuler = EulerRotation::ToEuler(m_start);
            m_endEuler = relative() ? m_startEuler + m_angles : m_angles;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            break;
    }
}

void RotationTween::Render(float eased, std::int64_t loop, bool, bool) {
    float k = eased;
    if (loopType() == LoopType::Incremental) {
        k += static_cast<float>(loop);
    }
    switch (m_mode) {
        case RotateMode::Fast:
            Write(EulerRotation::Slerp(m_start, m_end, eased));
            break;
        case RotateMode::FastBeyond360:
            Write(EulerRotation::FromEuler(
                TweenMath::Along(m_startEuler, m_endEuler - m_startEuler, k)));
            break;
        case RotateMode::WorldAxisAdd:
            // The added turn goes on the left for world axes and on the right for local ones. On
            // incremental loop 2 at progress 0.5, k is 2.5, so 90 degrees becomes 225.
            Write(EulerRotation::FromEuler(m_angles * k) * m_start);
            break;
        case RotateMode::LocalAxisAdd:
            Write(m_start * EulerRotation::FromEuler(m_angles * k));
            break;
    }
}

bool RotationTween::ApplyFrom(bool relative) {
    Quaternion current = Read();
    switch (m_mode) {
        case RotateMode::Fast:
            m_start = relative ? current * EulerRotation::FromEuler(m_angles)
                               : EulerRotation::FromEuler(m_angles);
            m_end = current;
            Write(m_start);
            break;
        case RotateMode::FastBeyond360:
            m_endEuler = EulerRotation::ToEuler(current);
            m_startEuler = relative ? m_endEuler + m_angles : m_angles;
            Write(EulerRotation::FromEuler(m_startEuler));
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // Refused before anything is written, and m_fromApplied stays false, so a later
            // Startup still reads the start.
            return false;
    }
    m_fromApplied = true;
    return true;
}

float RotationTween::SpeedDistance() const {
    switch (m_mode) {
        case RotateMode::Fast:
            return EulerRotation::Angle(m_start, m_end);
        case RotateMode::FastBeyond360:
            return TweenMath::Length(m_endEuler - m_startEuler);
        default:
            return TweenMath::Length(m_angles);
    }
}

void RotationTween::ResetKind() {
    m_mode = RotateMode::Fast;
    m_angles = m_startEuler = m_endEuler = Vector3{};
    // Left set, this would make a reused tween skip its Startup.
    m_fromApplied = false;
}

}  // namespace Orrin
