#pragma once
// The records of a UI state: each names one component and how it looks in that state. A record
// applies its values to its component, captures them from it, or hides the component. Every
// operation does nothing to a record without a component and returns null; otherwise it returns
// the component. Setting a record's component to another one captures that component's values.
//
// The field names are those of the authored data, odd spellings included.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "host/object/Component.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
class Font;
class Image;
class Outline;
class RawImage;
class RectTransform;
class Shadow;
class Sprite;
class Text;
class Texture;
}  // namespace Orrin

namespace Dorva {
class UIGradient;
}

namespace UIStateRecords {

class IState {
public:
    virtual ~IState() = default;
    bool enable = true;

    virtual Orrin::Component* GetComponent() const = 0;
    virtual Orrin::Component* CopyDataToCom() = 0;
    virtual Orrin::Component* CopyComToData() = 0;
    virtual Orrin::Component* DefauleHide() = 0;
};

/// Switches its object on or off.
class StateNode final : public IState {
public:
    static void Describe(Orrin::Fields<StateNode>& fields);
    Orrin::Ref<Orrin::Component> _node;

    Orrin::Component* node() const { return _node.TryGet(); }
    void setNode(Orrin::Component* node);
    Orrin::Component* GetComponent() const override { return node(); }
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override { return node(); }
    Orrin::Component* DefauleHide() override;
};

class StateRectTransform final : public IState {
public:
    static void Describe(Orrin::Fields<StateRectTransform>& fields);
    Orrin::Ref<Orrin::RectTransform> _rectTransform;
    Orrin::Vector3 postion{0, 0, 0};
    Orrin::Vector2 widthAndHieght{0, 0};
    Orrin::Vector2 AnchorsMin{0, 0};
    Orrin::Vector2 AnchorsMax{0, 0};
    Orrin::Vector2 Pivot{0, 0};
    Orrin::Vector3 rotation{0, 0, 0};
    Orrin::Vector3 scale{0, 0, 0};

    Orrin::RectTransform* rectTransform() const;
    void setRectTransform(Orrin::RectTransform* rect);
    Orrin::Component* GetComponent() const override;
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override;
    Orrin::Component* DefauleHide() override;
};

class StateImage final : public IState {
public:
    static void Describe(Orrin::Fields<StateImage>& fields);
    Orrin::Ref<Orrin::Image> _image;
    Orrin::Shared<Orrin::Sprite> sprite;
    Orrin::Color color{1, 1, 1, 1};

    Orrin::Image* image() const;
    void setImage(Orrin::Image* image);
    Orrin::Component* GetComponent() const override;
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override;
    Orrin::Component* DefauleHide() override;
};

class StateRawImage final : public IState {
public:
    static void Describe(Orrin::Fields<StateRawImage>& fields);
    Orrin::Ref<Orrin::RawImage> _rawImage;
    Orrin::Shared<Orrin::Texture> texture;
    Orrin::Color color{1, 1, 1, 1};

    Orrin::RawImage* rawImage() const;
    void setRawImage(Orrin::RawImage* rawImage);
    Orrin::Component* GetComponent() const override;
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override;
    Orrin::Component* DefauleHide() override;
};

class StateText final : public IState {
public:
    static void Describe(Orrin::Fields<StateText>& fields);
    Orrin::Ref<Orrin::Text> _text;
    Orrin::Shared<Orrin::Font> font;
    bool isLocalize = false;
    std::string content;
    int fontSize = 0;
    Orrin::Color color{1, 1, 1, 1};

    Orrin::Text* text() const;
    void setText(Orrin::Text* text);
    Orrin::Component* GetComponent() const override;
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override;
    Orrin::Component* DefauleHide() override;
};

/// The outline and the shadow records: an effect switched on or off, its colour and distance
/// written either way.
template <class Effect>
class StateEffect : public IState {
public:
    Orrin::Ref<Effect> _effect;
    Orrin::Color effectColor{0, 0, 0, 0.5f};
    Orrin::Vector2 effectDistance{1, -1};

    Effect* effect() const { return _effect.TryGet(); }
    void setEffect(Effect* effect);
    Orrin::Component* GetComponent() const override;
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override;
    Orrin::Component* DefauleHide() override;
};

class StateOutline final : public StateEffect<Orrin::Outline> {
public:
    static void Describe(Orrin::Fields<StateOutline>& fields);
    Orrin::Outline* outLine() const;
    void setOutLine(Orrin::Outline* outline);
};

class StateShadow final : public StateEffect<Orrin::Shadow> {
public:
    static void Describe(Orrin::Fields<StateShadow>& fields);
    Orrin::Shadow* shadow() const;
    void setShadow(Orrin::Shadow* shadow);
};

class StateGradient final : public IState {
public:
    static void Describe(Orrin::Fields<StateGradient>& fields);
    Orrin::Ref<Dorva::UIGradient> _gradient;
    Orrin::Color topColor{0, 0, 0, 1};
    Orrin::Color bottomColor{1, 1, 1, 1};

    Dorva::UIGradient* gradient() const;
    void setGradient(Dorva::UIGradient* gradient);
    Orrin::Component* GetComponent() const override;
    Orrin::Component* CopyDataToCom() override;
    Orrin::Component* CopyComToData() override;
    Orrin::Component* DefauleHide() override;
};

}  // namespace UIStateRecords
