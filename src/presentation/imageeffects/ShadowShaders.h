#pragma once
// Sources of the projector shadow's two shaders.
#include <string>

namespace Dorva::ShadowShaders {

/// The shadow camera's replacement shader: every caster whose shader carries the tag "RS" with
/// the value "Caster" is drawn in full into the single channel.
std::string RenderShadow();
/// The projector's material: darkens what it falls on by "_ShadowTex", fades by "_FalloffTex"
/// along the projection's depth and tints with "_Color" (its alpha is the shadow's strength).
std::string ProjectorShadow();

}  // namespace Dorva::ShadowShaders
