#pragma once
// The compiled variants of a shader's passes, made on demand. Internal to the renderer.
#include "host/render/ShaderDescription.h"
#include "host/render/ShaderProgram.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orrin {

class ShaderVariants {
public:
    explicit ShaderVariants(const ShaderDescription& description);
    ~ShaderVariants();

    /// The variant key of a set of keyword ids (sorted), for this shader's keyword sets.
    std::uint64_t KeyOf(const std::vector<int>& materialKeywords,
                        const std::vector<int>& globalKeywords) const;
    /// The program of a pass and key, compiled on first request; `failed` when it did not build.
    ShaderProgram& Get(int pass, std::uint64_t key);
    /// Frees every program.
    void Release();

private:
    ShaderProgram Build(int pass, std::uint64_t key);

    const ShaderDescription& m_description;
    std::vector<std::unordered_map<std::uint64_t, std::unique_ptr<ShaderProgram>>> m_programs;
};

}  // namespace Orrin
