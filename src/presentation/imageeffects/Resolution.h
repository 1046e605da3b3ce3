#pragma once
// The sizes that full-screen effects hand their shaders as "_ScreenResolution".
#include "host/render/Graphics.h"
#include "host/render/RenderTexture.h"

#include <glm/vec4.hpp>

namespace Dorva {

/// (width, height, 0, 0) of the image being processed.
inline glm::vec4 SourceResolution(const Orrin::RenderTexture& source) {
    return {static_cast<float>(source.width()), static_cast<float>(source.height()), 0.0f, 0.0f};
}

/// (width, height, 0, 0) of the screen.
inline glm::vec4 ScreenResolution() {
    return {static_cast<float>(Orrin::Graphics::screenWidth()),
            static_cast<float>(Orrin::Graphics::screenHeight()), 0.0f, 0.0f};
}

}  // namespace Dorva
