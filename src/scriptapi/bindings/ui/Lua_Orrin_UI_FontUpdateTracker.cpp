#include "scriptapi/bindings/ui/Lua_Orrin_UI_FontUpdateTracker.h"

#include "base/Error.h"
#include "host/ui/FontUpdateTracker.h"
#include "host/ui/Text.h"
#include "lua/Class.h"

namespace Dorva {

namespace {

Orrin::Text& Checked(Orrin::Text* text) {
    if (text == nullptr) {
        Orrin::ThrowArgumentNull("text");
    }
    return *text;
}

}  // namespace

// Enabled labels track themselves; a script may stop a label following its font's atlas, or
// start it again, and ask which labels follow.
void Lua_Orrin_UI_FontUpdateTracker::reg(lua_State* state) {
    using Orrin::FontUpdateTracker;
    using Orrin::Text;
    Lua::Class<FontUpdateTracker>(state, "Orrin.UI.FontUpdateTracker")
        .Static(
            "TrackText", +[](Text* text) { FontUpdateTracker::TrackText(Checked(text)); })
        .Static(
            "UntrackText", +[](Text* text) { FontUpdateTracker::UntrackText(Checked(text)); })
        .Static(
            "IsTracked", +[](Text* text) { return FontUpdateTracker::IsTracked(Checked(text)); });
}

}  // namespace Dorva
