#include "ui/widgets/locale/TextRefresh.h"

#include "core/framework/DorvaHelper.h"
#include "host/object/Routine.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "ui/widgets/locale/LocalizationLabel.h"
#include "ui/widgets/locale/LocalizeFont.h"

#include <vector>

namespace Dorva {

namespace {

template <class T>
void RefreshEach(Orrin::SceneObject& root) {
    std::vector<Orrin::Component*> found;
    root.GetComponentsInChildren(T::StaticType(), false, found);
    for (Orrin::Component* component : found) {
        static_cast<T*>(component)->Refresh();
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
