#pragma once
// Tweens the colour of every graphic under its object (inactive ones included, found again on
// each call). With `isKeepOtherColor` only the alpha changes and each graphic keeps its own
// red, green and blue.
#include "base/math/Color.h"
#include "host/object/ScriptComponent.h"

#include <vector>

namespace Orrin {
class Graphic;
template <class T>
class Fields;
}  // namespace Orrin

class UITweenColor : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UITweenColor, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UITweenColor>& fields);

    Orrin::Color defaultColor;
    Orrin::Color startColor;
    Orrin::Color endColor;
    float duration = 0;
    bool isKeepOtherColor = true;
    bool isAwakeToDefault = true;
    bool isStartPlay = false;
    std::vector<Orrin::Graphic*> graphicList;

    void Set(Orrin::Color start, Orrin::Color end, float d);
    void SetDuration(float d) { duration = d; }
    void Forward(bool immediately);
    void Reverse(bool immediately);
    /// Every graphic takes the colour at once.
    void SetColor(Orrin::Color c);
    void ResetToNorColor();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Collect();
    Orrin::Color TargetOf(const Orrin::Graphic& graphic, Orrin::Color c) const;
    void TweenTo(Orrin::Color c, bool immediately);
    void StartPlay();
};
