/*
 * Builds a timeline by passing each call on to the engine tween this handle serves, then returning
 * the same handle so that calls chain. Tweens come in as script handles and are unwrapped to their
 * engine tweens on the way, while positions and intervals go through unchanged.
 */
#include "ui/widgets/tweening/Sequence.h"

namespace Dorva::Tweening {

namespace {
// A null pointer and a free handle both come out as an empty engine handle, so the methods below
// need no check of their own.
Orrin::TweenHandle LibraryOf(const Tween* t) {
    return t ? t->libraryTween() : Orrin::TweenHandle();
}
}  // namespace

Sequence* Sequence::Append(Tween* t) {
    libraryTween().Append(LibraryOf(t));
    return this;
}

Sequence* Sequence::AppendCallback(Orrin::Action callback) {
    libraryTween().AppendCallback(std::move(callback));
    return this;
}

Sequence* Sequence::AppendInterval(float interval) {
    libraryTween().AppendInterval(interval);
    return this;
}

Sequence* Sequence::Insert(float atPosition, Tween* t) {
    libraryTween().Insert(atPosition, LibraryOf(t));
    return this;
}

Sequence* Sequence::InsertCallback(float atPosition, Orrin::Action callback) {
    libraryTween().InsertCallback(atPosition, std::move(callback));
    return this;
}

Sequence* Sequence::Join(Tween* t) {
    libraryTween().Join(LibraryOf(t));
    return this;
}

Sequence* Sequence::Prepend(Tween* t) {
    libraryTween().Prepend(LibraryOf(t));
    return this;
}

Sequence* Sequence::PrependCallback(Orrin::Action callback) {
    libraryTween().PrependCallback(std::move(callback));
    return this;
}

Sequence* Sequence::PrependInterval(float interval) {
    libraryTween().PrependInterval(interval);
    return this;
}

}  // namespace Dorva::Tweening
