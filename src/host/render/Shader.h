#pragma once
// A GLSL ES shader asset: properties with defaults, tags, keyword sets and passes (see
// `ParseShader` for the source format). Variants are compiled when first drawn and kept. A pass
// that does not compile is logged once with its file and line and draws in the error colour.
//
// Shaders are found by name among those made while the host runs, and the built-in ones
// ("Orrin/Unlit", "Orrin/Lit", "Orrin/Blit", "Orrin/Error") are made on first request.
//
// Global values and keywords, set here, fill whatever a material leaves unset. They belong to
// the running host and outlive scenes.
#include "base/math/Color.h"
#include "host/render/RenderAsset.h"
#include "host/render/ShaderDescription.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <string_view>

namespace Orrin {

class Texture;
struct ShaderProgram;
class ShaderVariants;

class Shader final : public RenderAsset {
    ORRIN_OBJECT(Shader, RenderAsset)

public:
    /// Throws `Format` naming the file and line of a mistake in the source.
    static Shared<Shader> Create(std::string_view source, std::string_view fileName);
    /// The live shader of that name, a built-in one, one the finder makes, or null.
    static Shared<Shader> Find(std::string_view name);
    /// Makes the shaders of another part of the host on demand (the toolkit's "UI/..."): asked
    /// for a name that is neither loaded nor built in, it gives the shader or null.
    static void SetFinder(Shared<Shader> (*finder)(std::string_view name));
    static int PropertyToID(std::string_view name);

    ~Shader() override;

    const ShaderDescription& description() const { return m_description; }
    int renderQueue() const { return m_description.queue; }
    int passCount() const { return static_cast<int>(m_description.passes.size()); }
    /// The index of a named pass, or -1.
    int FindPass(std::string_view name) const;
    /// A tag of the shader (pass -1) or of a pass, falling back to the shader's; empty if absent.
    std::string_view GetTag(std::string_view key, int pass = -1) const;
    const ShaderProperty* FindProperty(int id) const;
    /// Compiles every pass's default variant; false when one fails.
    bool isSupported();

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalInt(std::string_view name, int value);
    static void SetGlobalColor(int id, Color value);
    static void SetGlobalColor(std::string_view name, Color value);
    static void SetGlobalVector(int id, glm::vec4 value);
    static void SetGlobalVector(std::string_view name, glm::vec4 value);
    static void SetGlobalMatrix(std::string_view name, const glm::mat4& value);
    static void SetGlobalTexture(int id, const Shared<Texture>& texture);
    static void SetGlobalTexture(std::string_view name, const Shared<Texture>& texture);
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static Shared<Texture> GetGlobalTexture(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    /// The program of a pass for the given keyword ids (sorted), compiled on first request; the
    /// error program when it does not compile. For the draw path.
    ShaderProgram& Variant(int pass, const std::vector<int>& keywords);
    /// Changes when the shader's programs are recompiled; lets materials keep their choice.
    std::uint64_t version() const { return m_version; }

private:
    Shader(ShaderDescription description);
    void ReleaseGpu() override;

    ShaderDescription m_description;
    std::unique_ptr<ShaderVariants> m_variants;
    std::uint64_t m_version;
};

}  // namespace Orrin
