/*
 * Turns a pointer position into raycast results for the graphics served by this raycaster's
 * canvas. Raycast goes through every canvas, keeps those that ServedBy traces back to its own, and
 * filters their graphics by flags, layer, Inside and the graphic's own Raycast. The survivors are
 * sorted by depth in m_hits, then tested for facing and for distance against BlockingDistance
 * before they are appended to the caller's list. Distances on both sides of that last test run
 * along the camera's forward, so they can be compared. With no event camera, the layer, facing and
 * distance tests drop out.
 */
#include "host/ui/GraphicRaycaster.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/physics/Physics.h"
#include "host/physics/Physics2D.h"
#include "host/render/Camera.h"
#include "host/render/SortingLayer.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransformUtility.h"

#include <algorithm>
#include <limits>

namespace Orrin {

ORRIN_DEFINE_TYPE(GraphicRaycaster, "Orrin.UI.GraphicRaycaster")

void GraphicRaycaster::Describe(Fields<GraphicRaycaster>& fields) {
    fields.Add("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversed)
        .Add("blockingObjects", &GraphicRaycaster::m_blocking)
        .Add("blockingMask", &GraphicRaycaster::m_blockingMask);
}

namespace {

// The canvas whose raycaster serves `c`: the nearest one up with an enabled raycaster.
Canvas* ServedBy(Canvas* c) {
    // A canvas with an enabled raycaster serves itself. A disabled raycaster is passed over, so
    // its canvas falls to the next one up; a raycaster that is itself inactive therefore gathers
    // nothing in Raycast.
    while (c) {
        if (auto* r = c->sceneObject().GetComponent<GraphicRaycaster>();
            r && r->isActiveAndEnabled()) {
            return c;
        }
        // Searching from the parent climbs at least one level each turn, so the loop ends at the
        // top of the hierarchy.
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
    // Padding is left, bottom, right, top, and positive values shrink the target. A rectangle of
    // 0..100 by 0..40 with padding (10, 5, 10, 5) takes points in 10..90 by 5..35; negative values
    // widen it.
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
    // The root canvas decides, so a raycaster on a nested canvas ranks with the whole overlay.
    // Other render modes keep the base class's priority.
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

// An identity to compare, not an object to use: raycasters under one root canvas return the same
// pointer, while one without a canvas returns its own address.
const void* GraphicRaycaster::depthScope() const {
    Canvas* mine = canvas();
    return mine ? static_cast<const void*>(&mine->rootCanvas()) : this;
}

float GraphicRaycaster::BlockingDistance(const Camera& camera, Vector2 point) {
    // Infinity stands for nothing in the way, so the caller's comparison needs no special case.
    float nearest = std::numeric_limits<float>::infinity();
    if (m_blocking == BlockingObjects::None) {
        return nearest;
    }
    Ray ray = camera.ScreenPointToRay({point.x, point.y, 0});
    float reach = camera.farClipPlane() - camera.nearClipPlane();
    // Along the camera's forward from the camera's position, as graphics' distances are
    // counted; the ray starts on the near plane, that much further on.
    Vector3 axis = camera.transform().forward();
    float forward = Vector3::Dot(ray.direction(), axis);
    float start = Vector3::Dot(ray.origin() - camera.transform().position(), axis);
    if (m_blocking == BlockingObjects::ThreeD || m_blocking == BlockingObjects::All) {
        RaycastHit hit;
        if (Physics::Raycast(ray, hit, reach, m_blockingMask)) {
            // Turns a length along the ray into one along the axis. With a start of 0.3, a ray
            // straight ahead and a hit at 5, the collider lies at 5.3; a slanted ray has a smaller
            // `forward` and adds less.
            nearest = std::min(nearest, start + hit.distance * forward);
        }
    }
    if (m_blocking == BlockingObjects::TwoD || m_blocking == BlockingObjects::All) {
        RaycastHit2D hit = Physics2D::GetRayIntersection(ray, reach, m_blockingMask);
        if (hit.collider()) {
            nearest = std::min(nearest, start + hit.distance * forward);
        }
    }
    return nearest;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* mine = canvas();
    if (!mine || !mine->isActiveAndEnabled()) {
        return;
    }
    Camera* camera = eventCamera();
    Vector2 point = eventData.position;
    // Cameras may draw to part of the screen; a pointer outside that part hits nothing here.
    if (camera && !camera->pixelRect().Contains(point)) {
        return;
    }
    // Only a camera sees colliders: an overlay canvas lies in front of everything.
    float blocked = camera && mine->rootCanvas().renderMode() != RenderMode::ScreenSpaceOverlay
                        ? BlockingDistance(*camera, point)
                        : std::numeric_limits<float>::infinity();
    std::vector<Graphic*>& hits = m_hits;
    // The list still holds the last call's pointers, which may no longer be valid, so it is
    // emptied before use.
    hits.clear();
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isActiveAndEnabled() || ServedBy(c) != mine) {
            continue;
        }
        for (Graphic* g : c->graphics()) {
            if (!g->raycastTarget() || g->depth() < 0 || !g->isActiveAndEnabled()) {
                continue;
            }
            // The layer number picks one bit of the mask: layer 5 with a mask of 32 gives (32 >>
            // 5) & 1 = 1, which is seen.
            if (camera && !((camera->cullingMask() >> g->sceneObject().layer()) & 1)) {
                continue;  // a layer its camera does not see takes no pointers either
            }
            if (!Inside(*g, point, camera) || !g->Raycast(point, camera)) {
                continue;
            }
            hits.push_back(g);
        }
    }
    // Deepest first, ties in canvas order; an insertion keeps it stable without a buffer.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // The strict comparison is what keeps ties in order: depths 3, 7, 3 become 7, 3, 3 with
        // the first 3 still ahead.
        for (std::size_t j = i; j > 0 && hits[j - 1]->depth() < hits[j]->depth(); --j) {
            std::swap(hits[j - 1], hits[j]);
        }
    }
    Canvas& root = mine->rootCanvas();
    for (Graphic* g : hits) {
        float distance = 0;
        Vector3 world;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), point, camera,
                                                                 world);
        if (camera) {
            Vector3 forward = camera->transform().forward();
            // A graphic seen from the front points the same way as the camera. Zero is edge on and
            // is dropped with the reversed ones.
            if (m_ignoreReversed && Vector3::Dot(forward, g->transform().forward()) <= 0) {
                continue;
            }
            distance = Vector3::Dot(world - camera->transform().position(), forward);
            // Negative is behind the camera. A graphic exactly as far away as the collider still
            // counts as hit.
            if (distance < 0 || distance > blocked) {
                continue;
            }
        }
        RaycastResult r;
        r.gameObject = Ref<SceneObject>(&g->sceneObject());
        r.module = Ref<BaseRaycaster>(this);
        r.distance = distance;
        // The list is appended to and not cleared here, so the index also counts results that were
        // in it before.
        r.index = static_cast<float>(results.size());
        r.depth = g->depth();
        // Sorting comes from the root canvas, also for graphics found on nested canvases.
        r.sortingLayer = SortingLayer::GetLayerValueFromID(root.sortingLayerID());
        r.sortingOrder = root.sortingOrder();
        r.worldPosition = world;
        r.worldNormal = -g->transform().forward();
        r.screenPosition = point;
        results.push_back(r);
    }
}

}  // namespace Orrin
