/*
 * Keeps the list of enabled shots that the brains choose from. Enabling a shot appends it with a
 * fresh activation number, and disabling or destroying it takes it out, along with handles that
 * have gone dead.
 */
#include "host/cameras/VirtualCameraBase.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {
struct ShotList {
    std::vector<Ref<VirtualCameraBase>> shots;
    // Only counts up, so a later enable has the larger number; 0 on a shot means it was never
    // enabled.
    std::uint64_t activations = 0;
};
ShotList& Shots() {
    return Services::Get<ShotList>();
}
void Drop(const VirtualCameraBase& shot) {
    ShotList* list = Services::Find<ShotList>();
    if (!list) {
        return;
    }
    std::erase_if(list->shots,
                  [&](const Ref<VirtualCameraBase>& r) { return !r || r.TryGet() == &shot; });
}
}  // namespace

ORRIN_DEFINE_TYPE(VirtualCameraBase, "Orrin.VirtualCameraBase")

void VirtualCameraBase::Describe(Fields<VirtualCameraBase>& fields) {
    fields.Add("priority", &VirtualCameraBase::m_priority);
    fields.Add("follow", &VirtualCameraBase::m_follow);
    fields.Add("lookAt", &VirtualCameraBase::m_lookAt);
    fields.Add("fieldOfView", &VirtualCameraBase::m_fieldOfView);
}

VirtualCameraBase::~VirtualCameraBase() {
    Drop(*this);
}

void VirtualCameraBase::setFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        ThrowArgumentRange("fieldOfView", "must be a finite number of degrees");
    }
    // Finite values are pulled into range, not refused: 200 becomes 179 and 0 becomes 1.
    m_fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

const std::vector<Ref<VirtualCameraBase>>& VirtualCameraBase::All() {
    return Shots().shots;
}

void VirtualCameraBase::OnEnable() {
    ShotList& list = Shots();
    // Removing the shot first keeps it from being listed twice and the list in order of
    // activation.
    Drop(*this);
    m_activation = ++list.activations;
    list.shots.emplace_back(this);
}

void VirtualCameraBase::OnDisable() {
    Drop(*this);
}

}  // namespace Orrin
