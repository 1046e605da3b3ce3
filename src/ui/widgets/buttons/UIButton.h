#pragma once
// The game's button: the toolkit's button with a short scale-down while pressed, script
// callbacks for every stage of a press (click, press, release, leaving and re-entering while
// pressed, long press, repeated long press, release after a long press, destruction), and an
// exit zone: a child named "ExitRect" inside which a drag away from the button still counts as
// on it.
//
// Every callback receives the button's own scene object. A long press never raises `OnClick`.
// The long-press timer runs only while the button is enabled and pressed; it is cancelled at
// release, when the button is disabled and when it is destroyed, so a callback that hides the
// button stops its own repeat.
#include "base/Callback.h"
#include "base/math/Vector3.h"
#include "core/framework/IControl.h"
#include "host/tween/TweenHandle.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace Orrin {
class Camera;
class RectTransform;
class Text;
}  // namespace Orrin

class UIButton : public Orrin::Button, public Orrin::IDragHandler, public Dorva::IControl {
    ORRIN_OBJECT(UIButton, Orrin::Button)
public:
    struct VoidDelegate : Orrin::Callback<VoidDelegate, void(Orrin::SceneObject& go)> {
        using Callback::Callback;
    };
    using Callbacks = Orrin::Event<VoidDelegate>;

    static void Describe(Orrin::Fields<UIButton>& fields);
    UIButton();
    ~UIButton() override;

    Orrin::Ref<Orrin::Text> text;
    bool isAnimation = true;
    /// Read by scripts, which play the click sound themselves.
    bool sound = true;
    Orrin::Vector3 mAwakeScale{1, 1, 1};

    Callbacks OnClick;
    Callbacks OnPress;
    Callbacks OnPressUp;
    Callbacks OnPressEnter;
    Callbacks OnPressExit;
    Callbacks OnLongPress;
    Callbacks OnLongPressInterval;
    Callbacks OnLongPressUp;
    Callbacks OnRelease;

    Orrin::Ref<Orrin::Camera> uiCam;
    int m_LongPressHandle = 0;
    float m_LongPressDelay = 0.5f;
    float m_LongPressInterval = 0.1f;
    bool isLongPressing = false;
    bool isPressing = false;
    bool isExit = false;

    /// The button image's sprite and image type (scripts: `type`); null and `Simple` without an
    /// image.
    Orrin::Shared<Orrin::Sprite> sprite() const;
    void setSprite(const Orrin::Shared<Orrin::Sprite>& sprite);
    Orrin::Image::Type imageType() const;
    void setImageType(Orrin::Image::Type type);
    /// The button image's rectangle, else the button's own.
    Orrin::RectTransform& rectTransform() const;
    void SetNativeSize();

    void OnPointerDown(Orrin::PointerEventData& eventData) override;
    void OnPointerUp(Orrin::PointerEventData& eventData) override;
    void OnPointerEnter(Orrin::PointerEventData& eventData) override;
    void OnPointerExit(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Raise(const Callbacks& callbacks);
    void Clicked();
    void LongPressFired();
    void LongPressRepeat();
    void CancelLongPress();
    void TweenScale(float factor);
    bool CanPress() const;

    // One per button and made once: the scheduler keys its tasks by callback.
    Orrin::Action m_longPressFire;
    Orrin::Action m_longPressRepeat;
    Orrin::TweenHandle m_scaleTween;
};
