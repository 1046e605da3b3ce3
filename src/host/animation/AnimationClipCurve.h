#pragma once
// One animated property of a clip: a curve bound to a property of a component (or of the scene
// object itself) found at a path below the animated object.
//
// `path` names a child by "a/b/c" from the animated object, empty for the object itself.
// `type` is the class name of the component ("Orrin.Transform", "Orrin.SceneObject" or any
// registered component class). `propertyName` is one of
//   - on a transform: localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z,
//     localRotation.x|y|z|w;
//   - on the scene object: activeSelf (on above 0.5);
//   - on a behaviour: enabled (on above 0.5);
//   - on any component: an authored field of a number or flag, or one channel of a vector or
//     colour field, "tint.a", "offset.y".
#include "base/math/AnimationCurve.h"

#include <string>

namespace Orrin {

template <class T>
class Fields;
class TypeInfo;

struct AnimationClipCurve {
    static void Describe(Fields<AnimationClipCurve>& fields);

    std::string path;
    std::string type = "Orrin.Transform";
    std::string propertyName;
    AnimationCurve curve;
};

}  // namespace Orrin
