#pragma once
// A host for routines that belong to no particular object: screen captures wait for the end of
// the frame on it. Its object, "CoroutineMgr", is not kept across scene loads; the next use
// after a load makes a new one.
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"

namespace Dorva {

class CoroutineMgr : public Orrin::ScriptComponent {
    ORRIN_OBJECT(CoroutineMgr, Orrin::ScriptComponent)
public:
    static CoroutineMgr& Instance();

    /// The end-of-frame wait its routines share.
    const Orrin::Wait WaitForEndOfFrame = Orrin::EndOfFrame();

    void Awake() override;
};

}  // namespace Dorva
