#pragma once
// Components that a pool may reset before reuse.

namespace Dorva {

class IResettable {
public:
    virtual void Reset() = 0;

protected:
    ~IResettable() = default;
};

}  // namespace Dorva
