/*
 * Keeps flags for pointer, selection and permission, reduces them to a single state and shows it
 * on the target graphic as a tint or a swapped sprite. Event handlers change a flag first and then
 * re-evaluate, which has an effect only while the control is active and enabled. Enabled controls
 * also sit in a shared list, joined in OnEnable and left in OnDisable or the destructor. Move
 * events search that list, or follow explicit links, and hand the selection to the control found
 * through the event system.
 */
#include "host/ui/Selectable.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"

#include <algorithm>
#include <limits>

namespace Orrin {

ORRIN_DEFINE_TYPE(Selectable, "Orrin.UI.Selectable")

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Add("normalColor", &ColorBlock::normalColor)
        .Add("highlightedColor", &ColorBlock::highlightedColor)
        .Add("pressedColor", &ColorBlock::pressedColor)
        .Add("selectedColor", &ColorBlock::selectedColor)
        .Add("disabledColor", &ColorBlock::disabledColor)
        .Add("colorMultiplier", &ColorBlock::colorMultiplier)
        .Add("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(Fields<SpriteState>& fields) {
    fields.Add("highlightedSprite", &SpriteState::highlightedSprite)
        .Add("pressedSprite", &SpriteState::pressedSprite)
        .Add("selectedSprite", &SpriteState::selectedSprite)
        .Add("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::m_interactable)
        .Add("transition", &Selectable::m_transition)
        .Add("colors", &Selectable::m_colors)
        .Add("spriteState", &Selectable::m_spriteState)
        .Add("targetGraphic", &Selectable::m_targetGraphic);
}

namespace {
// The list holds plain pointers that own nothing, so a control must be erased before it is
// destroyed or later searches would read freed memory.
struct SelectableState {
    std::vector<Selectable*> all;
};
}  // namespace

Selectable::~Selectable() {
    // Covers destruction of a control that is still listed. After a normal OnDisable the entry is
    // already gone and the erase does nothing.
    std::erase(Services::Get<SelectableState>().all, this);
}

const std::vector<Selectable*>& Selectable::allSelectables() {
    // This is the live list, not a copy. Enabling or disabling a control while looping over it
    // changes the vector and can invalidate the loop's iterators.
    return Services::Get<SelectableState>().all;
}

void Selectable::Awake() {
    // A graphic chosen through setTargetGraphic before Awake is kept, even if the choice was null.
    if (!m_targetSet) {
        m_targetGraphic = Ref<Graphic>(sceneObject().GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    auto& all = Services::Get<SelectableState>().all;
    // The search keeps a control from being listed twice when it is enabled again.
    if (std::find(all.begin(), all.end(), this) == all.end()) {
        all.push_back(this);
    }
    // Permission and selection may have changed while the control was disabled, so both are read
    // afresh. This must come before the state is worked out below.
    m_groupsAllow = CanvasGroup::AllowsInteraction(sceneObject());
    EventSystem* system = EventSystem::current();
    m_selected = system && system->currentSelectedGameObject() == &sceneObject();
    // A press or hover from before the control was disabled may have ended unseen, so both flags
    // start clear.
    m_pointerDown = false;
    m_pointerInside = false;
    // Shown at once, so a control that has just appeared does not fade in from an old look.
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    std::erase(Services::Get<SelectableState>().all, this);
    m_pointerDown = false;
    m_pointerInside = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    bool allow = CanvasGroup::AllowsInteraction(sceneObject());
    // Group changes that leave the answer the same start no new transition.
    if (allow != m_groupsAllow) {
        m_groupsAllow = allow;
        EvaluateAndTransitionToSelectionState();
    }
}

bool Selectable::IsInteractable() const {
    // Two independent switches: the control's own flag and the cached answer from its canvas
    // groups. Turning one on does not override the other.
    return m_interactable && m_groupsAllow;
}

void Selectable::setInteractable(bool interactable) {
    if (interactable == m_interactable) {
        return;
    }
    // Stored before the selection is given up, so any evaluation made during the deselection
    // already sees the control as disabled.
    m_interactable = interactable;
    if (!interactable) {
        if (EventSystem* system = EventSystem::current();
            system && system->currentSelectedGameObject() == &sceneObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransitionToSelectionState();
}

void Selectable::setTransition(Transition transition) {
    m_transition = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::setColors(const ColorBlock& colors) {
    m_colors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::setSpriteState(const SpriteState& state) {
    m_spriteState = state;
    EvaluateAndTransitionToSelectionState();
}

Graphic* Selectable::targetGraphic() const {
    return m_targetGraphic.TryGet();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    m_targetGraphic = Ref<Graphic>(graphic);
    m_targetSet = true;
    EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const {
    // Null when there is no target graphic or when it is some other kind of graphic, in which case
    // a sprite swap does nothing.
    return dynamic_cast<Image*>(targetGraphic());
}

// The order of the tests is the priority. A selected control under the pointer reads as Selected,
// not Highlighted, and a disabled one reads as Disabled even while it is pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_pointerDown) {
        return SelectionState::Pressed;
    }
    if (m_selected) {
        return SelectionState::Selected;
    }
    if (m_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (isActiveAndEnabled()) {
        DoStateTransition(currentSelectionState(), false);
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!isActiveAndEnabled()) {
        return;
    }
    Graphic* graphic = targetGraphic();
    switch (m_transition) {
        case Transition::ColorTint: {
            if (!graphic) {
                return;
            }
            // Starting from the normal colour leaves the Normal case with nothing to do.
            Color target = m_colors.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    target = m_colors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    target = m_colors.pressedColor;
                    break;
                case SelectionState::Selected:
                    target = m_colors.selectedColor;
                    break;
                case SelectionState::Disabled:
                    target = m_colors.disabledColor;
                    break;
            }
            target = target * m_colors.colorMultiplier;
            // A duration of zero applies the colour immediately; otherwise the fade takes the time
            // set in the colour block.
            graphic->CrossFadeColor(target, instant ? 0.0f : m_colors.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = image();
            if (!img) {
                return;
            }
            // Stays empty for Normal, so returning to that state passes an empty override. A state
            // whose sprite was not set does the same.
            Shared<Sprite> sprite;
            switch (state) {
                case SelectionState::Highlighted:
                    sprite = m_spriteState.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = m_spriteState.pressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = m_spriteState.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = m_spriteState.disabledSprite;
                    break;
                case SelectionState::Normal:
                    break;
            }
            img->setOverrideSprite(sprite);
            break;
        }
        case Transition::Animation:
        case Transition::None:
            break;
    }
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Skips the request while the event system is in the middle of a selection change, so a
    // selection callback cannot start a nested one.
    if (system && !system->alreadySelecting()) {
        system->SetSelectedGameObject(&sceneObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    // With navigation mode None a press does not select the control, though it still shows as
    // pressed.
    if (IsInteractable() && m_navigation.mode != Navigation::Mode::None) {
        if (EventSystem* system = EventSystem::current()) {
            system->SetSelectedGameObject(&sceneObject(), &eventData);
        }
    }
    // Recorded even when the control is not interactable. Disabled outranks Pressed until
    // interaction returns, and then a button still held shows as Pressed.
    m_pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    m_pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    // The selection flag follows the event system's messages. Select() only asks for the change
    // and does not set it directly.
    m_selected = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_selected = false;
    EvaluateAndTransitionToSelectionState();
}

// Scores each candidate by its distance along the direction divided by its squared distance.
// Searching right, offsets (2, 0) and (1, 1) both score 0.5 and the one listed first wins, while
// (4, 0) scores 0.25. Distances run between transform positions, not between edges. Returns null
// when nothing lies ahead.
Selectable* Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.normalized();
    Vector3 from = transform().position();
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* other : allSelectables()) {
        if (other == this || !other->IsInteractable() ||
            other->m_navigation.mode == Navigation::Mode::None) {
            continue;
        }
        Vector3 to = other->transform().position() - from;
        float along = Vector3::Dot(direction, to);
        // Drops controls behind or exactly beside this one. It also drops one at the same
        // position, whose squared distance of zero would be the divisor below.
        if (along <= 0) {
            continue;
        }
        // Nearer and straighter ahead is better.
        float score = along / to.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

// Explicit mode returns the assigned link as it is, even when null, and does not fall back to a
// search. Vertical mode has no left or right neighbour.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (m_navigation.mode == Navigation::Mode::Explicit) {
        return m_navigation.selectOnLeft.TryGet();
    }
    if (m_navigation.mode == Navigation::Mode::Vertical ||
        m_navigation.mode == Navigation::Mode::None) {
        return nullptr;
    }
    // Left is taken in the control's own rotation, so a control turned a quarter circle searches
    // along its turned axis.
    return FindSelectable(transform().rotation() * Vector3::Left());
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (m_navigation.mode == Navigation::Mode::Explicit) {
        return m_navigation.selectOnRight.TryGet();
    }
    if (m_navigation.mode == Navigation::Mode::Vertical ||
        m_navigation.mode == Navigation::Mode::None) {
        return nullptr;
    }
    return FindSelectable(transform().rotation() * Vector3::Right());
}

// Mirrors the sideways lookups: here Horizontal is the mode that has no neighbour, and Vertical
// searches.
Selectable* Selectable::FindSelectableOnUp() const {
    if (m_navigation.mode == Navigation::Mode::Explicit) {
        return m_navigation.selectOnUp.TryGet();
    }
    if (m_navigation.mode == Navigation::Mode::Horizontal ||
        m_navigation.mode == Navigation::Mode::None) {
        return nullptr;
    }
    return FindSelectable(transform().rotation() * Vector3::Up());
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (m_navigation.mode == Navigation::Mode::Explicit) {
        return m_navigation.selectOnDown.TryGet();
    }
    if (m_navigation.mode == Navigation::Mode::Horizontal ||
        m_navigation.mode == Navigation::Mode::None) {
        return nullptr;
    }
    return FindSelectable(transform().rotation() * Vector3::Down());
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // An explicit link may point to a control that is inactive, so this is checked here. With no
    // usable target the event stays unused and the selection does not move.
    if (target && target->isActiveAndEnabled()) {
        eventData.Use();
        target->Select();
    }
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

}  // namespace Orrin
