/*
 * Registers a named built-in material together with the function that creates it. The flag lives
 * in Orrin::Services rather than in a static, so it belongs to whatever holds the services, and
 * repeated calls return early.
 */
#include "ui/widgets/controls/ControlResources.h"

#include "base/Services.h"
#include "host/assets/Resources.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/ui/UIResources.h"

namespace ControlResources {

namespace {

struct Installed {
    bool done = false;
};

}  // namespace

void Install() {
    auto& state = Orrin::Services::Get<Installed>();
    if (state.done) {
        return;
    }
    state.done = true;
    Orrin::Resources::AddBuiltin("Mat/ClientMat/UIDefaultGray", Orrin::Material::StaticType(), [] {
        auto material = Orrin::Material::Create(Orrin::UIResources::FindShader("UI/DefaultGrey"));
        material->setName("UIDefaultGray");
        return Orrin::Shared<Orrin::Object>(material);
    });
}

}  // namespace ControlResources
