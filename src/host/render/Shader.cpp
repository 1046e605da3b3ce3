/*
 * Makes shaders from source text, finds them by name, and sets the global values and keywords that
 * drawing uses beside a material's own. A search goes through the registry of live shaders, then
 * the built-in sources, then the optional finder. Programs sit in each shader's variant store,
 * which is asked by pass and keyword key and released with the other GPU resources. The global
 * setters and getters share one ShaderGlobals state, whose keyword list must stay sorted because
 * it is searched by bisection.
 */
#include "host/render/Shader.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/render/BuiltinShaders.h"
#include "host/render/NameTable.h"
#include "host/render/ShaderGlobals.h"
#include "host/render/ShaderVariants.h"
#include "host/render/Texture.h"

#include <algorithm>
#include <map>

namespace Orrin {

ORRIN_DEFINE_TYPE(Shader, "Orrin.Shader")

namespace {

// One counter serves all shaders, so two shaders, or one shader before and after a release, do not
// share a version number.
std::uint64_t s_nextVersion = 1;
Shared<Shader> (*s_finder)(std::string_view name) = nullptr;

struct ShaderRegistry {
    // An entry does not keep its shader alive, so it can outlast the shader and has to be tested
    // before use.
    std::map<std::string, Ref<Shader>, std::less<>> byName;
    // Built-in shaders stay loaded while the host runs.
    std::vector<Shared<Shader>> builtins;
};

}  // namespace

// The variants are built from m_description, so that member has to be declared, and with it
// initialised, before m_variants.
Shader::Shader(ShaderDescription description)
    : m_description(std::move(description)),
      m_variants(std::make_unique<ShaderVariants>(m_description)),
      m_version(s_nextVersion++) {
    setName(m_description.name);
}

Shader::~Shader() {
    Shader::ReleaseGpu();
}

void Shader::ReleaseGpu() {
    if (m_variants) {
        m_variants->Release();
    }
    // The new number tells whoever kept a choice of program under the old one that it is stale.
    m_version = s_nextVersion++;
}

Shared<Shader> Shader::Create(std::string_view source, std::string_view fileName) {
    Shared<Shader> shader(new Shader(ParseShader(source, fileName)));
    // A later shader of the same name takes over the entry; the earlier one lives on for its
    // holders but is no longer found by name.
    Services::Get<ShaderRegistry>().byName[shader->name()] = Ref<Shader>(shader.Get());
    return shader;
}

Shared<Shader> Shader::Find(std::string_view name) {
    auto& registry = Services::Get<ShaderRegistry>();
    auto it = registry.byName.find(name);
    if (it != registry.byName.end() && it->second) {
        return Shared<Shader>(it->second.Get());
    }
    std::string_view source = BuiltinShaderSource(name);
    if (source.empty()) {
        return s_finder ? s_finder(name) : nullptr;
    }
    Shared<Shader> shader = Create(source, std::string(name) + ".shader");
    // The entry made by Create would not keep the shader loaded. This reference does, so later
    // calls end at the lookup above.
    registry.builtins.push_back(shader);
    return shader;
}

void Shader::SetFinder(Shared<Shader> (*finder)(std::string_view name)) {
    s_finder = finder;
}

int Shader::PropertyToID(std::string_view name) {
    return PropertyNames().Intern(name);
}

int Shader::FindPass(std::string_view name) const {
    for (std::size_t i = 0; i < m_description.passes.size(); ++i) {
        if (m_description.passes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string_view Shader::GetTag(std::string_view key, int pass) const {
    // An index out of range, such as the default -1, skips the pass tags and goes straight to the
    // shader's.
    if (pass >= 0 && pass < passCount()) {
        for (const auto& [k, v] : m_description.passes[static_cast<std::size_t>(pass)].tags) {
            if (k == key) {
                return v;
            }
        }
    }
    for (const auto& [k, v] : m_description.tags) {
        if (k == key) {
            return v;
        }
    }
    return {};
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (const auto& property : m_description.properties) {
        if (property.id == id) {
            return &property;
        }
    }
    return nullptr;
}

bool Shader::isSupported() {
    bool ok = true;
    for (int pass = 0; pass < passCount(); ++pass) {
        // Get stands before ok so that short-circuiting cannot skip it: after one pass fails, the
        // remaining ones are still compiled.
        ok = !m_variants->Get(pass, 0).failed && ok;
    }
    return ok;
}

ShaderProgram& Shader::Variant(int pass, const std::vector<int>& keywords) {
    auto key = m_variants->KeyOf(keywords, ShaderGlobals::Get().keywords);
    return m_variants->Get(pass, key);
}

// Globals.

void Shader::SetGlobalFloat(int id, float value) {
    ShaderGlobals::Get().values.Put(id, PropertyType::Float).vector = {value, 0, 0, 0};
}
void Shader::SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
}
void Shader::SetGlobalInt(std::string_view name, int value) {
    // The number is stored as a float, which holds whole numbers exactly up to 16777216.
    ShaderGlobals::Get().values.Put(PropertyToID(name), PropertyType::Int).vector = {
        static_cast<float>(value), 0, 0, 0};
}
void Shader::SetGlobalColor(int id, Color c) {
    ShaderGlobals::Get().values.Put(id, PropertyType::Color).vector = {c.r, c.g, c.b, c.a};
}
void Shader::SetGlobalColor(std::string_view name, Color value) {
    SetGlobalColor(PropertyToID(name), value);
}
void Shader::SetGlobalVector(int id, glm::vec4 value) {
    ShaderGlobals::Get().values.Put(id, PropertyType::Vector).vector = value;
}
void Shader::SetGlobalVector(std::string_view name, glm::vec4 value) {
    SetGlobalVector(PropertyToID(name), value);
}
void Shader::SetGlobalMatrix(std::string_view name, const glm::mat4& value) {
    ShaderGlobals::Get().values.Put(PropertyToID(name), PropertyType::Matrix).matrix = value;
}
void Shader::SetGlobalTexture(int id, const Shared<Texture>& texture) {
    ShaderGlobals::Get().values.Put(id, PropertyType::Texture).texture = texture;
}
void Shader::SetGlobalTexture(std::string_view name, const Shared<Texture>& texture) {
    SetGlobalTexture(PropertyToID(name), texture);
}

float Shader::GetGlobalFloat(std::string_view name) {
    // A value that was never set reads as 0, just like one set to 0.
    const PropertyValue* v = ShaderGlobals::Get().values.Find(PropertyToID(name));
    return v ? v->vector.x : 0.0f;
}
glm::vec4 Shader::GetGlobalVector(std::string_view name) {
    const PropertyValue* v = ShaderGlobals::Get().values.Find(PropertyToID(name));
    return v ? v->vector : glm::vec4(0.0f);
}
Color Shader::GetGlobalColor(std::string_view name) {
    glm::vec4 v = GetGlobalVector(name);
    return {v.x, v.y, v.z, v.w};
}
Shared<Texture> Shader::GetGlobalTexture(std::string_view name) {
    const PropertyValue* v = ShaderGlobals::Get().values.Find(PropertyToID(name));
    return v ? v->texture : nullptr;
}

void Shader::EnableKeyword(std::string_view keyword) {
    auto& globals = ShaderGlobals::Get();
    int id = KeywordNames().Intern(keyword);
    // Inserting at the lower bound keeps the ids sorted and unique: with 3 and 7 on, 5 goes
    // between them, while enabling 7 again changes neither the list nor the version.
    auto it = std::lower_bound(globals.keywords.begin(), globals.keywords.end(), id);
    if (it == globals.keywords.end() || *it != id) {
        globals.keywords.insert(it, id);
        ++globals.keywordVersion;
    }
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& globals = ShaderGlobals::Get();
    // Find is used instead of Intern so that switching off an unknown name does not register it; 0
    // means the name is not known.
    int id = KeywordNames().Find(keyword);
    auto it = std::lower_bound(globals.keywords.begin(), globals.keywords.end(), id);
    if (id != 0 && it != globals.keywords.end() && *it == id) {
        globals.keywords.erase(it);
        ++globals.keywordVersion;
    }
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    auto& globals = ShaderGlobals::Get();
    int id = KeywordNames().Find(keyword);
    return id != 0 && std::binary_search(globals.keywords.begin(), globals.keywords.end(), id);
}

}  // namespace Orrin
