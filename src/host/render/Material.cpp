/*
 * Stores a material's own values in a property sheet and chooses the shader program for each pass.
 * Setters by name intern the name and go on to the setters by number, while getters only look the
 * name up. Changes to the shader, keywords or queue touch the sheet as well, because its version
 * stands for the whole material. Keyword changes also take a new keyword version, which makes
 * PassProgram drop the programs it remembers.
 */
#include "host/render/Material.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/render/NameTable.h"
#include "host/render/Shader.h"
#include "host/render/ShaderGlobals.h"
#include "host/render/Texture.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Material, "Orrin.Material")

namespace {
// Shared by all materials and raised before use, so the first change gets 2 and the initial 1
// means keywords that never changed.
std::uint64_t s_nextKeywordVersion = 1;

std::string StName(std::string_view name) {
    return std::string(name) + "_ST";
}
}  // namespace

Shared<Material> Material::Create(const Shared<Shader>& shader) {
    return Shared<Material>(new Material(shader));
}

Shared<Material> Material::Create(const Material& source) {
    Shared<Material> copy(new Material(source.m_shader));
    copy->CopyPropertiesFromMaterial(source);
    copy->setName(source.name());
    return copy;
}

// Goes through setShader for its replacement of null, since the other methods use m_shader without
// a check.
Material::Material(const Shared<Shader>& shader) {
    setShader(shader);
}

Material::~Material() = default;

Object* Material::Clone() const {
    auto* copy = new Material(m_shader);
    copy->CopyPropertiesFromMaterial(*this);
    copy->setName(name() + " (Clone)");
    return copy;
}

void Material::setShader(const Shared<Shader>& shader) {
    m_shader = shader ? shader : Shader::Find("Orrin/Error");
    // The new shader's version could equal the old one's, so the stamps alone might not reveal the
    // swap; the emptied list does, by its size.
    m_programs.clear();
    m_values.Touch();
}

void Material::SetFloat(int id, float value) {
    m_values.Put(id, PropertyType::Float).vector = {value, 0, 0, 0};
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(PropertyNames().Intern(name), value);
}
// Kept as a float in x, which holds whole numbers exactly up to 16777216. GetInt cuts off any
// fraction, so a property holding 2.7 reads as 2.
void Material::SetInt(int id, int value) {
    m_values.Put(id, PropertyType::Int).vector = {static_cast<float>(value), 0, 0, 0};
}
void Material::SetInt(std::string_view name, int value) {
    SetInt(PropertyNames().Intern(name), value);
}
void Material::SetColor(int id, Color c) {
    m_values.Put(id, PropertyType::Color).vector = {c.r, c.g, c.b, c.a};
}
void Material::SetColor(std::string_view name, Color value) {
    SetColor(PropertyNames().Intern(name), value);
}
void Material::SetVector(int id, glm::vec4 value) {
    m_values.Put(id, PropertyType::Vector).vector = value;
}
void Material::SetVector(std::string_view name, glm::vec4 value) {
    SetVector(PropertyNames().Intern(name), value);
}
void Material::SetMatrix(int id, const glm::mat4& value) {
    m_values.Put(id, PropertyType::Matrix).matrix = value;
}
void Material::SetMatrix(std::string_view name, const glm::mat4& value) {
    SetMatrix(PropertyNames().Intern(name), value);
}
void Material::SetTexture(int id, const Shared<Texture>& texture) {
    m_values.Put(id, PropertyType::Texture).texture = texture;
}
void Material::SetTexture(std::string_view name, const Shared<Texture>& texture) {
    SetTexture(PropertyNames().Intern(name), texture);
}

const PropertyValue* Material::Lookup(std::string_view name) const {
    int id = PropertyNames().Find(name);
    // Number 0 means that the name is unknown.
    return id ? m_values.Find(id) : nullptr;
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}
int Material::GetInt(std::string_view name) const {
    return static_cast<int>(GetVector(name).x);
}

// Looks at the material's own value, then at the shader's declared default; globals are not
// consulted. An undeclared "_ST" name gives scale 1 and offset 0, which leaves texture coordinates
// unchanged.
glm::vec4 Material::GetVector(std::string_view name) const {
    if (const PropertyValue* v = Lookup(name)) {
        return v->vector;
    }
    int id = PropertyNames().Find(name);
    if (const ShaderProperty* p = id ? m_shader->FindProperty(id) : nullptr) {
        return p->value;
    }
    return name.ends_with("_ST") ? glm::vec4(1, 1, 0, 0) : glm::vec4(0.0f);
}

Color Material::GetColor(std::string_view name) const {
    glm::vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

// Unset matrices read as the identity, without asking the shader for a default.
glm::mat4 Material::GetMatrix(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    return v ? v->matrix : glm::mat4(1.0f);
}

Shared<Texture> Material::GetTexture(std::string_view name) const {
    const PropertyValue* v = Lookup(name);
    return v ? v->texture : nullptr;
}

bool Material::HasProperty(int id) const {
    // Asks the shader, not the sheet: a value set under an undeclared name is kept but gives false
    // here.
    return m_shader->FindProperty(id) != nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    int id = PropertyNames().Find(name);
    return id && HasProperty(id);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    glm::vec4 st = GetVector(StName(name));
    return {st.z, st.w};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    glm::vec4 st = GetVector(StName(name));
    return {st.x, st.y};
}

// Offset and scale share one vector, so the scale is read first and written back. On an unset
// texture, offset (0.5, 0) stores (1, 1, 0.5, 0).
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    std::string st = StName(name);
    glm::vec4 v = GetVector(st);
    SetVector(st, {v.x, v.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    std::string st = StName(name);
    glm::vec4 v = GetVector(st);
    SetVector(st, {scale.x, scale.y, v.z, v.w});
}

void Material::KeywordsChanged() {
    m_keywordVersion = ++s_nextKeywordVersion;
    m_values.Touch();
}

void Material::EnableKeyword(std::string_view keyword) {
    int id = KeywordNames().Intern(keyword);
    // Inserting at the lower bound keeps the numbers sorted for the binary searches: 5 goes into
    // {3, 7} as {3, 5, 7}. A keyword already present changes no version, so the chosen programs
    // stay valid.
    auto it = std::lower_bound(m_keywords.begin(), m_keywords.end(), id);
    if (it == m_keywords.end() || *it != id) {
        m_keywords.insert(it, id);
        KeywordsChanged();
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    int id = KeywordNames().Find(keyword);
    auto it = std::lower_bound(m_keywords.begin(), m_keywords.end(), id);
    if (id && it != m_keywords.end() && *it == id) {
        m_keywords.erase(it);
        KeywordsChanged();
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    int id = KeywordNames().Find(keyword);
    return id && std::binary_search(m_keywords.begin(), m_keywords.end(), id);
}

std::vector<std::string> Material::shaderKeywords() const {
    std::vector<std::string> names;
    for (int id : m_keywords) {
        names.push_back(KeywordNames().NameOf(id));
    }
    return names;
}

int Material::renderQueue() const {
    return m_renderQueue >= 0 ? m_renderQueue : m_shader->renderQueue();
}

void Material::setRenderQueue(int queue) {
    // Passing -1 is allowed because it hands the choice back to the shader.
    if (queue < -1 || queue > 5000) {
        ThrowArgumentRange("renderQueue", "a render queue from -1 to 5000");
    }
    m_renderQueue = queue;
    m_values.Touch();
}

int Material::passCount() const {
    return m_shader->passCount();
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    // Copying from itself would clear the very values it is about to read.
    if (&source == this) {
        return;
    }
    m_values.Clear();
    for (const PropertyValue& v : source.m_values.values()) {
        m_values.Put(v.id, v.type) = v;
    }
    m_keywords = source.m_keywords;
    m_renderQueue = source.m_renderQueue;
    KeywordsChanged();
}

void Material::Lerp(const Material& from, const Material& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Walks the values set in `from`, so one that is only a shader default in either material is
    // skipped. With 2 in `from`, 6 in `to` and t 0.25, the result is 2 + 4 * 0.25 = 3, stored
    // under the type `from` has.
    for (const PropertyValue& a : from.m_values.values()) {
        const PropertyValue* b = to.m_values.Find(a.id);
        bool numeric = a.type == PropertyType::Float || a.type == PropertyType::Int ||
                       a.type == PropertyType::Color || a.type == PropertyType::Vector;
        if (b == nullptr || !numeric || b->type == PropertyType::Texture ||
            b->type == PropertyType::Matrix) {
            continue;
        }
        m_values.Put(a.id, a.type).vector = a.vector + (b->vector - a.vector) * t;
    }
}

// `pass` must lie from 0 to passCount() - 1; it is not checked here. Any stamp that differs, or a
// list of the wrong size, empties all slots, since the remembered pointers count only for that
// shader version and those keywords.
ShaderProgram& Material::PassProgram(int pass) {
    auto& globals = ShaderGlobals::Get();
    if (m_programsFor[0] != m_shader->version() || m_programsFor[1] != m_keywordVersion ||
        m_programsFor[2] != globals.keywordVersion ||
        m_programs.size() != static_cast<std::size_t>(passCount())) {
        m_programs.assign(static_cast<std::size_t>(passCount()), nullptr);
        m_programsFor[0] = m_shader->version();
        m_programsFor[1] = m_keywordVersion;
        m_programsFor[2] = globals.keywordVersion;
    }
    // A reference to the slot, so that the program found below is remembered for the next draw.
    ShaderProgram*& program = m_programs[static_cast<std::size_t>(pass)];
    if (program == nullptr) {
        program = &m_shader->Variant(pass, m_keywords);
    }
    return *program;
}

}  // namespace Orrin
