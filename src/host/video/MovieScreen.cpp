/*
 * Uploads a decoded picture into one texture kept between calls and blits it, scaled, onto the
 * screen's surface over a freshly cleared background. The texture is attached to a framebuffer
 * that serves as the read side of the blit, so no shader or vertex data is involved. The two GL
 * objects live in a service together with the size last uploaded, which decides whether the
 * storage is made anew.
 */
#include "host/video/MovieScreen.h"

#include "base/Services.h"
#include "host/platform/Window.h"
#include "host/render/Graphics.h"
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
        // GL names can only be deleted while a context exists. Zero names are ignored by the
        // delete calls, so this also works before the first draw.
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
    // Over whatever the cameras drew, on the screen's surface; the client presents it.
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(false, true, background);
    if (picture == nullptr || picture->rgba.empty()) {
        return;
    }
    // Read after the screen was made the target: the blit below writes to whatever draw
    // framebuffer is bound here, and only the read side is rebound.
    GLint drawTarget = 0;
    GLint readTarget = 0;
    GLint boundTexture = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawTarget);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readTarget);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);

    ScreenState& state = State();
    if (state.texture == 0) {
        glGenTextures(1, &state.texture);
        glGenFramebuffers(1, &state.framebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage is allocated only when the size changes. Going from 1280x720 to 640x360 allocates
    // once, and later 640x360 pictures overwrite the same texture.
    if (state.width != picture->width || state.height != picture->height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture->rgba.data());
        state.width = picture->width;
        state.height = picture->height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture->width, picture->height, GL_RGBA,
                        GL_UNSIGNED_BYTE, picture->rgba.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.texture,
                           0);
    // A 1920x1080 picture on a 1024x768 target fits as 1024x576 at y 96, leaving background above
    // and below.
    auto [x, y, width, height] = FullScreenMovie::FitRect(
        picture->width, picture->height, Graphics::targetWidth(), Graphics::targetHeight());
    // The picture's rows run from the top, the screen's from the bottom: blit upside down.
    glBlitFramebuffer(0, picture->height, picture->width, 0, x, y, x + width, y + height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readTarget));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawTarget));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
}

}  // namespace Orrin
