#include "host/ui/Canvas.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Mesh.h"
#include "host/render/Shader.h"
#include "host/render/SortingLayer.h"
#include "host/render/Texture.h"
#include "host/render/WorldMatrix.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/Clipping.h"
#include "host/ui/Graphic.h"
#include "host/ui/Mask.h"
#include "host/ui/MaskableGraphic.h"
#include "host/ui/RectMask2D.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Orrin {

ORRIN_DEFINE_TYPE(Canvas, "Orrin.UI.Canvas")

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::m_renderMode)
        .Add("worldCamera", &Canvas::m_worldCamera)
        .Add("planeDistance", &Canvas::m_planeDistance)
        .Add("pixelPerfect", &Canvas::m_pixelPerfect)
        .Add("overrideSorting", &Canvas::m_overrideSorting)
        .Add("sortingLayerID", &Canvas::m_sortingLayerId)
        .Add("sortingOrder", &Canvas::m_sortingOrder)
        .Add("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit);
}

namespace {

struct CanvasState {
    std::vector<Canvas*> canvases;  // enabled, in the order they were enabled
    std::vector<Canvas*> roots;     // drawn on their own, in drawing order
    bool installed = false;
    LayeredDrawSource layered;
    std::uint64_t layerChanges = 0;                 // the world's count when canvases last batched
    std::vector<Ref<MaskableGraphic>> cullChanged;  // told after every canvas has batched
};

CanvasState& State() {
    return Services::Get<CanvasState>();
}

}  // namespace

namespace {

// One graphic's part in a batching.
struct Item {
    Graphic* graphic;
    float alpha;
    StencilState stencil;
    std::uint8_t colorMask;
    bool clip;
    Rect clipRect;
    Material* material;
    Texture* texture;
    Rect bounds;
    std::size_t first;  // into the scratch vertices
    std::size_t count;
    int layer;  // batching depth
    int key;    // which distinct batch key
};

bool SameKey(const Item& a, const Item& b) {
    return a.material == b.material && a.texture == b.texture && a.stencil == b.stencil &&
           a.colorMask == b.colorMask && a.clip == b.clip &&
           (!a.clip ||
            (a.clipRect.x == b.clipRect.x && a.clipRect.y == b.clipRect.y &&
             a.clipRect.width == b.clipRect.width && a.clipRect.height == b.clipRect.height));
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

Canvas::Canvas() : m_drawBlock(std::make_unique<MaterialPropertyBlock>()) {}

Canvas::~Canvas() {
    auto& state = State();
    std::erase(state.canvases, this);
    std::erase(state.roots, this);
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) {
        sceneObject().ReplaceTransform(RectTransform::StaticType());
    }
}

void Canvas::Install() {
    auto& state = State();
    if (state.installed) {
        return;
    }
    state.installed = true;
    CanvasUpdateRegistry::EnsureInstalled();
    // After the cameras (order 0) and before the sound (1000).
    World::Current().Install(Phase::Render, 100, [] { DrawOverlays(); });
    state.layered = LayeredDrawSource(
        [](Camera& camera, std::vector<LayeredDraw>& out) { CollectForCamera(camera, out); });
    Camera::layeredDrawSources().Add(state.layered);
}

void Canvas::OnEnable() {
    Install();
    auto& state = State();
    if (std::find(state.canvases.begin(), state.canvases.end(), this) == state.canvases.end()) {
        state.canvases.push_back(this);
    }
    HierarchyChanged();
}

void Canvas::OnDisable() {
    std::erase(State().canvases, this);
    HierarchyChanged();
}

void Canvas::OnDestroy() {
    std::erase(State().canvases, this);
}

void Canvas::OnTransformParentChanged() {
    HierarchyChanged();
}

// Graphics below re-find their canvas, and the canvases around are batched again.
void Canvas::HierarchyChanged() {
    m_dirty = true;
    std::vector<Component*> below;
    sceneObject().GetComponentsInChildren(Graphic::StaticType(), false, below);
    for (Component* c : below) {
        static_cast<Graphic*>(c)->OnCanvasHierarchyChanged();
    }
    if (Transform* parent = transform().parent()) {
        if (auto* above = static_cast<Canvas*>(
                parent->sceneObject().GetComponentInParent(Canvas::StaticType()))) {
            above->MarkDirty();
        }
    }
}

void Canvas::setRenderMode(RenderMode mode) {
    m_renderMode = mode;
    m_dirty = true;
}

Camera* Canvas::worldCamera() const {
    return m_worldCamera.TryGet();
}

void Canvas::setWorldCamera(Camera* camera) {
    m_worldCamera = Ref<Camera>(camera);
}

void Canvas::setPlaneDistance(float distance) {
    m_planeDistance = distance;
}

void Canvas::setScaleFactor(float factor) {
    if (factor > 0 && factor != m_scaleFactor) {
        m_scaleFactor = factor;
        m_dirty = true;
    }
}

void Canvas::setPixelPerfect(bool perfect) {
    m_pixelPerfect = perfect;
}

void Canvas::setOverrideSorting(bool override) {
    if (override != m_overrideSorting) {
        m_overrideSorting = override;
        HierarchyChanged();
    }
}

void Canvas::setSortingLayerID(int id) {
    m_sortingLayerId = id;
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(m_sortingLayerId);
}

void Canvas::setSortingLayerName(std::string_view name) {
    m_sortingLayerId = SortingLayer::NameToID(name);
}

void Canvas::setSortingOrder(int order) {
    m_sortingOrder = order;
}

void Canvas::MarkDirty() {
    m_dirty = true;
    // A nested canvas is batched by its root's walk: only the root's flag makes that happen.
    if (!isRootCanvas()) {
        rootCanvas().m_dirty = true;
    }
}

bool Canvas::isRootCanvas() const {
    if (m_overrideSorting) {
        return true;
    }
    Transform* parent = transform().parent();
    return !parent || !parent->sceneObject().GetComponentInParent(Canvas::StaticType());
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (!root->isRootCanvas()) {
        root = static_cast<Canvas*>(
            root->transform().parent()->sceneObject().GetComponentInParent(Canvas::StaticType()));
    }
    return *root;
}

Camera* Canvas::eventCamera() const {
    Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    switch (root.m_renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera();
        case RenderMode::WorldSpace:
            return root.worldCamera() ? root.worldCamera() : Camera::main();
    }
    return nullptr;
}

Rect Canvas::pixelRect() const {
    Camera* camera = m_renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera();
    if (camera) {
        return camera->pixelRect();
    }
    return {0, 0, static_cast<float>(Graphics::screenWidth()),
            static_cast<float>(Graphics::screenHeight())};
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return State().canvases;
}

const std::vector<Canvas*>& Canvas::rootCanvases() {
    return State().roots;
}

void Canvas::AddGraphic(Graphic& graphic) {
    if (std::find(m_graphics.begin(), m_graphics.end(), &graphic) == m_graphics.end()) {
        m_graphics.push_back(&graphic);
    }
    m_dirty = true;
}

void Canvas::RemoveGraphic(Graphic& graphic) {
    std::erase(m_graphics, &graphic);
    m_dirty = true;
}

// Screen-space canvases cover their screen or camera; the rect transform takes the size.
void Canvas::PlaceOnScreen() {
    if (m_renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
        return;
    }
    // A canvas that sorts itself inside another keeps the place its parent gives it.
    if (Transform* parent = transform().parent();
        parent && parent->sceneObject().GetComponentInParent(Canvas::StaticType())) {
        return;
    }
    RectTransform& rect = static_cast<RectTransform&>(transform());
    Rect pixels = pixelRect();
    if (auto* scaler = sceneObject().GetComponent<CanvasScaler>();
        scaler && scaler->isActiveAndEnabled()) {
        setScaleFactor(scaler->ScaleFor({pixels.width, pixels.height}, Screen::dpi()));
        m_referencePixelsPerUnit = scaler->CanvasPixelsPerUnit();
    }
    float s = m_scaleFactor;
    Vector2 size{pixels.width / s, pixels.height / s};
    // Every setter tells the whole tree its size changed: set only what differs.
    const Vector2 centre{0.5f, 0.5f};
    if (!(rect.anchorMin() == centre)) {
        rect.setAnchorMin(centre);
    }
    if (!(rect.anchorMax() == centre)) {
        rect.setAnchorMax(centre);
    }
    if (!(rect.pivot() == centre)) {
        rect.setPivot(centre);
    }
    if (!(rect.sizeDelta() == size)) {
        rect.setSizeDelta(size);
    }
    Camera* camera = m_renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    if (!camera) {
        Vector3 middle{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0};
        Vector3 scale{s, s, 1};
        if (Transform* parent = rect.parent()) {
            // A root canvas under a plain object (the persistent UI's) covers the screen all
            // the same: placed in world terms, whatever its parent's placement. The check is
            // on the local values the placement sets, since the world place read back through
            // an inexact parent scale may differ from `middle` in its last bits every frame.
            const Vector3 local = parent->InverseTransformPoint(middle);
            if (!(rect.localPosition() == local)) {
                rect.setLocalPosition(local);
            }
            const Quaternion turn = Quaternion::Inverse(parent->rotation());
            if (!(rect.localRotation() == turn)) {
                rect.setLocalRotation(turn);
            }
            const Vector3 outer = parent->lossyScale();
            auto over = [](float value, float by) { return by != 0 ? value / by : value; };
            scale = {over(s, outer.x), over(s, outer.y), over(1, outer.z)};
        } else {
            if (!(rect.localPosition() == middle)) {
                rect.setLocalPosition(middle);
            }
            if (!(rect.localRotation() == Quaternion::Identity())) {
                rect.setLocalRotation(Quaternion::Identity());
            }
        }
        if (!(rect.localScale() == scale)) {
            rect.setLocalScale(scale);
        }
        return;
    }
    Transform& eye = camera->transform();
    float d = m_planeDistance;
    float worldHeight = camera->orthographic()
                            ? 2 * camera->orthographicSize()
                            : 2 * d * std::tan(camera->fieldOfView() * 0.5f * 3.14159265f / 180);
    float unit = worldHeight / std::max(pixels.height, 1.0f) * s;
    Vector3 at = eye.position() + eye.forward() * d;
    if (!(rect.position() == at)) {
        rect.setPosition(at);
    }
    if (!(rect.rotation() == eye.rotation())) {
        rect.setRotation(eye.rotation());
    }
    Vector3 scale{unit, unit, unit};
    if (!(rect.localScale() == scale)) {
        rect.setLocalScale(scale);
    }
}

void Canvas::UpdateRootCanvases() {
    auto& state = State();
    state.roots.clear();
    for (Canvas* c : state.canvases) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            state.roots.push_back(c);
        }
    }
    for (std::size_t i = 0; i < state.roots.size(); ++i) {
        Canvas* c = state.roots[i];
        World::Current().Guard(c, [&] { c->PlaceOnScreen(); });
    }
    auto before = [](Canvas* a, Canvas* b) {
        int la = SortingLayer::GetLayerValueFromID(a->m_sortingLayerId);
        int lb = SortingLayer::GetLayerValueFromID(b->m_sortingLayerId);
        if (la != lb) {
            return la < lb;
        }
        return a->m_sortingOrder < b->m_sortingOrder;
    };
    // A stable insertion: this runs every frame, and a stable sort would take a buffer.
    auto& roots = state.roots;
    for (std::size_t i = 1; i < roots.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) {
            std::swap(roots[j - 1], roots[j]);
        }
    }
    for (std::size_t i = 0; i < state.roots.size(); ++i) {
        state.roots[i]->m_renderOrder = static_cast<int>(i);
    }
}

void Canvas::BatchAll() {
    auto& state = State();
    std::uint64_t layerChanges = World::Current().layerChanges();
    bool layersMoved = layerChanges != state.layerChanges;
    state.layerChanges = layerChanges;
    for (Canvas* c : state.roots) {
        if (layersMoved && c->m_renderMode != RenderMode::ScreenSpaceOverlay) {
            c->m_dirty = true;  // what its camera sees may have changed
        }
        // A camera that sees other layers now draws another set of graphics.
        Camera* camera =
            c->m_renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : c->worldCamera();
        if ((camera ? camera->cullingMask() : -1) != c->m_batchedMask) {
            c->m_dirty = true;
        }
        if (c->m_dirty) {
            World::Current().Guard(c, [&] { c->Rebatch(); });
        }
    }
    // Listeners may change anything, so they hear of culling once no canvas is batching.
    if (!state.cullChanged.empty()) {
        std::vector<Ref<MaskableGraphic>> changed;
        changed.swap(state.cullChanged);
        for (const Ref<MaskableGraphic>& ref : changed) {
            if (MaskableGraphic* g = ref.TryGet()) {
                World::Current().Guard(g, [&] { g->onCullStateChanged().Invoke(g->culled()); });
            }
        }
    }
}

namespace {

// The earlier items over one cell of the batching grid. Past `kCrowded` items the cell stops
// comparing bounds and treats every item in it as overlapping, through the two highest layers
// it holds: the highest with its key, and the highest of other keys (or more). That may put an
// item a layer higher than it needs, never lower, so a crowded spot (markers parked off screen,
// a pile of icons) costs no more than a short list.
struct GridCell {
    static constexpr std::size_t kCrowded = 24;
    std::vector<std::size_t> items;
    int top = -1;
    int topKey = -1;
    int second = -1;

    void Clear() {
        items.clear();
        top = topKey = second = -1;
    }
    bool crowded() const { return items.size() >= kCrowded; }
    /// The lowest layer for an item of `key` over everything in the cell.
    int LayerOver(int key) const {
        if (top < 0) {
            return 0;
        }
        return key == topKey ? std::max(top, second + 1) : top + 1;
    }
    void Add(std::size_t index, int layer, int key) {
        if (!crowded()) {
            items.push_back(index);
        }
        if (key == topKey) {
            top = std::max(top, layer);
        } else if (layer > top) {
            second = std::max(second, top);
            top = layer;
            topKey = key;
        } else {
            second = std::max(second, layer);
        }
    }
};

// The vertices of every item of one batching, placed in the canvas's space.
struct Scratch {
    std::vector<Item> items;
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<std::uint32_t> itemIndices;  // item-relative triangle indices, per item
    std::vector<std::size_t> indexStart;
    std::vector<std::size_t> order;
    std::vector<Vector3> batchPositions;
    std::vector<Color> batchColors;
    std::vector<Vector2> batchUv0;
    std::vector<Vector2> batchUv1;
    std::vector<std::uint32_t> batchIndices;
    std::vector<std::size_t> keys;  // the first item of each distinct batch key
    std::vector<GridCell> grid;
    std::vector<std::size_t> stamp;
};

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

struct Walk {
    Canvas* canvas;
    glm::mat4 toCanvas;
    Scratch& scratch;
    int layers;  // the drawing camera's culling mask; every layer for overlays
    int drawIndex = 0;
};

void AddItem(Walk& walk, Graphic& g, float alpha, const StencilState& stencil,
             std::uint8_t colorMask, const std::optional<Rect>& clip) {
    Scratch& s = walk.scratch;
    const auto& verts = g.meshVertices();
    glm::mat4 m = walk.toCanvas * WorldMatrix(g.transform());
    Item item{};
    item.graphic = &g;
    item.alpha = alpha;
    item.stencil = stencil;
    item.colorMask = colorMask;
    item.clip = clip.has_value();
    item.clipRect = clip.value_or(Rect{});
    Shared<Material> material = g.material();
    Shared<Texture> texture = g.mainTexture();
    item.material = material.TryGet();
    item.texture = texture.TryGet();
    item.first = s.positions.size();
    item.count = verts.size();
    Color tint = g.tint();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const UIVertex& v = verts[i];
        glm::vec4 p = m * glm::vec4(v.position.x, v.position.y, v.position.z, 1.0f);
        s.positions.push_back({p.x, p.y, p.z});
        Color c = Color::FromColor32(v.color);
        c = Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
        s.colors.push_back(c);
        s.uv0.push_back(v.uv0);
        s.uv1.push_back(v.uv1);
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    item.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
    bool culled = item.clip && !Overlaps(item.bounds, item.clipRect);
    if (auto* maskable = dynamic_cast<MaskableGraphic*>(&g);
        maskable && maskable->culled() != culled) {
        maskable->setCulled(culled);
        State().cullChanged.emplace_back(maskable);
    }
    if (culled) {
        // Wholly outside its clipping: not drawn at all.
        s.positions.resize(item.first);
        s.colors.resize(item.first);
        s.uv0.resize(item.first);
        s.uv1.resize(item.first);
        return;
    }
    s.indexStart.push_back(s.itemIndices.size());
    for (int index : g.meshIndices()) {
        s.itemIndices.push_back(static_cast<std::uint32_t>(index));
    }
    s.items.push_back(item);
}

// Masks count their nesting in the stencil's low seven bits, and undo their marks after their
// children, so every canvas leaves those bits as it found them. The top bit belongs to masks
// whose shader marks the stencil itself: it stays for the rest of the camera's drawing, for the
// renderers drawn after the canvas (effects clipped to the mask's area), and never disturbs the
// nesting count of the masks drawn after it.
constexpr std::uint8_t kDepthBits = 0x7F;
constexpr std::uint8_t kMarkBit = 0x80;
constexpr int kMaxDepth = kDepthBits;

StencilState TestStencil(int depth) {
    StencilState st;
    if (depth > 0) {
        st.enabled = true;
        st.reference = depth;
        st.readMask = kDepthBits;
        st.compare = CompareFunction::Equal;
        st.writeMask = 0;
    }
    return st;
}

StencilState DepthStencil(int depth, CompareFunction compare, StencilOp pass) {
    StencilState st;
    st.enabled = true;
    st.reference = depth;
    st.readMask = kDepthBits;
    st.writeMask = kDepthBits;
    st.compare = compare;
    st.pass = pass;
    return st;
}

// The lasting mark of a mask that sets the stencil itself: the top bit, inside the masks around
// it only.
StencilState MarkStencil(int depth) {
    StencilState st;
    st.enabled = true;
    st.reference = kMarkBit | depth;
    st.readMask = kDepthBits;
    st.writeMask = kMarkBit;
    st.compare = depth == 0 ? CompareFunction::Always : CompareFunction::Equal;
    st.pass = StencilOp::Replace;
    return st;
}

// A mask graphic whose shader sets the stencil (the effects' clipping mask) also leaves the
// lasting mark where it is drawn.
bool SetsOwnStencil(Graphic& g) {
    Shared<Material> material = g.material();
    Material* m = material.TryGet();
    Shader* shader = m ? m->shader().TryGet() : nullptr;
    return shader && shader->passCount() > 0 &&
           shader->description().passes.front().state.stencil.enabled;
}

void Visit(Walk& walk, Transform& node, float alpha, int stencil, std::optional<Rect> clip,
           bool isRoot) {
    SceneObject& object = node.sceneObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (!isRoot) {
        if (auto* nested = object.GetComponent<Canvas>();
            nested && nested->isActiveAndEnabled() && nested->overrideSorting()) {
            return;  // drawn on its own
        }
    }
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    // By type record rather than dynamic cast: this runs for every object under the canvas.
    static const TypeInfo& groupType = CanvasGroup::StaticType();
    static const TypeInfo& graphicType = Graphic::StaticType();
    static const TypeInfo& maskType = Mask::StaticType();
    static const TypeInfo& rectMaskType = RectMask2D::StaticType();
    for (Component* c : object.components()) {
        const TypeInfo& type = c->type();
        if (type.IsA(graphicType)) {
            auto* g = static_cast<Graphic*>(c);
            if (!graphic && g->isActiveAndEnabled()) {
                graphic = g;
            }
        } else if (type.IsA(groupType)) {
            auto* group = static_cast<CanvasGroup*>(c);
            if (group->isActiveAndEnabled()) {
                alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
            }
        } else if (type.IsA(maskType)) {
            auto* m = static_cast<Mask*>(c);
            if (m->isActiveAndEnabled()) {
                mask = m;
            }
        } else if (type.IsA(rectMaskType)) {
            auto* r = static_cast<RectMask2D*>(c);
            if (r->isActiveAndEnabled()) {
                Rect area = r->canvasRect(walk.canvas->transform());
                clip = clip ? Clipping::RectIntersect(*clip, area) : area;
            }
        }
    }
    // A graphic on a layer its camera does not see is not drawn; its children may still be.
    if (graphic && !((walk.layers >> object.layer()) & 1)) {
        graphic->setDepth(-1);
        graphic = nullptr;
        mask = nullptr;
    }
    bool masking = mask && graphic && stencil < kMaxDepth;
    if (graphic) {
        graphic->UpdateGeometryNow();
        graphic->setDepth(walk.drawIndex++);
        if (masking) {
            if (SetsOwnStencil(*graphic)) {
                AddItem(walk, *graphic, alpha, MarkStencil(stencil), 0, clip);
            }
            StencilState write = DepthStencil(
                stencil, stencil == 0 ? CompareFunction::Always : CompareFunction::Equal,
                StencilOp::IncrementSaturate);
            AddItem(walk, *graphic, alpha, write, mask->showMaskGraphic() ? 15 : 0, clip);
        } else {
            AddItem(walk, *graphic, alpha, TestStencil(stencil), 15, clip);
        }
    }
    int inner = masking ? stencil + 1 : stencil;
    // By handle: nothing below runs hooks, but keep the walk safe against a short list.
    const auto& children = node.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Visit(walk, *children[i], alpha, inner, clip, false);
    }
    if (masking) {
        StencilState undo =
            DepthStencil(inner, CompareFunction::Equal, StencilOp::DecrementSaturate);
        AddItem(walk, *graphic, alpha, undo, 0, clip);
    }
}

}  // namespace

void Canvas::Rebatch() {
    m_dirty = false;
    ++m_batchVersion;
    Scratch& s = TheScratch();
    s.items.clear();
    s.positions.clear();
    s.colors.clear();
    s.uv0.clear();
    s.uv1.clear();
    s.itemIndices.clear();
    s.indexStart.clear();

    Camera* camera = m_renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera();
    m_batchedMask = camera ? camera->cullingMask() : -1;
    Walk walk{this, glm::inverse(WorldMatrix(transform())), s, m_batchedMask};
    Visit(walk, transform(), 1.0f, 0, std::nullopt, true);

    // Each item goes one layer above the highest earlier item it overlaps, or onto that item's
    // layer when the two could share a draw; then items are drawn layer by layer, grouped by
    // what they draw with. Overlapping items therefore keep their order. Earlier items are found
    // through a grid over the canvas, so that a screen of many small graphics costs little more
    // than their number.
    std::vector<Item>& items = s.items;
    s.keys.clear();
    for (Item& item : items) {
        item.key = -1;
        for (std::size_t k = 0; k < s.keys.size(); ++k) {
            if (SameKey(items[s.keys[k]], item)) {
                item.key = static_cast<int>(k);
                break;
            }
        }
        if (item.key < 0) {
            item.key = static_cast<int>(s.keys.size());
            s.keys.push_back(static_cast<std::size_t>(&item - items.data()));
        }
    }
    // The grid covers what is drawn, but no more than the canvas's size again around it: items
    // parked far away share the edge cells rather than stretching every cell.
    Rect own = static_cast<RectTransform&>(transform()).rect();
    Rect area = own;
    for (const Item& item : items) {
        if (item.count > 0) {
            area = Rect::MinMaxRect(std::min(area.xMin(), item.bounds.xMin()),
                                    std::min(area.yMin(), item.bounds.yMin()),
                                    std::max(area.xMax(), item.bounds.xMax()),
                                    std::max(area.yMax(), item.bounds.yMax()));
        }
    }
    if (own.width > 0 && own.height > 0) {
        area = Rect::MinMaxRect(std::max(area.xMin(), own.xMin() - own.width),
                                std::max(area.yMin(), own.yMin() - own.height),
                                std::min(area.xMax(), own.xMax() + own.width),
                                std::min(area.yMax(), own.yMax() + own.height));
    }
    constexpr int kGrid = 32;
    float cellW = std::max(area.width / kGrid, 1e-3f);
    float cellH = std::max(area.height / kGrid, 1e-3f);
    auto cellX = [&](float x) {
        return std::clamp(static_cast<int>((x - area.xMin()) / cellW), 0, kGrid - 1);
    };
    auto cellY = [&](float y) {
        return std::clamp(static_cast<int>((y - area.yMin()) / cellH), 0, kGrid - 1);
    };
    s.grid.resize(kGrid * kGrid);
    for (GridCell& cell : s.grid) {
        cell.Clear();
    }
    s.stamp.assign(items.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        item.layer = 0;
        if (item.count == 0) {
            continue;
        }
        int x0 = cellX(item.bounds.xMin()), x1 = cellX(item.bounds.xMax());
        int y0 = cellY(item.bounds.yMin()), y1 = cellY(item.bounds.yMax());
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const GridCell& cell = s.grid[static_cast<std::size_t>(y * kGrid + x)];
                if (cell.crowded()) {
                    item.layer = std::max(item.layer, cell.LayerOver(item.key));
                    continue;
                }
                for (std::size_t j : cell.items) {
                    if (s.stamp[j] == i) {
                        continue;
                    }
                    s.stamp[j] = i;
                    const Item& other = items[j];
                    if (Overlaps(other.bounds, item.bounds)) {
                        item.layer =
                            std::max(item.layer, other.layer + (other.key == item.key ? 0 : 1));
                    }
                }
            }
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                s.grid[static_cast<std::size_t>(y * kGrid + x)].Add(i, item.layer, item.key);
            }
        }
    }
    s.order.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        s.order[i] = i;
    }
    std::stable_sort(s.order.begin(), s.order.end(), [&](std::size_t a, std::size_t b) {
        if (items[a].layer != items[b].layer) {
            return items[a].layer < items[b].layer;
        }
        return items[a].key < items[b].key;
    });

    for (DrawBatch& b : m_batches) {
        m_spareMeshes.push_back(std::move(b.mesh));
    }
    m_batches.clear();
    std::size_t at = 0;
    while (at < s.order.size()) {
        const Item& head = items[s.order[at]];
        std::size_t end = at + 1;
        while (end < s.order.size() && items[s.order[end]].key == head.key) {
            ++end;
        }
        s.batchPositions.clear();
        s.batchColors.clear();
        s.batchUv0.clear();
        s.batchUv1.clear();
        s.batchIndices.clear();
        for (std::size_t k = at; k < end; ++k) {
            std::size_t index = s.order[k];
            const Item& item = items[index];
            auto base = static_cast<std::uint32_t>(s.batchPositions.size());
            auto first = static_cast<std::ptrdiff_t>(item.first);
            auto last = static_cast<std::ptrdiff_t>(item.first + item.count);
            s.batchPositions.insert(s.batchPositions.end(), s.positions.begin() + first,
                                    s.positions.begin() + last);
            s.batchColors.insert(s.batchColors.end(), s.colors.begin() + first,
                                 s.colors.begin() + last);
            s.batchUv0.insert(s.batchUv0.end(), s.uv0.begin() + first, s.uv0.begin() + last);
            s.batchUv1.insert(s.batchUv1.end(), s.uv1.begin() + first, s.uv1.begin() + last);
            std::size_t from = s.indexStart[index];
            std::size_t to =
                index + 1 < s.indexStart.size() ? s.indexStart[index + 1] : s.itemIndices.size();
            for (std::size_t t = from; t < to; ++t) {
                s.batchIndices.push_back(base + s.itemIndices[t]);
            }
        }
        at = end;
        if (s.batchIndices.empty() || !head.material) {
            continue;
        }
        DrawBatch batch;
        if (!m_spareMeshes.empty()) {
            batch.mesh = std::move(m_spareMeshes.back());
            m_spareMeshes.pop_back();
        }
        if (!batch.mesh || !batch.mesh->alive()) {
            batch.mesh = Mesh::Create();
            batch.mesh->setName("UI Batch");
        }
        Mesh& mesh = *batch.mesh;
        mesh.Clear();
        mesh.setIndexFormat(s.batchPositions.size() > 65535 ? IndexFormat::UInt32
                                                            : IndexFormat::UInt16);
        mesh.setVertices(s.batchPositions);
        mesh.setColors(s.batchColors);
        mesh.setUv(s.batchUv0);
        mesh.setUv2(s.batchUv1);
        mesh.setTriangles(std::span<const std::uint32_t>(s.batchIndices));
        batch.material = Shared<Material>(head.material);
        batch.texture = Shared<Texture>(head.texture);
        batch.stencil = head.stencil;
        batch.colorMask = head.colorMask;
        batch.clip = head.clip;
        batch.clipRect = head.clipRect;
        m_batches.push_back(std::move(batch));
    }
}

void Canvas::Draw() {
    if (m_batches.empty()) {
        return;
    }
    glm::mat4 model = WorldMatrix(transform());
    // Kept between frames for its storage; emptied after the draw so it holds no texture.
    MaterialPropertyBlock& block = *m_drawBlock;
    for (const DrawBatch& b : m_batches) {
        if (!b.mesh || !b.material || !b.material->alive()) {
            continue;
        }
        block.Clear();
        if (b.texture && b.texture->alive()) {
            block.SetTexture("_MainTex", b.texture);
        }
        if (b.clip) {
            block.SetVector("_ClipRect", {b.clipRect.xMin(), b.clipRect.yMin(), b.clipRect.xMax(),
                                          b.clipRect.yMax()});
            block.SetFloat("_UseClipRect", 1.0f);
        }
        bool special = b.stencil.enabled || b.colorMask != 15;
        Graphics::SetStencilOverride(special ? &b.stencil : nullptr, b.colorMask);
        Graphics::DrawMesh(*b.mesh, model, *b.material, 0, -1, &block);
    }
    block.Clear();
    Graphics::SetStencilOverride(nullptr);
}

void Canvas::DrawOverlays() {
    auto& state = State();
    bool any = false;
    for (Canvas* c : state.roots) {
        if (c->alive() && c->isActiveAndEnabled() &&
            (c->m_renderMode == RenderMode::ScreenSpaceOverlay ||
             (c->m_renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera()))) {
            any = true;
        }
    }
    if (!any) {
        return;
    }
    Graphics::View saved = Graphics::currentView();
    Graphics::SetRenderTarget(nullptr);
    int w = Graphics::screenWidth();
    int h = Graphics::screenHeight();
    Graphics::SetViewport({0, 0, static_cast<float>(w), static_cast<float>(h)});
    Graphics::SetView(
        glm::mat4(1.0f),
        glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -100000.0f, 100000.0f),
        glm::vec3(0.0f), -100000.0f, 100000.0f);
    // Masks need a clean stencil; the scene's depth means nothing to an overlay.
    Graphics::Clear(true, false, Color::Clear());
    for (std::size_t i = 0; i < state.roots.size(); ++i) {
        Canvas* c = state.roots[i];
        if (c->alive() && c->isActiveAndEnabled() &&
            (c->m_renderMode == RenderMode::ScreenSpaceOverlay ||
             (c->m_renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera()))) {
            World::Current().Guard(c, [&] { c->Draw(); });
        }
    }
    Graphics::SetView(saved);
    if (Graphics::screenSurface()) {
        Graphics::PresentScreenSurface();
    }
}

void Canvas::CollectForCamera(Camera& camera, std::vector<LayeredDraw>& out) {
    auto& state = State();
    Vector3 eye = camera.transform().position();
    for (std::size_t i = 0; i < state.roots.size(); ++i) {
        Canvas* c = state.roots[i];
        if (!c->alive() || !c->isActiveAndEnabled()) {
            continue;
        }
        bool mine = c->m_renderMode == RenderMode::ScreenSpaceCamera && c->worldCamera() == &camera;
        bool seen = c->m_renderMode == RenderMode::WorldSpace &&
                    ((camera.cullingMask() >> (c->sceneObject().layer() & 31)) & 1);
        if (!mine && !seen) {
            continue;
        }
        // A camera's canvas sits at its plane distance; a world canvas where it is.
        Vector3 d = c->transform().position() - eye;
        float distance = mine ? c->m_planeDistance * c->m_planeDistance : Vector3::Dot(d, d);
        out.push_back({SortingLayer::GetLayerValueFromID(c->m_sortingLayerId), c->m_sortingOrder,
                       distance, Ref<Component>(c),
                       [](Component& owner) { static_cast<Canvas&>(owner).Draw(); }});
    }
}

}  // namespace Orrin
