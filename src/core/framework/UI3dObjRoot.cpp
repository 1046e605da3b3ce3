/*
 * Tracks the current root in a service: waking replaces it, and a destroyed root reads as null.
 */
#include "core/framework/UI3dObjRoot.h"

#include "base/Handle.h"
#include "base/Services.h"
#include "host/object/Fields.h"

ORRIN_DEFINE_TYPE(UI3dObjRoot, "UI3dObjRoot")

namespace {

struct RootState {
    Orrin::Ref<UI3dObjRoot> s_instance;
};

}  // namespace

UI3dObjRoot* UI3dObjRoot::instance() {
    return Orrin::Services::Get<RootState>().s_instance.TryGet();
}

void UI3dObjRoot::Destory() {
    auto& state = Orrin::Services::Get<RootState>();
    // Only the current instance clears the entry: if B woke after A, `Destory` on A leaves B in
    // place.
    if (state.s_instance.SameAs(this)) {
        state.s_instance = {};
    }
}

void UI3dObjRoot::Awake() {
    Orrin::Services::Get<RootState>().s_instance = Orrin::Ref<UI3dObjRoot>(this);
}
