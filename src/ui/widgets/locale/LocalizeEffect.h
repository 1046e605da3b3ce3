#pragma once
// Keeps the main texture of its renderer's shared material on the current language's art-text
// texture of the same name; every object sharing the material follows. Applies when it wakes
// and whenever it is enabled.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
class Material;
}

namespace Dorva {

class LocalizeEffect : public Orrin::ScriptComponent {
    ORRIN_OBJECT(LocalizeEffect, Orrin::ScriptComponent)
public:
    void Apply();

    Orrin::Shared<Orrin::Material> mat;

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }
};

}  // namespace Dorva
