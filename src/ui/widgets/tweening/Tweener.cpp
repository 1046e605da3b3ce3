#include "ui/widgets/tweening/Tweener.h"

namespace Dorva::Tweening {

Tweener* Tweener::From(bool isRelative) {
    // The engine takes it only from plain value and rotation tweens, before they move.
    libraryTween().From(isRelative);
    return this;
}

}  // namespace Dorva::Tweening
