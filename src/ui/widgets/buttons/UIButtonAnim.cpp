/*
 * Shrinks its object while the pointer is down and restores it on exit or click. Each handler
 * calls the EventTrigger base first and then TweenScale, which does nothing unless `anim` is
 * Scale.
 */
#include "ui/widgets/buttons/UIButtonAnim.h"

#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "host/tween/PropertyTweens.h"

ORRIN_DEFINE_TYPE(UIButtonAnim, "UIButtonAnim")

void UIButtonAnim::Describe(Orrin::Fields<UIButtonAnim>& fields) {
    fields.Add("anim", &UIButtonAnim::anim);
}

void UIButtonAnim::Awake() {
    EventTrigger::Awake();
    mAwakeScale = transform().localScale();
}

void UIButtonAnim::OnDestroy() {
    EventTrigger::OnDestroy();
    m_scaleTween.Kill();
}

void UIButtonAnim::TweenScale(float factor) {
    if (anim != AnimType::Scale) {
        return;
    }
    // Replaces the running tween and aims from the awake scale, so an interrupted press still
    // returns to exactly the starting size.
    m_scaleTween.Kill();
    m_scaleTween =
        Orrin::PropertyTweens::To(transform(), &Orrin::Transform::localScale,
                                  &Orrin::Transform::setLocalScale, mAwakeScale * factor, 0.1f);
}

void UIButtonAnim::OnPointerDown(Orrin::PointerEventData& eventData) {
    EventTrigger::OnPointerDown(eventData);
    TweenScale(0.9f);
}

void UIButtonAnim::OnPointerExit(Orrin::PointerEventData& eventData) {
    EventTrigger::OnPointerExit(eventData);
    // Restores the size on leaving, without waiting for a click.
    TweenScale(1.0f);
}

void UIButtonAnim::OnPointerClick(Orrin::PointerEventData& eventData) {
    EventTrigger::OnPointerClick(eventData);
    TweenScale(1.0f);
}
