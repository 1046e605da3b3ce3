// Templates come from bundles, and a bundle may be a downloaded update: any text must read
// without a crash into a template, copy into the world, live through a frame, and write back
// as a file that reads again.
#include "WidgetHost.h"
#include "base/Error.h"
#include "host/object/Object.h"
#include "host/particles/ParticleTypes.h"
#include "host/render/RenderComponentTypes.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Template.h"
#include "host/ui/UITypes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Fixture {
    Dorva::Fuzzing::WidgetHost host;

    Fixture() {
        Orrin::RegisterSceneTypes();
        Orrin::RegisterRenderComponentTypes();
        Orrin::RegisterParticleTypes();
        Orrin::RegisterUITypes();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Orrin::Shared<Orrin::Template> made;
    try {
        made = Orrin::Template::Read(text, "fuzz.prefab");
    } catch (const Orrin::Error&) {
        return 0;
    }
    const std::string written = made->Write();
    try {
        Orrin::Template::Read(written, "written.prefab");
    } catch (const Orrin::Error&) {
        std::abort();  // what the writer writes, the reader must take
    }
    Orrin::SceneObject& copy = made->Instantiate(&fixture.host.canvas->transform());
    fixture.host.Frame();
    Orrin::Object::Destroy(&copy);
    fixture.host.Frame();
    return 0;
}
