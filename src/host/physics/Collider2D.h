#pragma once
// A flat collider: a shape in its object's local XY plane, found by 2D queries. It takes part
// while it is enabled on an active object. Shapes differ only in how they test a point.
#include "base/math/Vector.h"
#include "host/object/Component.h"

namespace Orrin {

template <class T>
class Fields;

class Collider2D : public Behaviour {
    ORRIN_OBJECT(Collider2D, Behaviour)
public:
    static void Describe(Fields<Collider2D>& fields);
    ~Collider2D() override;

    /// The shape's centre in the object's local plane.
    Vector2 offset() const { return m_offset; }
    void setOffset(Vector2 offset) { m_offset = offset; }
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger) { m_isTrigger = trigger; }

    /// Whether a point of the local plane lies in the shape.
    virtual bool ContainsLocal(Vector2 local) const = 0;
    /// Whether a world point, brought into the local plane, lies in the shape.
    bool OverlapPoint(Vector2 point) const;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 m_offset;
    bool m_isTrigger = false;
};

}  // namespace Orrin
