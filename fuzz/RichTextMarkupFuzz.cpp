// Chat lines are written by other players: any markup must lay out without a crash, through the
// rich text's parsing, wrapping, line limit and ellipsis, into objects and label meshes.
#include "WidgetHost.h"
#include "host/text/Font.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/widgets/text/UIRichText.h"

#include <cstdint>
#include <string>

namespace {

// Builds one rich text with two text styles and an icon style, then lays out each input's markup
// in it and runs a frame. The fixture is static, so objects and state carry over from one input to
// the next, and a finding may depend on earlier inputs. No exception is caught here, so one that
// escapes from the layout counts as a crash.
struct Fixture {
    Dorva::Fuzzing::WidgetHost host;
    Dorva::UIRichText* rich = nullptr;

    Fixture() {
        Orrin::SceneObject& object = host.Child(*host.canvas, "Rich", {0, 0});
        rich = &object.AddComponent<Dorva::UIRichText>();
        Orrin::SceneObject& cache = host.Child(object, "Cache", {0, 0});
        Orrin::SceneObject& content = host.Child(object, "Content", {0, 0});
        rich->cacheRectTransform = Orrin::Ref<Orrin::RectTransform>(
            static_cast<Orrin::RectTransform*>(&cache.transform()));
        rich->contentRectTransform = Orrin::Ref<Orrin::RectTransform>(
            static_cast<Orrin::RectTransform*>(&content.transform()));
        const std::string fonts[] = {"DejaVuSans.ttf", "wqy-microhei.ttc"};
        auto font = Orrin::Font::CreateDynamicFontFromOSFont(fonts, 16);
        for (const char* name : {"default", "gold"}) {
            Orrin::SceneObject& style = host.Child(cache, name, {10, 10});
            style.AddComponent<Orrin::Text>().setFont(font);
            rich->styles.push_back({name,
                                    Orrin::Ref<Orrin::RectTransform>(
                                        static_cast<Orrin::RectTransform*>(&style.transform())),
                                    Dorva::UIRichText::Type::Text});
        }
        Orrin::SceneObject& icon = host.Child(cache, "icon", {20, 20});
        icon.AddComponent<Orrin::Image>();
        rich->styles.push_back({"icon",
                                Orrin::Ref<Orrin::RectTransform>(
                                    static_cast<Orrin::RectTransform*>(&icon.transform())),
                                Dorva::UIRichText::Type::GameObject});
        // The empty action gives "gold" text a click handler, so that inputs can reach the
        // clickable path too.
        rich->AddClickListener("gold", Orrin::Action([] {}));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size == 0) {
        return 0;
    }
    Dorva::UIRichText& rich = *fixture.rich;
    // The first byte picks the wrapping, the line limit and the ellipsis.
    const std::uint8_t mode = data[0];
    // The bits are split so that one byte covers the settings: 0xD5 gives a width of 100 (5 * 20),
    // a line limit of 1, the ellipsis on and function mode. All three are set for each input, so
    // none is left over from the one before.
    rich.setMaxWidth((mode & 0x0F) * 20);
    rich.setMaxLine((mode >> 4) & 0x03);
    rich.setEllipsis((mode & 0x40) != 0);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (mode & 0x80) {
        rich.BeginFunctionMode();
        // The same text goes in once under a named style and once without a name, so both forms of
        // the call are run.
        rich.AddFunctionStyle("gold", text);
        rich.AddFunctionStyle(text);
        rich.EndFunctionMode();
    } else {
        rich.setText(text);
    }
    fixture.host.Frame();
    return 0;
}
