// Opening, closing, push and back of a view root.
#include "base/Error.h"
#include "core/assets/Assets.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"
#include "lua/Lua.h"
#include "ui/views/ScriptTables.h"
#include "ui/views/UIContext.h"
#include "ui/views/UIScriptableView.h"
#include "ui/views/UIView.h"
#include "ui/views/UIViewRoot.h"
#include "ui/views/ViewLayer.h"

#include <algorithm>
#include <exception>

namespace Dorva {

namespace {
using Phase = UIViewRoot::Entity::Phase;

// True once the view has its scene object. False means there is nothing placed yet, which is how
// OpenRoutine decides to load a template and Close decides to cancel a pending open.
bool HasObject(const UIViewRoot::Entity& entity) {
    return entity.view && entity.view->gameObject() != nullptr;
}

/// The catalogue name of a template path, as a synchronous load forms it: the asset folder in
/// front and the template extension behind, unless the path has them.
std::string TemplatePath(const std::string& path) {
    std::string named = Assets::GetFileNameWithType(path, Orrin::SceneObject::StaticType());
    return named.starts_with(Assets::AssetsHead) ? named
                                                 : std::string(Assets::AssetBundlePath) + named;
}

// Records made by Push hold the key of the opened view in `next`; reducing the argument to its
// class table first gives a key that can be compared with them.
ViewKey ClassKey(const Lua::Table& closeView) {
    return ViewKey::Of(ScriptTables::ClassOf(closeView));
}
}  // namespace

// A scripted view yields the key of its script class; any other view gives the empty key, so a
// caller must test empty() before comparing.
ViewKey UIViewRoot::KeyOf(const UIView& view) {
    if (auto* scripted = dynamic_cast<const UIScriptableView*>(&view)) {
        return ViewKey::Of(scripted->scriptClass());
    }
    return {};
}

UIViewRoot::EntityPtr UIViewRoot::EntityOf(const UIView& view) const {
    for (std::size_t i = m_Entities.size(); i-- > 0;) {
        if (m_Entities[i]->view.get() == &view) {
            return m_Entities[i];
        }
    }
    return nullptr;
}

// Matches by address and does nothing when the entity is not listed, so a second call changes
// nothing.
void UIViewRoot::EraseEntity(const Entity& entity) {
    auto it = std::find_if(m_Entities.begin(), m_Entities.end(),
                           [&entity](const EntityPtr& each) { return each.get() == &entity; });
    if (it != m_Entities.end()) {
        m_Entities.erase(it);
    }
}

// Finds or makes the entity and leaves it last in m_Entities, the end from which searches start.
// The lookup passes true so that a closed but undestroyed view is revived with its scene object
// instead of being built again.
UIViewRoot::EntityPtr UIViewRoot::CreateEntity(const ViewKey& key, const std::string& ident,
                                               OptionalStyle style,
                                               std::shared_ptr<UIContext> context) {
    EntityPtr entity = ident.empty() ? TryGet(key, true) : TryGet(ident, true);
    if (entity) {
        if (Orrin::RoutineState* running = entity->coroutine.TryGet()) {
            // A reopened entity may still have a routine waiting for its template. It is stopped
            // so that only the new open places the view; `async` and `placeholder` stay, and
            // OpenRoutine picks both up again.
            StopRoutine(entity->coroutine);
            (void)running;
        }
        entity->coroutine = {};
        // Taken out here and appended below, so reopening moves the entity to the end without
        // listing it twice.
        EraseEntity(*entity);
    } else {
        entity = std::make_shared<Entity>();
        if (key.type) {
            entity->view = key.type->make();
        } else {
            // The view is constructed without arguments, so its script table has to be handed over
            // before the constructor runs.
            UIScriptableView::HandOver(key.table);
            entity->view = std::make_shared<UIScriptableView>();
        }
        entity->view->setRoot(this);
        entity->key = key;
    }
    entity->style = style;
    // Close empties this field, so a revived entity takes the passed context, or UIContext::Get()
    // when there is none. An entity that still holds a context keeps it, and the argument goes
    // unused.
    if (!entity->context) {
        entity->context = context ? std::move(context) : UIContext::Get();
    }
    // Running and Opening are left alone; Closing becomes Opening. A Close still in progress tests
    // for this change to learn that one of its hooks reopened the view.
    if (!entity->Is(Phase::Opening) && !entity->Is(Phase::Running)) {
        entity->phase = Phase::Opening;
    }
    m_Entities.push_back(entity);
    return entity;
}

UIView& UIViewRoot::Open(const ViewKey& key, const std::string& ident, OptionalStyle style,
                         std::shared_ptr<UIContext> context) {
    EntityPtr entity = CreateEntity(key, ident, style, std::move(context));
    std::shared_ptr<UIView> view = entity->view;
    const Orrin::SceneObject* tmpl = nullptr;
    // A view that kept its object needs no template, and OpenEntity then gets null. The cast also
    // gives null when the loaded asset is not a SceneObject.
    if (view->gameObject() == nullptr) {
        tmpl = dynamic_cast<Orrin::SceneObject*>(
            Assets::LoadAsset(view->prefabPath(), Orrin::SceneObject::StaticType()));
    }
    OpenEntity(entity, tmpl);
    // Once per view object: opening a running view again must not shift it again.
    if (!ident.empty() && isAdaptation() && CanAdaptation(ident) && entity->style &&
        !entity->style->notNotched && !view->adapted && view->gameObject()) {
        Adaptation(view->transform());
        view->adapted = true;
    }
    return *view;
}

Lua::Table UIViewRoot::OpenView(const Lua::Table& openView, OptionalStyle style,
                                std::shared_ptr<UIContext> context) {
    if (!openView) {
        Orrin::ThrowArgumentNull("openView");
    }
    std::string ident = UIScriptableView::NameOf(openView);
    // The cast relies on scripted entities: CreateEntity builds a UIScriptableView when the key
    // has no native type, and the lookup by ident returns no other kind.
    auto& view = static_cast<UIScriptableView&>(
        Open(ViewKey::Of(openView), ident, style, std::move(context)));
    return view.instance();
}

void UIViewRoot::OpenViewAsync(const Lua::Table& openView, OptionalStyle style,
                               std::shared_ptr<UIContext> context,
                               std::function<void(Lua::Table)> callback) {
    if (!openView) {
        Orrin::ThrowArgumentNull("openView");
    }
    std::string ident = UIScriptableView::NameOf(openView);
    Opened opened;
    if (callback) {
        opened = [callback](UIView& view) {
            callback(static_cast<UIScriptableView&>(view).instance());
        };
    }
    OpenAsync(ViewKey::Of(openView), ident, style, std::move(context), std::move(opened));
}

void UIViewRoot::OpenAsync(const ViewKey& key, const std::string& ident, OptionalStyle style,
                           std::shared_ptr<UIContext> context, Opened callback) {
    EntityPtr entity = CreateEntity(key, ident, style, std::move(context));
    Orrin::RoutineHandle handle = StartRoutine(OpenRoutine(entity, std::move(callback)));
    // The handle is kept when the entity has a load attached, so that a later open or CleanEntity
    // can stop the routine while it waits.
    if (entity->async && handle) {
        entity->coroutine = handle;
    }
}

// The entity is created and listed at the call itself, before the returned routine does any work.
// Running the routine is up to the caller, and its handle is not stored in the entity here.
Orrin::Routine UIViewRoot::OpenAsyncRoutine(const ViewKey& key, OptionalStyle style,
                                            std::shared_ptr<UIContext> context) {
    return OpenRoutine(CreateEntity(key, {}, style, std::move(context)), {});
}

// Both parameters are taken by value because the coroutine frame must own them across the wait;
// references could outlive what the caller passed.
Orrin::Routine UIViewRoot::OpenRoutine(EntityPtr entity, Opened callback) {
    const Orrin::SceneObject* tmpl = nullptr;
    if (!HasObject(*entity)) {
        // The first open takes a placeholder. A second open during the same load finds it set and
        // brings it back to the front instead of taking another.
        if (!entity->placeholder) {
            entity->placeholder = TakePlaceholder();
        } else if (ViewLayer* shown = entity->placeholder.TryGet()) {
            shown->sceneObject().SetActive(true);
            shown->transform().SetAsLastSibling();
        }
        if (!entity->async) {
            entity->async = Assets::LoadAssetAsync(TemplatePath(entity->view->prefabPath()),
                                                   Orrin::SceneObject::StaticType());
        }
        // The local handle keeps the wait and the asset read independent of `entity->async`, which
        // CleanEntity may clear meanwhile.
        Orrin::Shared<AssetsAsync> load = entity->async;
        co_await Orrin::Until(*load);
        tmpl = dynamic_cast<Orrin::SceneObject*>(load->asset());
    }
    // Placing the view ends this routine's part in it; the routine must not stop itself.
    entity->coroutine = {};
    OpenEntity(entity, tmpl);
    if (callback && entity->view) {
        callback(*entity->view);
    }
}

// The entity is marked Closing before any hook runs, so a nested close of the same view ends at
// the first test. Without `destroy` the entity stays listed as Closing, ready for CreateEntity to
// revive.
void UIViewRoot::Close(const EntityPtr& entity, bool destroy, bool checkState, bool pushState) {
    // A view already closing does not get its hooks or context release a second time; a repeated
    // call can only turn hiding into destruction.
    if (entity->Is(Phase::Closing)) {
        if (destroy) {
            DestroyEntity(entity);
        }
        return;
    }
    std::shared_ptr<UIView> view = entity->view;
    // Moved out before the hooks, so that a hook which reopens the view can attach a new context
    // without this close releasing it.
    std::shared_ptr<UIContext> context = std::move(entity->context);
    entity->context.reset();
    entity->phase = Phase::Closing;
    // A hook that fails does not stop the close half way: the view still goes and its context
    // still returns; the failure reaches the caller at the end.
    std::exception_ptr failure;
    if (HasObject(*entity)) {
        if (entity->focused) {
            entity->focused = false;
            try {
                UIView::InternalFocusChanged(*view, false);
            } catch (const std::exception&) {
                failure = std::current_exception();
            }
        }
        m_EntityViewChanged = true;
        // The focus hook may have reopened the view. Going on would close what was just opened, so
        // the rest is skipped.
        if (!entity->Is(Phase::Closing)) {
            if (failure) {
                std::rethrow_exception(failure);
            }
            return;
        }
        try {
            UIView::InternalClosed(*view);
        } catch (const std::exception&) {
            // The first failure wins; a later one from the closed hook does not replace it.
            failure = failure ? failure : std::current_exception();
        }
    } else {
        // Without an object the view was never placed: there are no hooks to run, just a pending
        // load, routine and placeholder to drop.
        CleanEntity(*entity);
    }
    // When pushing, the context already belongs to the push record, which hands it back on return
    // or releases it in ClearPushStates.
    if (!pushState) {
        UIContext::Release(context);
    }
    // Tested again because the closed hook can reopen the view too; a reopened view is neither
    // destroyed nor hidden.
    if (entity->Is(Phase::Closing)) {
        if (destroy) {
            DestroyEntity(entity);
        } else if (HasObject(*entity)) {
            SetViewVisible(*view, false, false);
        }
    }
    // Closing a view that some record names as `next` breaks the chain, so all records go. Only
    // native keys are tested here; the table overload makes its own test and passes false.
    if (checkState && entity->key.type) {
        for (const State& state : m_PushStates) {
            if (state.next == entity->key) {
                // This empties the vector being walked, so the loop must be left at once.
                ClearPushStates();
                break;
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void UIViewRoot::Close(UIView& view, bool destroy, bool checkState) {
    if (EntityPtr entity = EntityOf(view)) {
        Close(entity, destroy, checkState, false);
    }
}

void UIViewRoot::Close(const Lua::Table& closeView, bool destroy, bool checkState) {
    // Passing true also finds a view that is already closing, so a hidden one can still be
    // destroyed.
    EntityPtr entity = TryGet(closeView, true);
    if (!entity) {
        return;
    }
    if (checkState && !m_PushStates.empty()) {
        ViewKey key = KeyOf(*entity->view);
        for (const State& state : m_PushStates) {
            if (!key.empty() && state.next == key) {
                ClearPushStates();
                break;
            }
        }
    }
    Close(entity, destroy, false, false);
}

void UIViewRoot::Close(const ViewType& type, bool destroy, bool checkState) {
    // A view that is already closing is not found here, unlike in the table overload.
    if (EntityPtr entity = TryGet(type, false)) {
        Close(entity, destroy, checkState, false);
    }
}

void UIViewRoot::CleanEntity(Entity& entity) {
    if (entity.coroutine.TryGet()) {
        StopRoutine(entity.coroutine);
    }
    entity.coroutine = {};
    entity.async = {};
    ReturnPlaceholder(entity);
}

// Pass a pointer held outside m_Entities: the entity is used again after EraseEntity, which would
// shift or end a reference into the list. The script and native view stay alive through the local
// `view` until Retire has run.
void UIViewRoot::DestroyEntity(const EntityPtr& entity) {
    CleanEntity(*entity);
    EraseEntity(*entity);
    std::shared_ptr<UIView> view = entity->view;
    if (Orrin::SceneObject* object = view->gameObject()) {
        Orrin::Object::DestroyImmediate(object);
        view->OnDestroyed();
    }
    view->Retire();
}

void UIViewRoot::CloseAll(bool destroy) {
    if (destroy) {
        while (!m_Entities.empty()) {
            EntityPtr top = m_Entities.back();
            Close(top, true, false, false);
            // A hook that keeps the entity listed must not hold the loop.
            if (!m_Entities.empty() && m_Entities.back() == top) {
                DestroyEntity(top);
            }
        }
        ClearPushStates();
        return;
    }
    bool wasEmpty = m_Entities.empty();
    // Hooks may reopen views, so each pass searches afresh from the end and the passes are
    // bounded. With three entities the limit is 4 * 3 + 4 = 16, so at most 17 passes run while the
    // count stays at three.
    for (std::size_t guard = 0; guard <= 4 * m_Entities.size() + 4; ++guard) {
        EntityPtr next;
        for (std::size_t i = m_Entities.size(); i-- > 0;) {
            if (!m_Entities[i]->Is(Phase::Closing)) {
                next = m_Entities[i];
                break;
            }
        }
        if (!next) {
            break;
        }
        Close(next, false, false, false);
    }
    if (wasEmpty) {
        ClearPushStates();
    }
}

// Excluded views are closed but kept, the others destroyed. With [A, B, C] and B excluded, C is
// destroyed, B is hidden, then B is skipped as Closing and A is destroyed; B remains, so the push
// records stay.
void UIViewRoot::DestroyAll(const std::vector<ViewKey>& excluded) {
    if (excluded.empty()) {
        CloseAll(true);
        return;
    }
    auto isExcluded = [&excluded](const Entity& entity) {
        return std::find(excluded.begin(), excluded.end(), entity.key) != excluded.end();
    };
    for (std::size_t guard = 0; guard <= 4 * m_Entities.size() + 4; ++guard) {
        EntityPtr next;
        bool destroy = false;
        for (std::size_t i = m_Entities.size(); i-- > 0;) {
            const EntityPtr& each = m_Entities[i];
            if (!isExcluded(*each)) {
                next = each;
                destroy = true;
                break;
            }
            if (!each->Is(Phase::Closing)) {
                next = each;
                break;
            }
        }
        if (!next) {
            break;
        }
        Close(next, destroy, false, false);
        // A hook may have reopened the view during Close and so kept it listed; it is destroyed
        // here regardless.
        if (destroy && !m_Entities.empty() &&
            std::find(m_Entities.begin(), m_Entities.end(), next) != m_Entities.end()) {
            DestroyEntity(next);
        }
    }
    if (m_Entities.empty()) {
        ClearPushStates();
    }
}

void UIViewRoot::Push(const ViewKey& openView, const ViewKey& pushView, bool destroy) {
    EntityPtr pushed = TryGet(pushView, false);
    if (!pushed) {
        return;
    }
    ViewKey type = pushed->key;
    // Recorded before the close because Close empties the entity's context. If the pushed view is
    // not open, no record is made.
    m_PushStates.push_back(State{type, openView, pushed->style, pushed->context});
    Close(pushed, destroy, false, true);
}

Lua::Table UIViewRoot::OpenAndPush(const Lua::Table& openView, const Lua::Table& pushView,
                                   OptionalStyle style, std::shared_ptr<UIContext> context,
                                   bool destroy) {
    Push(ViewKey::Of(openView), ViewKey::Of(pushView), destroy);
    return OpenView(openView, style, std::move(context));
}

// With the record {type A, next B} on top, closing B pops it and opens A with its saved style and
// context. If the top record names another `next`, it stays and the result is empty. The close
// passes false for checkState, which would otherwise clear the records needed here.
Lua::Table UIViewRoot::CloseAndBack(const Lua::Table& closeView, bool destroy) {
    Close(closeView, destroy, false);
    if (m_PushStates.empty()) {
        return {};
    }
    State last = m_PushStates.back();
    if (!(last.next == ClassKey(closeView))) {
        return {};
    }
    m_PushStates.pop_back();
    if (!last.type.table) {
        Open(last.type, {}, last.style, last.context);
        return {};
    }
    return OpenView(last.type.table, last.style, last.context);
}

// Goes back several steps. With records A to B, B to C and C to D, closing D with A as the target
// finds index 0, releases the contexts of records 1 and 2, removes all three and opens A with the
// context of record 0.
Lua::Table UIViewRoot::CloseAndBack(const Lua::Table& closeView, const Lua::Table& backView,
                                    bool destroy) {
    Close(closeView, destroy, false);
    if (m_PushStates.empty()) {
        return {};
    }
    if (!(m_PushStates.back().next == ClassKey(closeView))) {
        return {};
    }
    ViewKey back = ViewKey::Of(backView);
    for (std::size_t i = m_PushStates.size(); i-- > 0;) {
        if (m_PushStates[i].type == back) {
            // Copied first, since ClearPushStates erases this record along with those above it.
            State record = m_PushStates[i];
            ClearPushStates(i);
            return OpenView(record.type.table, record.style, record.context);
        }
    }
    return {};
}

void UIViewRoot::CloseAndBack(const EntityPtr& entity) {
    ViewKey closed = entity->key;
    Close(entity, false, false, false);
    if (m_PushStates.empty()) {
        return;
    }
    State last = m_PushStates.back();
    if (!(last.next == closed)) {
        return;
    }
    m_PushStates.pop_back();
    if (last.type.table) {
        OpenView(last.type.table, last.style, last.context);
    } else {
        Open(last.type, {}, last.style, last.context);
    }
}

// The record is checked even if no open view of closeType was found. Null means that there was
// nothing to go back to.
UIView* UIViewRoot::CloseAndBack(const ViewType& closeType, bool destroy) {
    if (EntityPtr entity = TryGet(closeType, false)) {
        Close(entity, destroy, false, false);
    }
    if (m_PushStates.empty() || !(m_PushStates.back().next == ViewKey::Of(closeType))) {
        return nullptr;
    }
    State last = m_PushStates.back();
    m_PushStates.pop_back();
    return &Open(last.type, {}, last.style, last.context);
}

UIView* UIViewRoot::CloseAndBack(const ViewType& closeType, const ViewType& backType,
                                 bool destroy) {
    if (EntityPtr entity = TryGet(closeType, false)) {
        Close(entity, destroy, false, false);
    }
    if (m_PushStates.empty() || !(m_PushStates.back().next == ViewKey::Of(closeType))) {
        return nullptr;
    }
    ViewKey back = ViewKey::Of(backType);
    for (std::size_t i = m_PushStates.size(); i-- > 0;) {
        if (m_PushStates[i].type == back) {
            State record = m_PushStates[i];
            ClearPushStates(i);
            return &Open(back, {}, record.style, record.context);
        }
    }
    return nullptr;
}

void UIViewRoot::ClearPushStates() {
    // Swapped out first, so that the member is already empty and the walk is unaffected if a
    // release reaches back into this root.
    std::vector<State> records;
    records.swap(m_PushStates);
    for (State& state : records) {
        UIContext::Release(state.context);
    }
}

// Removes the record at `index` and all above it, but does not release the context at `index`: the
// caller has copied that record and passes its context to the reopened view.
void UIViewRoot::ClearPushStates(std::size_t index) {
    if (index >= m_PushStates.size()) {
        return;
    }
    for (std::size_t i = index + 1; i < m_PushStates.size(); ++i) {
        UIContext::Release(m_PushStates[i].context);
    }
    m_PushStates.erase(m_PushStates.begin() + static_cast<std::ptrdiff_t>(index),
                       m_PushStates.end());
}

}  // namespace Dorva
