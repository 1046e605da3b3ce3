#pragma once
// The tutorial hole's drawing resources, built in: the shader "UI/GuideMask" (found by
// `Shader::Find` once installed; also the resource "Shader/GuideMask") and a material of it,
// the resource "Materials/GuideMask".
//
// The shader draws a UI image as the toolkit's default one does, but leaves out a round hole
// with a soft rim: the points of the canvas closer than "_Silder" to the centre "_Center" (x, y,
// in the canvas's units).

namespace Dorva::GuideResources {

/// Harmless when called again.
void Install();

}  // namespace Dorva::GuideResources
