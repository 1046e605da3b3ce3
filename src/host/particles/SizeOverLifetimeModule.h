#pragma once
// Scales each particle over its life (0 at birth, 1 at death), times its start size: by
// `size` on every axis, or by `x`, `y` and `z` apart with `separateAxes`.
#include "host/particles/MinMaxCurve.h"

namespace Orrin {

struct SizeOverLifetimeModule {
    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve size = 1.0f;
    MinMaxCurve x = 1.0f;
    MinMaxCurve y = 1.0f;
    MinMaxCurve z = 1.0f;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("enabled", &SizeOverLifetimeModule::enabled)
            .Add("separateAxes", &SizeOverLifetimeModule::separateAxes)
            .Add("size", &SizeOverLifetimeModule::size)
            .Add("x", &SizeOverLifetimeModule::x)
            .Add("y", &SizeOverLifetimeModule::y)
            .Add("z", &SizeOverLifetimeModule::z);
    }
};

}  // namespace Orrin
