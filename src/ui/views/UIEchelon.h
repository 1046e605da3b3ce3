#pragma once
// The third sort key of a view, set on its template; a template without one has echelon 0.
#include "host/object/Component.h"

namespace Orrin {
template <class T>
class Fields;
}

class UIEchelon final : public Orrin::Component {
    ORRIN_OBJECT(UIEchelon, Orrin::Component)
public:
    static void Describe(Orrin::Fields<UIEchelon>& fields);
    UIEchelon() = default;

    int echelon = 0;
};
