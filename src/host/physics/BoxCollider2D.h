#pragma once
// A flat rectangle of `size` about the collider's offset. Negative sizes count as their
// magnitude.
#include "host/physics/Collider2D.h"

namespace Orrin {

class BoxCollider2D final : public Collider2D {
    ORRIN_OBJECT(BoxCollider2D, Collider2D)
public:
    static void Describe(Fields<BoxCollider2D>& fields);
    BoxCollider2D() = default;

    Vector2 size() const { return m_size; }
    void setSize(Vector2 size) { m_size = size; }

    bool ContainsLocal(Vector2 local) const override;

private:
    Vector2 m_size{1, 1};
};

}  // namespace Orrin
