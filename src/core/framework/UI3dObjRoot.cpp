#include "core/framework/UI3dObjRoot.h"

#include "base/Services.h"
#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UI3dObjRoot, "UI3dObjRoot")

namespace {
struct RootState {
    Orrin::Ref<UI3dObjRoot> instance;
};
}  // namespace

UI3dObjRoot* UI3dObjRoot::s_instance() {
    return Orrin::Services::Get<RootState>().instance.TryGet();
}

void UI3dObjRoot::Destory() {
    auto& state = Orrin::Services::Get<RootState>();
    if (state.instance.TryGet() == this) {
        state.instance = nullptr;
    }
}

void UI3dObjRoot::Awake() {
    Orrin::Services::Get<RootState>().instance = Orrin::Ref<UI3dObjRoot>(this);
}

}  // namespace Dorva
