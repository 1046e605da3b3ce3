#pragma once
// One progress value shown over a chain of filled images, such as the straight pieces and arcs
// of a curved bar: each filled image is a stage as long as its fill path, and the value fills
// the stages in order.
#include "host/object/ScriptComponent.h"

#include <vector>

namespace Orrin {
class Image;
template <class T>
class Fields;
}  // namespace Orrin

class UICurveSlider : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UICurveSlider, Orrin::ScriptComponent)
public:
    static constexpr float PI = 3.14159f;
    static void Describe(Orrin::Fields<UICurveSlider>& fields);

    std::vector<Orrin::Ref<Orrin::Image>> ImgList;
    std::vector<float> stageMaxList;
    std::vector<float> stageLenthList;
    float maxValue = 0;
    float value = 0;

    /// Measures the stages again from the images' sizes and fill methods; images that are not
    /// filled get no stage.
    void Init();
    /// Clamps to [0, 1]. Stage i fills the image at position i of `ImgList`; a missing image, or
    /// one that is not filled, is left as it is.
    void SetValue(float v);
    float GetValue() const { return value; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Clear();
};
