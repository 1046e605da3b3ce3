/*
 * Looks straight down on a white floor and checks the shadow that `ProjectorShadow` lays on it, as
 * well as the objects and settings it derives from its fields. The fixture builds the shadow's
 * object inactive, fills in the fields and activates it last, since waking creates the texture and
 * the material and sets up the camera and projector from them. The tests then change values
 * through the setters or run frames, and read either the component's parts or single screen
 * pixels.
 */
#include "EffectFixture.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Primitives.h"
#include "host/render/Projector.h"
#include "host/render/Shader.h"
#include "presentation/imageeffects/ProjectorShadow.h"

#include <cmath>

namespace Dorva::Testing {
namespace {

using Orrin::Color;
using Orrin::SceneObject;

// Casters draw with any shader that carries the replacement tag.
constexpr const char* kCasterShader = R"(shader Test/Caster
tag RS Caster
pass
vertex
void main() { gl_Position = orrin_MatrixMVP * vec4(orrin_Vertex, 1.0); }
fragment
out vec4 color;
void main() { color = vec4(0.2, 0.4, 1.0, 1.0); }
end
)";

/// A white floor seen from straight above, a caster over its middle on layer 8 (which the
/// main camera does not draw), and the shadow's object with its camera and projector.
class ProjectorShadowTest : public ImageFixture {
protected:
    ProjectorShadowTest() {
        auto& eye = camera->AddComponent<Orrin::Camera>();
        eye.setOrthographic(true);
        eye.setOrthographicSize(4);
        eye.setBackgroundColor(Color(0, 0, 0, 1));
        // Clears the bit of layer 8, so the caster itself never reaches the screen. Its own red of
        // 0.2 would read as about 51 and pass the "under 100" check without there being a shadow.
        eye.setCullingMask(~(1 << 8));
        camera->transform().setPosition({0, 10, 0});
        camera->transform().setRotation(Orrin::Quaternion::Euler(90, 0, 0));

        // Centred at -0.05 with a height of 0.1, the floor has its upper face at y = 0.
        Block("Floor", {0, -0.05f, 0}, {12, 0.1f, 12},
              Orrin::Material::Create(Orrin::Shader::Find("Orrin/Unlit")));
        caster = &Block("Caster", {0, 1, 0}, {1.5f, 1.5f, 1.5f},
                        Orrin::Material::Create(Orrin::Shader::Create(kCasterShader, "c.shader")));
        caster->setLayer(8);

        shadowObject = new SceneObject("Projector");
        // Without this the component would wake as soon as it was added, with default values in
        // place of the ones below.
        shadowObject->SetActive(false);
        shadowObject->AddComponent<Orrin::Camera>();
        shadowObject->AddComponent<Orrin::Projector>();
        shadow = &shadowObject->AddComponent<ProjectorShadow>();
        // The sides differ on purpose, so a swapped width and height would show: 64 / 32 gives the
        // projector an aspect ratio of 2.
        shadow->_ShadowMapSize = {64, 32};
        shadow->_ProjectionSize = 3;
        shadow->_LightDirection = {90, 0, 0};
        shadow->_LightDistance = 10;
        shadow->_ShadowColorMode = ProjectorShadow::ShadowColorMode::LightColor;
        shadow->_ShadowColor = Color(0, 0, 0.2f, 0.8f);
        // This is a mask, not a layer number: bit 8 stands for the layer given to the caster
        // above, and the two have to agree.
        shadow->CasterShadowLayer = 1 << 8;
        shadow->FollowTarget = Orrin::Ref<SceneObject>(new SceneObject("Target"));
        shadowObject->SetActive(true);
    }

    SceneObject& Block(const char* name, Orrin::Vector3 at, Orrin::Vector3 size,
                       Orrin::Shared<Orrin::Material> material) {
        auto* object = new SceneObject(name);
        object->AddComponent<Orrin::MeshFilter>().setSharedMesh(
            Orrin::Primitives::Create(Orrin::PrimitiveType::Cube));
        object->AddComponent<Orrin::MeshRenderer>().setSharedMaterial(material);
        object->transform().setPosition(at);
        object->transform().setLocalScale(size);
        return *object;
    }

    /// The red channel of the screen at a pixel.
    int Red(int x, int y) {
        // A null target selects the screen. White floor reads close to 255 in red, and a dark
        // shadow pulls it down, so one channel is enough.
        Orrin::Graphics::SetRenderTarget(nullptr);
        return Orrin::Graphics::ReadPixels(x, y, 1, 1)[0].r;
    }

    SceneObject* caster;
    SceneObject* shadowObject;
    // Belongs to `shadowObject`. The first test destroys the component in its last lines, and the
    // pointer must not be used after that.
    ProjectorShadow* shadow;
};

TEST_F(ProjectorShadowTest, WakingMakesTheTextureTheMaterialTheCameraAndTheProjector) {
    // ASSERT stops the test here if there is no texture, since the next lines dereference it.
    ASSERT_TRUE(shadow->_ShadowRT);
    EXPECT_EQ(shadow->_ShadowRT->name(), "ShadowRT");
    EXPECT_EQ(shadow->_ShadowRT->width(), 64);
    EXPECT_EQ(shadow->_ShadowRT->height(), 32);
    EXPECT_EQ(shadow->_ShadowRT->format(), Orrin::RenderTextureFormat::R8);
    EXPECT_EQ(shadow->_ShadowMat->GetColor("_Color"), Color(0, 0, 0.2f, 0.8f))
        << "the constant colour until a colour or a mode is set";
    auto* lens = shadowObject->GetComponent<Orrin::Camera>();
    EXPECT_TRUE(lens->orthographic());
    EXPECT_FLOAT_EQ(lens->orthographicSize(), 3);
    EXPECT_FLOAT_EQ(lens->depth(), -100);
    EXPECT_EQ(lens->cullingMask(), 1 << 8);
    EXPECT_EQ(lens->backgroundColor(), Color(0, 0, 0, 0));
    auto* projector = shadowObject->GetComponent<Orrin::Projector>();
    EXPECT_TRUE(projector->orthographic());
    EXPECT_FLOAT_EQ(projector->aspectRatio(), 2.0f) << "width over height, the same size";
    EXPECT_FLOAT_EQ(projector->orthographicSize(), 3);

    // Both setters take masks and must reach the parts at once; no frame runs before the checks.
    shadow->SetCasterShadowLayer(1 << 3);
    EXPECT_EQ(lens->cullingMask(), 1 << 3);
    shadow->SetIgnoreShadowLayer(1 << 4);
    EXPECT_EQ(projector->ignoreLayers(), 1 << 4);

    // The colour by its mode: the light's, then the light's times the constant one.
    auto& sun = (new SceneObject("Sun"))->AddComponent<Orrin::Light>();
    sun.setColor(Color(1, 0.5f, 0.5f, 1));
    shadow->SetLight(&sun, false);
    // In the light's mode the constant colour is stored but not shown, so the material holds the
    // light's own. After the switch of mode the two are multiplied by channel: 1 * 0.5 = 0.5 and
    // 0.5 * 0.5 = 0.25.
    shadow->SetShadowColor(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(shadow->_ShadowMat->GetColor("_Color"), Color(1, 0.5f, 0.5f, 1));
    shadow->SetShadowColorMode(ProjectorShadow::ShadowColorMode::ConstantColorMultiLightColor);
    EXPECT_EQ(shadow->_ShadowMat->GetColor("_Color"), Color(0.5f, 0.25f, 0.25f, 1));

    // The expected message is announced before the call that logs it.
    ExpectLogged("Try to useLight but parameter `light` is null");
    shadow->SetLight(nullptr, true);
    EXPECT_TRUE(shadow->_MainLightTransform) << "the earlier light's transform stays";

    shadow->SetAntiAliasing(ProjectorShadow::AntiAliasing::x4);
    EXPECT_EQ(shadow->_ShadowRT->antiAliasing(), 4);
    // The camera must draw into the very texture the component holds after the change, so this
    // compares identity and not just size or format.
    EXPECT_EQ(lens->targetTexture().TryGet(), shadow->_ShadowRT.TryGet());
    // Destroys the component alone; the object and its camera live on, which keeps `lens` valid.
    // The camera must then be off and hold no shadow texture.
    Orrin::Object::DestroyImmediate(shadow);
    EXPECT_FALSE(lens->enabled());
    EXPECT_FALSE(lens->targetTexture());
}

TEST_F(ProjectorShadowTest, ItFollowsItsTargetAndDarkensTheFloorUnderTheCaster) {
    shadow->SetShadowColorMode(ProjectorShadow::ShadowColorMode::ConstantColor);
    shadow->SetShadowColor(Color(0, 0, 0, 0.8f));
    Frames(3);
    // Placed back along its own forward: straight above the target.
    Orrin::Vector3 at = shadowObject->transform().position();
    // A pitch of 90 degrees makes forward point along -Y, so stepping back 10 from a target at the
    // origin ends at (0, 10, 0).
    EXPECT_NEAR(at.y, 10, 1e-3f);
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    int under = Red(kSize / 2, kSize / 2);
    int beside = Red(2, 2);
    EXPECT_GT(beside, 240) << "the floor away from the caster stays white";
    EXPECT_LT(under, 100) << "under the caster the floor is in shadow";

    // Without a follow target the object stays where it is.
    shadow->FollowTarget = {};
    // The remembered transform still exists and is moved to x = 5. That the object stays at 0
    // shows that `FollowTarget` decides, not the remembered transform.
    shadow->_FollowTargetTransform->setPosition({5, 0, 0});
    Frames(1);
    EXPECT_NEAR(shadowObject->transform().position().x, 0, 1e-3f);
}

TEST_F(ProjectorShadowTest, ATemplateSizeNoTextureCanHaveIsAnErrorAtWaking) {
    // One case too large, one negative, one not a number. Converting such a float to an int is
    // undefined in C++, so it has to be refused before the conversion, and NaN also answers false
    // to both < and >.
    const Orrin::Vector2 sizes[] = {{1e12f, 128}, {64, -1e12f}, {std::nanf(""), 64}};
    for (Orrin::Vector2 size : sizes) {
        ExpectLogged("pixels is no side of a shadow texture");
        auto* object = new SceneObject("Odd");
        object->SetActive(false);
        object->AddComponent<Orrin::Camera>();
        object->AddComponent<Orrin::Projector>();
        auto& odd = object->AddComponent<ProjectorShadow>();
        odd._ShadowMapSize = size;
        // Waking happens here, so this is where the message is logged. The component stays on its
        // object but without a texture.
        object->SetActive(true);
        EXPECT_FALSE(odd._ShadowRT) << size.x << " x " << size.y;
    }
}

TEST_F(ProjectorShadowTest, AFigureDrawnWithTheBuiltInLitShaderCasts) {
    // Figures and models are lit; a shadow camera that left them out would draw an empty map.
    caster->GetComponent<Orrin::MeshRenderer>()->setSharedMaterial(
        Orrin::Material::Create(Orrin::Shader::Find("Orrin/Lit")));
    shadow->SetShadowColorMode(ProjectorShadow::ShadowColorMode::ConstantColor);
    shadow->SetShadowColor(Color(0, 0, 0, 0.8f));
    Frames(3);
    EXPECT_LT(Red(kSize / 2, kSize / 2), 100) << "under the lit caster the floor is in shadow";
    EXPECT_GT(Red(2, 2), 240);
}

}  // namespace
}  // namespace Dorva::Testing
