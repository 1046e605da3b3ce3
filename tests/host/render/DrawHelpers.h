#pragma once
// Small meshes and shaders for drawing tests.
#include "host/render/Mesh.h"

#include <string>

/// A rectangle in clip space (drawn with identity matrices), clockwise.
Orrin::Shared<Orrin::Mesh> ClipQuad(float x0, float y0, float x1, float y1, float z = 0);

/// A one-pass shader whose fragment code is `body` (it writes `color`), with `header` lines
/// (properties, keywords, render state) before the pass's code.
std::string FlatShader(const std::string& header, const std::string& uniforms,
                       const std::string& body);
