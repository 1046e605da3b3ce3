#pragma once
// The base of assets that may be destroyed under their holders: destroying one makes every
// handle and holder test false at once, and its memory goes when the last holder lets go.
#include "host/object/Object.h"

namespace Orrin {

class Asset : public Object {
    ORRIN_OBJECT(Asset, Object)
public:
    Asset() = default;

protected:
    void DestroyNow() override;
};

}  // namespace Orrin
