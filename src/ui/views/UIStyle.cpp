/*
 * Builds style values and lists their fields for serialization. Each factory starts from the
 * default style and changes only what its arguments cover, so `notNotched` stays false in all of
 * them.
 */
#include "ui/views/UIStyle.h"

#include "host/object/Fields.h"

namespace Dorva {

void UIStyle::Describe(Orrin::Fields<UIStyle>& fields) {
    fields.Add("popup", &UIStyle::popup)
        .Add("topmost", &UIStyle::topmost)
        .Add("overlapped", &UIStyle::overlapped)
        .Add("overrideColor", &UIStyle::overrideColor)
        .Add("maskColor", &UIStyle::maskColor)
        .Add("notNotched", &UIStyle::notNotched);
}

// The flag must accompany the colour, or the root's default mask would be used instead. A colour
// with alpha 0 therefore asks for no mask, which differs from leaving the colour out.
UIStyle UIStyle::Get(Orrin::Color maskColor) {
    UIStyle style;
    style.overrideColor = true;
    style.maskColor = maskColor;
    return style;
}

UIStyle UIStyle::Get(bool popup, bool topmost, bool overlapped) {
    UIStyle style;
    style.popup = popup;
    style.topmost = topmost;
    style.overlapped = overlapped;
    return style;
}

UIStyle UIStyle::Get(bool popup, bool topmost, bool overlapped, Orrin::Color maskColor) {
    UIStyle style = Get(popup, topmost, overlapped);
    style.overrideColor = true;
    style.maskColor = maskColor;
    return style;
}

}  // namespace Dorva
