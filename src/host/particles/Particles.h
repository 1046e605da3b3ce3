#pragma once
// The running host's particle systems and the frame's work for them.
namespace Orrin {

class ParticleSystem;

class Particles {
public:
    /// Steps every playing system once a frame, after the routines; once per host.
    static void Install();
    /// What the installed work runs each frame, with the frame's times.
    static void Step(float deltaTime, float unscaledDeltaTime);
    /// Particles alive in every switched-on system.
    static int liveCount();

    // Used by systems as they are switched on and off.
    static void Enlist(ParticleSystem& system);
    static void Delist(ParticleSystem& system);
};

}  // namespace Orrin
