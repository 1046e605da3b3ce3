/*
 * Declares the base control together with the plain value types that configure its look and its
 * navigation. Settings are kept apart from live flags for pointer, selection and group permission,
 * and the state is computed from those flags on demand. Setters that affect the look trigger a new
 * evaluation, which ends in a virtual method that shows the state. Derived controls override the
 * event handlers and call the base versions to keep selection and pressed state working.
 */
#pragma once
// The base of every control: interactable or not, with a state (normal, highlighted, pressed,
// selected, disabled) shown by tinting, swapping the sprite of, or animating its target
// graphic. Canvas groups above it can switch interaction off.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "host/render/Sprite.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/UIBehaviour.h"

#include <string>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Graphic;
class Image;

// A plain value: change a copy and hand it to setColors, which refreshes the look. Its equality
// compares each float exactly.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    // Scales whichever state colour is chosen, just before the fade starts; 1 leaves the colours
    // as written.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
    static void Describe(Fields<ColorBlock>& fields);
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// There is no entry for Normal, because that state passes an empty sprite as the override.
struct SpriteState {
    Shared<Sprite> highlightedSprite;
    Shared<Sprite> pressedSprite;
    Shared<Sprite> selectedSprite;
    Shared<Sprite> disabledSprite;
    static void Describe(Fields<SpriteState>& fields);
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

// Declared early because Navigation holds references to controls before the class itself is
// defined.
class Selectable;

// The four links are read only in Explicit mode. Horizontal and Vertical limit the search to one
// axis, Automatic searches on both, and None finds no neighbour and also stops a press from
// selecting the control.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
    static Navigation defaultNavigation() { return {}; }
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    ORRIN_OBJECT(Selectable, UIBehaviour)
public:
    static void Describe(Fields<Selectable>& fields);
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    Selectable() = default;
    ~Selectable() override;

    // The control's own switch only. It can be true while a canvas group blocks interaction, so
    // use IsInteractable() to decide whether to react.
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    /// Interactable, and allowed by the canvas groups above.
    virtual bool IsInteractable() const;
    Transition transition() const { return m_transition; }
    void setTransition(Transition transition);
    // Read-only, so a change has to go through the setter and the graphic is not left showing an
    // old colour.
    const ColorBlock& colors() const { return m_colors; }
    void setColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return m_spriteState; }
    void setSpriteState(const SpriteState& state);
    const AnimationTriggers& animationTriggers() const { return m_triggers; }
    void setAnimationTriggers(const AnimationTriggers& triggers) { m_triggers = triggers; }
    const Navigation& navigation() const { return m_navigation; }
    // No new evaluation is needed, since navigation plays no part in the visible state.
    void setNavigation(const Navigation& navigation) { m_navigation = navigation; }
    /// The graphic its transitions act on; the graphic of its own object by default.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    /// The target graphic when it is an image.
    Image* image() const;
    // Worked out from the flags at each call, so it can differ from what is on screen while a fade
    // is still running.
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }

    /// Makes it the event system's selection.
    virtual void Select();
    /// The nearest interactable control in a direction, by navigation.
    Selectable* FindSelectable(Vector3 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    // Lists controls from their OnEnable to their OnDisable, in the order they were enabled. The
    // reference is to the shared list itself.
    static const std::vector<Selectable*>& allSelectables();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    /// Shows a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    // Looks at the pointer flags alone, so it can be true while currentSelectionState() gives
    // Selected or Disabled.
    bool IsHighlighted() const { return m_pointerInside && !m_pointerDown; }

private:
    void Navigate(AxisEventData& eventData, Selectable* target);

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_spriteState;
    AnimationTriggers m_triggers;
    Navigation m_navigation;
    Ref<Graphic> m_targetGraphic;
    // Records that a target was chosen, which a null handle alone could not tell from one never
    // set. Awake reads it before looking for a default.
    bool m_targetSet = false;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
    // A cached answer, refreshed on enable and when a canvas group changes, so IsInteractable()
    // need not ask the groups at each call.
    bool m_groupsAllow = true;
};

}  // namespace Orrin
