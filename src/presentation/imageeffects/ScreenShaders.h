#pragma once
// Sources of the full-screen effects' shaders: weather, damage and mood overlays, blurs.
#include <string>

namespace Dorva::ScreenShaders {

std::string Anomaly();
std::string Blizzard();
std::string Blood();
std::string GaussianBlur();
std::string BrokenGlass();
std::string DrawingPencil();
std::string Dust();
std::string Frost();
/// Passes: 0 and 2 blur in two directions by "_Amount", 1 adds the glow "_MainTex2", 3 keeps
/// what is brighter than "_Value1".
std::string Glow();
std::string GrayScale();
std::string Lightning();
std::string Rain();
std::string Storm();
std::string VerticalFog();
std::string Vignetting();

}  // namespace Dorva::ScreenShaders
