#pragma once
// Stretches the particle effects below it across to the screen's shape when it starts: each
// active particle system's local x scale is multiplied by the screen's aspect ratio over 1.775,
// the ratio the effects were made for.
#include "host/object/ScriptComponent.h"

class UIParticleLayout final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIParticleLayout, Orrin::ScriptComponent)
public:
    static constexpr float DesignedAspect = 1.775f;

protected:
    void Start() override;
};
