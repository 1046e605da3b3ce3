#pragma once
// Kept on a greyed UI graphic's object: the material the graphic had before, given back when
// the grey is taken off.
#include "base/Handle.h"
#include "host/object/Component.h"

namespace Orrin {
class Material;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class MaterialStorage : public Orrin::Behaviour {
    ORRIN_OBJECT(MaterialStorage, Orrin::Behaviour)
public:
    static void Describe(Orrin::Fields<MaterialStorage>& fields);

    Orrin::Shared<Orrin::Material> material;
};

}  // namespace Dorva
