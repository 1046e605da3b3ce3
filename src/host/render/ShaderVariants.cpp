/*
 * Turns a shader's passes into linked GL programs on demand and keeps them by pass and variant
 * key. KeyOf packs the keyword chosen from each keyword set into one number, Get looks that number
 * up in the pass's map, and Build unpacks it into #define lines, compiles both stages, links them
 * and records the uniforms. KeyOf and Build must therefore walk the keyword sets in the same
 * order. Release empties the maps but keeps one for each pass, so Get can build again afterwards.
 */
#include "host/render/ShaderVariants.h"

#include "base/Error.h"
#include "host/platform/Log.h"
#include "host/render/GpuNameCount.h"
#include "host/render/Graphics.h"
#include "host/render/NameTable.h"
#include "host/render/RenderCounters.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace Orrin {

namespace {

// Indexed by the value of Builtin, so the names must stay in the order of that enum.
constexpr const char* kBuiltinNames[] = {
    "orrin_ObjectToWorld", "orrin_WorldToObject", "orrin_MatrixV", "orrin_MatrixP",
    "orrin_MatrixVP",      "orrin_MatrixMVP",     "orrin_Time",    "orrin_CameraPosition",
    "orrin_DepthParams",   "orrin_ScreenSize",
};

// Goes in front of both stages. A uniform the code doesn't use is not active after linking, so its
// entry in builtins stays -1.
constexpr const char* kPrelude = R"(precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler3D;
uniform mat4 orrin_ObjectToWorld;
uniform mat4 orrin_WorldToObject;
uniform mat4 orrin_MatrixV;
uniform mat4 orrin_MatrixP;
uniform mat4 orrin_MatrixVP;
uniform mat4 orrin_MatrixMVP;
uniform vec4 orrin_Time;
uniform vec4 orrin_CameraPosition;
uniform vec4 orrin_DepthParams;
uniform vec4 orrin_ScreenSize;
)";

// Added to the vertex stage only. The fixed locations give every program the same attribute
// layout, whichever inputs its code reads.
constexpr const char* kVertexInputs = R"(layout(location = 0) in vec3 orrin_Vertex;
layout(location = 1) in vec3 orrin_Normal;
layout(location = 2) in vec4 orrin_Tangent;
layout(location = 3) in vec4 orrin_Color;
layout(location = 4) in vec2 orrin_UV0;
layout(location = 5) in vec2 orrin_UV1;
layout(location = 6) in vec4 orrin_BoneIndices;
layout(location = 7) in vec4 orrin_BoneWeights;
)";

// Build gives a texture unit to these types only; a uniform of another type keeps unit -1.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_3D ||
           type == GL_SAMPLER_CUBE;
}

// The first line number in a compiler's message, which `#line` made a line of the file.
int LineOf(const std::string& log, int fallback) {
    // In "ERROR: 0:42: ..." the 0 is the source string and 42 the line, so parsing starts just
    // after "0:" and stops at the next colon.
    std::size_t at = log.find("0:");
    if (at == std::string::npos) {
        return fallback;
    }
    int line = 0;
    const char* begin = log.data() + at + 2;
    auto [end, error] = std::from_chars(begin, log.data() + log.size(), line);
    // A log without digits there, or with a number too large for an int, yields the fallback.
    return error == std::errc() && end != begin ? line : fallback;
}

std::string FirstLine(const std::string& log) {
    std::string line = log.substr(0, log.find('\n'));
    return line.empty() ? std::string("no reason given") : line;
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length and reports 0 when there is no log, so one byte
    // is kept at least. The resize below then cuts the string at the null.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

}  // namespace

// The description is held by reference and must outlive this object. The number of passes is fixed
// here, and Get expects an index below it.
ShaderVariants::ShaderVariants(const ShaderDescription& description)
    : m_description(description), m_programs(description.passes.size()) {}

ShaderVariants::~ShaderVariants() {
    Release();
}

// Both id lists must be sorted for the binary searches. The first enabled keyword in a set's own
// order wins, and a set with none enabled chooses entry 0.
std::uint64_t ShaderVariants::KeyOf(const std::vector<int>& materialKeywords,
                                    const std::vector<int>& globalKeywords) const {
    std::uint64_t key = 0;
    std::uint64_t stride = 1;
    for (const KeywordSet& set : m_description.keywordSets) {
        std::uint64_t chosen = 0;
        for (std::size_t i = 0; i < set.keywords.size(); ++i) {
            int id = set.keywords[i];
            if (id != 0 &&
                (std::binary_search(materialKeywords.begin(), materialKeywords.end(), id) ||
                 std::binary_search(globalKeywords.begin(), globalKeywords.end(), id))) {
                chosen = i;
                break;
            }
        }
        // The key is a mixed-radix number with one digit for each set. With sets of 2 and 3
        // keywords and choices 1 and 2, it is 1 * 1 + 2 * 2 = 5. A set needs at least one entry,
        // or the stride becomes 0.
        key += chosen * stride;
        stride *= set.keywords.size();
    }
    return key;
}

ShaderProgram& ShaderVariants::Get(int pass, std::uint64_t key) {
    auto& programs = m_programs[static_cast<std::size_t>(pass)];
    auto it = programs.find(key);
    if (it != programs.end()) {
        ShaderProgram& known = *it->second;
        // The failed flag is tested first because a failed entry has no program to own. Rebuilding
        // also sets frameStamp back to 0, since the new program has none of the frame values yet.
        if (!known.failed && !GpuContext::Owns(known.program)) {
            known = Build(pass, key);  // in place: materials keep pointers to it
        }
        return known;  // a failed one was logged once and stays failed
    }
    // The program lives on the heap, so the returned reference stays good while the map grows,
    // until Release.
    auto program = std::make_unique<ShaderProgram>(Build(pass, key));
    ShaderProgram& result = *program;
    programs.emplace(key, std::move(program));
    return result;
}

ShaderProgram ShaderVariants::Build(int passIndex, std::uint64_t key) {
    const ShaderPass& pass = m_description.passes[static_cast<std::size_t>(passIndex)];
    ShaderProgram result;
    result.state = pass.state;
    // The array has no initial values of its own. GL ignores writes to location -1, so a builtin
    // the program lacks can be set without harm.
    std::fill(std::begin(result.builtins), std::end(result.builtins), -1);

    std::string defines;
    std::uint64_t rest = key;
    for (const KeywordSet& set : m_description.keywordSets) {
        // Takes the digits off in the order KeyOf added them: for key 5 and sets of 2 and 3, 5 % 2
        // = 1, then 5 / 2 = 2 and 2 % 3 = 2. Id 0 means no keyword and defines nothing.
        std::size_t chosen = static_cast<std::size_t>(rest % set.keywords.size());
        rest /= set.keywords.size();
        if (set.keywords[chosen] != 0) {
            defines += fmt::format("#define {} 1\n", KeywordNames().NameOf(set.keywords[chosen]));
        }
    }
    std::string passName = pass.name.empty() ? fmt::format("{}", passIndex) : pass.name;

    auto compile = [&](GLenum stage, const std::string& code, int firstLine) -> GLuint {
        // The #version line must come first in the source, and the defines must precede the code
        // that tests them.
        std::string source = "#version 300 es\n" + defines + kPrelude;
        if (stage == GL_VERTEX_SHADER) {
            source += kVertexInputs;
        }
        source += fmt::format("#line {}\n", firstLine);
        source += code;
        GLuint shader = glCreateShader(stage);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint ok = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            std::string log = InfoLog(shader, false);
            Log::Error(
                fmt::format("{}:{}: the {} code of pass {} of shader '{}' does not compile: "
                            "{}",
                            m_description.fileName, LineOf(log, firstLine),
                            stage == GL_VERTEX_SHADER ? "vertex" : "fragment", passName,
                            m_description.name, FirstLine(log)));
            glDeleteShader(shader);
            return 0;
        }
        return shader;
    };

    GLuint vertex = compile(GL_VERTEX_SHADER, pass.vertex, pass.vertexLine);
    // The fragment stage is skipped when the vertex stage failed, so a broken pass logs one
    // message.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, pass.fragment, pass.fragmentLine) : 0;
    if (!vertex || !fragment) {
        if (vertex) {
            glDeleteShader(vertex);
        }
        result.failed = true;
        return result;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error(fmt::format("{}:{}: pass {} of shader '{}' does not link: {}",
                               m_description.fileName, pass.vertexLine, passName,
                               m_description.name, FirstLine(InfoLog(program, true))));
        glDeleteProgram(program);
        result.failed = true;
        return result;
    }
    // Counted after a successful link only, so the failure paths above have nothing to undo. The
    // generation stored with the name lets GpuContext::Owns tell later whether it is still valid.
    ++RenderCounters::stats().gpuObjectsCreated;
    GpuNameCount::Made();
    result.program = {program, GpuContext::generation()};

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type,
                           buffer);
        std::string name(buffer, static_cast<std::size_t>(length));
        // GL reports an array under its first element, so "_Weights[0]" is stored as "_Weights".
        if (name.ends_with("[0]")) {
            name.resize(name.size() - 3);
        }
        GLint location = glGetUniformLocation(program, name.c_str());
        if (location < 0) {
            continue;  // a member of a uniform block
        }
        bool builtin = false;
        for (int b = 0; b < static_cast<int>(Builtin::Count); ++b) {
            if (name == kBuiltinNames[b]) {
                result.builtins[b] = location;
                builtin = true;
            }
        }
        // Builtins stay out of the uniforms list, which is matched against the shader's
        // properties.
        if (builtin) {
            continue;
        }
        UniformBinding binding;
        binding.location = location;
        binding.type = type;
        binding.id = PropertyNames().Intern(name);
        if (IsSampler(type)) {
            // Units count up from 0 in the order GL lists the samplers, without gaps for other
            // uniforms.
            binding.unit = unit++;
        }
        // A default for names that are no declared property; a match in the loop below overwrites
        // it.
        if (name.ends_with("_ST")) {
            binding.fallback = {1, 1, 0, 0};
        }
        if (name.ends_with("_TexelSize")) {
            // The suffix is 10 characters long, so "_MainTex_TexelSize" refers to the texture
            // "_MainTex".
            binding.textureOf = PropertyNames().Intern(name.substr(0, name.size() - 10));
        }
        for (const ShaderProperty& property : m_description.properties) {
            if (property.id == binding.id) {
                binding.fallback = property.value;
                // A name other than these three, an empty one included, means white.
                binding.defaultTexture = property.defaultTexture == "black"  ? DefaultTexture::Black
                                         : property.defaultTexture == "gray" ? DefaultTexture::Gray
                                         : property.defaultTexture == "bump"
                                             ? DefaultTexture::Bump
                                             : DefaultTexture::White;
            }
        }
        result.uniforms.push_back(binding);
    }
    // Sampler units are fixed per program; the program in use is put back for the draw path.
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    // glUniform1i writes to the program in use, so this one has to be bound first. Samplers start
    // out at unit 0 and would otherwise all read the same texture unit.
    glUseProgram(program);
    for (const UniformBinding& binding : result.uniforms) {
        if (binding.unit >= 0) {
            glUniform1i(binding.location, binding.unit);
        }
    }
    glUseProgram(static_cast<GLuint>(previous));
    return result;
}

void ShaderVariants::Release() {
    for (auto& programs : m_programs) {
        for (auto& [key, program] : programs) {
            // A name from a lost context is not deleted, since its number may belong to another
            // object by now. Graphics forgets the program before GL can give the same number to a
            // new one.
            if (GpuContext::Owns(program->program)) {
                Graphics::ForgetProgram(program->program.id);
                glDeleteProgram(program->program.id);
                GpuNameCount::Freed();
            }
        }
        programs.clear();
    }
}

}  // namespace Orrin
