/*
 * Greys a subtree and switches its input on or off. SetGray combines SetGrayOnly, which swaps
 * materials, with SetDisable, which sets interaction and raycasts. Both collect the children anew
 * on each call, so graphics or controls added later stay as they are until the next call.
 */
#include "ui/widgets/controls/UIGray.h"

#include "base/Error.h"
#include "core/assets/Assets.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Graphic.h"
#include "host/ui/Selectable.h"
#include "ui/widgets/controls/ControlResources.h"

#include <vector>

ORRIN_DEFINE_TYPE(UIGray, "UIGray")

UIGray& UIGray::Of(Orrin::SceneObject* object) {
    if (!object) {
        Orrin::ThrowArgumentNull("go");
    }
    // Reusing the component keeps its grey flag and loaded material across calls.
    if (auto* gray = object->GetComponent<UIGray>()) {
        return *gray;
    }
    return object->AddComponent<UIGray>();
}

void UIGray::Awake() {
    // Installed before the load below, so that the built-in material is already registered.
    ControlResources::Install();
    m_GrayMaterial =
        Orrin::Shared<Orrin::Material>(Dorva::Assets::LoadAsset<Orrin::Material>(MaterialPath));
}

void UIGray::SetGray(bool isGray) {
    SetGrayOnly(isGray);
    // The flag is inverted because SetDisable takes true for clickable: greying passes false and
    // locks the subtree.
    SetDisable(!isGray);
}

void UIGray::SetGrayOnly(bool isGray) {
    m_IsGray = isGray;
    std::vector<Orrin::Graphic*> graphics;
    sceneObject().GetComponentsInChildren(graphics);
    for (Orrin::Graphic* graphic : graphics) {
        // Ungreying hands over an empty material, not the one the graphic had before.
        graphic->setMaterial(isGray ? m_GrayMaterial : Orrin::Shared<Orrin::Material>());
    }
}

void UIGray::SetDisable(bool enable) {
    std::vector<Orrin::Selectable*> controls;
    sceneObject().GetComponentsInChildren(controls);
    for (Orrin::Selectable* control : controls) {
        // Written to every control found, whatever its earlier setting, so unlocking also enables
        // controls that were switched off individually.
        control->setInteractable(enable);
    }
    std::vector<Orrin::Graphic*> graphics;
    sceneObject().GetComponentsInChildren(graphics);
    for (Orrin::Graphic* graphic : graphics) {
        graphic->setRaycastTarget(enable);
    }
}

void UIGray::setDisableSelect(bool value) {
    m_disableSelect = value;
    SetDisable(value);
}
