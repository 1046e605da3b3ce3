/*
 * Turns the bytes of a glTF model, binary or JSON, into a template of scene objects. tinygltf
 * parses the bytes first, fetching side files through the caller's lookup and leaving images
 * encoded. A builder then makes the node tree in a temporary scene, converting meshes, materials
 * and textures when a node first needs them, and binds skins in a second pass, since a joint may
 * be made later than the node it moves. Positions, directions and transforms are mirrored across X
 * on the way, so these conversions must change together.
 */
#include "host/models/ModelReader.h"

#include "base/Error.h"
#include "base/math/Matrix4x4.h"
#include "host/assets/AssetReaders.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Shader.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Texture2D.h"

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <filesystem>
#include <limits>
#include <map>

namespace Orrin {

namespace {

namespace gltf = tinygltf;

// ---- Reading the file ------------------------------------------------------------------------

struct FileAccess {
    // Borrowed from the caller of Read, and used only while the loader runs there.
    const ModelFileLookup* lookup;
};

/// The name the model gives for a file beside it, as the lookup receives it; none when it is
/// absolute or climbs out of the model's folder.
std::optional<std::string> Inside(std::string path) {
    // Repeated prefixes go too: "././skin.png" becomes "skin.png".
    while (path.rfind("./", 0) == 0) {
        path.erase(0, 2);
    }
    // The colon test refuses drive letters as well as names with a scheme in front.
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find(':') != std::string::npos) {
        return std::nullopt;
    }
    // Whole path parts are compared, so "a..b.png" passes while "tex/../b.png" is refused.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return path;
}

// Every name "exists", so that reading it says what is wrong with it.
bool FileExists(const std::string&, void*) {
    return true;
}

// Names come back as written, so a "~" or a variable in one stays plain text for the lookup.
std::string ExpandFilePath(const std::string& path, void*) {
    return path;
}

// `user` is the FileAccess that Read registers with the callbacks. A failure is reported by adding
// a line to `err` and returning false, which is how tinygltf expects it.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                   void* user) {
    auto* access = static_cast<FileAccess*>(user);
    std::optional<std::string> inside = Inside(path);
    if (!inside) {
        *err += fmt::format("the file '{}' lies outside the model's folder\n", path);
        return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    // A lookup that holds no function leaves `bytes` empty, so the file is reported as missing
    // just like one the lookup does not find.
    if (*access->lookup) {
        bytes = (*access->lookup)(*inside);
    }
    if (!bytes) {
        *err += fmt::format("the file '{}' beside the model is missing\n", *inside);
        return false;
    }
    out->assign(bytes->begin(), bytes->end());
    return true;
}

// Fills the writer's place in the callback set; it refuses instead of touching any file.
bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&,
                    void*) {
    *err += "a model is never written while it is read\n";
    return false;
}

// Images stay encoded here; textures decode them, with their own checks.
bool KeepImage(gltf::Image* image, const int, std::string*, std::string*, int, int,
               const unsigned char* bytes, int size, void*) {
    // The bytes are copied because the pointer belongs to the loader. `as_is` marks the image as
    // still encoded rather than as pixels.
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

// ---- Building ----------------------------------------------------------------------------------

struct Elements {
    // Points into a buffer of the parsed model, so it is valid only as long as that model is.
    const unsigned char* first = nullptr;  // null: every element is zero
    // Bytes from the start of one element to the start of the next; it can exceed the element's
    // own size when attributes are interleaved.
    std::size_t stride = 0;
    std::size_t count = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;
};

// Converts one parsed model, once. Results are kept by their glTF index, so nodes that share a
// mesh and primitives that share a material get the same object. The node table is filled by
// NodeOf and must be complete before Bind looks up joints in it.
class Builder {
public:
    Builder(const gltf::Model& model, std::string file) : m_model(model), m_file(std::move(file)) {}

    Shared<Template> Build();

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        Throw(ErrorKind::Format, fmt::format("{}: {}", m_file, problem));
    }

    /// Elements of an accessor, each as `components` floats (normalised integers scaled to 0 to
    /// 1 or -1 to 1, other integers as they are), after checking that they lie in the buffer.
    std::vector<float> ReadFloats(int index, int components, const char* what) const;
    /// Where an accessor's elements lie, checked against its view and buffer.
    Elements Locate(int index, const char* what) const;
    // Indices as the file has them, relative to their own primitive; MeshOf checks and shifts
    // them.
    std::vector<std::uint32_t> ReadIndices(int index) const;

    Shared<Texture2D> TextureOf(int index);
    Shared<Material> MaterialOf(int index);
    Shared<Mesh> MeshOf(int index);
    // Makes the node and, by recursion, its whole subtree below `parent`.
    SceneObject& NodeOf(int index, Scene& staging, Transform* parent);
    void Bind(int nodeIndex);

    // Held by reference: the model must outlive the builder.
    const gltf::Model& m_model;
    std::string m_file;
    std::map<int, Shared<Texture2D>> m_textures;
    std::map<int, Shared<Material>> m_materials;
    std::map<int, Shared<Mesh>> m_meshes;
    std::vector<SceneObject*> m_nodes;  // by node index, once made
    // Shared by the primitives that name no material, and made when the first of them turns up.
    Shared<Material> m_plain;
};

// Gives 0 for an unknown type, which Locate takes as the sign to refuse the accessor.
int ComponentsOf(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
        case TINYGLTF_TYPE_MAT2:
            return 4;
        case TINYGLTF_TYPE_MAT3:
            return 9;
        case TINYGLTF_TYPE_MAT4:
            return 16;
        default:
            return 0;
    }
}

// Size in bytes of one number, or 0 for a type that is not taken, again refused by Locate.
int SizeOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

// Copies instead of casting the pointer, since a number in a file's buffer need not be aligned for
// its type.
template <class T>
T Load(const unsigned char* p) {
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Gives a double because it holds every 32-bit whole number exactly, which a float does not;
// ReadIndices relies on that.
double Component(const unsigned char* p, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            double v = Load<std::int8_t>(p);
            // The signed range has one more value below zero than above: -128 / 127 is about
            // -1.008, so it is clamped to -1.
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            double v = Load<std::uint8_t>(p);
            return normalized ? v / 255.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            double v = Load<std::int16_t>(p);
            // The same clamp as for bytes: -32768 / 32767 would fall just below -1.
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            double v = Load<std::uint16_t>(p);
            return normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<std::uint32_t>(p);
        default:
            return Load<float>(p);
    }
}

// Follows the chain from accessor to view to buffer, checking each index before it is used. Once
// it returns, the callers may read `count` elements from `first` without checks of their own,
// unless `first` is null.
Elements Builder::Locate(int index, const char* what) const {
    const gltf::Model& model = m_model;
    auto fail = [this](std::string_view problem) { Fail(problem); };
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) {
        fail(fmt::format("{}: accessor {} does not exist", what, index));
    }
    const gltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    Elements elements;
    elements.count = accessor.count;
    elements.componentType = accessor.componentType;
    elements.components = ComponentsOf(accessor.type);
    elements.normalized = accessor.normalized;
    int size = SizeOf(accessor.componentType);
    if (size == 0 || elements.components == 0) {
        fail(fmt::format("{}: accessor {} has an unknown element type", what, index));
    }
    // Tested before the missing view below, because a sparse accessor may have no view and would
    // otherwise pass as plain zeros.
    if (accessor.sparse.isSparse) {
        fail(fmt::format("{}: accessor {} is sparse, which models here cannot be", what, index));
    }
    // An accessor without a view is valid glTF and stands for zeros; `first` stays null and the
    // count is still set.
    if (accessor.bufferView < 0) {
        return elements;
    }
    if (static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size()) {
        fail(fmt::format("{}: buffer view {} does not exist", what, accessor.bufferView));
    }
    const gltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size()) {
        fail(fmt::format("{}: buffer {} does not exist", what, view.buffer));
    }
    const std::vector<unsigned char>& data =
        model.buffers[static_cast<std::size_t>(view.buffer)].data;
    std::uint64_t element = static_cast<std::uint64_t>(size) * elements.components;
    // A stride of 0 means tightly packed: three floats then follow each other every 12 bytes.
    std::uint64_t stride = view.byteStride ? view.byteStride : element;
    std::uint64_t viewEnd = std::uint64_t(view.byteOffset) + view.byteLength;
    std::uint64_t start = std::uint64_t(view.byteOffset) + accessor.byteOffset;
    bool fits = stride >= element && viewEnd <= data.size() && start <= viewEnd;
    // An accessor with no elements needs only a start inside the view.
    if (fits && elements.count > 0) {
        std::uint64_t room = viewEnd - start;
        // The last element needs its own size but not a whole stride. With 100 bytes of room,
        // elements of 12 and a stride of 16, (100 - 12) / 16 = 5, so six elements fit and the
        // sixth ends at byte 92. Dividing avoids the overflow that count times stride could have.
        fits = element <= room && (elements.count - 1) <= (room - element) / stride;
    }
    if (!fits) {
        fail(fmt::format("{}: accessor {} reaches past the end of its buffer", what, index));
    }
    elements.first = data.data() + start;
    elements.stride = stride;
    return elements;
}

// The result is flat: component c of element i is at i * components + c, and its length is the
// count times `components`, which MeshOf and Bind use to compare counts.
std::vector<float> Builder::ReadFloats(int index, int components, const char* what) const {
    Elements e = Locate(index, what);
    if (e.components != components) {
        Fail(fmt::format("{}: expected {} numbers an element, the file has {}", what, components,
                         e.components));
    }
    std::vector<float> out(e.count * static_cast<std::size_t>(components), 0.0f);
    // The vector was filled with zeros when it was made, which is already the answer here.
    if (e.first == nullptr) {
        return out;
    }
    int size = SizeOf(e.componentType);
    for (std::size_t i = 0; i < e.count; ++i) {
        // The stride separates elements, while the numbers inside one element lie `size` bytes
        // apart.
        const unsigned char* at = e.first + i * e.stride;
        for (int c = 0; c < components; ++c) {
            out[i * components + c] =
                static_cast<float>(Component(at + c * size, e.componentType, e.normalized));
        }
    }
    return out;
}

std::vector<std::uint32_t> Builder::ReadIndices(int index) const {
    Elements e = Locate(index, "indices");
    if (e.components != 1 || e.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        Fail("indices: expected whole numbers");
    }
    std::vector<std::uint32_t> out(e.count, 0);
    if (e.first != nullptr) {
        for (std::size_t i = 0; i < e.count; ++i) {
            // Never normalised, even if the accessor says so: an index must keep its whole value.
            out[i] = static_cast<std::uint32_t>(
                Component(e.first + i * e.stride, e.componentType, false));
        }
    }
    return out;
}

// Repeat is glTF's default, and any unknown mode falls back to it as well.
TextureWrapMode WrapOf(int mode) {
    switch (mode) {
        case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
            return TextureWrapMode::Clamp;
        case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
            return TextureWrapMode::Mirror;
        default:
            return TextureWrapMode::Repeat;
    }
}

// The cache goes by texture and not by image: two textures may share an image but have different
// samplers, so each gets its own object.
Shared<Texture2D> Builder::TextureOf(int index) {
    if (auto found = m_textures.find(index); found != m_textures.end()) {
        return found->second;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_model.textures.size()) {
        Fail(fmt::format("texture {} does not exist", index));
    }
    const gltf::Texture& texture = m_model.textures[static_cast<std::size_t>(index)];
    // A texture that names no image has a source of -1 and is refused here too.
    if (texture.source < 0 || static_cast<std::size_t>(texture.source) >= m_model.images.size()) {
        Fail(fmt::format("texture {}: image {} does not exist", index, texture.source));
    }
    const gltf::Image& image = m_model.images[static_cast<std::size_t>(texture.source)];
    Shared<Texture2D> made = Texture2D::Create(1, 1);
    // This is where the encoded bytes kept by KeepImage are decoded. An error is thrown again with
    // the file's name and the image's number, which the texture does not know.
    try {
        made->LoadImage(image.image);
    } catch (const Error& error) {
        Fail(fmt::format("image {}: {}", texture.source, error.message()));
    }
    made->setName(image.name.empty() ? fmt::format("Image {}", texture.source) : image.name);
    // A missing or unknown sampler is no error; the texture then keeps the filter and wrap modes
    // it was created with.
    if (texture.sampler >= 0 &&
        static_cast<std::size_t>(texture.sampler) < m_model.samplers.size()) {
        const gltf::Sampler& sampler = m_model.samplers[static_cast<std::size_t>(texture.sampler)];
        // Only the magnifying filter decides between point sampling and the default; the minifying
        // filter is not read.
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
            made->setFilterMode(FilterMode::Point);
        }
        made->setWrapModeU(WrapOf(sampler.wrapS));
        made->setWrapModeV(WrapOf(sampler.wrapT));
    }
    m_textures[index] = made;
    return made;
}

// Carries over the name, the base colour and the base colour texture; other properties of the glTF
// material are not read.
Shared<Material> Builder::MaterialOf(int index) {
    // tinygltf gives -1 for a primitive without a material.
    if (index < 0) {
        if (!m_plain) {
            m_plain = Material::Create(Shader::Find("Orrin/Lit"));
            m_plain->setName("Default");
        }
        return m_plain;
    }
    if (auto found = m_materials.find(index); found != m_materials.end()) {
        return found->second;
    }
    // A negative index has already returned above, so only the upper end is left to check.
    if (static_cast<std::size_t>(index) >= m_model.materials.size()) {
        Fail(fmt::format("material {} does not exist", index));
    }
    const gltf::Material& source = m_model.materials[static_cast<std::size_t>(index)];
    Shared<Material> made = Material::Create(Shader::Find("Orrin/Lit"));
    made->setName(source.name.empty() ? fmt::format("Material {}", index) : source.name);
    const auto& pbr = source.pbrMetallicRoughness;
    // A factor of another length is passed over, and the material keeps the colour it was created
    // with.
    if (pbr.baseColorFactor.size() == 4) {
        made->setColor({static_cast<float>(pbr.baseColorFactor[0]),
                        static_cast<float>(pbr.baseColorFactor[1]),
                        static_cast<float>(pbr.baseColorFactor[2]),
                        static_cast<float>(pbr.baseColorFactor[3])});
    }
    if (pbr.baseColorTexture.index >= 0) {
        made->setMainTexture(TextureOf(pbr.baseColorTexture.index));
    }
    m_materials[index] = made;
    return made;
}

/// Lists of one primitive's vertices in this space.
struct Attributes {
    // MeshOf gathers the vertices of a mesh's primitives in one such set. At the end, each other
    // list is either empty or exactly as long as this one, so one index serves them all.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
};

/// Strips and fans as plain triangles; lines and points as they are.
std::vector<std::uint32_t> AsList(std::vector<std::uint32_t> indices, int mode) {
    std::vector<std::uint32_t> out;
    if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
        // Every second triangle of a strip runs the other way round, so two of its corners are
        // swapped to keep one winding: 0 1 2 3 gives (0, 1, 2) and (1, 3, 2). Fewer than three
        // indices give no triangle.
        for (std::size_t i = 2; i < indices.size(); ++i) {
            bool even = i % 2 == 0;
            out.insert(out.end(),
                       {indices[i - 2], indices[even ? i - 1 : i], indices[even ? i : i - 1]});
        }
        return out;
    }
    if (mode == TINYGLTF_MODE_TRIANGLE_FAN) {
        // Every triangle starts at the first index: 0 1 2 3 gives (0, 1, 2) and (0, 2, 3).
        for (std::size_t i = 2; i < indices.size(); ++i) {
            out.insert(out.end(), {indices[0], indices[i - 1], indices[i]});
        }
        return out;
    }
    return indices;
}

// Joins the primitives of a glTF mesh into one vertex list with one submesh for each primitive, in
// file order. NodeOf lists its materials in that same order, so neither may skip or reorder a
// primitive.
Shared<Mesh> Builder::MeshOf(int index) {
    if (auto found = m_meshes.find(index); found != m_meshes.end()) {
        return found->second;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_model.meshes.size()) {
        Fail(fmt::format("mesh {} does not exist", index));
    }
    const gltf::Mesh& source = m_model.meshes[static_cast<std::size_t>(index)];
    if (source.primitives.empty()) {
        Fail(fmt::format("mesh {} has no primitives", index));
    }
    Attributes all;
    struct Piece {
        std::vector<std::uint32_t> indices;
        MeshTopology topology;
    };
    std::vector<Piece> pieces;
    // An attribute that some primitive lacks is dropped for the whole mesh.
    bool hasNormals = true, hasTangents = true, hasUv = true, hasUv2 = true, hasColors = true,
         hasWeights = true;
    // A pass of its own before any vertex is read: whether an attribute is kept depends on all the
    // primitives, and a list filled for only some of them would no longer line up with the
    // positions.
    for (const gltf::Primitive& primitive : source.primitives) {
        auto attribute = [&](const char* name) {
            auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        hasNormals &= attribute("NORMAL") >= 0;
        hasTangents &= attribute("TANGENT") >= 0;
        hasUv &= attribute("TEXCOORD_0") >= 0;
        hasUv2 &= attribute("TEXCOORD_1") >= 0;
        hasColors &= attribute("COLOR_0") >= 0;
        // Joints and weights mean nothing without each other, so they are kept or dropped as a
        // pair.
        hasWeights &= attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0;
    }
    for (std::size_t p = 0; p < source.primitives.size(); ++p) {
        const gltf::Primitive& primitive = source.primitives[p];
        auto attribute = [&](const char* name) {
            auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        if (attribute("POSITION") < 0) {
            Fail(fmt::format("mesh {} primitive {} has no positions", index, p));
        }
        // The number of vertices taken from earlier primitives, read before this one adds its own.
        auto base = static_cast<std::uint32_t>(all.positions.size());
        std::vector<float> positions = ReadFloats(attribute("POSITION"), 3, "positions");
        std::size_t count = positions.size() / 3;
        // Keeps every shifted index within 32 bits.
        if (all.positions.size() + count > std::numeric_limits<std::uint32_t>::max()) {
            Fail(fmt::format("mesh {} has too many vertices", index));
        }
        // Compares numbers, not elements: 10 vertices need 30 floats for normals but 40 for
        // tangents.
        auto sameCount = [&](const std::vector<float>& values, int components, const char* what) {
            if (values.size() != count * static_cast<std::size_t>(components)) {
                Fail(fmt::format("mesh {} primitive {}: {} and positions differ in number", index,
                                 p, what));
            }
        };
        for (std::size_t i = 0; i < count; ++i) {
            // glTF's space is right-handed; negating X gives a left-handed one. Normals, tangents,
            // node transforms and bind matrices below follow the same mirror.
            all.positions.push_back(
                {-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]});
        }
        if (hasNormals) {
            auto v = ReadFloats(attribute("NORMAL"), 3, "normals");
            sameCount(v, 3, "normals");
            for (std::size_t i = 0; i < count; ++i) {
                all.normals.push_back({-v[i * 3], v[i * 3 + 1], v[i * 3 + 2]});
            }
        }
        if (hasTangents) {
            auto v = ReadFloats(attribute("TANGENT"), 4, "tangents");
            sameCount(v, 4, "tangents");
            for (std::size_t i = 0; i < count; ++i) {
                // The bitangent is the cross product of normal and tangent times w. A mirror
                // reverses the cross product, so w changes sign along with X to make up for it.
                all.tangents.push_back({-v[i * 4], v[i * 4 + 1], v[i * 4 + 2], -v[i * 4 + 3]});
            }
        }
        for (auto [has, name, target] : {std::tuple{hasUv, "TEXCOORD_0", &all.uv},
                                         std::tuple{hasUv2, "TEXCOORD_1", &all.uv2}}) {
            if (has) {
                auto v = ReadFloats(attribute(name), 2, "texture coordinates");
                sameCount(v, 2, "texture coordinates");
                for (std::size_t i = 0; i < count; ++i) {
                    // glTF counts V from the top of the image, this space from the bottom: 0.25
                    // becomes 0.75.
                    target->push_back({v[i * 2], 1.0f - v[i * 2 + 1]});
                }
            }
        }
        if (hasColors) {
            int accessor = attribute("COLOR_0");
            // Colours may have three or four numbers. An accessor that does not exist is taken as
            // four here, so that ReadFloats is the one to report it.
            int components =
                accessor < static_cast<int>(m_model.accessors.size()) &&
                        ComponentsOf(m_model.accessors[static_cast<std::size_t>(accessor)].type) ==
                            3
                    ? 3
                    : 4;
            auto v = ReadFloats(accessor, components, "colours");
            sameCount(v, components, "colours");
            for (std::size_t i = 0; i < count; ++i) {
                const float* c = &v[i * components];
                // A colour without alpha is opaque.
                all.colors.push_back({c[0], c[1], c[2], components == 4 ? c[3] : 1.0f});
            }
        }
        if (hasWeights) {
            auto joints = ReadFloats(attribute("JOINTS_0"), 4, "joints");
            auto weights = ReadFloats(attribute("WEIGHTS_0"), 4, "weights");
            sameCount(joints, 4, "joints");
            sameCount(weights, 4, "weights");
            for (std::size_t i = 0; i < count; ++i) {
                BoneWeight w;
                for (int k = 0; k < 4; ++k) {
                    // This is a place in the joint list of a skin, not a node index. The skin is
                    // not known here, since it belongs to the node, so Bind checks the range. A
                    // float holds any 16-bit joint number exactly.
                    w.boneIndex[k] = static_cast<int>(joints[i * 4 + k]);
                    w.weight[k] = weights[i * 4 + k];
                }
                all.weights.push_back(w);
            }
        }
        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            indices = ReadIndices(primitive.indices);
        } else {
            // Without indices the vertices are used in the order they are stored: 0, 1, 2 and so
            // on.
            indices.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                indices[i] = static_cast<std::uint32_t>(i);
            }
        }
        for (std::uint32_t& i : indices) {
            // Checked before the shift; afterwards a bad index could quietly point into another
            // primitive's vertices.
            if (i >= count) {
                Fail(fmt::format("mesh {} primitive {}: index {} is past its {} vertices", index, p,
                                 i, count));
            }
            // If 4 vertices came before, this primitive's index 0 becomes 4.
            i += base;
        }
        MeshTopology topology = MeshTopology::Triangles;
        switch (primitive.mode) {
            case TINYGLTF_MODE_POINTS:
                topology = MeshTopology::Points;
                break;
            case TINYGLTF_MODE_LINE:
                topology = MeshTopology::Lines;
                break;
            case TINYGLTF_MODE_TRIANGLES:
            case TINYGLTF_MODE_TRIANGLE_STRIP:
            case TINYGLTF_MODE_TRIANGLE_FAN:
                break;
            // Line loops and line strips end here, as AsList has no conversion for them.
            default:
                Fail(fmt::format("mesh {} primitive {}: drawing mode {} is not taken", index, p,
                                 primitive.mode));
        }
        // Strips and fans must be unrolled before the reversal below, which treats every three
        // indices as a triangle of their own.
        indices = AsList(std::move(indices), primitive.mode);
        if (topology == MeshTopology::Triangles) {
            // Only a plain triangle list can fail this, because AsList adds three indices at a
            // time for strips and fans.
            if (indices.size() % 3 != 0) {
                Fail(fmt::format("mesh {} primitive {}: {} indices do not make whole triangles",
                                 index, p, indices.size()));
            }
            // The mirror turns the file's counter-clockwise fronts round; reversing each
            // triangle keeps the front on the side its normal points to.
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                // For example, (4, 5, 6) becomes (4, 6, 5).
                std::swap(indices[i + 1], indices[i + 2]);
            }
        }
        pieces.push_back({std::move(indices), topology});
    }

    Shared<Mesh> mesh = Mesh::Create();
    mesh->setName(source.name.empty() ? fmt::format("Mesh {}", index) : source.name);
    // From 65536 vertices on, an index can reach 65535 or more, so the wide format is asked for
    // before the indices are set.
    if (all.positions.size() > 65535) {
        mesh->setIndexFormat(IndexFormat::UInt32);
    }
    mesh->setVertices(all.positions);
    mesh->setNormals(all.normals);
    mesh->setTangents(all.tangents);
    mesh->setUv(all.uv);
    mesh->setUv2(all.uv2);
    mesh->setColors(all.colors);
    mesh->setBoneWeights(all.weights);
    mesh->setSubMeshCount(static_cast<int>(pieces.size()));
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        // Piece p becomes submesh p, which pairs it with material p of the renderer.
        mesh->SetIndices(pieces[p].indices, pieces[p].topology, static_cast<int>(p));
    }
    // Also the case when just one primitive had no normals: those of the others were dropped, and
    // new ones are made for the whole mesh. This waits until the triangles are set.
    if (all.normals.empty()) {
        mesh->RecalculateNormals();
    }
    mesh->RecalculateBounds();
    // Every node that names this mesh gets this same object, so it must not be changed for one of
    // them; Bind works on a copy.
    m_meshes[index] = mesh;
    return mesh;
}

// Mirroring across X: S * m * S with S = diag(-1, 1, 1, 1).
Matrix4x4 Mirrored(const double* m) {
    Matrix4x4 out;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // An entry in the first row or the first column changes sign; the one in both changes
            // twice and so stays. An X translation of 5, in column 3 of row 0, becomes -5.
            float sign = ((row == 0) != (column == 0)) ? -1.0f : 1.0f;
            // glTF stores matrices by columns, so the entry at row 0 of column 3 is m[12].
            out(row, column) = sign * static_cast<float>(m[column * 4 + row]);
        }
    }
    return out;
}

SceneObject& Builder::NodeOf(int index, Scene& staging, Transform* parent) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_model.nodes.size()) {
        Fail(fmt::format("node {} does not exist", index));
    }
    // A node may have only one parent. Because the table is filled before the children are
    // visited, this also ends a cycle in the tree instead of recursing for ever.
    if (m_nodes[static_cast<std::size_t>(index)] != nullptr) {
        Fail(fmt::format("node {} appears twice in the scene's tree", index));
    }
    const gltf::Node& node = m_model.nodes[static_cast<std::size_t>(index)];
    // Not deleted here: Build clears the staging scene on success and on error.
    auto* object =
        new SceneObject(node.name.empty() ? fmt::format("Node {}", index) : node.name, staging);
    m_nodes[static_cast<std::size_t>(index)] = object;
    Transform& transform = object->transform();
    if (parent) {
        transform.SetParent(parent, false);
    }
    // A full matrix takes precedence over separate translation, rotation and scale. It is mirrored
    // whole and then split into the three parts.
    if (node.matrix.size() == 16) {
        Matrix4x4 m = Mirrored(node.matrix.data());
        transform.setLocalPosition(m.GetColumn(3).ToVector3());
        transform.setLocalRotation(m.rotation());
        transform.setLocalScale(m.lossyScale());
    } else {
        if (node.translation.size() == 3) {
            transform.setLocalPosition({-static_cast<float>(node.translation[0]),
                                        static_cast<float>(node.translation[1]),
                                        static_cast<float>(node.translation[2])});
        }
        if (node.rotation.size() == 4) {
            // Mirroring across X keeps a turn about X and reverses turns about Y and Z. A quarter
            // turn about Y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
            transform.setLocalRotation(
                {static_cast<float>(node.rotation[0]), -static_cast<float>(node.rotation[1]),
                 -static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])});
        }
        // Scale works along each axis in both directions, so the mirror leaves it alone.
        if (node.scale.size() == 3) {
            transform.setLocalScale({static_cast<float>(node.scale[0]),
                                     static_cast<float>(node.scale[1]),
                                     static_cast<float>(node.scale[2])});
        }
    }
    if (node.mesh >= 0) {
        // Called even for a skinned node, which does not use the result here: it checks the mesh
        // index that the loop below uses directly.
        Shared<Mesh> mesh = MeshOf(node.mesh);
        std::vector<Shared<Material>> materials;
        for (const gltf::Primitive& primitive :
             m_model.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
            // One entry for each primitive, repeated when primitives share a material, to match
            // the submeshes.
            materials.push_back(MaterialOf(primitive.material));
        }
        if (node.skin >= 0) {
            // The mesh and the bones are left to Bind, as some joints may not have been made yet.
            object->AddComponent<SkinnedMeshRenderer>().setSharedMaterials(std::move(materials));
        } else {
            object->AddComponent<MeshFilter>().setSharedMesh(mesh);
            object->AddComponent<MeshRenderer>().setSharedMaterials(std::move(materials));
        }
    }
    for (int child : node.children) {
        NodeOf(child, staging, &transform);
    }
    return *object;
}

/// Gives a skinned node its mesh bound to the joints, once every node exists.
void Builder::Bind(int nodeIndex) {
    const gltf::Node& node = m_model.nodes[static_cast<std::size_t>(nodeIndex)];
    // The reverse of the test by which NodeOf adds a skinned renderer, so past this point the node
    // has one.
    if (node.skin < 0 || node.mesh < 0) {
        return;
    }
    if (static_cast<std::size_t>(node.skin) >= m_model.skins.size()) {
        Fail(fmt::format("skin {} does not exist", node.skin));
    }
    const gltf::Skin& skin = m_model.skins[static_cast<std::size_t>(node.skin)];
    std::vector<Ref<Transform>> bones;
    for (int joint : skin.joints) {
        // A joint can exist in the file and still lie outside the scene that was built; its entry
        // is then null.
        if (joint < 0 || static_cast<std::size_t>(joint) >= m_nodes.size() ||
            m_nodes[static_cast<std::size_t>(joint)] == nullptr) {
            Fail(fmt::format("skin {}: joint {} is not a node of the scene", node.skin, joint));
        }
        bones.emplace_back(&m_nodes[static_cast<std::size_t>(joint)]->transform());
    }
    // Without bind matrices glTF takes identity for every joint.
    std::vector<glm::mat4> poses(bones.size(), glm::mat4(1.0f));
    if (skin.inverseBindMatrices >= 0) {
        std::vector<float> v = ReadFloats(skin.inverseBindMatrices, 16, "inverse bind matrices");
        if (v.size() != bones.size() * 16) {
            Fail(fmt::format("skin {}: the bind matrices and joints differ in number", node.skin));
        }
        for (std::size_t b = 0; b < bones.size(); ++b) {
            double m[16];
            std::copy_n(&v[b * 16], 16, m);
            // Mirrored like the nodes. The product of a joint's matrix and its bind matrix then
            // comes out mirrored as a whole, since the two inner mirrors cancel.
            Matrix4x4 pose = Mirrored(m);
            poses[b] = glm::make_mat4(pose.m.data());
        }
    }
    // The mesh is bound to this skin: a copy, so that another skin may bind it differently.
    Shared<Mesh> mesh = Mesh::Copy(*MeshOf(node.mesh));
    mesh->setName(MeshOf(node.mesh)->name());
    mesh->setBindposes(poses);
    for (const BoneWeight& w : mesh->boneWeights()) {
        for (int k = 0; k < 4; ++k) {
            // A slot with no weight has no effect, so whatever joint number it holds is accepted.
            if (w.weight[k] != 0 &&
                (w.boneIndex[k] < 0 || static_cast<std::size_t>(w.boneIndex[k]) >= bones.size())) {
                Fail(fmt::format("skin {}: a vertex follows joint {} of {}", node.skin,
                                 w.boneIndex[k], bones.size()));
            }
        }
    }
    auto* renderer =
        m_nodes[static_cast<std::size_t>(nodeIndex)]->GetComponent<SkinnedMeshRenderer>();
    renderer->setSharedMesh(mesh);
    renderer->setBones(bones);
    // The skin's own skeleton node comes first, then its first joint. A root that was not built is
    // left unset without an error, unlike a missing joint.
    int root = skin.skeleton >= 0 ? skin.skeleton : (skin.joints.empty() ? -1 : skin.joints[0]);
    if (root >= 0 && static_cast<std::size_t>(root) < m_nodes.size() &&
        m_nodes[static_cast<std::size_t>(root)]) {
        renderer->setRootBone(
            Ref<Transform>(&m_nodes[static_cast<std::size_t>(root)]->transform()));
    }
}

Shared<Template> Builder::Build() {
    // "props/chair.glb" gives "chair".
    std::string stem = std::filesystem::path(m_file).stem().string();
    // A workplace only: the objects live here until the template has been made from them.
    Scene staging("(model)", Scene::Kind::Template);
    // Added above the model's own roots, so the template has a single root however many the file
    // lists.
    auto* root = new SceneObject(stem.empty() ? "Model" : stem, staging);
    m_nodes.assign(m_model.nodes.size(), nullptr);
    std::vector<int> roots;
    if (!m_model.scenes.empty()) {
        // A default scene that is missing or out of range falls back to the first one.
        std::size_t scene =
            m_model.defaultScene >= 0 &&
                    static_cast<std::size_t>(m_model.defaultScene) < m_model.scenes.size()
                ? static_cast<std::size_t>(m_model.defaultScene)
                : 0;
        roots = m_model.scenes[scene].nodes;
    } else {
        // No scene: every node that is nobody's child.
        std::vector<bool> child(m_model.nodes.size(), false);
        for (const gltf::Node& node : m_model.nodes) {
            for (int c : node.children) {
                // A child number out of range is passed over here, and NodeOf refuses it when it
                // visits the parent.
                if (c >= 0 && static_cast<std::size_t>(c) < child.size()) {
                    child[static_cast<std::size_t>(c)] = true;
                }
            }
        }
        for (std::size_t i = 0; i < child.size(); ++i) {
            if (!child[i]) {
                roots.push_back(static_cast<int>(i));
            }
        }
    }
    Shared<Template> made;
    try {
        for (int index : roots) {
            NodeOf(index, staging, &root->transform());
        }
        // Starts only after the whole tree is made. Nodes outside the chosen scene are null and
        // are skipped.
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            if (m_nodes[i]) {
                Bind(static_cast<int>(i));
            }
        }
        // Must come before the staging scene is cleared, while the root and its subtree still
        // exist.
        made = Template::FromObject(*root);
    } catch (const Error&) {
        // The half-built objects are removed before the error goes on to the caller.
        staging.DestroyAll();
        throw;
    }
    staging.DestroyAll();
    return made;
}

}  // namespace

Shared<Template> ModelReader::Read(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                   const ModelFileLookup& lookup) {
    std::string file(fileName);
    // tinygltf takes the length as an unsigned int; a larger one would be cut short by the cast
    // below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        Throw(ErrorKind::Format, fmt::format("{}: the model is too large to read", file));
    }
    // The loader keeps a pointer to this, so it has to stay in scope until loading is done.
    FileAccess access{&lookup};
    gltf::TinyGLTF loader;
    loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    loader.SetImageLoader(&KeepImage, nullptr);
    gltf::Model model;
    std::string error;
    std::string warning;
    // A binary glTF file starts with these four bytes; anything else is parsed as JSON text. The
    // size test keeps the comparison within a very short input.
    bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    auto size = static_cast<unsigned int>(bytes.size());
    // The base folder is empty, so the names of side files reach the callbacks without a folder in
    // front.
    bool read =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), size, "")
               : loader.LoadASCIIFromString(&model, &error, &warning,
                                            reinterpret_cast<const char*>(bytes.data()), size, "");
    if (!read) {
        // The callbacks above end their messages with a line break, which would otherwise end up
        // in the error's text.
        while (!error.empty() && error.back() == '\n') {
            error.pop_back();
        }
        Throw(ErrorKind::Format,
              fmt::format("{}: {}", file, error.empty() ? "not a glTF 2.0 model" : error));
    }
    // Build finishes within this statement, while the model it refers to is still alive.
    return Builder(model, std::move(file)).Build();
}

void ModelReader::RegisterReader() {
    AssetReader reader;
    // A model in a bundle carries its data inside: it has no files beside it there.
    reader.read = [](const AssetSource& source) {
        return Shared<Object>(Read(source.bytes, source.name));
    };
    // Gives null for an asset that is not a template, so the caller has to expect that.
    reader.rootOf = [](Object& asset) -> SceneObject* {
        auto* model = dynamic_cast<Template*>(&asset);
        return model ? &model->root() : nullptr;
    };
    AssetReaders::Register("Orrin.Model", std::move(reader));
}

}  // namespace Orrin
