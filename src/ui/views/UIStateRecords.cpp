/*
 * Moves appearance values between stored records and live scene components, in both directions.
 * Each record looks its component up through a handle on every call, so a component that is gone
 * turns the operation into a null return. Node, rect, image, raw image and text records switch the
 * whole scene object and write their look only while enabled; outline, shadow and gradient records
 * switch just their own component and write their values whatever `enable` says. Captures leave
 * `enable` alone, so whether a component shows in a state is decided by the record and not read
 * from the scene.
 */
#include "ui/views/UIStateRecords.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/text/Font.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "ui/views/ViewLanguage.h"
#include "ui/widgets/controls/UIGradient.h"

namespace UIStateRecords {

namespace {
/// A member of a record's base, as a member of the record, for its field list.
template <class R, class M, class B>
M R::*Own(M B::*member) {
    // `&StateNode::enable` has the type `bool IState::*`, because the member is declared in the
    // base. The cast turns it into `bool StateNode::*`, matching the record type of the field
    // list. Only the record type is given by the caller; the other two are deduced.
    return static_cast<M R::*>(member);
}

// Acts on the scene object, so every other component on that object goes on or off with it. When
// two records share an object, the later one wins: a node record with `enable` true followed by an
// image record with `enable` false leaves the object inactive, since nodes are applied before
// images.
Orrin::Component* SetActive(Orrin::Component* component, bool active) {
    if (component) {
        component->sceneObject().SetActive(active);
    }
    return component;
}
}  // namespace

// ---- Node ----------------------------------------------------------------------------------

void StateNode::Describe(Orrin::Fields<StateNode>& fields) {
    fields.Add("enable", Own<StateNode>(&StateNode::enable)).Add("_node", &StateNode::_node);
}

// The comparison uses the live component, so setting the same one again changes nothing. A node
// record has no look to capture, and `enable` keeps its value when the node changes.
void StateNode::setNode(Orrin::Component* node) {
    if (node != _node.TryGet()) {
        _node = Orrin::Ref<Orrin::Component>(node);
        CopyComToData();
    }
}

Orrin::Component* StateNode::CopyDataToCom() {
    return SetActive(node(), enable);
}

// Ignores `enable` and leaves it unchanged, so the record can still be applied later with its own
// setting.
Orrin::Component* StateNode::DefauleHide() {
    return SetActive(node(), false);
}

// ---- Rect transform ------------------------------------------------------------------------

void StateRectTransform::Describe(Orrin::Fields<StateRectTransform>& fields) {
    fields.Add("enable", Own<StateRectTransform>(&StateRectTransform::enable))
        .Add("_rectTransform", &StateRectTransform::_rectTransform)
        .Add("postion", &StateRectTransform::postion)
        .Add("widthAndHieght", &StateRectTransform::widthAndHieght)
        .Add("AnchorsMin", &StateRectTransform::AnchorsMin)
        .Add("AnchorsMax", &StateRectTransform::AnchorsMax)
        .Add("Pivot", &StateRectTransform::Pivot)
        .Add("rotation", &StateRectTransform::rotation)
        .Add("scale", &StateRectTransform::scale);
}

Orrin::RectTransform* StateRectTransform::rectTransform() const {
    return _rectTransform.TryGet();
}

// Capturing at once replaces the record's zero defaults, scale included, with the values of the
// new rect. Setting the current rect again skips the capture and so keeps values edited in the
// record.
void StateRectTransform::setRectTransform(Orrin::RectTransform* rect) {
    if (rect != _rectTransform.TryGet()) {
        _rectTransform = Orrin::Ref<Orrin::RectTransform>(rect);
        CopyComToData();
    }
}

Orrin::Component* StateRectTransform::GetComponent() const {
    return rectTransform();
}

Orrin::Component* StateRectTransform::CopyDataToCom() {
    Orrin::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return nullptr;
    }
    // Runs for both values of `enable`; only the geometry below depends on it. A disabled record
    // hides the object and leaves its position, size and anchors as the previous state set them.
    rect->sceneObject().SetActive(enable);
    if (enable) {
        // Only x and y are used: a `postion` of (10, -20, 5) places the rect at (10, -20).
        rect->setAnchoredPosition({postion.x, postion.y});
        rect->setSizeDelta(widthAndHieght);
        rect->setAnchorMin(AnchorsMin);
        rect->setAnchorMax(AnchorsMax);
        rect->setPivot(Pivot);
        // The record holds Euler angles while the transform takes a quaternion, so the angles are
        // converted here and read back as angles in the capture.
        rect->setLocalRotation(Orrin::Quaternion::Euler(rotation));
        rect->setLocalScale(scale);
    }
    return rect;
}

Orrin::Component* StateRectTransform::CopyComToData() {
    Orrin::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return nullptr;
    }
    Orrin::Vector2 at = rect->anchoredPosition();
    // The anchored position has two components, so z is stored as 0 and any earlier z in the
    // record is lost.
    postion = {at.x, at.y, 0};
    widthAndHieght = rect->sizeDelta();
    AnchorsMin = rect->anchorMin();
    AnchorsMax = rect->anchorMax();
    Pivot = rect->pivot();
    rotation = rect->localEulerAngles();
    scale = rect->localScale();
    return rect;
}

Orrin::Component* StateRectTransform::DefauleHide() {
    return SetActive(rectTransform(), false);
}

// ---- Image ---------------------------------------------------------------------------------

void StateImage::Describe(Orrin::Fields<StateImage>& fields) {
    fields.Add("enable", Own<StateImage>(&StateImage::enable))
        .Add("_image", &StateImage::_image)
        .Add("sprite", &StateImage::sprite)
        .Add("color", &StateImage::color);
}

Orrin::Image* StateImage::image() const {
    return _image.TryGet();
}

// A different image overwrites the record's sprite and colour with its own. To give a record a new
// image and a new look, set the image first and the look afterwards.
void StateImage::setImage(Orrin::Image* image) {
    if (image != _image.TryGet()) {
        _image = Orrin::Ref<Orrin::Image>(image);
        CopyComToData();
    }
}

Orrin::Component* StateImage::GetComponent() const {
    return image();
}

// The sprite and colour are written only when the image is shown; a hidden image keeps the look it
// had.
Orrin::Component* StateImage::CopyDataToCom() {
    Orrin::Image* shown = image();
    if (shown == nullptr) {
        return nullptr;
    }
    shown->sceneObject().SetActive(enable);
    if (enable) {
        shown->setSprite(sprite);
        shown->setColor(color);
    }
    return shown;
}

// Reads the image even while its object is inactive, and does not record that inactivity.
Orrin::Component* StateImage::CopyComToData() {
    Orrin::Image* shown = image();
    if (shown == nullptr) {
        return nullptr;
    }
    sprite = shown->sprite();
    color = shown->color();
    return shown;
}

Orrin::Component* StateImage::DefauleHide() {
    return SetActive(image(), false);
}

// ---- Raw image -----------------------------------------------------------------------------

void StateRawImage::Describe(Orrin::Fields<StateRawImage>& fields) {
    fields.Add("enable", Own<StateRawImage>(&StateRawImage::enable))
        .Add("_rawImage", &StateRawImage::_rawImage)
        .Add("texture", &StateRawImage::texture)
        .Add("color", &StateRawImage::color);
}

Orrin::RawImage* StateRawImage::rawImage() const {
    return _rawImage.TryGet();
}

// Passing null when a texture is already stored clears the component but keeps the texture and
// colour, because the capture returns before it reads anything.
void StateRawImage::setRawImage(Orrin::RawImage* rawImage) {
    if (rawImage != _rawImage.TryGet()) {
        _rawImage = Orrin::Ref<Orrin::RawImage>(rawImage);
        CopyComToData();
    }
}

Orrin::Component* StateRawImage::GetComponent() const {
    return rawImage();
}

// Follows the same rule as the sprite image: switch the object first, then write texture and
// colour only if it is enabled.
Orrin::Component* StateRawImage::CopyDataToCom() {
    Orrin::RawImage* shown = rawImage();
    if (shown == nullptr) {
        return nullptr;
    }
    shown->sceneObject().SetActive(enable);
    if (enable) {
        shown->setTexture(texture);
        shown->setColor(color);
    }
    return shown;
}

Orrin::Component* StateRawImage::CopyComToData() {
    Orrin::RawImage* shown = rawImage();
    if (shown == nullptr) {
        return nullptr;
    }
    texture = shown->texture();
    color = shown->color();
    return shown;
}

Orrin::Component* StateRawImage::DefauleHide() {
    return SetActive(rawImage(), false);
}

// ---- Text ----------------------------------------------------------------------------------

void StateText::Describe(Orrin::Fields<StateText>& fields) {
    fields.Add("enable", Own<StateText>(&StateText::enable))
        .Add("_text", &StateText::_text)
        .Add("font", &StateText::font)
        .Add("isLocalize", &StateText::isLocalize)
        .Add("content", &StateText::content)
        .Add("fontSize", &StateText::fontSize)
        .Add("color", &StateText::color);
}

Orrin::Text* StateText::text() const {
    return _text.TryGet();
}

// Captures font, size, colour and, if the label has one, its language key. `isLocalize` is not
// captured and keeps the record's value.
void StateText::setText(Orrin::Text* label) {
    if (label != _text.TryGet()) {
        _text = Orrin::Ref<Orrin::Text>(label);
        CopyComToData();
    }
}

Orrin::Component* StateText::GetComponent() const {
    return text();
}

// Font, size and colour are written for every enabled label, but the string only for a localized
// one.
Orrin::Component* StateText::CopyDataToCom() {
    Orrin::Text* label = text();
    if (label == nullptr) {
        return nullptr;
    }
    label->sceneObject().SetActive(enable);
    if (enable) {
        label->setFont(font);
        label->setFontSize(fontSize);
        label->setColor(color);
        // `content` is a language key, not the text to show: the label gets whatever
        // `ViewLanguage` returns for it at this moment. With `isLocalize` false the label keeps
        // its present string and `content` is not read.
        if (isLocalize) {
            label->setText(Dorva::ViewLanguage::Get(content));
        }
    }
    return label;
}

Orrin::Component* StateText::CopyComToData() {
    Orrin::Text* label = text();
    if (label == nullptr) {
        return nullptr;
    }
    font = label->font();
    fontSize = label->fontSize();
    color = label->color();
    // The key is looked up from the label's scene object; the displayed string is never stored.
    // Without a key, `content` keeps its earlier value, which may stem from a previous label.
    if (auto key = Dorva::ViewLanguage::KeyOf(label->sceneObject())) {
        content = *key;
    }
    return label;
}

Orrin::Component* StateText::DefauleHide() {
    return SetActive(text(), false);
}

// ---- Outline and shadow --------------------------------------------------------------------

template <class Effect>
void StateEffect<Effect>::setEffect(Effect* effect) {
    // Shared by the outline and shadow setters, which only forward to it. A new effect overwrites
    // the record's colour and distance, so values meant to differ must be set after this call.
    if (effect != _effect.TryGet()) {
        _effect = Orrin::Ref<Effect>(effect);
        CopyComToData();
    }
}

template <class Effect>
Orrin::Component* StateEffect<Effect>::GetComponent() const {
    return effect();
}

template <class Effect>
Orrin::Component* StateEffect<Effect>::CopyDataToCom() {
    Effect* shown = effect();
    if (shown == nullptr) {
        return nullptr;
    }
    // Switches the effect component alone; the object and the graphic on it stay as they are.
    // Colour and distance follow even when the effect is off, so it already has this state's look
    // if something enables it later.
    shown->setEnabled(enable);
    shown->setEffectColor(effectColor);
    shown->setEffectDistance(effectDistance);
    return shown;
}

template <class Effect>
Orrin::Component* StateEffect<Effect>::CopyComToData() {
    Effect* shown = effect();
    if (shown == nullptr) {
        return nullptr;
    }
    effectColor = shown->effectColor();
    effectDistance = shown->effectDistance();
    return shown;
}

template <class Effect>
Orrin::Component* StateEffect<Effect>::DefauleHide() {
    // Hiding an effect must not deactivate its object, or the image or text that carries the
    // effect would vanish too.
    Effect* shown = effect();
    if (shown) {
        shown->setEnabled(false);
    }
    return shown;
}

// The template's members are defined in this source file, so other files can link only against the
// instantiations listed here. An effect record of another type needs its own line.
template class StateEffect<Orrin::Outline>;
template class StateEffect<Orrin::Shadow>;

// The handle lives in the shared base as `_effect` but is stored under `_outLine`, and under
// `_shadow` for the shadow record. Renaming a key would cut the record off from data saved under
// it.
void StateOutline::Describe(Orrin::Fields<StateOutline>& fields) {
    fields.Add("enable", Own<StateOutline>(&StateOutline::enable))
        .Add("_outLine", Own<StateOutline>(&StateOutline::_effect))
        .Add("effectColor", Own<StateOutline>(&StateOutline::effectColor))
        .Add("effectDistance", Own<StateOutline>(&StateOutline::effectDistance));
}

Orrin::Outline* StateOutline::outLine() const {
    return effect();
}

void StateOutline::setOutLine(Orrin::Outline* outline) {
    setEffect(outline);
}

Orrin::Shadow* StateShadow::shadow() const {
    return effect();
}

void StateShadow::setShadow(Orrin::Shadow* shadow) {
    setEffect(shadow);
}

void StateShadow::Describe(Orrin::Fields<StateShadow>& fields) {
    fields.Add("enable", Own<StateShadow>(&StateShadow::enable))
        .Add("_shadow", Own<StateShadow>(&StateShadow::_effect))
        .Add("effectColor", Own<StateShadow>(&StateShadow::effectColor))
        .Add("effectDistance", Own<StateShadow>(&StateShadow::effectDistance));
}

// ---- Gradient ------------------------------------------------------------------------------

void StateGradient::Describe(Orrin::Fields<StateGradient>& fields) {
    fields.Add("enable", Own<StateGradient>(&StateGradient::enable))
        .Add("_gradient", &StateGradient::_gradient)
        .Add("topColor", &StateGradient::topColor)
        .Add("bottomColor", &StateGradient::bottomColor);
}

Dorva::UIGradient* StateGradient::gradient() const {
    return _gradient.TryGet();
}

void StateGradient::setGradient(Dorva::UIGradient* gradient) {
    if (gradient != _gradient.TryGet()) {
        _gradient = Orrin::Ref<Dorva::UIGradient>(gradient);
        CopyComToData();
    }
}

Orrin::Component* StateGradient::GetComponent() const {
    return gradient();
}

Orrin::Component* StateGradient::CopyDataToCom() {
    Dorva::UIGradient* shown = gradient();
    if (shown == nullptr) {
        return nullptr;
    }
    shown->setEnabled(enable);
    shown->topColor = topColor;
    shown->bottomColor = bottomColor;
    // The two colours are plain fields, so assigning them notifies nothing. The refresh comes
    // after both, so that it sees the complete pair.
    shown->Refresh();
    return shown;
}

Orrin::Component* StateGradient::CopyComToData() {
    Dorva::UIGradient* shown = gradient();
    if (shown == nullptr) {
        return nullptr;
    }
    topColor = shown->topColor;
    bottomColor = shown->bottomColor;
    return shown;
}

// As with outline and shadow, only the gradient component is switched off, and its colours stay
// untouched.
Orrin::Component* StateGradient::DefauleHide() {
    Dorva::UIGradient* shown = gradient();
    if (shown) {
        shown->setEnabled(false);
    }
    return shown;
}

}  // namespace UIStateRecords
