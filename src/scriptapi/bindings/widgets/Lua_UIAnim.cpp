/*
 * Exposes UIAnim to Lua as a script component, with playback control through methods and its
 * settings as plain fields.
 */
#include "scriptapi/bindings/widgets/Lua_UIAnim.h"

#include "host/render/Sprite.h"
#include "lua/Class.h"
#include "ui/widgets/motion/UIAnim.h"

namespace Dorva {

void Lua_UIAnim::reg(lua_State* state) {
    using A = UIAnim;
    // Fields are bound by member pointer, so a script write goes to the member without passing
    // through a UIAnim setter. FrameCount has a getter only and can't be assigned. The strings are
    // the names scripts use, so renaming one breaks its callers.
    Lua::Class<A, Orrin::ScriptComponent>(state, "UIAnim")
        .Method("Play", &A::Play)
        .Method("PlayReverse", &A::PlayReverse)
        .Method("Pause", &A::Pause)
        .Method("Resume", &A::Resume)
        .Method("Stop", &A::Stop)
        .Method("Rewind", &A::Rewind)
        .Field("FPS", &A::FPS)
        .Field("SpriteFrames", &A::SpriteFrames)
        .Field("sizeFrames", &A::sizeFrames)
        .Field("Foward", &A::Foward)
        .Field("AutoPlay", &A::AutoPlay)
        .Field("Loop", &A::Loop)
        .Field("nativeSize", &A::nativeSize)
        .Property("FrameCount", &A::FrameCount);
}

}  // namespace Dorva
