/*
 * Registers the text members that say which property a clip curve drives, under their names in
 * authored data.
 */
#include "host/animation/AnimationClipCurve.h"

#include "host/object/Fields.h"

namespace Orrin {

void AnimationClipCurve::Describe(Fields<AnimationClipCurve>& fields) {
    fields.Add("path", &AnimationClipCurve::path)
        .Add("type", &AnimationClipCurve::type)
        .Add("propertyName", &AnimationClipCurve::propertyName);
}

}  // namespace Orrin
