#include "ui/widgets/depth/UICustomDepth.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Renderer.h"
#include "host/ui/Canvas.h"
#include "ui/widgets/depth/SpriteMeshRenderer.h"

#include <algorithm>
#include <vector>

ORRIN_DEFINE_TYPE(UICustomDepth, "UICustomDepth")

void BoneOrder::Describe(Orrin::Fields<BoneOrder>& fields) {
    fields.Add("mesh", &BoneOrder::mesh).Add("order", &BoneOrder::order);
}

void UICustomDepth::Describe(Orrin::Fields<UICustomDepth>& fields) {
    fields.Add("sortLayerName", &UICustomDepth::sortLayerName)
        .Add("order", &UICustomDepth::order)
        .Add("isUI", &UICustomDepth::isUI)
        .Add("isBone", &UICustomDepth::isBone)
        .Add("boneDic", &UICustomDepth::boneDic);
}

void UICustomDepth::UpdateSortLayer() {
    if (sortLayerName.empty()) {
        sortLayerName = "Default";
    }
    if (isUI) {
        auto* canvas = sceneObject().GetComponent<Orrin::Canvas>();
        if (!canvas) {
            canvas = &sceneObject().AddComponent<Orrin::Canvas>();
        }
        canvas->setOverrideSorting(true);
        canvas->setSortingLayerName(sortLayerName);
        canvas->setSortingOrder(order);
    } else {
        std::vector<Orrin::Renderer*> renderers;
        sceneObject().GetComponentsInChildren(renderers);
        for (Orrin::Renderer* renderer : renderers) {
            renderer->setSortingLayerName(sortLayerName);
            renderer->setSortingOrder(order);
        }
    }
    std::vector<SpriteMeshRenderer*> meshes;
    if (!isBone) {
        // Sprite meshes that have not woken have no renderer yet: they take the order
        // themselves and pass it on to the renderers they make. Children of an object being
        // switched on are still off when its enable runs, so they are looked for too.
        if (!isUI) {
            sceneObject().GetComponentsInChildren(meshes, /*includeInactive=*/true);
            for (SpriteMeshRenderer* mesh : meshes) {
                mesh->setSortingLayerName(sortLayerName);
                mesh->setSortingOrder(order);
            }
        }
        return;
    }
    // Entries of destroyed sprite meshes go, so the map does not grow with churned art.
    std::erase_if(boneDic, [](const BoneOrder& entry) { return !entry.mesh; });
    sceneObject().GetComponentsInChildren(meshes);
    for (SpriteMeshRenderer* mesh : meshes) {
        auto seen = std::find_if(boneDic.begin(), boneDic.end(), [mesh](const BoneOrder& entry) {
            return entry.mesh.TryGet() == mesh;
        });
        if (seen == boneDic.end()) {
            boneDic.push_back({Orrin::Ref<SpriteMeshRenderer>(mesh), mesh->sortingOrder()});
            seen = boneDic.end() - 1;
        }
        int own = seen->order;
        mesh->setSortingLayerName(sortLayerName);
        mesh->setSortingOrder(own + order);
    }
}
