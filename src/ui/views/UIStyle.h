#pragma once
// How a view stacks, dims and blocks the views below it. A value: copied, never shared.
#include "base/math/Color.h"

#include <optional>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

struct UIStyle {
    static void Describe(Orrin::Fields<UIStyle>& fields);

    /// A click on the blocker below the view closes it and goes back.
    bool popup = false;
    /// Sorts above views of equal sort layer, order and echelon.
    bool topmost = false;
    /// Does not cover the whole screen: views below keep focus and pointer hits; never dimmed;
    /// blocked only when also a popup.
    bool overlapped = false;
    /// Uses `maskColor`; otherwise the root's default mask colour.
    bool overrideColor = false;
    /// The dim mask below the view; alpha 0 means no mask.
    Orrin::Color maskColor{0, 0, 0, 0};
    /// Exempt from notch adaptation.
    bool notNotched = false;

    static UIStyle Get(Orrin::Color maskColor);
    static UIStyle Get(bool popup, bool topmost, bool overlapped);
    static UIStyle Get(bool popup, bool topmost, bool overlapped, Orrin::Color maskColor);
};

/// A style, or none: the view then takes its style from its settings.
using OptionalStyle = std::optional<UIStyle>;

}  // namespace Dorva
