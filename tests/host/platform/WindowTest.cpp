/*
 * Opens headless windows and checks their GL context, size and life cycle. EnsureContext makes the
 * context current, opening a default headless window first if there is none; drawing and GL
 * queries must come after it. Close returns everything to the state before Open.
 */
#include "host/platform/Window.h"

#include "base/Error.h"
#include "base/Services.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>

using namespace Orrin;

namespace {

class WindowTest : public testing::Test {
protected:
    Services services;
    Services::Scope scope{services};
};

}  // namespace

TEST_F(WindowTest, HeadlessContextDrawsAndReadsBack) {
    Window::Open({.width = 64, .height = 32, .headless = true, .title = "probe"});
    Window::EnsureContext();
    // Stops the test here on failure, as the GL calls below need a current context.
    ASSERT_TRUE(Window::HasContext());
    ASSERT_NE(glGetString(GL_RENDERER), nullptr);
    ASSERT_NE(glGetString(GL_VERSION), nullptr);
    EXPECT_EQ(Window::width(), 64);
    EXPECT_EQ(Window::height(), 32);
    EXPECT_EQ(Window::title(), "probe");

    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<unsigned char, 4> pixel{};
    // Read before SwapBuffers, because the back buffer's content is not kept for certain after a
    // swap.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<unsigned char, 4>{255, 0, 0, 255}));
    Window::SwapBuffers();

    GLint depth = 0;
    GLint stencil = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    // At least, not exactly: a driver may give more bits than were asked for.
    EXPECT_GE(depth, 24);
    EXPECT_GE(stencil, 8);
}

TEST_F(WindowTest, ResizeChangesTheDrawableSize) {
    Window::Open({.width = 40, .height = 30, .headless = true});
    Window::EnsureContext();
    Window::Resize(80, 20);
    EXPECT_EQ(Window::width(), 80);
    EXPECT_EQ(Window::height(), 20);
    // An empty drawable is refused.
    EXPECT_THROW(Window::Resize(0, 10), Error);
}

TEST_F(WindowTest, ContextAtFirstNeedOpensADefaultHeadlessWindow) {
    EXPECT_FALSE(Window::IsOpen());
    Window::EnsureContext();
    EXPECT_TRUE(Window::headless());
    EXPECT_EQ(Window::width(), WindowOptions{}.width);
    // A window opened by EnsureContext counts as open, so a second Open throws until Close.
    EXPECT_THROW(Window::Open({.headless = true}), Error);
    Window::Close();
    EXPECT_FALSE(Window::IsOpen());
    EXPECT_FALSE(Window::HasContext());
    EXPECT_EQ(Window::nativeHandle(), nullptr);
}

TEST_F(WindowTest, QueriesWithoutAWindowThrow) {
    EXPECT_THROW(Window::width(), Error);
    EXPECT_THROW(Window::SetTitle("x"), Error);
    EXPECT_THROW(Window::Open({.width = -1, .headless = true}), Error);
    // Unlike the size and title calls, swapping without a window does nothing and does not throw.
    Window::SwapBuffers();
}
