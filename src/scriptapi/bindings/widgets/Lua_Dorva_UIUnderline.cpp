#include "scriptapi/bindings/widgets/Lua_Dorva_UIUnderline.h"

#include "host/ui/UIBehaviour.h"
#include "scriptapi/bindings/widgets/NearestBase.h"
#include "ui/widgets/text/UIUnderline.h"

namespace Dorva {

void Lua_Dorva_UIUnderline::reg(lua_State* state) {
    BindUnderNearest<UIUnderline, Orrin::UIBehaviour>(state, "Dorva.UIUnderline", [](auto& cls) {
        cls.Method("CreateUnderline", &UIUnderline::CreateUnderline)
            .Field("color", &UIUnderline::color)
            .Property(
                "type", +[](UIUnderline& u) { return static_cast<int>(u.lineType); },
                +[](UIUnderline& u, int type) {
                    u.lineType = static_cast<UIUnderline::LineType>(type);
                })
            .Field("horExpand", &UIUnderline::horExpand);
    });
}

}  // namespace Dorva
