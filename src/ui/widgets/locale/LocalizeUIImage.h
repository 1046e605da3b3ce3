#pragma once
// Keeps the atlas image on its object on the current language's art-text atlas
// ("UI/Atlas/FontImage_" + code; "UI/Atlas/FontImage" for the base language, loaded only when
// the image is not on it already), with the same sprite name. Applies when it wakes and
// whenever it is enabled.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Dorva {

class UIImage;

class LocalizeUIImage : public Orrin::ScriptComponent {
    ORRIN_OBJECT(LocalizeUIImage, Orrin::ScriptComponent)
public:
    void Apply();

    Orrin::Ref<UIImage> uiImage;

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }
};

}  // namespace Dorva
