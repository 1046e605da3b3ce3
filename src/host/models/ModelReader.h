#pragma once
// glTF 2.0 models, as text (with its data inline or in files beside it) or binary, turned into
// the renderer's assets and a template of scene objects for the model's scene:
//
// - each mesh becomes one mesh with a sub-mesh per primitive (triangles, lines or points; strips
//   and fans become triangles), with positions, normals, tangents, two UV sets, colours and bone
//   weights; normals are recomputed when the file has none;
// - each material becomes a material of the built-in lit shader with its base colour and base
//   texture; primitives without one share a plain white one;
// - each image becomes a texture (PNG or JPEG), filtered and wrapped as its sampler says;
// - each node becomes a scene object placed as the node is, with a mesh filter and renderer (or
//   a skinned-mesh renderer bound to its joints) when it has a mesh.
//
// The file's right-handed space is mirrored across X into this one: positions and normals
// negate x, rotations follow, each triangle's order is reversed so that its front stays where
// its normal points, and texture rows start at the bottom.
#include "host/scene/Template.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Orrin {

/// The bytes of a file that a model names beside itself (a buffer or an image), by its path
/// relative to the model, or none.
using ModelFileLookup =
    std::function<std::optional<std::vector<std::uint8_t>>(std::string_view relativePath)>;

class ModelReader {
public:
    /// The model's template, named after the file. Throws `Format` naming the file for anything
    /// it cannot read: a broken file, data outside its buffers, an index past the vertices, a
    /// corrupt image, a file beside it that `lookup` does not give. Names of other files reach
    /// `lookup` only when they stay inside the model's folder.
    static Shared<Template> Read(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                 const ModelFileLookup& lookup = {});

    /// Lets bundles hold "Orrin.Model" assets: loading one as a scene object gives the root of
    /// its template.
    static void RegisterReader();
};

}  // namespace Orrin
