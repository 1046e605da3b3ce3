/*
 * Builds a one-quad glTF model in memory, hands its bytes to ModelReader and checks the template,
 * the pixels drawn from it, or the error that comes back. QuadModel keeps the raw geometry and the
 * JSON document side by side: a test edits either, then calls Text or Binary to get bytes. The
 * data URI inside the JSON is an encoded copy of the geometry, so a change to the buffer reaches
 * Text only after SetBufferUri runs again. The failing models all start from this same good one
 * with one thing spoiled.
 */
#include "base/Error.h"
#include "host/models/ModelReader.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Light.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Texture2D.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

using namespace Orrin;
using Json = nlohmann::json;

namespace {

// Packs three bytes into 24 bits and cuts them into four 6-bit digits, with '=' for each byte the
// last group lacks. The single byte 0xFF gives n = 0xFF0000, so digits 63 and 48, and the result
// "/w==". Empty input gives an empty string.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16;
        n |= i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0;
        n |= i + 2 < bytes.size() ? bytes[i + 2] : 0;
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// Copies each value's bytes as they lie in memory; glTF data is little-endian, so this relies on a
// little-endian host. Callers spell out T because it sets the width written, and because a list
// mixing 0.5f and 0 could not be deduced.
template <class T>
void Append(std::vector<std::uint8_t>& to, std::initializer_list<T> values) {
    for (T v : values) {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        to.insert(to.end(), raw, raw + sizeof(T));
    }
}

/// A unit quad facing +Z in the file's space, textured red (left) and blue (right), under a node
/// moved one unit along +X.
struct QuadModel {
    std::vector<std::uint8_t> buffer;
    Json json;

    QuadModel() {
        // Four corners of three floats take bytes 0 to 47, the first buffer view. The views,
        // accessors and the index test repeat such offsets as plain numbers, so a change here must
        // be carried over to them.
        Append<float>(buffer, {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0});
        // Bytes 48 to 79. V runs downwards in glTF, so the lower left corner has V = 1 here and is
        // expected back as (0, 0).
        Append<float>(buffer, {0, 1, 1, 1, 1, 0, 0, 0});
        // Six 16-bit indices in bytes 80 to 91, counter-clockwise as seen from +Z, which is the
        // front in glTF.
        Append<std::uint16_t>(buffer, {0, 1, 2, 0, 2, 3});
        auto texture = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
        texture->SetPixel(0, 0, {1, 0, 0, 1});
        texture->SetPixel(1, 0, {0, 0, 1, 1});
        std::string png = "data:image/png;base64," + Base64(texture->EncodeToPNG());
        // In nlohmann's brace syntax a list made up only of pairs that begin with a string becomes
        // an object, and other lists become arrays. The extra braces around single entries, as in
        // "scenes", are what make them arrays of one object.
        json = {
            {"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", {0}}}}},
            {"nodes",
             {{{"name", "Holder"}, {"translation", {1, 0, 0}}, {"children", {1}}},
              {{"name", "Quad"}, {"mesh", 0}}}},
            {"meshes",
             {{{"name", "QuadMesh"},
               {"primitives",
                {{{"attributes", {{"POSITION", 0}, {"TEXCOORD_0", 1}}},
                  {"indices", 2},
                  {"material", 0}}}}}}},
            {"materials",
             {{{"name", "Painted"},
               {"pbrMetallicRoughness",
                {{"baseColorFactor", {1, 1, 1, 1}}, {"baseColorTexture", {{"index", 0}}}}}}}},
            {"textures", {{{"source", 0}, {"sampler", 0}}}},
            {"samplers", {{{"magFilter", 9728}, {"minFilter", 9728}}}},
            {"images", {{{"uri", png}}}},
            {"accessors",
             {{{"bufferView", 0},
               {"componentType", 5126},
               {"count", 4},
               {"type", "VEC3"},
               {"min", {-0.5, -0.5, 0}},
               {"max", {0.5, 0.5, 0}}},
              {{"bufferView", 1}, {"componentType", 5126}, {"count", 4}, {"type", "VEC2"}},
              {{"bufferView", 2}, {"componentType", 5123}, {"count", 6}, {"type", "SCALAR"}}}},
            {"bufferViews",
             {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 48}},
              {{"buffer", 0}, {"byteOffset", 48}, {"byteLength", 32}},
              {{"buffer", 0}, {"byteOffset", 80}, {"byteLength", 12}}}},
        };
        // Has to follow the assignment above, which replaces the whole document and would drop
        // "buffers".
        SetBufferUri("data:application/octet-stream;base64," + Base64(buffer));
    }
    // Replaces the whole "buffers" entry, taking byteLength from the buffer as it is now.
    void SetBufferUri(const std::string& uri) {
        json["buffers"] = {{{"byteLength", buffer.size()}, {"uri", uri}}};
    }

    std::vector<std::uint8_t> Text() const {
        std::string text = json.dump();
        return {text.begin(), text.end()};
    }
    /// The binary container: a header, the JSON chunk and the buffer as the binary chunk.
    std::vector<std::uint8_t> Binary() const {
        // Works on a copy so that the model keeps its URI. A buffer without a URI is how glTF
        // points at the binary chunk.
        Json inside = json;
        inside["buffers"] = {{{"byteLength", buffer.size()}}};
        std::string text = inside.dump();
        // Chunks must end on a multiple of four: 13 bytes grow to 16, while the 92 bytes of the
        // buffer stay 92. Spaces keep the JSON parseable, and byteLength above still gives the
        // unpadded size.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        std::vector<std::uint8_t> data = buffer;
        data.resize((data.size() + 3) / 4 * 4, 0);
        std::vector<std::uint8_t> out;
        // Counts the 12-byte header, two 8-byte chunk headers and both chunks, so it has to come
        // after the padding.
        auto total = static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + data.size());
        Append<std::uint32_t>(out, {0x46546C67, 2, total});
        Append<std::uint32_t>(out, {static_cast<std::uint32_t>(text.size()), 0x4E4F534A});
        out.insert(out.end(), text.begin(), text.end());
        Append<std::uint32_t>(out, {static_cast<std::uint32_t>(data.size()), 0x004E4942});
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
};

class ModelReaderTest : public Testing::HostFixture {};

}  // namespace

TEST_F(ModelReaderTest, TextAndBinaryModelsBecomeATemplateThatDrawsMirroredIntoThisSpace) {
    QuadModel quad;
    for (const auto& bytes : {quad.Text(), quad.Binary()}) {
        // The root is named after the file, without folder or extension. Both forms go in under
        // the same .gltf name, so the reader has to tell them apart by their content.
        Shared<Template> model = ModelReader::Read(bytes, "Models/quad.gltf");
        SceneObject& root = model->root();
        EXPECT_EQ(root.name(), "quad");
        ASSERT_EQ(root.transform().childCount(), 1);
        Transform& holder = root.transform().GetChild(0);
        EXPECT_EQ(holder.sceneObject().name(), "Holder");
        // X is negated on the way in: the node's +1 becomes -1 here, and vertex 1 below goes from
        // x = 0.5 to -0.5.
        EXPECT_EQ(holder.localPosition(), (Vector3{-1, 0, 0}));
        SceneObject& node = holder.GetChild(0).sceneObject();
        Mesh& mesh = *node.GetComponent<MeshFilter>()->sharedMesh();
        EXPECT_EQ(mesh.name(), "QuadMesh");
        ASSERT_EQ(mesh.vertexCount(), 4);
        EXPECT_EQ(mesh.vertices()[1], (Vector3{-0.5f, -0.5f, 0}));
        EXPECT_EQ(mesh.uv()[0], (Vector2{0, 0}));
        // The file lists only POSITION and TEXCOORD_0, so this normal was worked out by the
        // reader. It still points to +Z after the mirroring, which a wrong winding would turn
        // round.
        EXPECT_EQ(mesh.normals()[0], (Vector3{0, 0, 1}));
        EXPECT_EQ(mesh.triangles().size(), 6u);
        Material& material = *node.GetComponent<MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(material.name(), "Painted");
        EXPECT_EQ(material.shader()->name(), "Orrin/Lit");
        auto* texture = dynamic_cast<Texture2D*>(material.mainTexture().Get());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 2);
        EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    }

    // A copy in the scene, seen from the side the quad faces, in plain white light: red on the
    // left and blue on the right, as the file's own viewer would show it.
    SceneObject& copy = ModelReader::Read(quad.Text(), "quad.gltf")->Instantiate();
    EXPECT_EQ(copy.name(), "quad(Clone)");
    // With white ambient light the texture's colours should arrive unchanged, which lets the
    // pixels be compared exactly.
    Light::setAmbientLight(Color::White());
    auto* eye = new SceneObject("eye");
    // Stands in front of the quad, whose centre is at x = -1, and looks back along -Z. From there
    // -X is to the right, so the red edge, mirrored to the larger x, shows on the left.
    eye->transform().setPosition({-1, 0, 1.5f});
    eye->transform().setRotation(Quaternion::Euler(0, 180, 0));
    auto& camera = eye->AddComponent<Camera>();
    auto target = RenderTexture::Create(32, 32, 24);
    camera.setTargetTexture(target);
    camera.setBackgroundColor(Color::Black());
    camera.Render();
    Graphics::SetRenderTarget(target.Get());
    // Columns 12 and 20 lie on either side of the middle of the 32-pixel target, clear of the seam
    // between the colours.
    Color32 left = Graphics::ReadPixels(12, 16, 1, 1)[0];
    Color32 right = Graphics::ReadPixels(20, 16, 1, 1)[0];
    EXPECT_EQ(left, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(right, (Color32{0, 0, 255, 255}));
}

TEST_F(ModelReaderTest, FilesBesideTheModelComeOnlyFromInsideItsFolder) {
    QuadModel quad;
    std::vector<std::string> asked;
    // Records each path before answering, so that the last check can tell which URIs got as far as
    // the lookup.
    ModelFileLookup lookup =
        [&](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        asked.emplace_back(path);
        if (path == "data/quad.bin") {
            return quad.buffer;
        }
        return std::nullopt;
    };
    quad.SetBufferUri("data/quad.bin");
    EXPECT_EQ(ModelReader::Read(quad.Text(), "quad.gltf", lookup)->root().name(), "quad");

    struct Case {
        const char* uri;
        const char* expected;
    };
    const Case cases[] = {
        {"../secret.bin", "outside the model's folder"},
        {"/etc/passwd", "outside the model's folder"},
        {"data/../../secret.bin", "outside the model's folder"},
        {"missing.bin", "missing"},
    };
    for (const Case& c : cases) {
        quad.SetBufferUri(c.uri);
        // Caught by hand, not with EXPECT_THROW, because the kind and the message are checked too.
        try {
            ModelReader::Read(quad.Text(), "quad.gltf", lookup);
            ADD_FAILURE() << c.uri << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Format);
            EXPECT_NE(e.message().find(c.expected), std::string::npos) << e.message();
        }
    }
    // The three URIs that leave the folder are absent, so they were turned down before the lookup
    // was asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"data/quad.bin", "missing.bin"}));
}

TEST_F(ModelReaderTest, BrokenModelsGiveAFormatErrorNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(QuadModel&)> spoil;
        const char* expected;
    };
    // An empty expected text is found in every message, so those cases check only the error's kind
    // and its file prefix. In the accessor case 40 vertices of 12 bytes need 480 bytes from a view
    // of 48.
    const Case cases[] = {
        {"an index past the vertices",
         [](QuadModel& m) {
             // The low byte of the last index, at 80 + 10 = 90, turns 3 into 9. The buffer must
             // then be encoded again for Text to carry the change.
             m.buffer[80 + 2 * 5] = 9;
             m.SetBufferUri("data:application/octet-stream;base64," + Base64(m.buffer));
         },
         "index 9 is past its 4 vertices"},
        {"an accessor past its view", [](QuadModel& m) { m.json["accessors"][0]["count"] = 40; },
         "reaches past the end of its buffer"},
        {"a view past its buffer",
         [](QuadModel& m) { m.json["bufferViews"][2]["byteOffset"] = 4000; }, ""},
        {"a corrupt image",
         [](QuadModel& m) { m.json["images"][0]["uri"] = "data:image/png;base64,AAAAAAAA"; },
         "image 0"},
        {"a node in its own subtree", [](QuadModel& m) { m.json["nodes"][1]["children"] = {0}; },
         "appears twice"},
        {"a missing mesh", [](QuadModel& m) { m.json["nodes"][1]["mesh"] = 5; }, ""},
        {"floats as indices", [](QuadModel& m) { m.json["accessors"][2]["componentType"] = 5126; },
         ""},
        {"not a model at all",
         [](QuadModel& m) {
             // Only Text can write this one: Binary would index an array with a string key, and
             // nlohmann throws on that.
             m.json = Json::array({1, 2});
         },
         ""},
    };
    for (const Case& c : cases) {
        QuadModel quad;
        c.spoil(quad);
        try {
            ModelReader::Read(quad.Text(), "Models/quad.gltf");
            ADD_FAILURE() << c.what << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Format) << c.what;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(e.message().rfind("Models/quad.gltf: ", 0), 0u) << e.message();
            EXPECT_NE(e.message().find(c.expected), std::string::npos) << e.message();
        }
    }
    // A header alone: its length field says 200 bytes, but the data stops after 12.
    std::vector<std::uint8_t> garbage{'g', 'l', 'T', 'F', 2, 0, 0, 0, 200, 0, 0, 0};
    EXPECT_THROW(ModelReader::Read(garbage, "bad.glb"), Error);
}
