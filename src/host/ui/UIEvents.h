#pragma once
// The callback types of the controls' events: each event is an ordered list of them, raised
// over a snapshot, so a listener may add or remove listeners or destroy the control.
#include "base/Callback.h"
#include "base/math/Vector.h"

#include <string>

namespace Orrin {

struct BoolChanged : Callback<BoolChanged, void(bool)> {
    using Callback::Callback;
};
struct IntChanged : Callback<IntChanged, void(int)> {
    using Callback::Callback;
};
struct FloatChanged : Callback<FloatChanged, void(float)> {
    using Callback::Callback;
};
struct StringChanged : Callback<StringChanged, void(const std::string&)> {
    using Callback::Callback;
};
struct Vector2Changed : Callback<Vector2Changed, void(Vector2)> {
    using Callback::Callback;
};
/// Decides the character a field takes at a position: 0 refuses it.
struct CharacterValidator
    : Callback<CharacterValidator, char32_t(const std::string&, int, char32_t)> {
    using Callback::Callback;
};

}  // namespace Orrin
