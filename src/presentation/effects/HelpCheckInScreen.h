#pragma once
// Tells an effect when the renderer on its object stops or starts being seen by any camera.
#include "base/Callback.h"
#include "host/object/Component.h"

#include <cstdint>

namespace Dorva {

/// (key, visible).
struct InScreenCallback : Orrin::Callback<InScreenCallback, void(std::int32_t, bool)> {
    using Callback::Callback;
};

class HelpCheckInScreen final : public Orrin::Component {
    ORRIN_OBJECT(HelpCheckInScreen, Orrin::Component)

public:
    void SetCallBack(std::int32_t key, InScreenCallback callBack);

    std::int32_t m_key = 0;
    InScreenCallback m_callBack;

protected:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace Dorva
