// A thousand objects that share a mesh and a material, drawn by a camera and by a plain GL
// loop in the same run. Both wait for the GPU at the end of each frame, so the CPU time is
// that of the submitting thread. Counters give what a steady frame allocates and makes.
#include "base/Services.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/Shader.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Compares the CPU time of a frame drawn through the engine's camera with one issued directly in
// GL, using the same grid of cubes and the same target size. The camera benchmark also takes
// baselines of three running totals after its warm-up frames and divides the growth by the frame
// count. One of those totals is the counter here, raised by the replacement operator new near the
// end, which serves the whole program. Grid, scale and clip distance are set on both sides and
// must be changed together.
std::atomic<long> s_allocations{0};

constexpr int kObjects = 1000;
constexpr int kSize = 64;

// Positions on a grid in front of a camera at the origin looking along +Z.
Orrin::Vector3 PlaceOf(int i) {
    // 40 columns and 25 rows, half a unit apart: object 41 is column 1, row 1, at (-9.5, -5.5,
    // 20). At that depth a 60 degree square view reaches about 11.5 units each way, so the whole
    // grid fits in the GL loop's view.
    return {static_cast<float>(i % 40) * 0.5f - 10.0f, static_cast<float>(i / 40) * 0.5f - 6.0f,
            20.0f};
}

struct Host {
    Orrin::Services services;
    // Built from the services, hence declared after them; it is also destroyed before them.
    Orrin::Services::Scope scope{services};
    Host() { Orrin::Log::SetEcho(false); }
    ~Host() { services.Shutdown(); }
};

void BM_CameraDrawsSharedMeshAndMaterial(benchmark::State& state) {
    // Declared first and so destroyed last: the target, mesh and material below are let go before
    // the host shuts down.
    Host host;
    auto target = Orrin::RenderTexture::Create(kSize, kSize, 24);
    auto mesh = Orrin::Primitives::Create(Orrin::PrimitiveType::Cube);
    auto material = Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit"));
    auto* cameraObject = new Orrin::SceneObject("camera");
    auto& camera = cameraObject->AddComponent<Orrin::Camera>();
    camera.setTargetTexture(target);
    camera.setFarClipPlane(100);
    for (int i = 0; i < kObjects; ++i) {
        auto* object = new Orrin::SceneObject("cube");
        object->transform().setPosition(PlaceOf(i));
        object->transform().setLocalScale({0.4f, 0.4f, 0.4f});
        object->AddComponent<Orrin::MeshFilter>().setSharedMesh(mesh);
        object->AddComponent<Orrin::MeshRenderer>().setSharedMaterial(material);
    }
    // Warm up: programs, buffers and lists are made in the first frames.
    for (int i = 0; i < 3; ++i) {
        Orrin::Camera::RenderAll();
        glFinish();
    }
    // A reference, so the reads after the loop see the current totals, while the copies below keep
    // the values from before it.
    auto& stats = Orrin::Graphics::stats();
    std::uint64_t made = stats.gpuObjectsCreated;
    std::uint64_t draws = stats.drawCalls;
    long allocations = s_allocations.load();
    for (auto _ : state) {
        Orrin::Camera::RenderAll();
        glFinish();
    }
    auto frames = static_cast<double>(state.iterations());
    // The right side is evaluated before the left, so the memory that the new counter entry takes
    // is not counted. The result is an average: one stray allocation in 1,000 frames shows as
    // 0.001.
    state.counters["allocations/frame"] =
        static_cast<double>(s_allocations.load() - allocations) / frames;
    state.counters["gl_objects/frame"] =
        static_cast<double>(stats.gpuObjectsCreated - made) / frames;
    state.counters["draws/frame"] = static_cast<double>(stats.drawCalls - draws) / frames;
}

void BM_HandWrittenGlLoop(benchmark::State& state) {
    Host host;
    // The GL calls below need a current context.
    Orrin::GpuContext::Require();
    auto target = Orrin::RenderTexture::Create(kSize, kSize, 24);
    Orrin::Graphics::SetRenderTarget(target.Get());
    auto mesh = Orrin::Primitives::Create(Orrin::PrimitiveType::Cube);

    // The same drawing as the camera's: the built-in unlit shader's code, a white texture, and
    // the mesh's own vertex layout (positions, normals, one UV set).
    const char* vertex =
        "#version 300 es\nuniform mat4 mvp;\nuniform vec4 st;\n"
        "layout(location = 0) in vec3 p;\nlayout(location = 3) in vec4 c;\n"
        "layout(location = 4) in vec2 t;\nout vec2 uv;\nout vec4 tint;\n"
        "void main() { uv = t * st.xy + st.zw; tint = c;\n"
        "gl_Position = mvp * vec4(p, 1.0); }\n";
    const char* fragment =
        "#version 300 es\nprecision highp float;\nuniform sampler2D tex;\n"
        "uniform vec4 tintColor;\nin vec2 uv;\nin vec4 tint;\nout vec4 color;\n"
        "void main() { color = texture(tex, uv) * tintColor * tint; }\n";
    GLuint program = glCreateProgram();
    for (auto [stage, source] :
         {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is merely marked here; it lives until the program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint mvp = glGetUniformLocation(program, "mvp");
    GLint tint = glGetUniformLocation(program, "tintColor");
    GLint st = glGetUniformLocation(program, "st");

    const auto& positions = mesh->vertices();
    const auto& normals = mesh->normals();
    const auto& uvs = mesh->uv();
    std::size_t n = positions.size();
    GLuint vao = 0, vbo = 0, ibo = 0, texture = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Reserves 32 bytes a vertex, filled as three blocks rather than interleaved: 12 for
    // positions, 12 for normals, 8 for UVs. With 24 vertices the normals start at byte 288 and the
    // UVs at 576, of 768. Normals and UVs must each have n entries, as the copies below read that
    // many.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 32), nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * 12), positions.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(n * 12), static_cast<GLsizeiptr>(n * 12),
                    normals.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(n * 24), static_cast<GLsizeiptr>(n * 8),
                    uvs.data());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The shader does not read location 1; the normals are there to match the mesh's layout.
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(n * 12));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(n * 24));
    // No array is enabled for the colour at location 3, so each vertex gets this constant. GL's
    // default of (0, 0, 0, 1) would turn the cubes black.
    glVertexAttrib4f(3, 1, 1, 1, 1);
    std::vector<std::uint32_t> triangles = mesh->triangles();
    // Narrowed to match GL_UNSIGNED_SHORT in the draw call, which holds for meshes of at most
    // 65,536 vertices.
    std::vector<std::uint16_t> indices(triangles.begin(), triangles.end());
    glGenBuffers(1, &ibo);
    // The vertex array is still bound and records this buffer, so binding the vertex array in the
    // loop brings the indices along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    const std::uint32_t white[16] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
                                     ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default filter expects mipmaps, and just level 0 is uploaded; without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    std::vector<glm::mat4> models(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        Orrin::Vector3 p = PlaceOf(i);
        // Scale applies first and then the move, so the cubes shrink around their own centres. The
        // matrices are made outside the timed loop.
        models[static_cast<std::size_t>(i)] =
            glm::scale(glm::translate(glm::mat4(1.0f), {p.x, p.y, p.z}), glm::vec3(0.4f));
    }
    // glm's projection looks along -Z, so z is negated: a cube at 20 lands at -20. Mirroring also
    // reverses the winding on screen, which goes with GL_CW as the front face below.
    glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    auto count = static_cast<GLsizei>(indices.size());
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glUseProgram(program);
        glUniform4f(tint, 1, 1, 1, 1);
        glUniform4f(st, 1, 1, 0, 0);
        // The sampler uniform is left unset and so reads unit 0, the one selected here.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(vao);
        glm::mat4 viewProjection = projection * view;
        for (const glm::mat4& model : models) {
            glm::mat4 m = viewProjection * model;
            glUniformMatrix4fv(mvp, 1, GL_FALSE, glm::value_ptr(m));
            // With an index buffer bound, the null pointer means offset 0 into it.
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
}

}  // namespace

// The default operator new[] forwards here, so arrays count too, while direct malloc calls do not.
// A size of 0 asks for one byte, because malloc(0) may return null and would look like a failure.
// Relaxed order is enough, as no other data depends on the counter.
void* operator new(std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this sized form, so it too must release with free what malloc gave.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK(BM_HandWrittenGlLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CameraDrawsSharedMeshAndMaterial)->Unit(benchmark::kMillisecond);
