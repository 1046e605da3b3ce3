/*
 * Works out one stretch factor and multiplies it into each system's x scale, so running it twice
 * would stretch twice.
 */
#include "ui/widgets/depth/UIParticleLayout.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Screen.h"

#include <vector>

ORRIN_DEFINE_TYPE(UIParticleLayout, "UIParticleLayout")

void UIParticleLayout::Start() {
    int height = Orrin::Screen::height();
    if (height <= 0) {
        return;
    }
    // A screen of 1775 by 1000 gives 1 and changes nothing; 1200 by 1200 gives 1 / 1.775, about
    // 0.56, and narrows the effects.
    float stretch =
        static_cast<float>(Orrin::Screen::width()) / static_cast<float>(height) / DesignedAspect;
    std::vector<Orrin::ParticleSystem*> systems;
    sceneObject().GetComponentsInChildren(systems);
    for (Orrin::ParticleSystem* system : systems) {
        Orrin::Transform& t = system->transform();
        Orrin::Vector3 scale = t.localScale();
        t.setLocalScale({scale.x * stretch, scale.y, scale.z});
    }
}
