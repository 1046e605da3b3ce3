#include "ui/widgets/locale/TextRefresh.h"

#include "base/Handle.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/Routine.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "ui/widgets/locale/LocalizationLabel.h"
#include "ui/widgets/locale/LocalizeFont.h"

#include <vector>

namespace Dorva {

namespace {

// One component's mistake (a font size with no label, say) is logged against it and the walk
// goes on, so the components after it still take the new language. A refresh may destroy or
// switch off what comes later, hence the checked handles.
template <class T>
void RefreshEach(Orrin::SceneObject& root) {
    std::vector<Orrin::Component*> found;
    root.GetComponentsInChildren(T::StaticType(), false, found);
    std::vector<Orrin::Ref<T>> targets;
    targets.reserve(found.size());
    for (Orrin::Component* component : found) {
        targets.emplace_back(static_cast<T*>(component));
    }
    Orrin::World& world = Orrin::World::Current();
    for (Orrin::Ref<T>& target : targets) {
        T* component = target.TryGet();
        if (component != nullptr && component->sceneObject().activeInHierarchy()) {
            world.Guard(component, [component] { component->Refresh(); });
        }
    }
}

Orrin::Routine RefreshRoutine() {
    TextRefresh::RefreshPersistentCanvas();
    co_await Orrin::NextFrame();
}

}  // namespace

void TextRefresh::RefreshPersistentCanvas() {
    Orrin::SceneObject* keep = Orrin::SceneObject::Find("DontDestroy");
    Orrin::Transform* canvas = keep ? keep->transform().Find("Canvas") : nullptr;
    if (canvas == nullptr || !canvas->sceneObject().activeInHierarchy()) {
        return;
    }
    RefreshEach<LocalizeFont>(canvas->sceneObject());
    RefreshEach<LocalizationLabel>(canvas->sceneObject());
}

void TextRefresh::Start() {
    DorvaHelper::StartCoroutine(RefreshRoutine());
}

}  // namespace Dorva
