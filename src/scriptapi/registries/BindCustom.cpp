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
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_Dorva_TimeHelper.h"
#include "scriptapi/bindings/core/Lua_FixedUpdateCallLua.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/core/Lua_HelpCollider.h"
#include "scriptapi/bindings/core/Lua_RecordUtil.h"
#include "scriptapi/bindings/core/Lua_ResMgr.h"
#include "scriptapi/bindings/core/Lua_TimeUtil.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
#include "scriptapi/bindings/presentation/Lua_GPUTYPE.h"
#include "scriptapi/bindings/presentation/Lua_RESOLUTION_LEVEL.h"
#include "scriptapi/bindings/presentation/Lua_ResolutionManager.h"
#include "scriptapi/bindings/presentation/Lua_SoundMgr.h"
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
#include "scriptapi/bindings/widgets/Lua_Dorva_Language.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_Locale.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIAtlas.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIFont.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIGradient.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIImage.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIRect.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIRichText.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIScroller.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIText.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIUnderline.h"
#include "scriptapi/bindings/widgets/Lua_Localization.h"
#include "scriptapi/bindings/widgets/Lua_TextLinkHelper.h"
#include "scriptapi/bindings/widgets/Lua_UIImageFont.h"
#include "scriptapi/bindings/world/Lua_CameraHelp.h"
#include "scriptapi/bindings/world/Lua_PlayerJoystick.h"
#include "scriptapi/bindings/world/Lua_ShakeCamera.h"

namespace Dorva {

// The system's classes join this list, in their places, as they come to exist.
std::vector<void (*)(lua_State*)> BindCustom::GetBindList() {
    return {
        &Lua_Dorva_FileHelper::reg,
        // The language codes and the keyed localisation tables.
        &Lua_Dorva_Language::reg,
        &Lua_Dorva_Locale::reg,
        // The tween facade with its enumerations and pooled handles, bases first.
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
        // The scroller the lists build on, atlas images, the invisible hit target, atlases and
        // replacement fonts.
        &Lua_Dorva_UIScroller::reg,
        &Lua_Dorva_UIImage::reg,
        &Lua_Dorva_UIRect::reg,
        &Lua_Dorva_UIAtlas::reg,
        &Lua_Dorva_UIFont::reg,
        // The framework: the asset catalogue and its sources, disposables, pools, the scheduler
        // with its proxies, the helper and the server clock.
        &Lua_Dorva_Assets::reg,
        &Lua_Dorva_Assets_ResourceLocation::reg,
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        &Lua_DorvaHelper::reg,
        &Lua_Dorva_TimeHelper::reg,
        // Bracket-markup rich text, the vertical colour gradient and the underline line.
        &Lua_Dorva_UIRichText::reg,
        &Lua_Dorva_UIGradient::reg,
        &Lua_Dorva_UIUnderline::reg,
        // Script-only enumerations, the UI event hubs, the link helper, the tagged label, the
        // hierarchy helpers and the language-file localisation.
        &Lua_ItemEnum::reg,
        &Lua_Dorva_ClickEventListener::reg,
        &Lua_Dorva_DorvaEventListener::reg,
        &Lua_TextLinkHelper::reg,
        &Lua_Dorva_UIText::reg,
        &Lua_GameObjectUtil::reg,
        &Lua_Localization::reg,
        // The camera's shake, the sound manager, trigger forwarding and the camera controller.
        &Lua_ShakeCamera::reg,
        &Lua_SoundMgr::reg,
        &Lua_HelpCollider::reg,
        &Lua_CameraHelp::reg,
        // The list of texts stands before the classes that derive from it.
        &Lua_ListString::reg,
        // The art-text image.
        &Lua_UIImageFont::reg,
        // Pause forwarding, the game's own tween helpers and physics-step forwarding.
        &Lua_ApplicationPauseLua::reg,
        &Lua_TweenUtil::reg,
        &Lua_FixedUpdateCallLua::reg,
        // The movement joystick, the record store, the resource facade, the device tiers and the
        // game's calendar.
        &Lua_PlayerJoystick::reg,
        &Lua_RecordUtil::reg,
        &Lua_ResMgr::reg,
        &Lua_GPUTYPE::reg,
        &Lua_RESOLUTION_LEVEL::reg,
        &Lua_ResolutionManager::reg,
        &Lua_TimeUtil::reg,
        // The other library types come last.
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
