/*
 * Shares one component through a reference that the component itself registers in Awake.
 */
#include "core/forwarding/CoroutineMgr.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(CoroutineMgr, "CoroutineMgr")

namespace {

struct CoroutineMgrState {
    Orrin::Ref<CoroutineMgr> _instance;
};

}  // namespace

CoroutineMgr& CoroutineMgr::Instance() {
    auto& state = Orrin::Services::Get<CoroutineMgrState>();
    if (CoroutineMgr* instance = state._instance.TryGet()) {
        return *instance;
    }
    auto* object = new Orrin::SceneObject("CoroutineMgr");
    // The reference is not stored here: Awake does that, so an instance added by other code
    // registers too, and the latest Awake wins.
    return object->AddComponent<CoroutineMgr>();
}

void CoroutineMgr::Awake() {
    Orrin::Services::Get<CoroutineMgrState>()._instance = Orrin::Ref<CoroutineMgr>(this);
}

}  // namespace Dorva
