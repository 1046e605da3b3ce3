#pragma once
// The settings every particle system has: how long a cycle lasts and whether it repeats, what
// each particle starts with, where particles live and how fast time runs for them.
//
// Start values are drawn per particle at the moment of emission, with curves read at the
// system's time in its cycle (0 to 1). Angles are degrees; a positive rotation turns a
// billboard clockwise as the camera sees it.
#include "host/particles/MinMaxCurve.h"
#include "host/particles/MinMaxGradient.h"

namespace Orrin {

/// `Local`: particles move with the system's object. `World`: once emitted, they stay where
/// they are in the world.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

/// Which scale reaches the particles: the object's scale in the world (`Hierarchy`), its own
/// scale only (`Local`), or none but the emission shape's (`Shape`).
enum class ParticleSystemScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };

struct MainModule {
    /// Seconds of one cycle; below 0.05 counts as 0.05.
    float duration = 5.0f;
    bool loop = true;
    /// Seconds between playing and the first cycle.
    MinMaxCurve startDelay = 0.0f;
    /// Seconds a particle lives; a particle drawn with no life is not emitted.
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxCurve startRotation = 0.0f;
    MinMaxGradient startColor = Color::White();
    /// Times the world's gravity, 9.81 downwards.
    MinMaxCurve gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// Times the frame's time; below 0 counts as 0.
    float simulationSpeed = 1.0f;
    /// Runs on unscaled time, so pausing the game does not stop it.
    bool useUnscaledTime = false;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    /// Plays whenever the system is switched on.
    bool playOnAwake = true;
    /// No more are emitted while this many live; below 0 counts as 0.
    int maxParticles = 1000;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("duration", &MainModule::duration)
            .Add("loop", &MainModule::loop)
            .Add("startDelay", &MainModule::startDelay)
            .Add("startLifetime", &MainModule::startLifetime)
            .Add("startSpeed", &MainModule::startSpeed)
            .Add("startSize", &MainModule::startSize)
            .Add("startRotation", &MainModule::startRotation)
            .Add("startColor", &MainModule::startColor)
            .Add("gravityModifier", &MainModule::gravityModifier)
            .Add("simulationSpace", &MainModule::simulationSpace)
            .Add("simulationSpeed", &MainModule::simulationSpeed)
            .Add("useUnscaledTime", &MainModule::useUnscaledTime)
            .Add("scalingMode", &MainModule::scalingMode)
            .Add("playOnAwake", &MainModule::playOnAwake)
            .Add("maxParticles", &MainModule::maxParticles);
    }
};

}  // namespace Orrin
