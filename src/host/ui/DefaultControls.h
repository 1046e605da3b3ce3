#pragma once
// Makes each control with the children it needs, wired together and ready to place: a script
// or a tool that builds a screen by hand starts from these. Every call returns a new root
// object, with no parent, sized for a screen of about 800 by 600 units; the sprites given
// (any may be null: the images then show plain colour) dress the parts, sliced when they have
// borders.
#include "base/Handle.h"

namespace Orrin {

class SceneObject;
class Sprite;

class DefaultControls {
public:
    struct Resources {
        Shared<Sprite> standard;    // buttons, bars, the drop-down's box
        Shared<Sprite> background;  // tracks, check boxes
        Shared<Sprite> inputField;
        Shared<Sprite> knob;
        Shared<Sprite> checkmark;
        Shared<Sprite> dropdown;  // the arrow
        Shared<Sprite> mask;      // a viewport's shape
    };

    static SceneObject& CreatePanel(const Resources& resources);
    static SceneObject& CreateButton(const Resources& resources);
    static SceneObject& CreateText(const Resources& resources);
    static SceneObject& CreateImage(const Resources& resources);
    static SceneObject& CreateRawImage(const Resources& resources);
    static SceneObject& CreateSlider(const Resources& resources);
    static SceneObject& CreateScrollbar(const Resources& resources);
    static SceneObject& CreateToggle(const Resources& resources);
    static SceneObject& CreateInputField(const Resources& resources);
    static SceneObject& CreateDropdown(const Resources& resources);
    static SceneObject& CreateScrollView(const Resources& resources);
};

}  // namespace Orrin
