/*
 * Keeps a line image placed against the text label on the same object. Update compares the label's
 * text with the last one handled, and a size change triggers placement directly; both end in
 * CreateUnderline. The label and the image are looked up on first need and kept in handles that
 * are tested before each use.
 */
#include "ui/widgets/text/UIUnderline.h"

#include "base/Error.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIUnderline, "Dorva.UIUnderline")

void UIUnderline::Describe(Orrin::Fields<UIUnderline>& fields) {
    fields.Add("color", &UIUnderline::color)
        .Add("type", &UIUnderline::lineType)
        .Add("horExpand", &UIUnderline::horExpand);
}

Orrin::Text& UIUnderline::label() {
    if (!_uiText) {
        _uiText = Orrin::Ref<Orrin::Text>(sceneObject().GetComponent<Orrin::Text>());
    }
    if (!_uiText) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "UIUnderline on \"" + name() + "\" has no text label");
    }
    return *_uiText;
}

Orrin::Image& UIUnderline::underlineImage() {
    if (!_uiUnderLineImage) {
        Orrin::Image* image = nullptr;
        // An existing child is looked for first, so a line made earlier is found again instead of
        // being doubled.
        if (Orrin::Transform* child = label().transform().Find("underline")) {
            image = child->sceneObject().GetComponent<Orrin::Image>();
        }
        if (image == nullptr) {
            image = static_cast<Orrin::Image*>(
                DorvaHelper::AddChild(&sceneObject(), Orrin::Image::StaticType()));
            image->sceneObject().setName("underline");
            image->transform().SetParent(&transform(), false);
            image->sceneObject().setHidden(true);
        }
        _uiUnderLineImage = Orrin::Ref<Orrin::Image>(image);
    }
    _uiUnderLineImage->setColor(color);
    return *_uiUnderLineImage;
}

void UIUnderline::CreateUnderline() {
    Orrin::Text& text = label();
    // Integer division: a font size of 25 gives -12.
    const int y = lineType == LineType::Under ? -(text.fontSize() / 2) : 0;
    Orrin::Image& image = underlineImage();
    Orrin::RectTransform& rect = image.rectTransform();
    rect.setLocalPosition({0, static_cast<float>(y), 0});
    rect.setSizeDelta({text.rectTransform().sizeDelta().x + static_cast<float>(horExpand), 2});
}

void UIUnderline::Update() {
    if (!_uiText && sceneObject().GetComponent<Orrin::Text>() == nullptr) {
        // Said once, not every frame, until a label comes.
        if (!m_reportedMissing) {
            // Set before label(), which throws here; set afterwards, the error would come again
            // every frame.
            m_reportedMissing = true;
            label();
        }
        return;
    }
    m_reportedMissing = false;
    const std::string& content = label().text();
    if (content != lastContent) {
        CreateUnderline();
        // Stored only after placement, so if CreateUnderline throws, the next frame tries again.
        lastContent = content;
    }
}

void UIUnderline::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    // A size change without a label is ignored here, since CreateUnderline would throw.
    if (_uiText || sceneObject().GetComponent<Orrin::Text>()) {
        CreateUnderline();
    }
}

}  // namespace Dorva
