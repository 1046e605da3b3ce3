/*
 * Registers an event's time, function name and parameters as fields. The raising clip and the
 * animator flag stay out, because `AnimationEvents::Fire` sets them for each delivery.
 */
#include "host/animation/AnimationEvent.h"

#include "host/object/Fields.h"

namespace Orrin {

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("time", &AnimationEvent::time)
        .Add("functionName", &AnimationEvent::functionName)
        .Add("stringParameter", &AnimationEvent::stringParameter)
        .Add("floatParameter", &AnimationEvent::floatParameter)
        .Add("intParameter", &AnimationEvent::intParameter)
        .Add("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);
}

}  // namespace Orrin
