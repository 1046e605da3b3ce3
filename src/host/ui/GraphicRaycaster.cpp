#include "host/ui/GraphicRaycaster.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/render/SortingLayer.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(GraphicRaycaster, "Orrin.UI.GraphicRaycaster")

namespace {

// The canvas whose raycaster serves `c`: the nearest one up with an enabled raycaster.
Canvas* ServedBy(Canvas* c) {
    while (c) {
        if (auto* r = c->sceneObject().GetComponent<GraphicRaycaster>();
            r && r->isActiveAndEnabled()) {
            return c;
        }
        Transform* parent = c->transform().parent();
        c = parent ? static_cast<Canvas*>(
                         parent->sceneObject().GetComponentInParent(Canvas::StaticType()))
                   : nullptr;
    }
    return nullptr;
}

bool Inside(Graphic& g, Vector2 point, const Camera* camera) {
    RectTransform& rect = g.rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, point, camera, local)) {
        return false;
    }
    Rect r = rect.rect();
    Vector4 p = g.raycastPadding();
    r = Rect::MinMaxRect(r.xMin() + p.x, r.yMin() + p.y, r.xMax() - p.z, r.yMax() - p.w);
    return r.Contains(local);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return sceneObject().GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c && c->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay) {
        return c->rootCanvas().sortingOrder();
    }
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c && c->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay) {
        return c->rootCanvas().renderOrder();
    }
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* mine = canvas();
    if (!mine || !mine->isActiveAndEnabled()) {
        return;
    }
    Camera* camera = eventCamera();
    Vector2 point = eventData.position;
    if (camera && !camera->pixelRect().Contains(point)) {
        return;
    }
    std::vector<Graphic*> hits;
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isActiveAndEnabled() || ServedBy(c) != mine) {
            continue;
        }
        for (Graphic* g : c->graphics()) {
            if (!g->raycastTarget() || g->depth() < 0 || !g->isActiveAndEnabled()) {
                continue;
            }
            if (camera && !((camera->cullingMask() >> g->sceneObject().layer()) & 1)) {
                continue;  // a layer its camera does not see takes no pointers either
            }
            if (!Inside(*g, point, camera) || !g->Raycast(point, camera)) {
                continue;
            }
            hits.push_back(g);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](Graphic* a, Graphic* b) { return a->depth() > b->depth(); });
    Canvas& root = mine->rootCanvas();
    for (Graphic* g : hits) {
        float distance = 0;
        Vector3 world;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), point, camera,
                                                                 world);
        if (camera) {
            Vector3 forward = camera->transform().forward();
            if (m_ignoreReversed && Vector3::Dot(forward, g->transform().forward()) <= 0) {
                continue;
            }
            distance = Vector3::Dot(world - camera->transform().position(), forward);
            if (distance < 0) {
                continue;
            }
        }
        RaycastResult r;
        r.gameObject = Ref<SceneObject>(&g->sceneObject());
        r.module = Ref<BaseRaycaster>(this);
        r.distance = distance;
        r.index = static_cast<float>(results.size());
        r.depth = g->depth();
        r.sortingLayer = SortingLayer::GetLayerValueFromID(root.sortingLayerID());
        r.sortingOrder = root.sortingOrder();
        r.worldPosition = world;
        r.worldNormal = -g->transform().forward();
        r.screenPosition = point;
        results.push_back(r);
    }
}

}  // namespace Orrin
