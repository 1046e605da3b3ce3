/*
 * Supplies the out-of-line Vector4 operations, mostly by handing them to the VectorAlgorithms
 * templates, which here need just the type's operators, Dot and Zero; Min, Max and Lerp work on
 * the components or reuse LerpUnclamped.
 */
#include "base/math/Vector4.h"

#include "base/math/VectorAlgorithms.h"

namespace Orrin {

namespace {
constexpr float Vector4::*kParts[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
}

float Vector4::operator[](int index) const {
    // CheckedIndex throws before the table is read, so no index outside 0 to 3 reaches kParts.
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 4)];
}
float& Vector4::operator[](int index) {
    return this->*kParts[VectorAlgorithms::CheckedIndex(index, 4)];
}

float Vector4::magnitude() const {
    return VectorAlgorithms::Magnitude(*this);
}
Vector4 Vector4::normalized() const {
    return VectorAlgorithms::Normalized(*this);
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistance) {
    // A negative maxDistance moves away from the target.
    return VectorAlgorithms::MoveTowards(current, target, maxDistance);
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    return VectorAlgorithms::Project(v, onNormal);
}

}  // namespace Orrin
