#pragma once
// Sources of the shaders of the camera's effect chain: bloom, anti-aliasing, depth of field,
// the one-direction blur and edge detection.
#include <string>

namespace Dorva::ChainShaders {

/// Passes: 0 combine, 1 bright downsample, 2 and 3 blur in two directions, 4 and 5 a wider,
/// sparser blur in two directions.
std::string Bloom();
/// Passes: 0 luminance into alpha, 1 anti-aliasing; keywords LOW_QUALITY, GAMMA_BLENDING.
std::string Fxaa();
/// Pass 0 mixes the sharp source with "_BlurredTex" by "_Blur".
std::string DepthOfField();
/// Blurs along "offsets" (texture units).
std::string DirectionalBlur();
/// Passes 0 to 3: depth edges drawn in "_EdgeColor", by the four detection modes.
std::string EdgeDetection();

}  // namespace Dorva::ChainShaders
