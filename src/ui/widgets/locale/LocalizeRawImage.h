#pragma once
// Keeps the texture of the raw image on its object on the current language's picture of the
// same name: "UI/Picture/FontImage" for the base language, "UI/Picture/FontImage_" + code for
// the others. With `effect` set the pictures are the art-text textures instead (the component
// templates name "LocalizeRawImageEffect"). Applies when it wakes and whenever it is enabled.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
class RawImage;
}

namespace Dorva {

class LocalizeRawImage : public Orrin::ScriptComponent {
    ORRIN_OBJECT(LocalizeRawImage, Orrin::ScriptComponent)
public:
    void Apply();

    Orrin::Ref<Orrin::RawImage> rawImage;

protected:
    /// The path of the texture of that name in the current language.
    virtual std::string PathOf(const std::string& name) const;
    void Awake() override;
    void OnEnable() override { Apply(); }
};

class LocalizeRawImageEffect : public LocalizeRawImage {
    ORRIN_OBJECT(LocalizeRawImageEffect, LocalizeRawImage)

protected:
    std::string PathOf(const std::string& name) const override;
};

}  // namespace Dorva
