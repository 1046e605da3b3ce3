#pragma once
// A shader as its source file describes it: properties with defaults, tags, keyword sets and
// passes with their render state and GLSL ES code. Made by `ParseShader`.
#include "host/render/RenderState.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orrin {

enum class PropertyType { Float, Int, Color, Vector, Matrix, Texture };

struct ShaderProperty {
    std::string name;
    int id = 0;
    PropertyType type = PropertyType::Float;
    glm::vec4 value{0.0f};
    /// For textures: "white", "black", "gray" or "bump".
    std::string defaultTexture = "white";
};

using ShaderTags = std::vector<std::pair<std::string, std::string>>;

/// One keyword of the set is on at a time; keyword id 0 stands for "none of them".
struct KeywordSet {
    std::vector<int> keywords;
};

struct ShaderPass {
    std::string name;
    ShaderTags tags;
    RenderState state;
    std::string vertex;
    std::string fragment;
    int vertexLine = 0;  // file line of the first line of code
    int fragmentLine = 0;
};

struct ShaderDescription {
    std::string name;
    std::string fileName;
    int queue = 2000;
    ShaderTags tags;
    std::vector<ShaderProperty> properties;
    std::vector<KeywordSet> keywordSets;
    std::vector<ShaderPass> passes;
};

/// Reads a shader source. Throws `Format` naming the file and line of the first mistake.
ShaderDescription ParseShader(std::string_view text, std::string_view fileName);

/// The queue number of a name such as "Geometry" or "Transparent+1"; throws `Format`.
int ParseRenderQueue(std::string_view text);

}  // namespace Orrin
