// Stepping a system: moving and ageing its particles, running its cycle and emitting.
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

// World units per second squared, multiplied by each particle's own gravity factor.
constexpr float kGravity = 9.81f;
// However `maxParticles` is set, so that a mistaken value cannot exhaust memory.
constexpr int kMostParticles = 100000;
// Salts of a particle's lasting picks, one per over-lifetime use.
constexpr std::uint32_t kColorPick = 1;
constexpr std::uint32_t kSizePick = 2;
// Size along X shares kSizePick with the uniform size; Y and Z have their own salts, so their
// picks do not simply repeat that of X.
constexpr std::uint32_t kSizeYPick = 3;
constexpr std::uint32_t kSizeZPick = 4;
constexpr std::uint32_t kSpinPick = 5;

// Age 0.5 of a lifetime of 2 gives 0.25. Spawn admits only finite lifetimes above zero, so the
// division holds. The clamp matters within Integrate, where an age may pass the lifetime before
// the particle is removed.
float Life01(const ParticleBuffer& p, std::size_t i) {
    return std::clamp(p.age[i] / p.lifetime[i], 0.0f, 1.0f);
}

}  // namespace

// World-space particles were already transformed by Spawn, hence the identity. In Shape mode the
// scale is left out here because Spawn has put it into the starting positions.
Matrix4x4 ParticleSystem::SimulationToWorld() const {
    if (m_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        return Matrix4x4::Identity();
    }
    const Transform& t = transform();
    switch (m_main.scalingMode) {
        case ParticleSystemScalingMode::Hierarchy:
            return t.localToWorldMatrix();
        case ParticleSystemScalingMode::Local:
            return Matrix4x4::TRS(t.position(), t.rotation(), t.localScale());
        case ParticleSystemScalingMode::Shape:
            break;
    }
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::One());
}

Vector3 ParticleSystem::SizeScale() const {
    switch (m_main.scalingMode) {
        case ParticleSystemScalingMode::Hierarchy:
            return transform().lossyScale();
        case ParticleSystemScalingMode::Local:
            return transform().localScale();
        case ParticleSystemScalingMode::Shape:
            break;
    }
    return Vector3::One();
}

Color ParticleSystem::ColorAt(Color start, float life, std::uint32_t seed) const {
    if (!m_colorOverLifetime.enabled) {
        return start;
    }
    // The pick derives from the particle's seed, not from the random stream, so a particle keeps
    // its choice between two curves or gradients from frame to frame.
    return start * m_colorOverLifetime.color.Evaluate(life, ParticleBuffer::Pick(seed, kColorPick));
}

Vector3 ParticleSystem::SizeAt(float start, float life, std::uint32_t seed) const {
    const SizeOverLifetimeModule& over = m_sizeOverLifetime;
    if (!over.enabled) {
        return {start, start, start};
    }
    if (!over.separateAxes) {
        float k = over.size.Evaluate(life, ParticleBuffer::Pick(seed, kSizePick));
        return {start * k, start * k, start * k};
    }
    return {start * over.x.Evaluate(life, ParticleBuffer::Pick(seed, kSizePick)),
            start * over.y.Evaluate(life, ParticleBuffer::Pick(seed, kSizeYPick)),
            start * over.z.Evaluate(life, ParticleBuffer::Pick(seed, kSizeZPick))};
}

Color ParticleSystem::CurrentColor(std::size_t i) const {
    return ColorAt(m_particles.color[i], Life01(m_particles, i), m_particles.seed[i]);
}

Vector3 ParticleSystem::CurrentSize(std::size_t i) const {
    return SizeAt(m_particles.size[i], Life01(m_particles, i), m_particles.seed[i]);
}

// Existing particles move before new ones are emitted, so a newborn keeps age 0 and its starting
// place until the next step. A stopping system still moves its particles but skips the cycle.
// Settle comes last, after this step's deaths and births.
void ParticleSystem::Advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    Integrate(seconds);
    if (m_state == State::Playing) {
        RunCycle(seconds);
    }
    Settle();
    ++m_version;
}

void ParticleSystem::Integrate(float dt) {
    ParticleBuffer& p = m_particles;
    std::size_t n = p.count();
    // Gravity pulls down the world; in local space, down as the object sees it.
    Vector3 down{0, -kGravity, 0};
    if (m_main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        // Positions in local space get the object's rotation when drawn; undoing it here keeps the
        // pull straight down in the world.
        down = Quaternion::Inverse(transform().rotation()) * down;
    }
    const float gx = down.x * dt;
    const float gy = down.y * dt;
    const float gz = down.z * dt;
    float* px = p.px.data();
    float* py = p.py.data();
    float* pz = p.pz.data();
    float* vx = p.vx.data();
    float* vy = p.vy.data();
    float* vz = p.vz.data();
    float* age = p.age.data();
    const float* gravity = p.gravity.data();
    for (std::size_t i = 0; i < n; ++i) {
        // Velocity changes first and the position then uses the new velocity. Swapping the two
        // would alter every trajectory.
        vx[i] += gx * gravity[i];
        vy[i] += gy * gravity[i];
        vz[i] += gz * gravity[i];
        px[i] += vx[i] * dt;
        py[i] += vy[i] * dt;
        pz[i] += vz[i] * dt;
        age[i] += dt;
    }
    if (m_rotationOverLifetime.enabled) {
        const MinMaxCurve& spin = m_rotationOverLifetime.z;
        float* rotation = p.rotation.data();
        if (spin.mode == ParticleSystemCurveMode::Constant) {
            // A constant spin is equal for all particles, which spares a pick and a curve
            // evaluation for each.
            const float turn = spin.constantMax * dt;
            for (std::size_t i = 0; i < n; ++i) {
                rotation[i] += turn;
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                float pick = ParticleBuffer::Pick(p.seed[i], kSpinPick);
                rotation[i] += spin.Evaluate(Life01(p, i), pick) * dt;
            }
        }
    }
    for (std::size_t i = 0; i < p.count();) {
        if (p.age[i] >= p.lifetime[i]) {
            // The index stays put because another particle now occupies this slot and must be
            // checked too.
            p.Remove(i);
        } else {
            ++i;
        }
    }
}

void ParticleSystem::RunCycle(float seconds) {
    if (m_delayLeft > 0) {
        m_delayLeft -= seconds;
        if (m_delayLeft > 0) {
            return;
        }
        // The step's time beyond the delay goes to the cycle: with 0.05 left and a step of 0.08,
        // the cycle gets 0.03.
        seconds = -m_delayLeft;
        m_delayLeft = 0;
    }
    const float length = cycleLength();
    // A long step wraps a looping cycle a bounded number of times; the rest is skipped.
    for (int wraps = 0; seconds > 0 && !m_cycleOver && wraps < 64; ++wraps) {
        // Cuts the step at the cycle's end. With length 5, time 4.9 and a step of 0.3, this emits
        // over 4.9 to 5, wraps, then emits over 0 to 0.2.
        float end = std::min(m_time + seconds, length);
        EmitOver(m_time, end);
        seconds -= end - m_time;
        m_time = end;
        if (m_time < length) {
            break;
        }
        if (!m_main.loop) {
            m_cycleOver = true;
            break;
        }
        m_time = 0;
        // Bursts count their firings per cycle, so they can fire again after the wrap.
        std::fill(m_burstsFired.begin(), m_burstsFired.end(), 0);
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    if (!m_emission.enabled) {
        return;
    }
    const float length = cycleLength();
    // The rate is sampled once, at the start of the span, and holds for all of it.
    float rate = m_emission.rateOverTime.Evaluate(from / length, m_random.value());
    if (rate > 0 && std::isfinite(rate)) {
        // Fractions carry over between steps: a rate of 10 with steps of 0.02 adds 0.2 each time
        // and gives one particle every fifth step. The tolerance below may leave the carry
        // slightly negative, which the next step makes up.
        m_emitCarry += rate * (to - from);
        // Steps of a fixed size add up a hair short of a whole count.
        float whole = std::floor(m_emitCarry + 1e-4f);
        m_emitCarry -= whole;
        // An overflowing carry becomes infinity minus infinity, which is NaN and would block
        // emission from then on.
        if (!std::isfinite(m_emitCarry)) {
            m_emitCarry = 0;
        }
        Spawn(static_cast<int>(std::min(whole, static_cast<float>(kMostParticles))), to);
    }
    // The burst list may change length while playing; added bursts start with no firings.
    m_burstsFired.resize(m_emission.bursts.size(), 0);
    for (std::size_t b = 0; b < m_emission.bursts.size(); ++b) {
        const ParticleBurst& burst = m_emission.bursts[b];
        // The minimum keeps the firing time advancing, so a burst with no cycle limit still leaves
        // the loop below.
        const float interval = std::max(burst.repeatInterval, 0.01f);
        int& fired = m_burstsFired[b];
        while (burst.cycleCount <= 0 || fired < burst.cycleCount) {
            // Time 1, interval 0.5 and three cycles fire at 1, 1.5 and 2; a step reaching 1.6
            // fires the first two.
            float at = burst.time + static_cast<float>(fired) * interval;
            if (!(at <= to) || at > length) {
                break;
            }
            // Counted before the chance is drawn, so a firing that fails its probability is used
            // up, not retried.
            ++fired;
            if (burst.probability >= 1 || m_random.value() < burst.probability) {
                float count = std::round(burst.count.Evaluate(at / length, m_random.value()));
                if (count > 0) {
                    Spawn(static_cast<int>(std::min(count, static_cast<float>(kMostParticles))),
                          at);
                }
            }
        }
    }
}

void ParticleSystem::Emit(int count) {
    Spawn(count, m_time);
    ++m_version;
}

void ParticleSystem::Spawn(int count, float cycleTime) {
    int most = std::clamp(m_main.maxParticles, 0, kMostParticles);
    // Room may be negative if maxParticles was lowered while particles live; nothing is then
    // emitted, and none are removed.
    count = std::min(count, most - particleCount());
    if (count <= 0) {
        return;
    }
    const float cycle = std::clamp(cycleTime / cycleLength(), 0.0f, 1.0f);
    const bool inWorld = m_main.simulationSpace == ParticleSystemSimulationSpace::World;
    const bool shapeScaled = m_main.scalingMode == ParticleSystemScalingMode::Shape;
    Matrix4x4 toWorld = Matrix4x4::Identity();
    Quaternion turn = Quaternion::Identity();
    if (inWorld) {
        toWorld = Matrix4x4::TRS(
            transform().position(), transform().rotation(),
            m_main.scalingMode == ParticleSystemScalingMode::Hierarchy ? transform().lossyScale()
            : m_main.scalingMode == ParticleSystemScalingMode::Local   ? transform().localScale()
                                                                       : Vector3::One());
        turn = transform().rotation();
    }
    // Only Shape mode scales the place here. The other modes get their scale from a matrix, so it
    // is applied once in each mode.
    Vector3 shapeScale = shapeScaled ? transform().lossyScale() : Vector3::One();
    ParticleBuffer& p = m_particles;
    p.Reserve(p.count() + static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Vector3 place;
        Vector3 heading;
        m_shape.Sample(m_random, place, heading);
        // The order of draws from m_random decides what a fixed seed replays. Adding, removing or
        // reordering draws in this loop changes those particles.
        float life = m_main.startLifetime.Evaluate(cycle, m_random.value());
        if (!(life > 0) || !std::isfinite(life)) {
            // Skipped before anything is pushed, so the buffer's arrays stay the same length; each
            // particle must add one entry to every array.
            continue;
        }
        place = Vector3::Scale(place, shapeScale);
        if (inWorld) {
            place = toWorld.MultiplyPoint3x4(place);
            // The heading is rotated but not scaled, so the object's scale does not change the
            // start speed.
            heading = turn * heading;
        }
        Vector3 velocity = heading * m_main.startSpeed.Evaluate(cycle, m_random.value());
        p.px.push_back(place.x);
        p.py.push_back(place.y);
        p.pz.push_back(place.z);
        p.vx.push_back(velocity.x);
        p.vy.push_back(velocity.y);
        p.vz.push_back(velocity.z);
        p.age.push_back(0);
        p.lifetime.push_back(life);
        p.size.push_back(m_main.startSize.Evaluate(cycle, m_random.value()));
        p.rotation.push_back(m_main.startRotation.Evaluate(cycle, m_random.value()));
        p.gravity.push_back(m_main.gravityModifier.Evaluate(cycle, m_random.value()));
        p.color.push_back(m_main.startColor.Evaluate(cycle, m_random.value()));
        p.seed.push_back(m_random.NextBits());
    }
}

namespace {

// A Particle stores the time left, not its age: 1.5 left of 2 gives 0.25. A lifetime that is not
// above zero counts as fully lived.
float Life01(const Particle& particle) {
    if (!(particle.startLifetime > 0)) {
        return 1.0f;
    }
    return std::clamp(1.0f - particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
}

}  // namespace

Color Particle::GetCurrentColor(const ParticleSystem& system) const {
    return system.ColorAt(startColor, Life01(*this), randomSeed);
}

Vector3 Particle::GetCurrentSize3D(const ParticleSystem& system) const {
    return system.SizeAt(startSize, Life01(*this), randomSeed);
}

float Particle::GetCurrentSize(const ParticleSystem& system) const {
    // With separate axes this is the X size alone.
    return GetCurrentSize3D(system).x;
}

}  // namespace Orrin
