#include "host/video/MovieScreen.h"

#include "base/Services.h"
#include "host/platform/Window.h"
#include "host/video/FullScreenMovie.h"
#include "host/video/VideoDecoder.h"

#include <GLES3/gl3.h>

namespace Orrin {

namespace {

struct ScreenState {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;

    ~ScreenState() { Free(); }
    void Free() {
        if (Window::HasContext()) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteTextures(1, &texture);
        }
        texture = framebuffer = 0;
        width = height = 0;
    }
};

ScreenState& State() {
    return Services::Get<ScreenState>();
}

}  // namespace

void MovieScreen::Draw(const VideoPicture* picture, Color background) {
    if (!Window::IsOpen()) {
        return;
    }
    Window::EnsureContext();
    int screenWidth = Window::width();
    int screenHeight = Window::height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (picture != nullptr && !picture->rgba.empty()) {
        ScreenState& state = State();
        if (state.texture == 0) {
            glGenTextures(1, &state.texture);
            glGenFramebuffers(1, &state.framebuffer);
        }
        glBindTexture(GL_TEXTURE_2D, state.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (state.width != picture->width || state.height != picture->height) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, picture->rgba.data());
            state.width = picture->width;
            state.height = picture->height;
            glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffer);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   state.texture, 0);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture->width, picture->height, GL_RGBA,
                            GL_UNSIGNED_BYTE, picture->rgba.data());
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        auto [x, y, width, height] =
            FullScreenMovie::FitRect(picture->width, picture->height, screenWidth, screenHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The picture's rows run from the top, the screen's from the bottom: blit upside down.
        glBlitFramebuffer(0, picture->height, picture->width, 0, x, y, x + width, y + height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (!Window::headless()) {
        Window::SwapBuffers();
    }
}

}  // namespace Orrin
