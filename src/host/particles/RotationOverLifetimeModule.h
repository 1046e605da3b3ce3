#pragma once
// Spins each particle, in degrees a second, over its life (0 at birth, 1 at death). Particles
// turn about the axis they face the camera by (billboards) or their mesh's Z axis (meshes):
// `z` drives that turn; `x` and `y` are kept for per-axis settings and turn nothing.
#include "host/particles/MinMaxCurve.h"

namespace Orrin {

struct RotationOverLifetimeModule {
    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve x = 0.0f;
    MinMaxCurve y = 0.0f;
    MinMaxCurve z = 45.0f;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("enabled", &RotationOverLifetimeModule::enabled)
            .Add("separateAxes", &RotationOverLifetimeModule::separateAxes)
            .Add("x", &RotationOverLifetimeModule::x)
            .Add("y", &RotationOverLifetimeModule::y)
            .Add("z", &RotationOverLifetimeModule::z);
    }
};

}  // namespace Orrin
