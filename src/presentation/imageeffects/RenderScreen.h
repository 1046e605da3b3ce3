#pragma once
// Makes a scene camera draw into a colour texture and a depth texture of the render
// resolution instead of the screen, and publishes the depth to every shader as
// "_VQDepthTexture". When the render resolution changes it rebuilds both, telling the camera's
// users of its texture before and after (`RenderScreenUser`).
//
// The textures come from the host's temporary pool and only ever go back to it.
#include "base/Callback.h"
#include "base/Handle.h"
#include "host/object/Component.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace Orrin {
class Camera;
class RenderTexture;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

/// A component on the render screen's object that hands its colour texture on (the camera
/// controller): told before the textures are rebuilt and after.
class RenderScreenUser {
public:
    virtual ~RenderScreenUser() = default;
    virtual void clearRenderTexture() = 0;
    virtual void ReserEffect() = 0;
};

struct ChangeDelegate;

class RenderScreen final : public Orrin::Behaviour {
    ORRIN_OBJECT(RenderScreen, Orrin::Behaviour)

public:
    RenderScreen();
    ~RenderScreen() override;
    static void Describe(Orrin::Fields<RenderScreen>& fields);

    /// Rebuilds the textures at the current render resolution and redirects the camera.
    void CreatRenderTexture();
    /// Gives both textures back to the pool.
    void Clear();
    /// The resolution-change handler; the size used is the manager's, not the arguments'.
    void ChangeResolution(std::int32_t width, std::int32_t height);

    /// Pairs of textures made by every render screen of the host so far.
    static std::int32_t count();

    Orrin::Ref<Orrin::Camera> renderCamera;
    Orrin::Shared<Orrin::RenderTexture> colorTexture;
    Orrin::Shared<Orrin::RenderTexture> depthTexture;
    glm::vec4 depth_st{1.0f, 1.0f, 0.0f, 0.0f};
    std::int32_t lastWidth = 0;
    std::int32_t lastHeight = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tell(void (RenderScreenUser::*what)());
    std::unique_ptr<ChangeDelegate> m_handler;
};

}  // namespace Dorva
