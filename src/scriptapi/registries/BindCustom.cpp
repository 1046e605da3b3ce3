/*
 * Supplies the ordered list of registration functions that make the program's own classes visible
 * to Lua. Building the list runs none of them: the caller has to invoke each entry, in order, with
 * the Lua state to fill. The functions take nothing but that state, so a later one finds its
 * parent class only through what earlier ones have bound there. Making another class visible takes
 * both an include and an entry in the list; with the include alone everything still compiles, but
 * this list never registers the class.
 */
#include "scriptapi/registries/BindCustom.h"

#include "scriptapi/bindings/core/Lua_ApplicationPauseLua.h"
#include "scriptapi/bindings/core/Lua_DorvaHelper.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets.h"
#include "scriptapi/bindings/core/Lua_Dorva_Assets_ResourceLocation.h"
#include "scriptapi/bindings/core/Lua_Dorva_ClickEventListener.h"
#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_DorvaEventListener.h"
#include "scriptapi/bindings/core/Lua_Dorva_FileHelper.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_SceneHelper.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_Dorva_TimeHelper.h"
#include "scriptapi/bindings/core/Lua_FixedUpdateCallLua.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/core/Lua_HelpCollider.h"
#include "scriptapi/bindings/core/Lua_Loading.h"
#include "scriptapi/bindings/core/Lua_RecordUtil.h"
#include "scriptapi/bindings/core/Lua_ResMgr.h"
#include "scriptapi/bindings/core/Lua_TimeUtil.h"
#include "scriptapi/bindings/facade/Lua_Util.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
#include "scriptapi/bindings/presentation/Lua_AssetAnysLoad.h"
#include "scriptapi/bindings/presentation/Lua_Delay.h"
#include "scriptapi/bindings/presentation/Lua_EffectMgr.h"
#include "scriptapi/bindings/presentation/Lua_GPUTYPE.h"
#include "scriptapi/bindings/presentation/Lua_GrassSkill.h"
#include "scriptapi/bindings/presentation/Lua_GrassSkillManager.h"
#include "scriptapi/bindings/presentation/Lua_MP_Blizzard.h"
#include "scriptapi/bindings/presentation/Lua_MP_Dust.h"
#include "scriptapi/bindings/presentation/Lua_MP_Frost.h"
#include "scriptapi/bindings/presentation/Lua_MP_Rain.h"
#include "scriptapi/bindings/presentation/Lua_MP_Storm.h"
#include "scriptapi/bindings/presentation/Lua_ParticleAccelerator.h"
#include "scriptapi/bindings/presentation/Lua_ParticleAutoFinish.h"
#include "scriptapi/bindings/presentation/Lua_RESOLUTION_LEVEL.h"
#include "scriptapi/bindings/presentation/Lua_ResolutionManager.h"
#include "scriptapi/bindings/presentation/Lua_SoundMgr.h"
#include "scriptapi/bindings/services/Lua_AFSDK.h"
#include "scriptapi/bindings/services/Lua_AppLogSDK.h"
#include "scriptapi/bindings/services/Lua_ChannelKeys.h"
#include "scriptapi/bindings/services/Lua_ChannelPlugins.h"
#include "scriptapi/bindings/services/Lua_CustomerService.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDKUtil.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK_Server.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_DorvaSDK_ServerRoleInfo.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ErrorCode.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ShareContent.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_SharePlatform.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ShareType.h"
#include "scriptapi/bindings/services/Lua_Dorva_External_ShareWrapper.h"
#include "scriptapi/bindings/services/Lua_LocalPushNotification.h"
#include "scriptapi/bindings/tweening/Lua_DorvaTween.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Ease.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_LoopType.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_PathMode.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_PathType.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_RotateMode.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Sequence.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Tween.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_Tweener.h"
#include "scriptapi/bindings/tweening/Lua_Dorva_Tweening_UpdateType.h"
#include "scriptapi/bindings/tweening/Lua_TweenUtil.h"
#include "scriptapi/bindings/views/Lua_Dorva_LayerUtil.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIContext.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIScriptableView.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIStyle.h"
#include "scriptapi/bindings/views/Lua_Dorva_UITabButton.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIViewRoot.h"
#include "scriptapi/bindings/views/Lua_Dorva_UIViewStack.h"
#include "scriptapi/bindings/views/Lua_UIState.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_Language.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_Locale.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIAtlas.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UICurveTableView.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIDropDown.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIDropDown_CustomEvent.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIFont.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIGradient.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIImage.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIItem.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UILongCurveTableView.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIRect.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIRichText.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIScrollView.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIScrollViewCell.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIScrollViewCellTrigger.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIScroller.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UITableView.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UITableViewCell.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UITableViewCellTrigger.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIText.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIToggleButton.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIToggleButton1.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIUnderline.h"
#include "scriptapi/bindings/widgets/Lua_EventPenetrate.h"
#include "scriptapi/bindings/widgets/Lua_FadeInOut.h"
#include "scriptapi/bindings/widgets/Lua_GradualText.h"
#include "scriptapi/bindings/widgets/Lua_GuideMask.h"
#include "scriptapi/bindings/widgets/Lua_InputValid.h"
#include "scriptapi/bindings/widgets/Lua_Localization.h"
#include "scriptapi/bindings/widgets/Lua_TextLinkHelper.h"
#include "scriptapi/bindings/widgets/Lua_ToggleSound.h"
#include "scriptapi/bindings/widgets/Lua_UIAnim.h"
#include "scriptapi/bindings/widgets/Lua_UIButton.h"
#include "scriptapi/bindings/widgets/Lua_UICurveSlider.h"
#include "scriptapi/bindings/widgets/Lua_UICustomDepth.h"
#include "scriptapi/bindings/widgets/Lua_UIDepth.h"
#include "scriptapi/bindings/widgets/Lua_UIDrag.h"
#include "scriptapi/bindings/widgets/Lua_UIGray.h"
#include "scriptapi/bindings/widgets/Lua_UIGroup.h"
#include "scriptapi/bindings/widgets/Lua_UIGroupCell.h"
#include "scriptapi/bindings/widgets/Lua_UIGroupCellTrigger.h"
#include "scriptapi/bindings/widgets/Lua_UIImageFont.h"
#include "scriptapi/bindings/widgets/Lua_UILongPress.h"
#include "scriptapi/bindings/widgets/Lua_UISlider.h"
#include "scriptapi/bindings/widgets/Lua_UITweenColor.h"
#include "scriptapi/bindings/widgets/Lua_UITweenPosition.h"
#include "scriptapi/bindings/widgets/Lua_UITweenScale.h"
#include "scriptapi/bindings/widgets/Lua_UIUtil.h"
#include "scriptapi/bindings/world/Lua_CameraHelp.h"
#include "scriptapi/bindings/world/Lua_PlayerJoystick.h"
#include "scriptapi/bindings/world/Lua_ShakeCamera.h"

namespace Dorva {

// The system's classes, in the order of the catalogue of script-visible classes: each base
// before its subclasses, the list of texts before what derives from it, the other library
// types last. A class joins at its place in that order as it comes to exist.
std::vector<void (*)(lua_State*)> BindCustom::GetBindList() {
    // The initializer list builds a fresh vector on each call, so a caller may change its copy
    // freely. Order matters where a reg function names its parent: Lua_UIGroupCellTrigger stands
    // directly before Lua_UIGroupCell, which derives from it, and swapping them would look for a
    // parent not yet bound. Lua_UIButton and Lua_UIImageFont instead test whether Orrin::Button or
    // Orrin::Image is bound when they run, so those must be bound earlier to become the parent;
    // otherwise the fallback is taken without an error. Keep one entry per class, since a repeated
    // one would run its registration twice.
    return {
        &Lua_Dorva_External_ShareWrapper::reg,
        &Lua_Dorva_External_ShareContent::reg,
        &Lua_Dorva_External_ErrorCode::reg,
        &Lua_Dorva_External_ShareType::reg,
        &Lua_Dorva_External_SharePlatform::reg,
        &Lua_Dorva_External_DorvaSDK::reg,
        &Lua_Dorva_External_DorvaSDK_Server::reg,
        &Lua_Dorva_External_DorvaSDK_ServerRoleInfo::reg,
        &Lua_Dorva_External_DorvaSDKUtil::reg,
        &Lua_Dorva_FileHelper::reg,
        &Lua_Dorva_Language::reg,
        &Lua_Dorva_Locale::reg,
        &Lua_Dorva_Tweening_Ease::reg,
        &Lua_DorvaTween::reg,
        &Lua_Dorva_Tweening_UpdateType::reg,
        &Lua_Dorva_Tweening_LoopType::reg,
        &Lua_Dorva_Tweening_Tween::reg,
        &Lua_Dorva_Tweening_Tweener::reg,
        &Lua_Dorva_Tweening_Sequence::reg,
        &Lua_Dorva_Tweening_RotateMode::reg,
        &Lua_Dorva_Tweening_PathType::reg,
        &Lua_Dorva_Tweening_PathMode::reg,
        &Lua_Dorva_UIScroller::reg,
        &Lua_Dorva_UITableView::reg,
        &Lua_Dorva_UICurveTableView::reg,
        &Lua_Dorva_UIDropDown::reg,
        &Lua_Dorva_UIDropDown_CustomEvent::reg,
        &Lua_Dorva_UIImage::reg,
        &Lua_Dorva_UILongCurveTableView::reg,
        &Lua_Dorva_UIRect::reg,
        &Lua_Dorva_UIScrollView::reg,
        &Lua_Dorva_UIScrollViewCellTrigger::reg,
        &Lua_Dorva_UIScrollViewCell::reg,
        &Lua_Dorva_UITableViewCellTrigger::reg,
        &Lua_Dorva_UITableViewCell::reg,
        &Lua_Dorva_UIToggleButton::reg,
        &Lua_Dorva_UIToggleButton1::reg,
        &Lua_Dorva_UIAtlas::reg,
        &Lua_Dorva_UIContext::reg,
        &Lua_Dorva_UIFont::reg,
        &Lua_Dorva_UIScriptableView::reg,
        &Lua_Dorva_UIStyle::reg,
        &Lua_Dorva_UIViewRoot::reg,
        &Lua_Dorva_UIViewStack::reg,
        &Lua_Dorva_Assets::reg,
        &Lua_Dorva_Assets_ResourceLocation::reg,
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_SceneHelper::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        &Lua_DorvaHelper::reg,
        &Lua_Dorva_TimeHelper::reg,
        &Lua_UIState::reg,
        &Lua_UIButton::reg,
        &Lua_Dorva_UIItem::reg,
        &Lua_Dorva_UIRichText::reg,
        &Lua_Dorva_UITabButton::reg,
        &Lua_Dorva_UIGradient::reg,
        &Lua_Dorva_UIUnderline::reg,
        &Lua_ItemEnum::reg,
        &Lua_Dorva_ClickEventListener::reg,
        &Lua_Dorva_DorvaEventListener::reg,
        &Lua_TextLinkHelper::reg,
        &Lua_Dorva_UIText::reg,
        &Lua_GameObjectUtil::reg,
        &Lua_Dorva_LayerUtil::reg,
        &Lua_Localization::reg,
        &Lua_GrassSkill::reg,
        &Lua_GrassSkillManager::reg,
        &Lua_Delay::reg,
        &Lua_ShakeCamera::reg,
        &Lua_MP_Blizzard::reg,
        &Lua_MP_Dust::reg,
        &Lua_MP_Frost::reg,
        &Lua_MP_Rain::reg,
        &Lua_MP_Storm::reg,
        &Lua_ToggleSound::reg,
        &Lua_SoundMgr::reg,
        &Lua_HelpCollider::reg,
        &Lua_CameraHelp::reg,
        &Lua_ListString::reg,
        &Lua_EffectMgr::reg,
        &Lua_ParticleAccelerator::reg,
        &Lua_AFSDK::reg,
        &Lua_CustomerService::reg,
        &Lua_AppLogSDK::reg,
        &Lua_LocalPushNotification::reg,
        &Lua_EventPenetrate::reg,
        &Lua_FadeInOut::reg,
        &Lua_GradualText::reg,
        &Lua_GuideMask::reg,
        &Lua_ParticleAutoFinish::reg,
        &Lua_UIAnim::reg,
        &Lua_UICurveSlider::reg,
        &Lua_UICustomDepth::reg,
        &Lua_UIDepth::reg,
        &Lua_UIDrag::reg,
        &Lua_UIGray::reg,
        &Lua_UIGroup::reg,
        &Lua_UIGroupCellTrigger::reg,
        &Lua_UIGroupCell::reg,
        &Lua_UIImageFont::reg,
        &Lua_UILongPress::reg,
        &Lua_UISlider::reg,
        &Lua_UITweenColor::reg,
        &Lua_UITweenPosition::reg,
        &Lua_UITweenScale::reg,
        &Lua_UIUtil::reg,
        &Lua_ApplicationPauseLua::reg,
        &Lua_AssetAnysLoad::reg,
        &Lua_TweenUtil::reg,
        &Lua_FixedUpdateCallLua::reg,
        &Lua_InputValid::reg,
        &Lua_Loading::reg,
        &Lua_PlayerJoystick::reg,
        &Lua_RecordUtil::reg,
        &Lua_ResMgr::reg,
        &Lua_GPUTYPE::reg,
        &Lua_RESOLUTION_LEVEL::reg,
        &Lua_ResolutionManager::reg,
        &Lua_TimeUtil::reg,
        &Lua_Util::reg,
        &Lua_ChannelKeys::reg,
        &Lua_ChannelPlugins::reg,
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
