// Any text with tags must show without a crash: parsing, the pool of effects and every effect's
// change of the generated mesh (links, underlines, inline sprites), also on truncated text.
#include "WidgetHost.h"
#include "host/text/Font.h"
#include "ui/widgets/text/UIText.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Dorva::Fuzzing::WidgetHost host;
    static Dorva::UIText* label = [] {
        Orrin::SceneObject& object = host.Child(*host.canvas, "Label", {120, 40});
        auto& text = object.AddComponent<Dorva::UIText>();
        const std::string fonts[] = {"DejaVuSans.ttf", "wqy-microhei.ttc"};
        text.setFont(Orrin::Font::CreateDynamicFontFromOSFont(fonts, 14));
        return &text;
    }();
    label->setText(std::string(reinterpret_cast<const char*>(data), size));
    label->UpdateGeometryNow();
    host.Frame();
    return 0;
}
