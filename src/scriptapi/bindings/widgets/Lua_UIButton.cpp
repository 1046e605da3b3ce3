/*
 * Exposes UIButton to Lua under a parent chosen while registering. The entry point tests whether
 * the toolkit's button already has a script class, opens the class accordingly, and hands it to a
 * shared helper that adds the same members in both cases.
 */
#include "scriptapi/bindings/widgets/Lua_UIButton.h"

#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/Text.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "ui/widgets/buttons/UIButton.h"

namespace Dorva {

namespace {

// A template because the two branches of reg produce different Lua::Class types. Members added
// here appear whichever parent was chosen; adding one in a single branch would make the scripted
// button depend on what was bound earlier.
template <class C>
void Bind(C& button) {
    using B = UIButton;
    // The sprite and type properties go through setters, while the callbacks are raw fields that
    // scripts can both read and replace. rectTransform() yields a reference, so the lambda takes
    // its address to hand scripts a pointer, and with no setter the property is read-only.
    button.Method("OnPointerDown", &B::OnPointerDown)
        .Method("OnPointerExit", &B::OnPointerExit)
        .Method("OnDrag", &B::OnDrag)
        .Method("OnPointerEnter", &B::OnPointerEnter)
        .Method("OnPointerUp", &B::OnPointerUp)
        .Method("SetNativeSize", &B::SetNativeSize)
        .Field("text", &B::text)
        .Field("isAnimation", &B::isAnimation)
        .Field("sound", &B::sound)
        .Field("OnClick", &B::OnClick)
        .Field("OnPress", &B::OnPress)
        .Field("OnPressUp", &B::OnPressUp)
        .Field("OnPressEnter", &B::OnPressEnter)
        .Field("OnPressExit", &B::OnPressExit)
        .Field("OnLongPress", &B::OnLongPress)
        .Field("OnLongPressInterval", &B::OnLongPressInterval)
        .Field("OnLongPressUp", &B::OnLongPressUp)
        .Field("OnRelease", &B::OnRelease)
        .Property("sprite", &B::sprite, &B::setSprite)
        .Property("type", &B::imageType, &B::setImageType)
        .Property(
            "rectTransform", +[](B& b) { return &b.rectTransform(); });
}

}  // namespace

// The parent is settled once, when this runs: binding Orrin::Button afterwards does not move
// UIButton under it.
void Lua_UIButton::reg(lua_State* state) {
    // Its script parent is the toolkit's button when that is bound.
    if (Lua::TryClassFor<Orrin::Button>(state)) {
        // The class object is named because Bind takes it by non-const reference, which a
        // temporary could not bind to.
        auto c = Lua::Class<UIButton, Orrin::Button>(state, "UIButton");
        Bind(c);
    } else {
        // Orrin::Button has no script class at this point, so the choice of parent is left to
        // Lua::NearestBound.
        auto c = Lua::Class<UIButton, Lua::NearestBound>(state, "UIButton");
        Bind(c);
    }
}

}  // namespace Dorva
