/*
 * Applies one layer and order by one of two routes: a canvas on the object itself, or the
 * renderers and sprite meshes beneath it. Go does all the work, from Start and from
 * SetSortingLayerName; a direct write to a field has no effect until Go runs again.
 */
#include "ui/widgets/depth/UIDepth.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Renderer.h"
#include "host/render/SortingLayer.h"
#include "host/ui/Canvas.h"
#include "ui/widgets/depth/SpriteMeshRenderer.h"

#include <vector>

ORRIN_DEFINE_TYPE(UIDepth, "UIDepth")

void UIDepth::Describe(Orrin::Fields<UIDepth>& fields) {
    fields.Add("order", &UIDepth::order)
        .Add("isUI", &UIDepth::isUI)
        .Add("sortingLayerName", &UIDepth::sortingLayerName);
}

void UIDepth::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
    Go();
}

void UIDepth::Go() {
    if (isUI) {
        auto* canvas = sceneObject().GetComponent<Orrin::Canvas>();
        if (!canvas) {
            canvas = &sceneObject().AddComponent<Orrin::Canvas>();
        }
        // The canvas has to override sorting for its own layer and order to count against the
        // canvas above it.
        canvas->setOverrideSorting(true);
        if (!sortingLayerName.empty()) {
            canvas->setSortingLayerName(sortingLayerName);
        }
        canvas->setSortingOrder(order);
        return;
    }
    std::vector<Orrin::Renderer*> renderers;
    sceneObject().GetComponentsInChildren(renderers, /*includeInactive=*/true);
    int layer = Orrin::SortingLayer::NameToID(sortingLayerName);
    for (Orrin::Renderer* renderer : renderers) {
        if (!sortingLayerName.empty()) {
            renderer->setSortingLayerID(layer);
        }
        renderer->setSortingOrder(order);
    }
    // A sprite mesh that has not woken has no renderer yet: it takes the order itself, and
    // passes it on to the renderer it makes.
    std::vector<SpriteMeshRenderer*> meshes;
    sceneObject().GetComponentsInChildren(meshes, /*includeInactive=*/true);
    // Sprite meshes that already woke are set as well, so their stored order agrees with their
    // renderer's and a later push repeats the same order.
    for (SpriteMeshRenderer* mesh : meshes) {
        if (!sortingLayerName.empty()) {
            mesh->setSortingLayerName(sortingLayerName);
        }
        mesh->setSortingOrder(order);
    }
}
