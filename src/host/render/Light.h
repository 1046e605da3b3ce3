#pragma once
// A light. Before each camera draws, the brightest enabled directional light whose culling mask
// has some layer the camera draws publishes its direction and colour to the built-in lit shader
// ("_OrrinLightDirection", "_OrrinLightColor"), with the ambient colour ("_OrrinAmbientLight").
#include "base/math/Color.h"
#include "host/object/Component.h"

#include <vector>

namespace Orrin {

template <class T>
class Fields;

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
    ORRIN_OBJECT(Light, Behaviour)

public:
    Light() = default;
    ~Light() override;
    static void Describe(Fields<Light>& fields);

    LightType lightType() const { return m_type; }
    void setLightType(LightType type) { m_type = type; }
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float intensity() const { return m_intensity; }
    void setIntensity(float intensity) { m_intensity = intensity; }
    float range() const { return m_range; }
    void setRange(float range) { m_range = range; }
    float spotAngle() const { return m_spotAngle; }
    void setSpotAngle(float angle) { m_spotAngle = angle; }
    LightShadows shadows() const { return m_shadows; }
    void setShadows(LightShadows shadows) { m_shadows = shadows; }
    int cullingMask() const { return m_cullingMask; }
    void setCullingMask(int mask) { m_cullingMask = mask; }

    /// The ambient colour lit shaders add; the host's, kept across scenes.
    static Color ambientLight();
    static void setAmbientLight(Color color);

    /// Publishes the lighting for a camera drawing the given layers.
    static void PublishFor(int cullingMask);

protected:
    void OnEnable() override;
    void Deactivated() override;

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::White();
    float m_intensity = 1.0f;
    float m_range = 10.0f;
    float m_spotAngle = 30.0f;
    LightShadows m_shadows = LightShadows::None;
    int m_cullingMask = -1;
    bool m_listed = false;
};

}  // namespace Orrin
