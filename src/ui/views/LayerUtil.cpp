/*
 * Uses the host layer of an object as the mark for hidden UI: `SetUIInactive` moves a subtree
 * between two layers, and `IsUIHide` reads the layer back. No separate flag is kept here, so a
 * layer changed by other code changes the answer too.
 */
#include "ui/views/LayerUtil.h"

#include "base/Error.h"
#include "host/object/LayerMask.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/ui/GraphicRaycaster.h"

#include <string>

namespace Dorva {

namespace {
// Visits the object and then its children, depth first; the layer is written only where it
// differs.
void SetSubtree(Orrin::Transform& at, int layer) {
    if (at.sceneObject().layer() != layer) {
        at.sceneObject().setLayer(layer);
    }
    for (int i = 0; i < at.childCount(); ++i) {
        SetSubtree(at.GetChild(i), layer);
    }
}
}  // namespace

void LayerUtil::SetLayer(Orrin::SceneObject* object, std::string_view name, bool child) {
    if (object == nullptr || !object->alive()) {
        return;
    }
    if (Orrin::LayerMask::LayerToName(object->layer()) == LAYER_UICACHE) {
        return;
    }
    // The name is resolved before anything is written, so an unknown one throws with the subtree
    // untouched.
    int layer = Orrin::LayerMask::NameToLayer(name);
    if (layer < 0) {
        Orrin::ThrowArgument("name", "no layer is named \"" + std::string(name) + "\"");
    }
    object->setLayer(layer);
    if (child) {
        SetSubtree(object->transform(), layer);
    }
}

void LayerUtil::SetUIInactive(Orrin::Transform* ui, bool invisible) {
    if (ui == nullptr || !ui->alive()) {
        Orrin::ThrowArgumentNull("ui");
    }
    Orrin::SceneObject& object = ui->sceneObject();
    std::string layer = Orrin::LayerMask::LayerToName(object.layer());
    auto* raycaster = object.GetComponent<Orrin::GraphicRaycaster>();
    // Hiding acts only from "UI" and showing only from "UIHideView", so a repeated call matches
    // neither branch. The raycaster is switched along with the layer, so a hidden subtree takes no
    // clicks through it.
    if (invisible && layer == LAYER_ROOT) {
        SetLayer(&object, LAYER_UIINVISIBLE, true);
        if (raycaster) {
            raycaster->setEnabled(false);
        }
    } else if (!invisible && layer == LAYER_UIINVISIBLE) {
        SetLayer(&object, LAYER_ROOT, true);
        if (raycaster) {
            raycaster->setEnabled(true);
        }
    }
}

bool LayerUtil::IsUIHide(const Orrin::Transform* ui) {
    return ui != nullptr && ui->alive() && IsUIHide(&ui->sceneObject());
}

bool LayerUtil::IsUIHide(const Orrin::SceneObject* object) {
    return object != nullptr && object->alive() &&
           Orrin::LayerMask::LayerToName(object->layer()) == LAYER_UIINVISIBLE;
}

}  // namespace Dorva
