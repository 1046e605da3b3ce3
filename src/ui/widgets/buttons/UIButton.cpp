/*
 * Turns the toolkit's pointer events into the button's own callbacks, with isPressing, isExit and
 * isLongPressing as the state of the current press. Pressing starts a one-shot timer, which
 * LongPressFired may follow with a repeating one. The toolkit's click ends in Clicked, where
 * isLongPressing decides between OnLongPressUp and OnClick. Callbacks may disable the button or
 * start a new press, so the state is tested again after they run.
 */
#include "ui/widgets/buttons/UIButton.h"

#include "core/scheduling/Scheduler.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Camera.h"
#include "host/tween/PropertyTweens.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/Text.h"

ORRIN_DEFINE_TYPE(UIButton, "UIButton")

namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void UIButton::Describe(Orrin::Fields<UIButton>& fields) {
    fields.Add("text", &UIButton::text)
        .Add("isAnimation", &UIButton::isAnimation)
        .Add("sound", &UIButton::sound)
        .Add("m_LongPressDelay", &UIButton::m_LongPressDelay)
        .Add("m_LongPressInterval", &UIButton::m_LongPressInterval);
}

UIButton::UIButton() {
    // The lambdas capture this reference and not `this`, so a timer or click that reaches them
    // after the button is gone does nothing.
    Orrin::Ref<UIButton> self(this);
    m_longPressFire = [self] {
        if (UIButton* live = self.TryGet()) {
            live->LongPressFired();
        }
    };
    m_longPressRepeat = [self] {
        if (UIButton* live = self.TryGet()) {
            live->LongPressRepeat();
        }
    };
    onClick().AddListener(Orrin::EventListener<>([self] {
        if (UIButton* live = self.TryGet()) {
            live->Clicked();
        }
    }));
}

UIButton::~UIButton() = default;

Orrin::Shared<Orrin::Sprite> UIButton::sprite() const {
    Orrin::Image* img = image();
    return img != nullptr ? img->sprite() : Orrin::Shared<Orrin::Sprite>();
}

void UIButton::setSprite(const Orrin::Shared<Orrin::Sprite>& value) {
    if (Orrin::Image* img = image()) {
        img->setSprite(value);
    }
}

Orrin::Image::Type UIButton::imageType() const {
    Orrin::Image* img = image();
    return img != nullptr ? img->imageType() : Orrin::Image::Type::Simple;
}

void UIButton::setImageType(Orrin::Image::Type value) {
    if (Orrin::Image* img = image()) {
        img->setImageType(value);
    }
}

// The cast is unchecked: the object of the image, or of the button when there is no image, must
// have a RectTransform.
Orrin::RectTransform& UIButton::rectTransform() const {
    Orrin::Image* img = image();
    Orrin::Transform& t = img != nullptr ? img->transform() : transform();
    return static_cast<Orrin::RectTransform&>(t);
}

void UIButton::SetNativeSize() {
    if (Orrin::Image* img = image()) {
        img->SetNativeSize();
    }
}

void UIButton::Awake() {
    Button::Awake();
    // Taken from the same rectangle that TweenScale changes, and kept as the base for every later
    // scale.
    mAwakeScale = rectTransform().localScale();
    if (Orrin::SceneObject* tagged = Orrin::SceneObject::FindWithTag("UICamera")) {
        uiCam = tagged->GetComponent<Orrin::Camera>();
    }
}

bool UIButton::CanPress() const {
    return isActiveAndEnabled() && isPressing;
}

void UIButton::Raise(const Callbacks& callbacks) {
    callbacks.Raise(sceneObject());
}

void UIButton::TweenScale(float factor) {
    // Ends the running tween first, so that two never write the same scale. The target comes from
    // the awake scale, not the current one, so quick taps do not add up: an awake scale of 1.2
    // always shrinks to 1.08.
    m_scaleTween.Kill();
    m_scaleTween = Orrin::PropertyTweens::To(rectTransform(), &Orrin::Transform::localScale,
                                             &Orrin::Transform::setLocalScale, mAwakeScale * factor,
                                             kPressSeconds);
}

void UIButton::CancelLongPress() {
    // A handle of 0 means that no timer is held, which makes repeated cancelling harmless.
    if (m_LongPressHandle != 0) {
        Dorva::Scheduler::Remove(m_LongPressHandle);
        m_LongPressHandle = 0;
    }
}

void UIButton::OnPointerDown(Orrin::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    isPressing = true;
    // A long press cut short by disabling must not take the next tap's click.
    isLongPressing = false;
    if (isAnimation) {
        TweenScale(kPressedScale);
    }
    Raise(OnPress);
    // Tested after OnPress is raised, since a listener may have disabled the button or changed who
    // listens.
    if ((!OnLongPress.empty() || !OnLongPressInterval.empty()) && CanPress()) {
        // Drops a timer left from an earlier press, whose handle would otherwise be overwritten
        // and could no longer be removed.
        CancelLongPress();
        m_LongPressHandle = Dorva::Scheduler::Timeout(m_longPressFire, m_LongPressDelay);
    }
}

// With the default delay of 0.5 and interval of 0.1, a held button raises OnLongPress and the
// first OnLongPressInterval at 0.5, then repeats at about 0.6, 0.7 and so on.
void UIButton::LongPressFired() {
    // The one-shot timer is spent, so its handle is cleared before any listener can cancel it or
    // start another.
    m_LongPressHandle = 0;
    if (!CanPress()) {
        return;
    }
    isLongPressing = true;
    Raise(OnLongPress);
    if (OnLongPressInterval.empty() || !CanPress()) {
        return;
    }
    Raise(OnLongPressInterval);
    // A handle that is no longer 0 belongs to a timer started by a listener, and overwriting it
    // would lose track of that timer.
    if (!OnLongPressInterval.empty() && CanPress() && m_LongPressHandle == 0) {
        m_LongPressHandle = Dorva::Scheduler::Interval(m_longPressRepeat, m_LongPressInterval);
    }
}

void UIButton::LongPressRepeat() {
    // The repeat ends itself once its last listener is removed or the button can no longer be
    // pressed.
    if (OnLongPressInterval.empty() || !CanPress()) {
        CancelLongPress();
        return;
    }
    Raise(OnLongPressInterval);
}

void UIButton::OnPointerExit(Orrin::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    // Only arms OnDrag, which raises OnPressExit once a drag is also outside the exit zone.
    if (isPressing && !OnPressExit.empty()) {
        isExit = true;
    }
    CancelLongPress();
    isLongPressing = false;
    if (isAnimation) {
        TweenScale(1.0f);
    }
}

void UIButton::OnPointerEnter(Orrin::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    if (!isPressing) {
        return;
    }
    isExit = false;
    Raise(OnPressEnter);
}

void UIButton::OnDrag(Orrin::PointerEventData& eventData) {
    if (!isExit) {
        return;
    }
    // Without such a child, or if it has no RectTransform, any drag after leaving counts as
    // outside. isExit stays set, so each further drag outside raises the callback again until the
    // pointer re-enters or is released.
    if (Orrin::Transform* zone = transform().Find("ExitRect")) {
        if (auto* rect = dynamic_cast<Orrin::RectTransform*>(zone)) {
            if (Orrin::RectTransformUtility::RectangleContainsScreenPoint(*rect, eventData.position,
                                                                          uiCam.TryGet())) {
                return;
            }
        }
    }
    Raise(OnPressExit);
}

void UIButton::OnPointerUp(Orrin::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    isPressing = false;
    isExit = false;
    // isLongPressing is left as it is here, because Clicked still needs it to tell a long press
    // from a tap.
    CancelLongPress();
    Raise(OnPressUp);
}

void UIButton::Clicked() {
    CancelLongPress();
    if (isLongPressing) {
        isLongPressing = false;
        TweenScale(1.0f);
        Raise(OnLongPressUp);
        return;
    }
    if (isAnimation) {
        TweenScale(1.0f);
    }
    Raise(OnClick);
}

void UIButton::OnDisable() {
    Button::OnDisable();
    CancelLongPress();
}

void UIButton::OnDestroy() {
    // The timer and the tween are stopped before OnRelease, so its listeners run with neither
    // still pending from earlier presses.
    Button::OnDestroy();
    CancelLongPress();
    m_scaleTween.Kill();
    Raise(OnRelease);
}
