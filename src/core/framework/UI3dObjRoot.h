#pragma once
// Marks the transform under which 3D objects shown inside the UI are kept. The root that woke
// last, and has neither been destroyed nor taken down with `Destory`, is the one in use.
#include "host/object/ScriptComponent.h"

namespace Dorva {

class UI3dObjRoot : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UI3dObjRoot, Orrin::ScriptComponent)
public:
    /// The root in use, or null.
    static UI3dObjRoot* s_instance();
    /// Stops being the root in use.
    void Destory();

    void Awake() override;
};

}  // namespace Dorva
