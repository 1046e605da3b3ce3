#pragma once
// The handle of one asynchronous catalogue load: `asset` is null until the load is done, and
// stays null when it found nothing. A routine waits on it with `co_await Orrin::Until(handle)`.
#include "host/object/Object.h"
#include "host/object/Routine.h"

namespace Dorva {

class AssetsAsync final : public Orrin::Waitable {
public:
    bool isDone() const override { return m_done; }
    Orrin::Object* asset() const { return m_asset.TryGet(); }
    /// Forgets the asset; the handle stays done.
    void Reset() { m_asset = nullptr; }

    /// Used by the catalogue when the load ends.
    void Finish(Orrin::Object* asset) {
        m_asset = asset;
        m_done = true;
    }

private:
    Orrin::Ref<Orrin::Object> m_asset;
    bool m_done = false;
};

}  // namespace Dorva
