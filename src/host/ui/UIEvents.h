#pragma once
// What the controls raise: each value change is an engine event (listeners run in the order
// added, over a snapshot, so a listener may add or remove listeners or destroy the control),
// and an input field's per-character validator is a plain callback.
#include "base/Callback.h"
#include "base/EngineEvent.h"
#include "base/math/Vector.h"

#include <string>

namespace Orrin {

/// Decides the character a field takes at a position: 0 refuses it.
struct CharacterValidator
    : Callback<CharacterValidator, char32_t(const std::string&, int, char32_t)> {
    using Callback::Callback;
};

}  // namespace Orrin
