#pragma once
// A box collider: an oriented box of `size` around `center`, both in the object's own axes
// and scaled with it. Negative sizes count by their magnitude.
#include "host/physics/Collider.h"

namespace Orrin {

class BoxCollider : public Collider {
    ORRIN_OBJECT(BoxCollider, Collider)
public:
    BoxCollider() = default;
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 center() const { return m_center; }
    /// Throws `ArgumentRange` for a value that is not finite.
    void setCenter(Vector3 center);
    Vector3 size() const { return m_size; }
    void setSize(Vector3 size);

protected:
    ColliderShape BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return m_center; }

private:
    Vector3 m_center{0, 0, 0};
    Vector3 m_size{1, 1, 1};
};

}  // namespace Orrin
