/*
 * Holds the sky material in a state object kept by Services; the counted handle keeps the
 * material's memory until another replaces it.
 */
#include "host/render/RenderSettings.h"

#include "base/Services.h"

namespace Orrin {

namespace {
struct SettingsState {
    Shared<Material> skybox;
};
}  // namespace

Shared<Material> RenderSettings::skybox() {
    return Services::Get<SettingsState>().skybox;
}

void RenderSettings::setSkybox(const Shared<Material>& material) {
    Services::Get<SettingsState>().skybox = material;
}

}  // namespace Orrin
