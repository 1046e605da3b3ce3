#pragma once
// The objects the benchmarks move. Their getters and setters are made in another file, as the
// target kinds' own code makes them, so that no loop sees through the call.
#include "base/Handle.h"
#include "base/math/Vector.h"
#include "host/tween/TweenCallbacks.h"

struct Body : Orrin::Mortal {
    Orrin::Vector3 position;
};

Orrin::TweenSetter<Orrin::Vector3> SetterOf(Body* body);
Orrin::TweenGetter<Orrin::Vector3> GetterOf(Body* body);
