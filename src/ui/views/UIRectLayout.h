#pragma once
// Scales its object by the view root's adaptation factor when it wakes, for screens whose
// shape the views were not laid out for. The z scale becomes 0 then, as the art expects; with a
// factor of 1 nothing changes.
#include "host/object/ScriptComponent.h"

class UIRectLayout final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIRectLayout, Orrin::ScriptComponent)

protected:
    void Awake() override;
};
