/*
 * Runs one physics step: bodies move, their colliders are synced into the Bullet world, touching
 * pairs are found, and trigger hooks are called by comparison with the step before. FindContacts
 * returns its pairs sorted by serial and without repeats, and ReportContacts relies on that order
 * to merge them with m_contacts, the pairs of the previous step. Hooks run last, from handles
 * collected beforehand, because they may destroy or switch off the colliders being reported.
 */
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/physics/Collider.h"
#include "host/physics/CollisionScene.h"
#include "host/physics/Rigidbody.h"

#include <algorithm>
#include <tuple>

namespace Orrin {

namespace {

enum class ContactPhase { Enter, Stay, Exit };

// Holds handles, not pointers, since a hook run for an earlier report may destroy a collider named
// in a later one.
struct Report {
    ContactPhase phase;
    Ref<Collider> a;
    Ref<Collider> b;
};

// Orders pairs by the first serial, then the second: (2, 9) comes before (3, 1). The sort and the
// merge must use this same order.
bool Before(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    return std::make_tuple(a1->serial(), b1->serial()) <
           std::make_tuple(a2->serial(), b2->serial());
}

void Tell(Component& receiver, ContactPhase phase, Collider& other) {
    switch (phase) {
        case ContactPhase::Enter:
            receiver.OnTriggerEnter(other);
            break;
        case ContactPhase::Stay:
            receiver.OnTriggerStay(other);
            break;
        case ContactPhase::Exit:
            receiver.OnTriggerExit(other);
            break;
    }
}

/// Every component of the collider's object, and of the body carrying it, hears of `other`.
void Deliver(Collider& self, ContactPhase phase, const Ref<Collider>& other) {
    std::vector<SceneObject*> objects{&self.sceneObject()};
    // A body on the collider's own object adds nothing, or that object's components would hear
    // twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->sceneObject() != objects[0]) {
        objects.push_back(&body->sceneObject());
    }
    // Receivers are gathered before any hook runs, so hooks may add or remove components without
    // upsetting the walk, and `self` is not used after this.
    std::vector<Ref<Component>> receivers;
    for (SceneObject* object : objects) {
        for (Component* component : object->components()) {
            receivers.emplace_back(component);
        }
    }
    World& world = World::Current();
    for (const Ref<Component>& ref : receivers) {
        // Both are looked up anew for each receiver, as the hook before may have destroyed either.
        Component* receiver = ref.TryGet();
        Collider* partner = other.TryGet();
        if (receiver == nullptr || partner == nullptr) {
            continue;
        }
        world.Guard(receiver, [&] { Tell(*receiver, phase, *partner); });
    }
}

}  // namespace

void CollisionScene::Step(double seconds) {
    MoveBodies(seconds);
    Sync();
    ReportContacts(FindContacts());
}

void CollisionScene::MoveBodies(double seconds) {
    // Moving a body only marks colliders dirty; no hook runs, so the list holds still.
    for (Rigidbody* body : m_bodies) {
        body->Advance(seconds, gravity);
    }
}

std::vector<CollisionScene::Contact> CollisionScene::FindContacts() {
    m_world.computeOverlappingPairs();
    Rebalance();
    // Every step judges contact afresh rather than from points kept from earlier steps.
    for (int i = 0; i < m_dispatcher.getNumManifolds(); ++i) {
        m_dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    }
    m_dispatcher.dispatchAllCollisionPairs(m_broadphase.getOverlappingPairCache(),
                                           m_world.getDispatchInfo(), &m_dispatcher);
    std::vector<Contact> found;
    for (int i = 0; i < m_dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = m_dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p) {
            // Bullet also keeps points that are close but still apart, with a distance above zero:
            // 0.01 is no contact, 0 is.
            touching = manifold->getContactPoint(p).getDistance() <= 0;
        }
        if (!touching) {
            continue;
        }
        Collider* a = ColliderOf(manifold->getBody0());
        Collider* b = ColliderOf(manifold->getBody1());
        // The lower serial goes first, so a pair reads the same whichever way round Bullet holds
        // it.
        if (b->serial() < a->serial()) {
            std::swap(a, b);
        }
        found.push_back({a, b});
    }
    std::sort(found.begin(), found.end(),
              [](const Contact& x, const Contact& y) { return Before(x.a, x.b, y.a, y.b); });
    found.erase(
        std::unique(found.begin(), found.end(),
                    [](const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }),
        found.end());
    return found;
}

void CollisionScene::ReportContacts(std::vector<Contact> current) {
    std::vector<Report> reports;
    auto old = m_contacts.begin();
    auto now = current.begin();
    // With old pairs (1, 2), (3, 4) and new pairs (1, 2), (2, 5), the merge gives Stay for (1, 2),
    // Enter for (2, 5) and Exit for (3, 4).
    while (old != m_contacts.end() || now != current.end()) {
        if (now == current.end() ||
            (old != m_contacts.end() && Before(old->a, old->b, now->a, now->b))) {
            reports.push_back({ContactPhase::Exit, Ref<Collider>(old->a), Ref<Collider>(old->b)});
            ++old;
        } else if (old == m_contacts.end() || Before(now->a, now->b, old->a, old->b)) {
            reports.push_back({ContactPhase::Enter, Ref<Collider>(now->a), Ref<Collider>(now->b)});
            ++now;
        } else {
            reports.push_back({ContactPhase::Stay, Ref<Collider>(now->a), Ref<Collider>(now->b)});
            ++old;
            ++now;
        }
    }
    // Stored before the hooks run; the reports no longer need the old list.
    m_contacts = std::move(current);
    // Hooks may switch colliders off or destroy them: a collider that left the scene hears
    // and causes nothing more.
    auto inScene = [this](const Ref<Collider>& ref) {
        Collider* collider = ref.TryGet();
        return collider && collider->m_scene == this;
    };
    for (const Report& report : reports) {
        if (inScene(report.a) && inScene(report.b)) {
            Deliver(*report.a.TryGet(), report.phase, report.b);
        }
        // Checked again because the hooks just run for `a` may have removed either one.
        if (inScene(report.a) && inScene(report.b)) {
            Deliver(*report.b.TryGet(), report.phase, report.a);
        }
    }
}

}  // namespace Orrin
