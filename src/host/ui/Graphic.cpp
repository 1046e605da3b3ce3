/*
 * Turns changes to a graphic into at most a new mesh and a canvas redraw. Setters raise dirty
 * flags and register the graphic with the canvas update registry, which calls back into Rebuild;
 * there the mesh is made, run through the modifiers and stored, and the canvas is told to batch
 * again. The nearest canvas is looked up once and cached until the hierarchy changes or the
 * graphic is enabled again. Colour fades live in one shared list, stepped once a frame, and alter
 * only the tint.
 */
#include "host/ui/Graphic.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/render/Material.h"
#include "host/render/Texture2D.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/UIResources.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Graphic, "Orrin.UI.Graphic")

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_color)
        .Add("material", &Graphic::m_material)
        .Add("raycastTarget", &Graphic::m_raycastTarget)
        .Add("raycastPadding", &Graphic::m_raycastPadding);
}

namespace {

// One running fade. The weak reference lets a graphic die in mid-fade; StepFades then drops the
// entry.
struct Fade {
    Ref<Graphic> graphic;
    Color from;
    Color to;
    float duration;
    float elapsed;
    bool unscaled;
};

struct FadeState {
    std::vector<Fade> fades;
    bool installed = false;
};

// One counter serves all graphics, so no two meshes made share a version, even across objects. A
// graphic's own version stays 0 until its first mesh.
std::uint64_t s_meshVersions = 0;

}  // namespace

Graphic::~Graphic() {
    // Still true only if OnDestroy did not already remove the watcher.
    if (m_watching) {
        transform().RemoveWatcher(*this);
    }
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

void Graphic::Awake() {
    rectTransform();
}

void Graphic::OnEnable() {
    rectTransform();
    if (!m_watching) {
        transform().AddWatcher(*this);
        m_watching = true;
    }
    // The parent may have changed while the graphic was disabled, so the cached canvas is dropped
    // and looked up again before joining it.
    m_canvasKnown = false;
    if (Canvas* c = canvas()) {
        c->AddGraphic(*this);
    }
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Reads the cached reference rather than canvas(), so that the graphic leaves the canvas it
    // joined and no new lookup is made.
    if (Canvas* c = m_canvas.TryGet()) {
        c->RemoveGraphic(*this);
    }
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    m_depth = -1;
    // The layout is marked directly because SetLayoutDirty does nothing for a graphic that is no
    // longer active.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() {
    if (Canvas* c = m_canvas.TryGet()) {
        c->RemoveGraphic(*this);
    }
    if (m_watching) {
        transform().RemoveWatcher(*this);
        m_watching = false;
    }
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

void Graphic::setColor(Color color) {
    if (m_color == color) {
        return;
    }
    m_color = color;
    SetVerticesDirty();
}

Shared<Material> Graphic::material() const {
    return m_material ? m_material : defaultMaterial();
}

void Graphic::setMaterial(const Shared<Material>& material) {
    if (m_material.TryGet() == material.TryGet()) {
        return;
    }
    m_material = material;
    SetMaterialDirty();
}

Shared<Material> Graphic::defaultMaterial() const {
    return UIResources::defaultMaterial();
}

Shared<Texture> Graphic::mainTexture() const {
    return UIResources::whiteTexture();
}

// A missing canvas is cached too: the parents are not searched again until something resets
// m_canvasKnown.
Canvas* Graphic::canvas() const {
    if (!m_canvasKnown) {
        m_canvasKnown = true;
        Component* found = sceneObject().GetComponentInParent(Canvas::StaticType());
        m_canvas = Ref<Canvas>(static_cast<Canvas*>(found));
    }
    return m_canvas.TryGet();
}

// Moves the graphic between canvases when the nearest one has changed. A disabled graphic leaves
// the old canvas but does not join the new one; OnEnable does that.
void Graphic::RefreshCanvas() {
    Canvas* old = m_canvas.TryGet();
    m_canvasKnown = false;
    Canvas* now = canvas();
    if (old != now) {
        if (old) {
            old->RemoveGraphic(*this);
        }
        if (now && isActiveAndEnabled()) {
            now->AddGraphic(*this);
        }
    }
}

void Graphic::MarkCanvasDirty() const {
    if (Canvas* c = m_canvas.TryGet()) {
        c->MarkDirty();
    }
}

void Graphic::OnTransformChanged(Transform&) {
    if (isActiveAndEnabled()) {
        MarkCanvasDirty();
    }
}

void Graphic::OnTransformParentChanged() {
    RefreshCanvas();
    if (isActiveAndEnabled()) {
        SetAllDirty();
    }
}

// Marks the canvas even when it is the same one as before, since its place or settings may have
// changed.
void Graphic::OnCanvasHierarchyChanged() {
    RefreshCanvas();
    MarkCanvasDirty();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// An inactive graphic only remembers that it is dirty; OnEnable calls SetAllDirty, which registers
// it then.
void Graphic::SetVerticesDirty() {
    if (!isActiveAndEnabled()) {
        m_verticesDirty = true;
        return;
    }
    m_verticesDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

void Graphic::SetMaterialDirty() {
    m_materialDirty = true;
    if (isActiveAndEnabled()) {
        CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
    }
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void Graphic::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

// Acts only in the PreRender step and ignores the others. A material change needs no new mesh,
// just a canvas that batches again.
void Graphic::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::PreRender) {
        return;
    }
    if (m_verticesDirty) {
        UpdateGeometry();
    }
    if (m_materialDirty) {
        m_materialDirty = false;
        MarkCanvasDirty();
    }
}

void Graphic::UpdateGeometryNow() {
    if (m_verticesDirty) {
        UpdateGeometry();
    }
}

void Graphic::UpdateGeometry() {
    if (m_updatingGeometry) {
        // Asked again from inside its own update (a font atlas rebuilt while this mesh was
        // made): the flag stays set and the running update makes the mesh again.
        return;
    }
    // Clears the flag on every way out, exceptions included; a flag left set would block all later
    // updates of this graphic.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m_updatingGeometry};
    m_updatingGeometry = true;
    VertexHelper helper;
    // Texture corners read before a rebuild are stale; a few passes settle any atlas.
    for (int pass = 0; pass < 3; ++pass) {
        // Cleared before the mesh is made, so that a SetVerticesDirty call during this pass is
        // seen at the end of it and starts another one. If the third pass is dirtied as well, its
        // mesh is kept and the flag stays set.
        m_verticesDirty = false;
        helper.Clear();
        Rect r = rectTransform().rect();
        // A rectangle with a negative side gets no mesh of its own, but the modifiers still run on
        // the empty helper.
        if (r.width >= 0 && r.height >= 0) {
            OnPopulateMesh(helper);
        }
        std::vector<Component*> modifiers;
        sceneObject().GetComponents(Component::StaticType(), modifiers);
        // Modifiers run in component order, each on the result of the one before, so reordering
        // components can change the mesh.
        for (Component* c : modifiers) {
            auto* modifier = dynamic_cast<IMeshModifier*>(c);
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (modifier && (!behaviour || behaviour->isActiveAndEnabled())) {
                modifier->ModifyMesh(helper);
            }
        }
        if (!m_verticesDirty) {
            break;
        }
    }
    m_vertices.swap(helper.vertices());
    m_indices.assign(helper.indices().begin(), helper.indices().end());
    m_meshVersion = ++s_meshVersions;
    MarkCanvasDirty();
}

// Draws one quad over the rectangle: corners 0 to 3 run from lower left through upper left and
// upper right to lower right, and the two triangles share the diagonal from 0 to 2.
void Graphic::OnPopulateMesh(VertexHelper& helper) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = m_color.ToColor32();
    helper.Clear();
    helper.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    helper.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    helper.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    helper.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    helper.AddTriangle(0, 1, 2);
    helper.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    Rect r = rectTransform().rect();
    Canvas* c = canvas();
    if (!c || !c->pixelPerfect() || c->renderMode() == RenderMode::WorldSpace) {
        return r;
    }
    // Edges are rounded in pixels and scaled back to canvas units. At a scale factor of 2, an edge
    // at 10.3 is 20.6 pixels, rounds to 21 and becomes 10.5.
    float s = c->scaleFactor();
    auto snap = [s](float v) { return std::round(v * s) / s; };
    return Rect::MinMaxRect(snap(r.xMin()), snap(r.yMin()), snap(r.xMax()), snap(r.yMax()));
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) {
        return false;
    }
    // Every filter from here up to the canvas must let the point through; a canvas group that
    // does not block rays makes the graphic transparent to them.
    bool groupsIgnored = false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (Component* c : t->sceneObject().components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (behaviour && !behaviour->isActiveAndEnabled()) {
                continue;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // Once a group ignores its parents, groups met later in the walk are skipped
                // altogether, while other filters still count. The group that sets the flag is
                // itself still asked below.
                if (groupsIgnored) {
                    continue;
                }
                groupsIgnored = group->ignoreParentGroups();
            }
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c)) {
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
                    return false;
                }
            }
        }
        // Nested canvases do not end the walk; only the root canvas does, after its own filters
        // have been asked.
        if (auto* group = t->sceneObject().GetComponent<Canvas>(); group && group->isRootCanvas()) {
            break;
        }
    }
    return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRgb) {
    if (!useRgb && !useAlpha) {
        return;
    }
    // Starting from the current tint keeps the channels that are not being faded: an alpha-only
    // fade leaves red, green and blue as they are.
    Color to = m_tint;
    if (useRgb) {
        to.r = target.r, to.g = target.g, to.b = target.b;
    }
    if (useAlpha) {
        to.a = target.a;
    }
    auto& state = Services::Get<FadeState>();
    // A graphic has at most one fade. A new one replaces the old and starts from the tint reached
    // so far, so there is no jump, but channels only the old fade was changing stop where they
    // are.
    std::erase_if(state.fades, [this](const Fade& f) { return f.graphic.TryGet() == this; });
    // Handling zero and negative durations here also keeps them out of the list, where StepFades
    // divides by the duration.
    if (duration <= 0) {
        if (!(m_tint == to)) {
            m_tint = to;
            MarkCanvasDirty();
        }
        return;
    }
    state.fades.push_back({Ref<Graphic>(this), m_tint, to, duration, 0, ignoreTimeScale});
    if (!state.installed) {
        state.installed = true;
        World::Current().Install(Phase::Update, 900, [] {
            const auto& times = World::Current().times();
            StepFades(static_cast<float>(times.deltaTime),
                      static_cast<float>(times.unscaledDeltaTime));
        });
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white passed here is never used, because useRgb is false.
    CrossFadeColor(Color{1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::StepFades(float deltaTime, float unscaledDeltaTime) {
    auto& state = Services::Get<FadeState>();
    // The index advances only when an entry stays; after an erase, the next fade has moved into
    // the same slot.
    for (std::size_t i = 0; i < state.fades.size();) {
        Fade& f = state.fades[i];
        Graphic* g = f.graphic.TryGet();
        if (!g) {
            state.fades.erase(state.fades.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        f.elapsed += f.unscaled ? unscaledDeltaTime : deltaTime;
        // Capped at 1 so that a long frame ends exactly on the target. With a duration of 0.5 and
        // 0.1 elapsed, t is 0.2; with 0.6 elapsed it is 1 and the fade is removed.
        float t = std::min(1.0f, f.elapsed / f.duration);
        g->m_tint = Color::Lerp(f.from, f.to, t);
        g->MarkCanvasDirty();  // the tint is applied when batching: no new mesh
        if (t >= 1.0f) {
            state.fades.erase(state.fades.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace Orrin
