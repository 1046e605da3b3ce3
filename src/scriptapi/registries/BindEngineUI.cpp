/*
 * Supplies the run order for binding the UI toolkit and its event system to Lua. The function does
 * no registration: it returns plain function addresses, and a caller passes a Lua state to each in
 * turn. The includes are sorted by name, while the list is sorted by dependency and grouped by
 * subject, so the two orders differ on purpose and should not be aligned. Adding a type takes an
 * include and an entry; with the include alone the code still compiles, but scripts never get that
 * type from this list.
 */
#include "scriptapi/registries/BindEngineUI.h"

#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_AbstractEventData.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_AxisEventData.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseEventData.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseInput.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseInputModule.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_BaseRaycaster.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventHandle.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventSystem.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTrigger.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTriggerType.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTrigger_Entry.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_EventTrigger_TriggerEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_ExecuteEvents.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_FramePressState.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_InputButton.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_MoveDirection.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_Physics2DRaycaster.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_PhysicsRaycaster.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_PointerEventData.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_PointerInputModule.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_RaycastResult.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_RaycasterManager.h"
#include "scriptapi/bindings/ui/Lua_Orrin_EventSystems_StandaloneInputModule.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_AnimationTriggers.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_AspectRatioFitter.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_AspectRatioFitter_AspectMode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_BaseMeshEffect.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Button.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Button_ButtonClickedEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler_ScaleMode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler_ScreenMatchMode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasScaler_Unit.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasUpdate.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_CanvasUpdateRegistry.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ClipperRegistry.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Clipping.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ColorBlock.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ContentSizeFitter.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ContentSizeFitter_FitMode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_DefaultControls.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_DefaultControls_Resources.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown_DropdownEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown_OptionData.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Dropdown_OptionDataList.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_FontData.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_FontUpdateTracker.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Graphic.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GraphicRaycaster.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GraphicRaycaster_BlockingObjects.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GraphicRegistry.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup_Axis.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup_Constraint.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_GridLayoutGroup_Corner.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_HorizontalLayoutGroup.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_HorizontalOrVerticalLayoutGroup.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_FillMethod.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Origin180.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Origin360.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Origin90.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_OriginHorizontal.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_OriginVertical.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Image_Type.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_CharacterValidation.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_ContentType.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_InputType.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_LineType.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_OnChangeEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_InputField_SubmitEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutElement.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutGroup.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutRebuilder.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_LayoutUtility.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Mask.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_MaskUtilities.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_MaskableGraphic.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_MaskableGraphic_CullStateChangedEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Navigation.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Navigation_Mode.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Outline.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_PositionAsUV1.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_RawImage.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_RectMask2D.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_RectangularVertexClipper.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect_MovementType.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect_ScrollRectEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ScrollRect_ScrollbarVisibility.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Scrollbar.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Scrollbar_Direction.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Scrollbar_ScrollEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Selectable.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Selectable_Transition.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Shadow.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Slider.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Slider_Direction.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Slider_SliderEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_SpriteState.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Text.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Toggle.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_ToggleGroup.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Toggle_ToggleEvent.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_Toggle_ToggleTransition.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_UIBehaviour.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_VertexHelper.h"
#include "scriptapi/bindings/ui/Lua_Orrin_UI_VerticalLayoutGroup.h"

namespace Dorva {

// Takes no arguments and reads no shared state, so the result does not depend on earlier calls or
// on whether a Lua state exists yet. Each entry has the same signature, taking a `lua_State*` and
// returning nothing, which is what lets classes, enumerations and events share one vector. As
// there is no return value, an entry cannot report a failure to the caller through its result. The
// vector belongs to the caller, and changing it leaves later calls unaffected.
std::vector<void (*)(lua_State*)> BindEngineUI::GetBindList() {
    // The groups are for reading; the base-first rule runs across them. `UIBehaviour` is at index
    // 0 ahead of the components, and `BaseRaycaster` at 20 is well before `GraphicRaycaster` at
    // 80, in another group. Within the graphics group `Graphic` is at 60 and `MaskableGraphic` at
    // 61, before `Image`, `RawImage` and `Text`. `Selectable` precedes the controls, and `Shadow`
    // precedes `Outline`. Types named under an outer type, such as `Slider_Direction`, follow that
    // type. Moving a whole group can therefore break the order even when its inner order is kept.
    return {
        // The pointer-event system.
        &Lua_Orrin_UI_UIBehaviour::reg,
        &Lua_Orrin_EventSystems_AbstractEventData::reg,
        &Lua_Orrin_EventSystems_BaseEventData::reg,
        &Lua_Orrin_EventSystems_PointerEventData::reg,
        &Lua_Orrin_EventSystems_InputButton::reg,
        &Lua_Orrin_EventSystems_FramePressState::reg,
        &Lua_Orrin_EventSystems_AxisEventData::reg,
        &Lua_Orrin_EventSystems_MoveDirection::reg,
        &Lua_Orrin_EventSystems_EventHandle::reg,
        &Lua_Orrin_EventSystems_RaycastResult::reg,
        &Lua_Orrin_EventSystems_EventSystem::reg,
        &Lua_Orrin_EventSystems_EventTriggerType::reg,
        &Lua_Orrin_EventSystems_EventTrigger::reg,
        &Lua_Orrin_EventSystems_EventTrigger_TriggerEvent::reg,
        &Lua_Orrin_EventSystems_EventTrigger_Entry::reg,
        &Lua_Orrin_EventSystems_ExecuteEvents::reg,
        &Lua_Orrin_EventSystems_BaseInput::reg,
        &Lua_Orrin_EventSystems_BaseInputModule::reg,
        &Lua_Orrin_EventSystems_PointerInputModule::reg,
        &Lua_Orrin_EventSystems_StandaloneInputModule::reg,
        &Lua_Orrin_EventSystems_BaseRaycaster::reg,
        &Lua_Orrin_EventSystems_PhysicsRaycaster::reg,
        &Lua_Orrin_EventSystems_Physics2DRaycaster::reg,
        &Lua_Orrin_EventSystems_RaycasterManager::reg,
        // Controls.
        &Lua_Orrin_UI_ColorBlock::reg,
        &Lua_Orrin_UI_SpriteState::reg,
        &Lua_Orrin_UI_AnimationTriggers::reg,
        &Lua_Orrin_UI_Navigation::reg,
        &Lua_Orrin_UI_Navigation_Mode::reg,
        &Lua_Orrin_UI_Selectable::reg,
        &Lua_Orrin_UI_Selectable_Transition::reg,
        &Lua_Orrin_UI_Button::reg,
        &Lua_Orrin_UI_Button_ButtonClickedEvent::reg,
        &Lua_Orrin_UI_Toggle::reg,
        &Lua_Orrin_UI_Toggle_ToggleTransition::reg,
        &Lua_Orrin_UI_Toggle_ToggleEvent::reg,
        &Lua_Orrin_UI_ToggleGroup::reg,
        &Lua_Orrin_UI_Slider::reg,
        &Lua_Orrin_UI_Slider_Direction::reg,
        &Lua_Orrin_UI_Slider_SliderEvent::reg,
        &Lua_Orrin_UI_Scrollbar::reg,
        &Lua_Orrin_UI_Scrollbar_Direction::reg,
        &Lua_Orrin_UI_Scrollbar_ScrollEvent::reg,
        &Lua_Orrin_UI_ScrollRect::reg,
        &Lua_Orrin_UI_ScrollRect_MovementType::reg,
        &Lua_Orrin_UI_ScrollRect_ScrollbarVisibility::reg,
        &Lua_Orrin_UI_ScrollRect_ScrollRectEvent::reg,
        &Lua_Orrin_UI_Dropdown::reg,
        &Lua_Orrin_UI_Dropdown_OptionData::reg,
        &Lua_Orrin_UI_Dropdown_OptionDataList::reg,
        &Lua_Orrin_UI_Dropdown_DropdownEvent::reg,
        &Lua_Orrin_UI_InputField::reg,
        &Lua_Orrin_UI_InputField_ContentType::reg,
        &Lua_Orrin_UI_InputField_LineType::reg,
        &Lua_Orrin_UI_InputField_InputType::reg,
        &Lua_Orrin_UI_InputField_CharacterValidation::reg,
        &Lua_Orrin_UI_InputField_SubmitEvent::reg,
        &Lua_Orrin_UI_InputField_OnChangeEvent::reg,
        // Graphics, masking and canvas updates.
        &Lua_Orrin_UI_CanvasUpdate::reg,
        &Lua_Orrin_UI_CanvasUpdateRegistry::reg,
        &Lua_Orrin_UI_Graphic::reg,
        &Lua_Orrin_UI_MaskableGraphic::reg,
        &Lua_Orrin_UI_MaskableGraphic_CullStateChangedEvent::reg,
        &Lua_Orrin_UI_Image::reg,
        &Lua_Orrin_UI_Image_Type::reg,
        &Lua_Orrin_UI_Image_FillMethod::reg,
        &Lua_Orrin_UI_Image_OriginHorizontal::reg,
        &Lua_Orrin_UI_Image_OriginVertical::reg,
        &Lua_Orrin_UI_Image_Origin90::reg,
        &Lua_Orrin_UI_Image_Origin180::reg,
        &Lua_Orrin_UI_Image_Origin360::reg,
        &Lua_Orrin_UI_RawImage::reg,
        &Lua_Orrin_UI_FontData::reg,
        &Lua_Orrin_UI_Text::reg,
        &Lua_Orrin_UI_Mask::reg,
        &Lua_Orrin_UI_RectMask2D::reg,
        &Lua_Orrin_UI_MaskUtilities::reg,
        &Lua_Orrin_UI_Clipping::reg,
        &Lua_Orrin_UI_RectangularVertexClipper::reg,
        &Lua_Orrin_UI_ClipperRegistry::reg,
        &Lua_Orrin_UI_GraphicRaycaster::reg,
        &Lua_Orrin_UI_GraphicRaycaster_BlockingObjects::reg,
        &Lua_Orrin_UI_GraphicRegistry::reg,
        &Lua_Orrin_UI_FontUpdateTracker::reg,
        &Lua_Orrin_UI_DefaultControls::reg,
        &Lua_Orrin_UI_DefaultControls_Resources::reg,
        // Layout.
        &Lua_Orrin_UI_LayoutGroup::reg,
        &Lua_Orrin_UI_HorizontalOrVerticalLayoutGroup::reg,
        &Lua_Orrin_UI_HorizontalLayoutGroup::reg,
        &Lua_Orrin_UI_VerticalLayoutGroup::reg,
        &Lua_Orrin_UI_GridLayoutGroup::reg,
        &Lua_Orrin_UI_GridLayoutGroup_Corner::reg,
        &Lua_Orrin_UI_GridLayoutGroup_Axis::reg,
        &Lua_Orrin_UI_GridLayoutGroup_Constraint::reg,
        &Lua_Orrin_UI_LayoutElement::reg,
        &Lua_Orrin_UI_ContentSizeFitter::reg,
        &Lua_Orrin_UI_ContentSizeFitter_FitMode::reg,
        &Lua_Orrin_UI_AspectRatioFitter::reg,
        &Lua_Orrin_UI_AspectRatioFitter_AspectMode::reg,
        &Lua_Orrin_UI_CanvasScaler::reg,
        &Lua_Orrin_UI_CanvasScaler_ScaleMode::reg,
        &Lua_Orrin_UI_CanvasScaler_ScreenMatchMode::reg,
        &Lua_Orrin_UI_CanvasScaler_Unit::reg,
        &Lua_Orrin_UI_LayoutRebuilder::reg,
        &Lua_Orrin_UI_LayoutUtility::reg,
        // Mesh effects.
        &Lua_Orrin_UI_VertexHelper::reg,
        &Lua_Orrin_UI_BaseMeshEffect::reg,
        &Lua_Orrin_UI_Shadow::reg,
        &Lua_Orrin_UI_Outline::reg,
        &Lua_Orrin_UI_PositionAsUV1::reg,
    };
}

}  // namespace Dorva
