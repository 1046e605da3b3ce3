/*
 * The callbacks hold the bare pointer, so the body must outlive them.
 */
#include "BenchBody.h"

Orrin::TweenSetter<Orrin::Vector3> SetterOf(Body* body) {
    return [body](Orrin::Vector3 v) { body->position = v; };
}

Orrin::TweenGetter<Orrin::Vector3> GetterOf(Body* body) {
    return [body] { return body->position; };
}
