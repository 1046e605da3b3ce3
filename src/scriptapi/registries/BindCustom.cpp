#include "scriptapi/registries/BindCustom.h"

#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"
#include "scriptapi/bindings/core/Lua_ResMgr.h"
#include "scriptapi/bindings/library/Lua_DictIntStr.h"
#include "scriptapi/bindings/library/Lua_DictStrObj.h"
#include "scriptapi/bindings/library/Lua_DictStrStr.h"
#include "scriptapi/bindings/library/Lua_ItemEnum.h"
#include "scriptapi/bindings/library/Lua_ListInt.h"
#include "scriptapi/bindings/library/Lua_ListString.h"
#include "scriptapi/bindings/library/Lua_String.h"
#include "scriptapi/bindings/library/Lua_System_DateTime.h"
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
#include "scriptapi/bindings/widgets/Lua_Dorva_UICurveTableView.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIDropDown.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIDropDown_CustomEvent.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIFont.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIGradient.h"
#include "scriptapi/bindings/widgets/Lua_Dorva_UIImage.h"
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
        // The scroller the lists build on, the table views and the drop-down with its show
        // event, the invisible hit target, then the pager and the cells with their triggers.
        &Lua_Dorva_UIScroller::reg,
        &Lua_Dorva_UITableView::reg,
        &Lua_Dorva_UICurveTableView::reg,
        &Lua_Dorva_UIDropDown::reg,
        &Lua_Dorva_UIDropDown_CustomEvent::reg,
        &Lua_Dorva_UILongCurveTableView::reg,
        &Lua_Dorva_UIRect::reg,
        &Lua_Dorva_UIScrollView::reg,
        &Lua_Dorva_UIScrollViewCellTrigger::reg,
        &Lua_Dorva_UIScrollViewCell::reg,
        &Lua_Dorva_UITableViewCellTrigger::reg,
        &Lua_Dorva_UITableViewCell::reg,
        // The language codes and the keyed localisation tables.
        &Lua_Dorva_Language::reg,
        &Lua_Dorva_Locale::reg,
        // Atlas images, atlases and replacement fonts.
        &Lua_Dorva_UIImage::reg,
        &Lua_Dorva_UIAtlas::reg,
        &Lua_Dorva_UIFont::reg,
        // The framework: disposables, pools and the scheduler with its proxies.
        &Lua_Dorva_Disposable::reg,
        &Lua_Dorva_GameObjectPool::reg,
        &Lua_Dorva_Scheduler::reg,
        &Lua_Dorva_Scheduler_Proxy::reg,
        // The vertical colour gradient.
        &Lua_Dorva_UIGradient::reg,
        // Bracket-markup rich text and the underline line.
        &Lua_Dorva_UIRichText::reg,
        &Lua_Dorva_UIUnderline::reg,
        // Script-only enumerations, the link helper, the tagged label, then the hierarchy
        // helpers.
        &Lua_ItemEnum::reg,
        &Lua_TextLinkHelper::reg,
        &Lua_Dorva_UIText::reg,
        &Lua_GameObjectUtil::reg,
        // The game's own tween helpers.
        &Lua_TweenUtil::reg,
        // The game world: the camera's shake, then its controller.
        &Lua_ShakeCamera::reg,
        &Lua_CameraHelp::reg,
        // The movement joystick, then the resource facade.
        &Lua_PlayerJoystick::reg,
        &Lua_ResMgr::reg,
        // The language-file localisation.
        &Lua_Localization::reg,
        // The library types: the list of texts stands before the classes that derive from it.
        &Lua_ListString::reg,
        // The art-text image.
        &Lua_UIImageFont::reg,
        &Lua_ListInt::reg,
        &Lua_DictIntStr::reg,
        &Lua_DictStrStr::reg,
        &Lua_DictStrObj::reg,
        &Lua_String::reg,
        &Lua_System_DateTime::reg,
    };
}

}  // namespace Dorva
