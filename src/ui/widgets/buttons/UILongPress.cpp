/*
 * Start hooks the object's press event, whose handler stamps startPressTime, and Update compares
 * that stamp with the clock each frame. A stamp of 0 means not held, so a release stops the
 * repeats.
 */
#include "ui/widgets/buttons/UILongPress.h"

#include "core/framework/DorvaEventListener.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Time.h"

ORRIN_DEFINE_TYPE(UILongPress, "UILongPress")

void UILongPress::Describe(Orrin::Fields<UILongPress>& fields) {
    fields.Add("duration", &UILongPress::duration);
}

void UILongPress::Start() {
    Orrin::Ref<UILongPress> self(this);
    Dorva::DorvaEventListener::Get(sceneObject())
        .onPress.Set([self](Orrin::SceneObject&, bool pressed) {
            UILongPress* live = self.TryGet();
            if (live == nullptr) {
                return;
            }
            live->isPressed = pressed;
            live->startPressTime = pressed ? Orrin::Time::time() : 0.0f;
        });
}

void UILongPress::Update() {
    if (startPressTime <= 0) {
        return;
    }
    float now = Orrin::Time::time();
    if (now - startPressTime > duration) {
        // Counting restarts from this frame: with a duration of 2 and a press at 10, firing at
        // 12.1 puts the next call after 14.1. It is set before the callback runs.
        startPressTime = now;
        // Copied: the callback may replace itself.
        Orrin::Action callback = OnLongPress;
        callback();
    }
}

void UILongPress::OnDestroy() {
    OnLongPress = nullptr;
}
