#pragma once
// The mark of an instance made by a scene-object pool: the template path it was made from.
#include "core/pools/GameObjectPool.h"
#include "host/object/Component.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class GameObjectPool::PoolObject final : public Orrin::Component {
    ORRIN_OBJECT(PoolObject, Orrin::Component)
public:
    static void Describe(Orrin::Fields<PoolObject>& fields);

    std::string value;
};

}  // namespace Dorva
