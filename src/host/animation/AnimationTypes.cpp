/*
 * Enters five animation classes in the type registry with one call, which has to run before a
 * template or data file looks one of them up by name.
 */
#include "host/animation/AnimationTypes.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/animation/AnimatorOverrideController.h"
#include "host/object/TypeInfo.h"

namespace Orrin {

void RegisterAnimationTypes() {
    Types::Register<AnimationClip>();
    Types::Register<AnimatorController>();
    Types::Register<AnimatorOverrideController>();
    Types::Register<Animator>();
    Types::Register<Animation>();
}

}  // namespace Orrin
