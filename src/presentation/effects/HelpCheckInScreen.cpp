/*
 * Forwards the host's visibility events to one callback, together with the key it was set with;
 * without a callback the events are dropped.
 */
#include "presentation/effects/HelpCheckInScreen.h"

#include "host/object/Fields.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(HelpCheckInScreen, "HelpCheckInScreen")

void HelpCheckInScreen::SetCallBack(std::int32_t key, InScreenCallback callBack) {
    m_key = key;
    m_callBack = std::move(callBack);
}

void HelpCheckInScreen::OnBecameVisible() {
    if (m_callBack) {
        m_callBack(m_key, true);
    }
}

void HelpCheckInScreen::OnBecameInvisible() {
    if (m_callBack) {
        m_callBack(m_key, false);
    }
}

}  // namespace Dorva
