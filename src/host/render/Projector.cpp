/*
 * Keeps the list of enabled projectors and builds the matrix that each one projects with. OnEnable
 * enters a projector in a list shared through Services, Deactivated or the destructor takes it
 * out, and m_listed keeps it from being entered twice.
 */
#include "host/render/Projector.h"

#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Projector, "Orrin.Projector")

namespace {
struct ProjectorList {
    std::vector<Projector*> projectors;
};
}  // namespace

Projector::~Projector() {
    if (m_listed) {
        if (auto* list = Services::Find<ProjectorList>()) {
            std::erase(list->projectors, this);
        }
    }
}

const std::vector<Projector*>& Projector::All() {
    return Services::Get<ProjectorList>().projectors;
}

void Projector::OnEnable() {
    if (!m_listed) {
        Services::Get<ProjectorList>().projectors.push_back(this);
        m_listed = true;
    }
}

void Projector::Deactivated() {
    if (m_listed) {
        std::erase(Services::Get<ProjectorList>().projectors, this);
        m_listed = false;
    }
}

glm::mat4 Projector::viewProjection() const {
    const Transform& t = transform();
    Vector3 p = t.position();
    Quaternion r = t.rotation();
    // Only position and rotation go in, so the object's scale does not stretch the view. The
    // glm::quat constructor takes w first.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, p.y, p.z)) *
                      glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z));
    // The projector looks along its local +Z but glm's projections look along -Z, so z is negated
    // after the inverse: a point 5 units ahead goes from z 5 to z -5.
    glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
    glm::mat4 projection =
        m_orthographic ? glm::ortho(-m_orthographicSize * m_aspect, m_orthographicSize * m_aspect,
                                    -m_orthographicSize, m_orthographicSize, m_near, m_far)
                       : glm::perspective(glm::radians(m_fieldOfView), m_aspect, m_near, m_far);
    return projection * view;
}

}  // namespace Orrin
