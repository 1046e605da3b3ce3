#include "ui/widgets/fitting/ScreenRate.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Screen.h"
#include "host/ui/ContentSizeFitter.h"

ORRIN_DEFINE_TYPE(ScreenRate, "ScreenRate")

void ScreenRate::Awake() {
    auto* fitter = sceneObject().GetComponent<Orrin::AspectRatioFitter>();
    int height = Orrin::Screen::height();
    if (fitter && height > 0) {
        fitter->setAspectRatio(static_cast<float>(Orrin::Screen::width()) /
                               static_cast<float>(height));
    }
}
