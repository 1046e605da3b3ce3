#pragma once
// The settings the tween handles and the facade pass to the tween engine. They are the
// engine's own enumerations, so a number means the same on both sides and scripts may pass
// the numbers as they stand.
#include "host/tween/TweenEnums.h"

namespace Dorva::Tweening {

using Orrin::Ease;
using Orrin::LoopType;
using Orrin::PathMode;
using Orrin::PathType;
using Orrin::RotateMode;
using Orrin::UpdateType;

}  // namespace Dorva::Tweening
