/*
 * Exposes the label's link hit test to scripts as a static function that takes the label as its
 * first argument.
 */
#include "scriptapi/bindings/text/Lua_Orrin_Text_TextUtilities.h"

#include "host/render/Camera.h"
#include "host/ui/TextLabel.h"
#include "lua/Class.h"

namespace Dorva {

namespace {

// Static questions about a label's laid-out text.
struct TextUtilities {};

}  // namespace

void Lua_Orrin_Text_TextUtilities::reg(lua_State* state) {
    using Orrin::Camera;
    using Orrin::TextLabel;
    using Orrin::Vector2;
    // The empty struct only supplies a type to register under. The camera stays a pointer and goes
    // to the label unchecked, null included.
    Lua::Class<TextUtilities>(state, "Orrin.Text.TextUtilities")
        .Static(
            "FindIntersectingLink", +[](TextLabel& label, Vector2 position, Camera* camera) {
                return label.FindIntersectingLink(position, camera);
            });
}

}  // namespace Dorva
