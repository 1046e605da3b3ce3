/*
 * Keeps the views under one root in order, places them among their siblings and shares out focus,
 * the mask and the click blocker. OpenEntity does the immediate part: it sorts the list, moves the
 * view's object, shows it, runs its hooks and raises m_EntityViewChanged. Update does the deferred
 * part when that flag is set, walking the list from the top and passing focus down to the first
 * view that is not overlapped. Hooks can change the list during either step, so entities are held
 * by shared pointer and state is checked again after hooks. Awake builds the placeholder pool, and
 * LetGo empties everything when the root is destroyed.
 */
#include "ui/views/UIViewRoot.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/GraphicRaycaster.h"
#include "ui/views/EventLayer.h"
#include "ui/views/LayerUtil.h"
#include "ui/views/MaskLayer.h"
#include "ui/views/UIContext.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewSettings.h"
#include "ui/views/ViewLayer.h"

ORRIN_DEFINE_TYPE(Dorva::UIViewRoot, "Dorva.UIViewRoot")

namespace Dorva {

namespace {
// The state behind the static accessors, shared by all roots. The root is kept as a handle, so
// Instance returns null once that root is destroyed.
struct RootStatics {
    float adaptationSize = 1;
    bool isAdaptation = false;
    float adaptationValue = 0;
    std::unordered_set<std::string> adaptationHash;
    Orrin::Ref<UIViewRoot> instance;
};

RootStatics& Statics() {
    return Orrin::Services::Get<RootStatics>();
}

using Phase = UIViewRoot::Entity::Phase;

// A view can exist without an object, for instance while its template is still loading. Code that
// reads transforms or layers has to ask this first.
bool HasObject(const UIViewRoot::Entity& entity) {
    return entity.view && entity.view->gameObject() != nullptr;
}

bool Topmost(const UIViewRoot::Entity& entity) {
    return entity.style && entity.style->topmost;
}
}  // namespace

void UIViewRoot::Describe(Orrin::Fields<UIViewRoot>& fields) {
    fields.Add("m_DefaultMaskColor", &UIViewRoot::m_DefaultMaskColor)
        .Add("m_InvisibleMode", &UIViewRoot::m_InvisibleMode)
        .Add("m_InvisibleLayer", &UIViewRoot::m_InvisibleLayer);
}

UIViewRoot::~UIViewRoot() = default;

// ---- Statics -------------------------------------------------------------------------------

float UIViewRoot::adaptationSize() {
    return Statics().adaptationSize;
}
void UIViewRoot::setAdaptationSize(float size) {
    Statics().adaptationSize = size;
}
bool UIViewRoot::isAdaptation() {
    return Statics().isAdaptation;
}
float UIViewRoot::adaptationValue() {
    return Statics().adaptationValue;
}
const std::unordered_set<std::string>& UIViewRoot::adaptationHash() {
    return Statics().adaptationHash;
}
UIViewRoot* UIViewRoot::Instance() {
    return Statics().instance.TryGet();
}
void UIViewRoot::setInstance(UIViewRoot* root) {
    Statics().instance = Orrin::Ref<UIViewRoot>(root);
}
void UIViewRoot::SetIsAdaptation(bool value) {
    Statics().isAdaptation = value;
}
void UIViewRoot::SetAdaptationValue(float value) {
    Statics().adaptationValue = value;
}
void UIViewRoot::SetAdaptationHash(const std::vector<std::string>& hash) {
    for (const std::string& name : hash) {
        Statics().adaptationHash.insert(name);
    }
}
// The set lists the exceptions: a name that was added gives false, and any other name gives true.
bool UIViewRoot::CanAdaptation(const std::string& ident) {
    return !Statics().adaptationHash.contains(ident);
}

// Moves a rect inward by adaptationValue. With an inset of 40, a rect stretched over its whole
// parent gets a left offset of 40 and a right offset of -40. One anchored at the left moves from x
// 10 to 50, and one anchored at the right from -10 to -50. Other anchors stay as they are. The
// stretched case sets fixed offsets and can be repeated, but the other two add to the current
// position, so each further call shifts them again.
void UIViewRoot::Adaptation(Orrin::Transform* transform) {
    auto* rect = dynamic_cast<Orrin::RectTransform*>(transform);
    if (rect == nullptr) {
        return;
    }
    float inset = adaptationValue();
    Orrin::Vector2 min = rect->anchorMin();
    Orrin::Vector2 max = rect->anchorMax();
    if (min == Orrin::Vector2{0, 0} && max == Orrin::Vector2{1, 1}) {
        rect->setOffsetMin({inset, 0});
        rect->setOffsetMax({-inset, 0});
        return;
    }
    Orrin::Vector3 position = rect->localPosition();
    if (min.x == 0) {
        rect->setLocalPosition({position.x + inset, position.y, 0});
    } else if (min.x == 1) {
        rect->setLocalPosition({position.x - inset, position.y, 0});
    }
}

// ---- Life ----------------------------------------------------------------------------------

void UIViewRoot::Awake() {
    // The first root to wake becomes the shared instance; a later one leaves it in place.
    if (Instance() == nullptr) {
        setInstance(this);
    }
    // The pool's factory holds the root by handle and gives an empty layer if the root is gone,
    // instead of touching a dead transform.
    Orrin::Ref<UIViewRoot> self(this);
    m_PlaceholderPool = std::make_unique<ObjectPool<Orrin::Ref<ViewLayer>>>(
        [self]() -> Orrin::Ref<ViewLayer> {
            UIViewRoot* root = self.TryGet();
            if (root == nullptr) {
                return {};
            }
            return Orrin::Ref<ViewLayer>(&Layer::Create<ViewLayer>(root->transform()));
        },
        [](const Orrin::Ref<ViewLayer>& layer) {
            if (ViewLayer* live = layer.TryGet()) {
                live->sceneObject().SetActive(true);
                live->transform().SetAsLastSibling();
            }
        },
        [](const Orrin::Ref<ViewLayer>& layer) {
            if (ViewLayer* live = layer.TryGet()) {
                live->Hide();
            }
        });
}

void UIViewRoot::OnDestroy() {
    LetGo();
    // Another root may be the shared instance, and the end of this one must not clear it.
    if (Instance() == this) {
        setInstance(nullptr);
    }
}

void UIViewRoot::LetGo() {
    // The views' objects go with the root; what they hold of the scripts goes now.
    std::vector<EntityPtr> entities;
    // The list is emptied before anything is released, so code that runs during the release finds
    // no entities here and cannot disturb the loop.
    entities.swap(m_Entities);
    for (const EntityPtr& entity : entities) {
        CleanEntity(*entity);
        UIContext::Release(entity->context);
        entity->context.reset();
        if (entity->view) {
            entity->view->Retire();
        }
    }
    for (State& state : m_PushStates) {
        UIContext::Release(state.context);
    }
    m_PushStates.clear();
    // The pool exists only after Awake, so a root that never woke has nothing to dispose of.
    if (m_PlaceholderPool) {
        m_PlaceholderPool->Dispose();
    }
}

// ---- Ordering ------------------------------------------------------------------------------

int UIViewRoot::EntityListSort(const Entity& a, const Entity& b) const {
    // The first difference decides: sort layer, order, echelon, topmost, opening, the current
    // entity, then the sibling index. A view in layer 1 with order 9 is thus below one in layer 2
    // with order 0. Both entities must have a view, as it is read without a check.
    const UIView& va = *a.view;
    const UIView& vb = *b.view;
    if (va.sortLayer != vb.sortLayer) {
        return va.sortLayer < vb.sortLayer ? -1 : 1;
    }
    if (va.order != vb.order) {
        return va.order < vb.order ? -1 : 1;
    }
    if (va.echelon != vb.echelon) {
        return va.echelon < vb.echelon ? -1 : 1;
    }
    // An entity still waiting for its template may have no style: it counts as not topmost.
    if (Topmost(a) != Topmost(b)) {
        return Topmost(a) ? 1 : -1;
    }
    // Two opening entities both claim the top: neither wins here, the later rules decide.
    bool aOpening = a.Is(Phase::Opening);
    bool bOpening = b.Is(Phase::Opening);
    if (aOpening != bOpening) {
        return aOpening ? 1 : -1;
    }
    // Among otherwise equal views the one being opened goes on top. This is what raises a view
    // that is opened again.
    EntityPtr current = curEntity.lock();
    if (current.get() == &a) {
        return 1;
    }
    if (current.get() == &b) {
        return -1;
    }
    // An entity without an object has no sibling index: it goes below one that has an object, and
    // two without compare as equal.
    bool aObject = HasObject(a);
    bool bObject = HasObject(b);
    if (!aObject || !bObject) {
        return aObject == bObject ? 0 : (aObject ? 1 : -1);
    }
    int sa = va.gameObject()->transform().GetSiblingIndex();
    int sb = vb.gameObject()->transform().GetSiblingIndex();
    return sa == sb ? 0 : (sa < sb ? -1 : 1);
}

void UIViewRoot::SortEntities() {
    // The rule is no strict weak order (rule 5 and the current entity make it depend on who is
    // asked), so a stable insertion applies it pair by pair: an entity moves down only past
    // entities the rule puts above it.
    for (std::size_t i = 1; i < m_Entities.size(); ++i) {
        std::size_t j = i;
        // Only a result above 0 swaps, so equal neighbours keep their order. Sort layers 2, 1, 1
        // become 1, 2, 1 in the first round and 1, 1, 2 in the second, where the two equal ones
        // stay as they were if the rule gives 0.
        while (j > 0 && EntityListSort(*m_Entities[j - 1], *m_Entities[j]) > 0) {
            std::swap(m_Entities[j - 1], m_Entities[j]);
            --j;
        }
    }
}

// Runs in a fixed order: create the object if a template is given, settle the style, sort, set the
// sibling index, show, then call the opened and focus hooks. Without a template the view must
// already have its object.
void UIViewRoot::OpenEntity(const EntityPtr& entity, const Orrin::SceneObject* tmpl) {
    CleanEntity(*entity);
    // This copy keeps the view alive to the end, even if a hook makes the entity let go of it.
    std::shared_ptr<UIView> view = entity->view;
    if (tmpl != nullptr) {
        UIView::InternalCreated(*view, *tmpl);
        Orrin::SceneObject* object = view->gameObject();
        // The creation hook may already have destroyed the object, and then there is nothing left
        // to place.
        if (object == nullptr) {
            return;
        }
        object->transform().SetParent(&transform(), false);
        if (object->GetComponent<Orrin::Canvas>() == nullptr) {
            object->AddComponent<Orrin::Canvas>();
        }
        // SetViewVisible switches pointer hits through this raycaster in SetLayer mode, so a
        // template without one is given one.
        if (object->GetComponent<Orrin::GraphicRaycaster>() == nullptr) {
            object->AddComponent<Orrin::GraphicRaycaster>();
        }
        if (entity->Is(Phase::Closing)) {
            // Closed from its own creation hook: it stays hidden.
            return;
        }
    }
    Orrin::SceneObject* object = view->gameObject();
    if (object == nullptr) {
        Orrin::Throw(
            Orrin::ErrorKind::MissingObject,
            "the view \"" + view->prefabPath() + "\" has no object: its template did not load");
    }
    // The style given on opening comes first, then the runtime style from the view's settings,
    // then the plain default.
    UIStyle style = entity->style ? *entity->style
                                  : (view->setting() ? view->setting()->m_RuntimeStyle : UIStyle{});
    // Without overrideColor the root's colour replaces whatever the style holds. Its alpha matters
    // later: SetViewFocused shows no mask for an alpha of 0.
    if (!style.overrideColor) {
        style.maskColor = m_DefaultMaskColor;
    }
    if (UIViewSettings* settings = view->setting()) {
        settings->m_Style = style;
    }
    // Stored before the sort, because the topmost rule reads the style from the entity.
    entity->style = style;

    // Set before the sort, which uses it to break ties in favour of this view.
    curEntity = entity;
    SortEntities();
    auto at = std::find(m_Entities.begin(), m_Entities.end(), entity);
    if (at == m_Entities.end()) {
        return;
    }
    std::size_t index = static_cast<std::size_t>(at - m_Entities.begin());
    Orrin::Transform& mine = object->transform();
    // The view goes directly above the nearest lower entity that has an object and is not closing.
    // With no such neighbour it stays at index 0, below all its siblings.
    int target = 0;
    for (std::size_t i = index; i-- > 0;) {
        const Entity& below = *m_Entities[i];
        if (below.Is(Phase::Closing) || !HasObject(below)) {
            continue;
        }
        Orrin::Transform& theirs = below.view->gameObject()->transform();
        // With the neighbour at 5 and this view at 2, the target is 5, because the neighbour slips
        // to 4. With this view at 8 the neighbour stays put and the target is 6.
        int their = theirs.GetSiblingIndex();
        // Taking this view out of a place below its neighbour moves the neighbour down by one.
        target =
            mine.parent() == theirs.parent() && mine.GetSiblingIndex() < their ? their : their + 1;
        break;
    }
    mine.SetSiblingIndex(target);

    // The view takes pointer hits only if every live view above it is overlapped. One without a
    // style counts as covering it.
    bool isRay = true;
    for (std::size_t i = index + 1; i < m_Entities.size(); ++i) {
        const Entity& above = *m_Entities[i];
        if (above.Is(Phase::Closing) || !HasObject(above)) {
            continue;
        }
        if (!above.style || !above.style->overlapped) {
            isRay = false;
            break;
        }
    }
    SetViewVisible(*view, true, isRay);

    // Read after the view is shown, since that can run a hook. A view closed there is Closing by
    // now, so it is neither set to Running nor told that it opened.
    bool wasOpening = entity->Is(Phase::Opening);
    if (!entity->Is(Phase::Closing)) {
        entity->phase = Phase::Running;
    }
    if (wasOpening) {
        UIView::InternalOpened(*view, entity->context);
    }
    // The opened hook may have closed the view or destroyed its object, so both are checked again.
    // The focus set here is a first answer that Update works out anew for the whole list.
    if (!entity->Is(Phase::Closing) && view->gameObject()) {
        entity->focused = isRay && !LayerUtil::IsUIHide(view->gameObject());
        UIView::InternalFocusChanged(*view, entity->focused);
    }
    m_EntityViewChanged = true;
}

// Shows or hides a view in one of two ways, with the view's own settings taking precedence over
// the root's if overrideMode is set. SetLayer keeps the object active, moves it between layers and
// does not call OnSetVisible. Otherwise the object is switched on or off and OnSetVisible is
// called; isRay has no effect there.
void UIViewRoot::SetViewVisible(UIView& view, bool visible, bool isRay) {
    Orrin::SceneObject* object = view.gameObject();
    if (object == nullptr) {
        return;
    }
    InvisibleMode mode = m_InvisibleMode;
    int hideLayer = m_InvisibleLayer;
    if (UIViewSettings* settings = view.setting(); settings && settings->overrideMode) {
        mode = settings->invisibleMode;
        hideLayer = settings->invisibleLayer;
    }
    if (mode == InvisibleMode::SetLayer) {
        DorvaHelper::SetLayer(object, visible ? sceneObject().layer() : hideLayer);
        if (auto* raycaster = object->GetComponent<Orrin::GraphicRaycaster>()) {
            raycaster->setEnabled(visible && isRay && !LayerUtil::IsUIHide(object));
        }
        return;
    }
    object->SetActive(visible);
    view.OnSetVisible(visible);
}

// ---- Focus and layers ----------------------------------------------------------------------

void UIViewRoot::Update() {
    if (!m_EntityViewChanged) {
        return;
    }
    // Cleared before the walk, so that a change made by a hook raises it again. That ends the walk
    // early, and the next Update starts over with the new list.
    m_EntityViewChanged = false;
    bool focused = true;
    bool maskLayerUsed = false;
    bool eventLayerUsed = false;
    if (m_Entities.empty()) {
        if (MaskLayer* mask = m_MaskLayer.TryGet()) {
            mask->Hide();
        }
    } else {
        for (std::size_t i = m_Entities.size(); i-- > 0 && !m_EntityViewChanged;) {
            // A focus hook may have shortened the list since the index was taken.
            if (i >= m_Entities.size()) {
                continue;
            }
            // A copy of the pointer, so the entity outlives its removal from the list by a hook.
            EntityPtr entity = m_Entities[i];
            if (entity->Is(Phase::Running) && HasObject(*entity) &&
                !LayerUtil::IsUIHide(entity->view->gameObject())) {
                SetViewFocused(*entity, focused, maskLayerUsed, eventLayerUsed);
            } else if (entity->focused) {
                // A view that is hidden, closing or without an object loses focus, and is told so
                // only if it had it.
                entity->focused = false;
                UIView::InternalFocusChanged(*entity->view, false);
            }
        }
        if (MaskLayer* mask = m_MaskLayer.TryGet(); mask && !maskLayerUsed) {
            mask->Hide();
        }
    }
    // Also reached with an empty list, where no view has claimed the blocker.
    if (EventLayer* blocker = m_EventLayer.TryGet(); blocker && !eventLayerUsed) {
        blocker->Hide();
    }
}

// Handles one step of the walk from the top; the three flags carry the result on to the next lower
// view. Take an overlapped popup over full-screen views A and B: the popup gets focus and the
// blocker, A still gets focus and then ends it, and B gets none. The mask goes to A if its colour
// has any alpha, otherwise B may claim it.
void UIViewRoot::SetViewFocused(Entity& entity, bool& focused, bool& maskLayerUsed,
                                bool& eventLayerUsed) {
    std::shared_ptr<UIView> view = entity.view;
    if (entity.focused != focused) {
        entity.focused = focused;
        UIView::InternalFocusChanged(*view, focused);
    }
    UIStyle s = entity.style.value_or(UIStyle{});
    // Looked up after the focus hook, which may have removed the entity. Without a result neither
    // layer is attached to it.
    EntityPtr self = EntityOf(*view);
    bool blocker = false;
    if (focused) {
        if (!s.overlapped) {
            focused = false;
            blocker = true;
        } else if (s.popup) {
            blocker = true;
        }
    }
    if (blocker && !eventLayerUsed && self) {
        eventLayerUsed = true;
        // The layer is made on first need and then reused for whichever view claims it.
        if (!m_EventLayer) {
            m_EventLayer = Orrin::Ref<EventLayer>(&Layer::Create<EventLayer>(transform()));
        }
        m_EventLayer->Show(self);
    }
    // Focus is not asked for here: a lower view can take the mask when the full-screen views above
    // it have a clear mask colour.
    if (s.maskColor.a != 0 && !s.overlapped && !maskLayerUsed && self) {
        maskLayerUsed = true;
        if (!m_MaskLayer) {
            m_MaskLayer = Orrin::Ref<MaskLayer>(&Layer::Create<MaskLayer>(transform()));
        }
        m_MaskLayer->Show(self);
    }
}

void UIViewRoot::CheckLayer(const std::string&) {
    for (Layer* layer :
         {static_cast<Layer*>(m_MaskLayer.TryGet()), static_cast<Layer*>(m_EventLayer.TryGet())}) {
        // A layer that is missing or already inactive needs no check.
        if (layer == nullptr || !layer->sceneObject().activeSelf()) {
            continue;
        }
        EntityPtr served = layer->entity();
        if (served && served->view && LayerUtil::IsUIHide(served->view->gameObject())) {
            layer->sceneObject().SetActive(false);
        }
    }
}

// Gaining focus only requests a new pass, because Update must decide which views get it. Losing it
// takes effect at once for the running, visible views. The walk does not go on while a change is
// pending, as Update will then go through the list itself.
void UIViewRoot::UpdateFocusByParent(bool focus) {
    if (focus) {
        UpdateFocus();
        return;
    }
    for (std::size_t i = m_Entities.size(); i-- > 0 && !m_EntityViewChanged;) {
        if (i >= m_Entities.size()) {
            continue;
        }
        EntityPtr entity = m_Entities[i];
        if (entity->Is(Phase::Running) && HasObject(*entity) &&
            !LayerUtil::IsUIHide(entity->view->gameObject())) {
            entity->focused = false;
            UIView::InternalFocusChanged(*entity->view, false);
        }
    }
}

MaskLayer* UIViewRoot::maskLayer() const {
    return m_MaskLayer.TryGet();
}

EventLayer* UIViewRoot::eventLayer() const {
    return m_EventLayer.TryGet();
}

// ---- Placeholders --------------------------------------------------------------------------

Orrin::Ref<ViewLayer> UIViewRoot::TakePlaceholder() {
    // Before Awake there is no pool, and the caller gets an empty handle.
    if (!m_PlaceholderPool) {
        return {};
    }
    // One destroyed by a script is dropped; once none is left the pool makes a new one.
    while (m_PlaceholderPool->countInactive() > 0) {
        // Each round takes one idle layer out of the pool, so the loop ends. If the two idle
        // layers are both destroyed, both are dropped and the last line has a new one made.
        if (Orrin::Ref<ViewLayer> layer = m_PlaceholderPool->Get()) {
            return layer;
        }
    }
    return m_PlaceholderPool->Get();
}

void UIViewRoot::ReturnPlaceholder(Entity& entity) {
    if (entity.placeholder && m_PlaceholderPool) {
        m_PlaceholderPool->Release(entity.placeholder);
    }
    // Cleared after the release, so a second call cannot return the same layer to the pool twice.
    entity.placeholder = {};
}

}  // namespace Dorva
