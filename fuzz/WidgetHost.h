#pragma once
// A host for fuzzing widgets through layout and mesh: service state, a world, a headless screen
// with a drawing context, and an overlay canvas to put widgets under. Made once per process.
#include "base/Services.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/ui/Canvas.h"

namespace Dorva::Fuzzing {

class WidgetHost {
public:
    WidgetHost() : m_scope(m_services) {
        Orrin::Log::SetEcho(false);
        Orrin::Window::Open(Orrin::WindowOptions{.width = 320, .height = 240, .headless = true});
        Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
        auto* root = new Orrin::SceneObject("Canvas");
        root->AddComponent<Orrin::Canvas>();
        canvas = root;
    }
    ~WidgetHost() { m_services.Shutdown(); }
    WidgetHost(const WidgetHost&) = delete;
    WidgetHost& operator=(const WidgetHost&) = delete;

    /// A child rectangle of the canvas, `size` large.
    Orrin::SceneObject& Child(Orrin::SceneObject& parent, const char* name, Orrin::Vector2 size) {
        auto* object = new Orrin::SceneObject(name);
        auto& rect = static_cast<Orrin::RectTransform&>(
            object->ReplaceTransform(Orrin::RectTransform::StaticType()));
        rect.SetParent(&parent.transform(), false);
        rect.setSizeDelta(size);
        return *object;
    }

    /// One frame: layout, meshes and the end-of-frame destruction.
    void Frame() {
        m_times.deltaTime = m_times.unscaledDeltaTime = 1.0 / 30.0;
        Orrin::World::Current().RunFrame(m_times);
    }

    Orrin::SceneObject* canvas = nullptr;

private:
    Orrin::Services m_services;
    Orrin::Services::Scope m_scope;
    Orrin::FrameTimes m_times;
};

}  // namespace Dorva::Fuzzing
