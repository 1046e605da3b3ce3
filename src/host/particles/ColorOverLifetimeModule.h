#pragma once
// Tints each particle over its life (0 at birth, 1 at death), times its start colour.
#include "host/particles/MinMaxGradient.h"

namespace Orrin {

struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("enabled", &ColorOverLifetimeModule::enabled)
            .Add("color", &ColorOverLifetimeModule::color);
    }
};

}  // namespace Orrin
