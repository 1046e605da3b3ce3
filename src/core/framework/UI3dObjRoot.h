#pragma once
// The one parent of the 3D objects that UI screens show (models in previews, their cameras).
// The newest root to wake is the instance; `Destory` lets go of it. The instance belongs to
// the running host.
#include "host/object/ScriptComponent.h"

class UI3dObjRoot final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UI3dObjRoot, Orrin::ScriptComponent)
public:
    /// The root that woke last, or null when none is alive or it let go.
    static UI3dObjRoot* instance();
    /// Stops being the instance (the object stays).
    void Destory();

protected:
    void Awake() override;
};
