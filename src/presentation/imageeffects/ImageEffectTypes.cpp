/*
 * Hands the component classes of this folder to the host's type registry, one explicit call per
 * class. Nothing is registered by merely linking the classes in: the function has to run first.
 */
#include "presentation/imageeffects/ImageEffectTypes.h"

#include "host/object/TypeInfo.h"
#include "presentation/imageeffects/BloomOptimized.h"
#include "presentation/imageeffects/CopyFromRenderScreen.h"
#include "presentation/imageeffects/EdgeDetection.h"
#include "presentation/imageeffects/GetCamToWorldMatrix.h"
#include "presentation/imageeffects/GrassSkill.h"
#include "presentation/imageeffects/GrassSkillManager.h"
#include "presentation/imageeffects/MP_Anomaly.h"
#include "presentation/imageeffects/MP_Blizzard.h"
#include "presentation/imageeffects/MP_Blood.h"
#include "presentation/imageeffects/MP_Blur.h"
#include "presentation/imageeffects/MP_BrokenGlass.h"
#include "presentation/imageeffects/MP_DOF.h"
#include "presentation/imageeffects/MP_DrawingPencil.h"
#include "presentation/imageeffects/MP_Dust.h"
#include "presentation/imageeffects/MP_Frost.h"
#include "presentation/imageeffects/MP_Glow.h"
#include "presentation/imageeffects/MP_GrayScale.h"
#include "presentation/imageeffects/MP_Lightning.h"
#include "presentation/imageeffects/MP_Rain.h"
#include "presentation/imageeffects/MP_Recorder.h"
#include "presentation/imageeffects/MP_Storm.h"
#include "presentation/imageeffects/MP_VerticalFog.h"
#include "presentation/imageeffects/MP_Vignetting.h"
#include "presentation/imageeffects/ProjectorShadow.h"
#include "presentation/imageeffects/RenderScreen.h"
#include "presentation/imageeffects/SetWeaponLight.h"
#include "presentation/imageeffects/UIGetCamToWorldMatrix.h"
#include "presentation/imageeffects/VQFXAA.h"

namespace Dorva {

// Has to run before a template or scene that names one of these components is read. A new
// component needs two additions: its header among the includes above and its own line here; both
// lists are kept in the same alphabetical order, which makes a gap easy to spot. Not everything
// registered draws on the image: `GrassSkill` and `GrassSkillManager` only publish shader values,
// and `MP_Recorder` saves frames. The shared bases `PostEffect` and `ScreenEffect` have no line,
// and `LightSlots` needs none because it is a namespace of helpers and not a component.
void RegisterImageEffectTypes() {
    Orrin::Types::Register<BloomOptimized>();
    Orrin::Types::Register<CopyFromRenderScreen>();
    Orrin::Types::Register<EdgeDetection>();
    Orrin::Types::Register<GetCamToWorldMatrix>();
    Orrin::Types::Register<GrassSkill>();
    Orrin::Types::Register<GrassSkillManager>();
    Orrin::Types::Register<MP_Anomaly>();
    Orrin::Types::Register<MP_Blizzard>();
    Orrin::Types::Register<MP_Blood>();
    Orrin::Types::Register<MP_Blur>();
    Orrin::Types::Register<MP_BrokenGlass>();
    Orrin::Types::Register<MP_DOF>();
    Orrin::Types::Register<MP_DrawingPencil>();
    Orrin::Types::Register<MP_Dust>();
    Orrin::Types::Register<MP_Frost>();
    Orrin::Types::Register<MP_Glow>();
    Orrin::Types::Register<MP_GrayScale>();
    Orrin::Types::Register<MP_Lightning>();
    Orrin::Types::Register<MP_Rain>();
    Orrin::Types::Register<MP_Recorder>();
    Orrin::Types::Register<MP_Storm>();
    Orrin::Types::Register<MP_VerticalFog>();
    Orrin::Types::Register<MP_Vignetting>();
    Orrin::Types::Register<ProjectorShadow>();
    Orrin::Types::Register<RenderScreen>();
    Orrin::Types::Register<SetWeaponLight>();
    Orrin::Types::Register<UIGetCamToWorldMatrix>();
    Orrin::Types::Register<VQFXAA>();
}

}  // namespace Dorva
