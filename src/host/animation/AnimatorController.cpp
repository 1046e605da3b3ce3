/*
 * Registers the two authored lists of a state machine, its parameters and its layers, and clones
 * it by copying both lists along with the name.
 */
#include "host/animation/AnimatorController.h"

#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(AnimatorController, "Orrin.AnimatorController")

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters)
        .Add("layers", &AnimatorController::layers);
}

Object* AnimatorController::Clone() const {
    auto* copy = new AnimatorController();
    copy->setName(name());
    copy->parameters = parameters;
    copy->layers = layers;
    return copy;
}

}  // namespace Orrin
