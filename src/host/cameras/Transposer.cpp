/*
 * Eases a position towards a goal beside the target, each axis by itself. The eased position is
 * kept between calls, so Place is meant to run once per step with that step's time.
 */
#include "host/cameras/Transposer.h"

#include "host/object/Fields.h"

#include <cmath>

namespace Orrin {

namespace {
// ln(100): a damping time covers 99% of the distance.
constexpr float kDampingRate = 4.60517f;

float Damped(float from, float to, float seconds, float deltaTime) {
    // Tested before the time step, so an undamped axis reaches its goal even when no time passes.
    if (!(seconds > 0.0f)) {
        return to;
    }
    if (!(deltaTime > 0.0f)) {
        return from;
    }
    // With 1 second of damping, a step of 0.1 covers about 37% of the way. Two half steps leave
    // the same remainder as a whole one, so the frame rate does not change the approach to a still
    // goal.
    return from + (to - from) * (1.0f - std::exp(-kDampingRate * deltaTime / seconds));
}

float Seconds(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}
}  // namespace

ORRIN_DEFINE_TYPE(Transposer, "Orrin.Transposer")

void Transposer::Describe(Fields<Transposer>& fields) {
    fields.Add("followOffset", &Transposer::m_followOffset);
    fields.Add("damping", &Transposer::m_damping);
}

void Transposer::setXDamping(float seconds) {
    m_damping.x = Seconds(seconds);
}
void Transposer::setYDamping(float seconds) {
    m_damping.y = Seconds(seconds);
}
void Transposer::setZDamping(float seconds) {
    m_damping.z = Seconds(seconds);
}

Vector3 Transposer::Place(Vector3 targetPosition, float deltaTime) {
    Vector3 goal = targetPosition + GoalOffset();
    if (!m_hasPrevious) {
        m_previous = goal;
        m_hasPrevious = true;
        return goal;
    }
    m_previous = {Damped(m_previous.x, goal.x, m_damping.x, deltaTime),
                  Damped(m_previous.y, goal.y, m_damping.y, deltaTime),
                  Damped(m_previous.z, goal.z, m_damping.z, deltaTime)};
    return m_previous;
}

}  // namespace Orrin
