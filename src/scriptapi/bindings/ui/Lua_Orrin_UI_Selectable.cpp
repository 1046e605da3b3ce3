#include "scriptapi/bindings/ui/Lua_Orrin_UI_Selectable.h"

#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "scriptapi/bindings/ui/UITypes.h"

namespace Dorva {

void Lua_Orrin_UI_Selectable::reg(lua_State* state) {
    using Orrin::Selectable;
    Lua::Class<Selectable, Orrin::UIBehaviour>(state, "Orrin.UI.Selectable")
        .StaticProperty("allSelectables", &Selectable::allSelectables)
        .Property("interactable", &Selectable::interactable, &Selectable::setInteractable)
        .Property("transition", &Selectable::transition, &Selectable::setTransition)
        .Property("colors", &Selectable::colors, &Selectable::setColors)
        .Property("spriteState", &Selectable::spriteState, &Selectable::setSpriteState)
        .Property("animationTriggers", &Selectable::animationTriggers,
                  &Selectable::setAnimationTriggers)
        .Property("navigation", &Selectable::navigation, &Selectable::setNavigation)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::setTargetGraphic)
        .Property(
            "image", &Selectable::image,
            +[](Selectable& s, Orrin::Image* image) { s.setTargetGraphic(image); })
        .Property("currentSelectionState", &Selectable::currentSelectionState)
        .Property("isPointerInside", &Selectable::isPointerInside)
        .Property("isPointerDown", &Selectable::isPointerDown)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select)
        .Method("FindSelectable", &Selectable::FindSelectable)
        .Method("FindSelectableOnLeft", &Selectable::FindSelectableOnLeft)
        .Method("FindSelectableOnRight", &Selectable::FindSelectableOnRight)
        .Method("FindSelectableOnUp", &Selectable::FindSelectableOnUp)
        .Method("FindSelectableOnDown", &Selectable::FindSelectableOnDown)
        .Method("OnPointerDown", &Selectable::OnPointerDown)
        .Method("OnPointerUp", &Selectable::OnPointerUp)
        .Method("OnPointerEnter", &Selectable::OnPointerEnter)
        .Method("OnPointerExit", &Selectable::OnPointerExit)
        .Method("OnSelect", &Selectable::OnSelect)
        .Method("OnDeselect", &Selectable::OnDeselect)
        .Method("OnMove", &Selectable::OnMove);
}

}  // namespace Dorva
