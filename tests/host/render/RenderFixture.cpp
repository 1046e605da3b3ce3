#include "RenderFixture.h"

#include "host/render/GpuContext.h"
#include "host/render/Graphics.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstdlib>

namespace {

SDL_Window* s_window = nullptr;
SDL_GLContext s_context = nullptr;

void MakeContext() {
    if (s_context) {
        SDL_GL_MakeCurrent(s_window, s_context);
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        FAIL() << "SDL: " << SDL_GetError();
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    s_window =
        SDL_CreateWindow("render tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!s_window) {
        FAIL() << "SDL window: " << SDL_GetError();
    }
    s_context = SDL_GL_CreateContext(s_window);
    if (!s_context) {
        FAIL() << "SDL context: " << SDL_GetError();
    }
    SDL_GL_MakeCurrent(s_window, s_context);
}

}  // namespace

void UseTestContext() {
    Orrin::GpuContext::SetProvider(&MakeContext);
}

RenderTest::RenderTest() {
    UseTestContext();
    Orrin::Log::SetEcho(false);
    Orrin::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Orrin::LogType type) {
            if (type == Orrin::LogType::Error) {
                errors.push_back(text);
            }
        });
}

RenderTest::~RenderTest() {
    m_services.Shutdown();
}

Orrin::Color32 RenderTest::PixelAt(int x, int y) {
    return Orrin::Graphics::ReadPixels(x, y, 1, 1)[0];
}

::testing::AssertionResult Near(Orrin::Color32 a, Orrin::Color32 e) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})",
                                                        a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}
