#pragma once
// The component that manages the views opened under one UI root object (a canvas). It keeps an
// entity per view in a list sorted bottom to top, places each opened view among the others,
// decides which views are visible, take pointer hits and have focus, and keeps a dim mask below
// the highest full-screen view that asks for one and a click blocker below the highest focused
// full-screen view or popup. It opens, closes, pushes and goes back (UIViewRootOpening.cpp) and
// answers queries (UIViewRootQueries.cpp).
//
// Hooks of the views run inside these operations and may open, close and destroy views; every
// operation re-checks what it holds after each hook. Focus and the two layers are recomputed
// once a frame, only after a change. Main thread only.
#include "base/math/Color.h"
#include "core/assets/AssetsAsync.h"
#include "core/pools/ObjectPool.h"
#include "host/object/ScriptComponent.h"
#include "ui/views/InvisibleMode.h"
#include "ui/views/UIStyle.h"
#include "ui/views/ViewArgs.h"
#include "ui/views/ViewKey.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Orrin {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class EventLayer;
class Layer;
class MaskLayer;
class UIContext;
class UIScriptableView;
class UIView;
class ViewLayer;

class UIViewRoot final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIViewRoot, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UIViewRoot>& fields);
    using InvisibleMode = Dorva::InvisibleMode;
    using Opened = std::function<void(UIView& view)>;

    struct Entity {
        enum class Phase { Opening = 0, Running = 1, Closing = 2 };

        std::shared_ptr<UIView> view;
        ViewKey key;  // the view's type or script class
        std::optional<Phase> phase;
        bool focused = false;
        OptionalStyle style;
        std::shared_ptr<UIContext> context;
        Orrin::RoutineHandle coroutine;
        Orrin::Ref<ViewLayer> placeholder;
        Orrin::Shared<AssetsAsync> async;

        bool Is(Phase p) const { return phase == p; }
    };
    using EntityPtr = std::shared_ptr<Entity>;

    /// A navigation record: what to reopen, what was opened over it, and its style and context.
    struct State {
        ViewKey type;
        ViewKey next;
        OptionalStyle style;
        std::shared_ptr<UIContext> context;
    };

    UIViewRoot() = default;
    ~UIViewRoot() override;

    Orrin::Color m_DefaultMaskColor{0, 0, 0, 0.5f};
    InvisibleMode m_InvisibleMode = InvisibleMode::SetActive;
    int m_InvisibleLayer = 0;

    // Process-wide notch settings (per running host).
    static float adaptationSize();
    static void setAdaptationSize(float size);
    static bool isAdaptation();
    static float adaptationValue();
    static const std::unordered_set<std::string>& adaptationHash();
    static UIViewRoot* Instance();
    static void setInstance(UIViewRoot* root);
    static void SetIsAdaptation(bool value);
    static void SetAdaptationValue(float value);
    /// Adds each name; names are never removed.
    static void SetAdaptationHash(const std::vector<std::string>& hash);
    static bool CanAdaptation(const std::string& ident);
    /// Shifts a view's rect for the notch (see the adaptation rules in the source).
    static void Adaptation(Orrin::Transform* transform);

    // Ordering, visibility and focus.
    /// The sort rule: below 0 puts `a` lower.
    int EntityListSort(const Entity& a, const Entity& b) const;
    /// Places an entity just created or opened again; `tmpl` is its loaded template when the
    /// view has no object yet.
    void OpenEntity(const EntityPtr& entity, const Orrin::SceneObject* tmpl);
    void SetViewVisible(UIView& view, bool visible, bool isRay);
    void UpdateFocus() { m_EntityViewChanged = true; }
    void UpdateFocusByParent(bool focus);
    /// Hides the mask or the blocker when the view they serve was moved to the hide layer.
    void CheckLayer(const std::string& topident);

    // Finding entities (highest first). `checkInvisible` counts closed entities too.
    EntityPtr TryGet(const std::string& ident, bool checkInvisible) const;
    EntityPtr TryGet(const ViewType& type, bool checkInvisible) const;
    EntityPtr TryGet(const Lua::Table& table, bool checkInvisible) const;
    EntityPtr TryGet(const ViewKey& key, bool checkInvisible) const;
    EntityPtr EntityOf(const UIView& view) const;

    // Opening and closing (UIViewRootOpening.cpp).
    EntityPtr CreateEntity(const ViewKey& key, const std::string& ident, OptionalStyle style,
                           std::shared_ptr<UIContext> context);
    UIView& Open(const ViewKey& key, const std::string& ident, OptionalStyle style,
                 std::shared_ptr<UIContext> context);
    /// Opens a scripted view by its class table; returns its script instance.
    Lua::Table OpenView(const Lua::Table& openView, OptionalStyle style,
                        std::shared_ptr<UIContext> context);
    void OpenViewAsync(const Lua::Table& openView, OptionalStyle style,
                       std::shared_ptr<UIContext> context,
                       std::function<void(Lua::Table)> callback);
    void OpenAsync(const ViewKey& key, const std::string& ident, OptionalStyle style,
                   std::shared_ptr<UIContext> context, Opened callback);
    /// Makes the entity and returns the open routine, for the caller to run.
    Orrin::Routine OpenAsyncRoutine(const ViewKey& key, OptionalStyle style,
                                    std::shared_ptr<UIContext> context);
    void Close(const EntityPtr& entity, bool destroy, bool checkState, bool pushState);
    void Close(UIView& view, bool destroy, bool checkState = true);
    void Close(const Lua::Table& closeView, bool destroy = false, bool checkState = true);
    void Close(const ViewType& type, bool destroy, bool checkState);
    void CleanEntity(Entity& entity);
    void DestroyEntity(const EntityPtr& entity);
    void CloseAll(bool destroy);
    void DestroyAll(const std::vector<ViewKey>& excluded);
    /// Pushes `pushView` (when open) and opens `openView` with `style` and `context`.
    void Push(const ViewKey& openView, const ViewKey& pushView, bool destroy);
    Lua::Table OpenAndPush(const Lua::Table& openView, const Lua::Table& pushView,
                           OptionalStyle style, std::shared_ptr<UIContext> context, bool destroy);
    Lua::Table CloseAndBack(const Lua::Table& closeView, bool destroy);
    Lua::Table CloseAndBack(const Lua::Table& closeView, const Lua::Table& backView, bool destroy);
    /// The blocker's back: closes the popup and reopens what it was pushed over.
    void CloseAndBack(const EntityPtr& entity);
    UIView* CloseAndBack(const ViewType& closeType, bool destroy);
    UIView* CloseAndBack(const ViewType& closeType, const ViewType& backType, bool destroy);
    void ClearPushStates();
    void ClearPushStates(std::size_t index);

    // Native forms by view type. Their optional arguments go style, context, destroy,
    // callback (ViewArgs.h). A left-out destroy is false, except in the three asynchronous
    // families with a callback, where it is true. A callback gets the opened view as `T&` (or
    // nothing).
    template <class T, class... A>
    T& Open(A&&... args) {
        auto a = TypedArgs<T, S | C>(std::forward<A>(args)...);
        return static_cast<T&>(Open(KeyOf<T>(), {}, a.style, a.context));
    }
    /// Opens T asynchronously under no name; the callback comes last and is required.
    template <class T, class... A>
    void OpenAsync(A&&... args) {
        auto a = TypedArgs<T, S | C | F>(std::forward<A>(args)...);
        OpenAsync(KeyOf<T>(), {}, a.style, a.context, std::move(a.callback));
    }
    /// Makes T's entity and returns its open routine, not yet running.
    template <class T, class... A>
    Orrin::Routine OpenAsyncRoutine(A&&... args) {
        auto a = TypedArgs<T, S | C>(std::forward<A>(args)...);
        return OpenAsyncRoutine(KeyOf<T>(), a.style, a.context);
    }
    template <class T>
    void Close(bool destroy = false, bool checkState = true) {
        Close(ViewType::Of<T>(), destroy, checkState);
    }
    template <class TOpen, class TClose, class... A>
    TOpen& OpenAndClose(A&&... args) {
        auto a = TypedArgs<TOpen, S | C | D>(std::forward<A>(args)...);
        Close<TClose>(a.destroy.value_or(false));
        return Open<TOpen>(a.style, a.context);
    }
    template <class TOpen, class TClose, class... A>
    void OpenAndCloseAsync(A&&... args) {
        auto a = TypedArgs<TOpen, S | C | D | F>(std::forward<A>(args)...);
        Close<TClose>(a.destroy.value_or(true));
        OpenAsync(KeyOf<TOpen>(), {}, a.style, a.context, std::move(a.callback));
    }
    template <class TOpen, class TClose, class... A>
    Orrin::Routine OpenAndCloseAsyncRoutine(A&&... args) {
        auto a = TypedArgs<TOpen, S | C | D>(std::forward<A>(args)...);
        Close<TClose>(a.destroy.value_or(false));
        return OpenAsyncRoutine(KeyOf<TOpen>(), a.style, a.context);
    }
    template <class T, class... A>
    void OpenOrClose(A&&... args) {
        auto a = TypedArgs<T, S | C | D>(std::forward<A>(args)...);
        if (Exists<T>(false)) {
            Close<T>(a.destroy.value_or(false));
        } else {
            Open<T>(a.style, a.context);
        }
    }
    /// Closes T and calls the callback at once, or opens T and calls it once T is open; the
    /// callback takes no arguments.
    template <class T, class... A>
    void OpenOrCloseAsync(A&&... args) {
        auto a = TypedArgs<T, S | C | D | F>(std::forward<A>(args)...);
        static_assert(((ViewArgs<T>::template Kind<A>() != F ||
                        std::is_invocable_v<std::remove_cvref_t<A>&>)&&...),
                      "the callback of OpenOrCloseAsync takes no arguments");
        if (Exists<T>(false)) {
            Close<T>(a.destroy.value_or(true));
            if (a.plain) {
                a.plain();
            }
        } else {
            OpenAsync(KeyOf<T>(), {}, a.style, a.context, std::move(a.callback));
        }
    }
    /// Closes T and returns no routine, or returns the routine that opens it.
    template <class T, class... A>
    std::optional<Orrin::Routine> OpenOrCloseAsyncRoutine(A&&... args) {
        auto a = TypedArgs<T, S | C | D>(std::forward<A>(args)...);
        if (Exists<T>(false)) {
            Close<T>(a.destroy.value_or(false));
            return std::nullopt;
        }
        return OpenAsyncRoutine(KeyOf<T>(), a.style, a.context);
    }
    /// Pushes TPush when it is open (closed with `destroy`, its context kept), then opens TOpen.
    template <class TOpen, class TPush, class... A>
    TOpen& OpenAndPush(A&&... args) {
        auto a = TypedArgs<TOpen, S | C | D>(std::forward<A>(args)...);
        Push(KeyOf<TOpen>(), KeyOf<TPush>(), a.destroy.value_or(false));
        return Open<TOpen>(a.style, a.context);
    }
    template <class TOpen, class TPush, class... A>
    void OpenAndPushAsync(A&&... args) {
        auto a = TypedArgs<TOpen, S | C | D | F>(std::forward<A>(args)...);
        Push(KeyOf<TOpen>(), KeyOf<TPush>(), a.destroy.value_or(true));
        OpenAsync(KeyOf<TOpen>(), {}, a.style, a.context, std::move(a.callback));
    }
    template <class TOpen, class TPush, class... A>
    Orrin::Routine OpenAndPushAsyncRoutine(A&&... args) {
        auto a = TypedArgs<TOpen, S | C | D>(std::forward<A>(args)...);
        Push(KeyOf<TOpen>(), KeyOf<TPush>(), a.destroy.value_or(false));
        return OpenAsyncRoutine(KeyOf<TOpen>(), a.style, a.context);
    }
    template <class TClose>
    UIView* CloseAndBack(bool destroy = false) {
        return CloseAndBack(ViewType::Of<TClose>(), destroy);
    }
    template <class TClose, class TBack>
    TBack* CloseAndBack(bool destroy = false) {
        return static_cast<TBack*>(
            CloseAndBack(ViewType::Of<TClose>(), ViewType::Of<TBack>(), destroy));
    }
    template <class T>
    T* Get(bool checkInvisible = false) const {
        EntityPtr entity = TryGet(ViewType::Of<T>(), checkInvisible);
        return entity ? static_cast<T*>(entity->view.get()) : nullptr;
    }
    template <class T>
    bool Exists(bool checkInvisible = false) const {
        return Get<T>(checkInvisible) != nullptr;
    }
    /// Closing views count: the highest view of type T, focused.
    template <class T>
    bool IsFocused() const {
        return IsFocused(KeyOf<T>());
    }
    /// Whether the highest running view of exactly type T has no topmost running view below it
    /// (or is topmost itself).
    template <class T>
    bool IsOnTop() const {
        return IsOnTop(KeyOf<T>());
    }

    // Queries (UIViewRootQueries.cpp).
    bool Exists(const std::string& ident, bool checkInvisible = false) const;
    bool Exists(const Lua::Table& table, bool checkInvisible = false) const;
    Lua::Table Get(const std::string& ident, bool checkInvisible = false) const;
    bool IsFocused(const ViewKey& key) const;
    bool IsOnTop(const ViewKey& key) const;

    const std::vector<EntityPtr>& entities() const { return m_Entities; }
    const std::vector<State>& pushStates() const { return m_PushStates; }
    MaskLayer* maskLayer() const;
    EventLayer* eventLayer() const;
    bool entityViewChanged() const { return m_EntityViewChanged; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr unsigned S = ViewArgKind::Style;
    static constexpr unsigned C = ViewArgKind::Context;
    static constexpr unsigned D = ViewArgKind::Destroy;
    static constexpr unsigned F = ViewArgKind::Callback;
    template <class T, unsigned allowed, class... A>
    static ViewArgs<T> TypedArgs(A&&... args) {
        return ViewArgs<T>::template Of<allowed>(std::forward<A>(args)...);
    }
    template <class T>
    static ViewKey KeyOf() {
        return ViewKey::Of(ViewType::Of<T>());
    }

    void SortEntities();
    void SetViewFocused(Entity& entity, bool& focused, bool& maskLayerUsed, bool& eventLayerUsed);
    void EraseEntity(const Entity& entity);
    Orrin::Routine OpenRoutine(EntityPtr entity, Opened callback);
    Orrin::Ref<ViewLayer> TakePlaceholder();
    void ReturnPlaceholder(Entity& entity);
    static ViewKey KeyOf(const UIView& view);
    void LetGo();

    bool m_EntityViewChanged = false;
    std::unique_ptr<ObjectPool<Orrin::Ref<ViewLayer>>> m_PlaceholderPool;
    std::vector<EntityPtr> m_Entities;
    std::vector<State> m_PushStates;
    std::weak_ptr<Entity> curEntity;
    Orrin::Ref<MaskLayer> m_MaskLayer;
    Orrin::Ref<EventLayer> m_EventLayer;
};

}  // namespace Dorva
