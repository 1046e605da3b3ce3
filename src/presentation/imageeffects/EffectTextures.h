#pragma once
// The textures the full-screen effects overlay, drawn here from fixed seeds, so they are the
// same in every run: snow flakes, blood stains and their colours, glass cracks, pencil
// hatching, dust, frost and rain drops.
#include "base/Handle.h"

#include <string_view>
#include <vector>

namespace Orrin {
class Texture2D;
}

namespace Dorva::EffectTextures {

/// The names of the textures this makes.
const std::vector<std::string_view>& Names();
/// Makes the texture of that name; null for another name.
Orrin::Shared<Orrin::Texture2D> Make(std::string_view name);

}  // namespace Dorva::EffectTextures
