/*
 * Checks the life of pooled scene objects: made from a template path on the first borrow, parked
 * under the pool's inactive container on return, and lent again from there. A PoolObject component
 * on each instance records its path, which is how a return finds the right idle list. Destruction
 * and asynchronous loads take effect later, so the tests call Frames or Deliver before they look
 * at the result. A Ref tests false once its object is destroyed.
 */
#include "PoolFixture.h"
#include "base/Error.h"
#include "core/pools/GameObjectPool.h"
#include "core/pools/PoolObject.h"
#include "host/object/Transform.h"

using namespace Dorva;
using Orrin::Ref;
using Orrin::SceneObject;

namespace {

class GameObjectPoolTest : public Testing::PoolFixture {
protected:
    // Registers the path that the tests borrow from; paths without a template count as missing.
    GameObjectPoolTest() { Template("Bullet"); }
};

}  // namespace

TEST_F(GameObjectPoolTest, TheContainerIsHiddenAndPersistsWithoutAParent) {
    GameObjectPool pool("fx");
    SceneObject* container = pool.container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "#GOP#fx");
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(&container->scene(), &world().persistentScene());

    auto* parent = new SceneObject("ui");
    parent->transform().setLocalPosition({5, 0, 0});
    GameObjectPool under("list", &parent->transform(), true);
    EXPECT_EQ(under.container()->transform().parent(), &parent->transform());
    // The parent sits at (5, 0, 0), but the container's local position is zero, so it lies exactly
    // on its parent.
    EXPECT_EQ(under.container()->transform().localPosition(), Orrin::Vector3(0, 0, 0));
    EXPECT_NE(&under.container()->scene(), &world().persistentScene());
}

// Returning a and then b makes b the next one lent, then a. The reset callback runs on each borrow
// it is passed to, for new and reused instances alike.
TEST_F(GameObjectPoolTest, BorrowedInstancesComeBackLastReturnedFirst) {
    GameObjectPool pool("p");
    std::vector<SceneObject*> reset;
    SceneObjectAction onReset = [&](SceneObject* go) { reset.push_back(go); };
    SceneObject* a = pool.BorrowObject("Bullet", onReset);
    SceneObject* b = pool.BorrowObject("Bullet");
    EXPECT_NE(a, b);
    EXPECT_EQ(reset, std::vector<SceneObject*>{a});
    EXPECT_EQ(a->transform().parent(), nullptr);  // new instances start at the scene root
    ASSERT_NE(a->GetComponent<GameObjectPool::PoolObject>(), nullptr);
    EXPECT_EQ(a->GetComponent<GameObjectPool::PoolObject>()->value, "Bullet");

    a->transform().setLocalPosition({1, 2, 3});
    pool.ReturnObject(a);
    pool.ReturnObject(b);
    EXPECT_EQ(a->transform().parent(), &pool.container()->transform());
    // Being put under the container keeps the local position, so a reused instance still has the
    // placement of its last user.
    EXPECT_EQ(a->transform().localPosition(), Orrin::Vector3(1, 2, 3));
    // The instance itself is never switched off; it is hidden only because the container above it
    // is inactive.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(pool.BorrowObject("Bullet"), b);
    EXPECT_EQ(pool.BorrowObject("Bullet", onReset), a);
    EXPECT_EQ(reset.back(), a);
    EXPECT_EQ(a->transform().parent(), &pool.container()->transform());  // placing is the caller's
}

// If the second return were stored, the same object would be lent to two borrowers. The second
// borrow must therefore give a different one.
TEST_F(GameObjectPoolTest, ADoubleReturnLendsOnceAndADestroyedIdleInstanceIsSkipped) {
    GameObjectPool pool("p");
    SceneObject* a = pool.BorrowObject("Bullet");
    pool.ReturnObject(a);
    pool.ReturnObject(a);
    EXPECT_EQ(pool.idleCount("Bullet"), 1);
    EXPECT_EQ(pool.BorrowObject("Bullet"), a);
    EXPECT_NE(pool.BorrowObject("Bullet"), a);

    SceneObject* b = pool.BorrowObject("Bullet");
    SceneObject* c = pool.BorrowObject("Bullet");
    pool.ReturnObject(b);
    pool.ReturnObject(c);
    // c was returned last and is next in line, so the borrow below has to pass over the destroyed
    // entry to reach b.
    Orrin::Object::DestroyImmediate(c);
    EXPECT_EQ(pool.BorrowObject("Bullet"), b);
}

// The stranger has no PoolObject at all; the foreign one has, but its path "Shell" has no list in
// this pool. Both are destroyed, not left in the scene.
TEST_F(GameObjectPoolTest, WhatThePoolCannotTakeBackIsDestroyed) {
    GameObjectPool pool("p");
    GameObjectPool other("q");
    Template("Shell");
    Ref<SceneObject> stranger(new SceneObject("stranger"));
    Ref<SceneObject> foreign(other.BorrowObject("Shell"));  // a path this pool never served
    pool.ReturnObject(stranger.Get());
    pool.ReturnObject(foreign.Get());
    Frames();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(foreign);

    // A failed borrow must not leave a half-made object behind, so the count is compared around
    // the throw.
    std::size_t before = world().objectCount();
    EXPECT_THROW(pool.BorrowObject("Missing"), Orrin::Error);
    EXPECT_EQ(world().objectCount(), before);
    pool.ReturnObject(nullptr);  // ignored
}

TEST_F(GameObjectPoolTest, DisposingDestroysWhatIsUnderTheContainerOnly) {
    GameObjectPool pool("p");
    Ref<SceneObject> idle(pool.BorrowObject("Bullet"));
    Ref<SceneObject> leftUnder(pool.BorrowObject("Bullet"));
    Ref<SceneObject> movedOut(pool.BorrowObject("Bullet"));
    // New instances start at the scene root, so each is returned once to get it under the
    // container before being borrowed again.
    pool.ReturnObject(idle.Get());
    pool.ReturnObject(leftUnder.Get());
    pool.ReturnObject(movedOut.Get());
    EXPECT_EQ(pool.BorrowObject("Bullet"), movedOut.Get());
    movedOut->transform().SetParent(nullptr);
    EXPECT_EQ(pool.BorrowObject("Bullet"), leftUnder.Get());  // borrowed, still under it
    // What counts is the place in the hierarchy, not whether an object is lent: leftUnder is
    // borrowed and still goes, while movedOut was taken out and stays.
    pool.Dispose();
    Frames();
    EXPECT_FALSE(idle);
    EXPECT_FALSE(leftUnder);
    EXPECT_EQ(pool.container(), nullptr);
    ASSERT_TRUE(movedOut);
    // A disposed pool still accepts a return, but with no container to park the object it destroys
    // it.
    pool.ReturnObject(movedOut.Get());
    Frames();
    EXPECT_FALSE(movedOut);
}

// The log notes the order of callbacks: "r" for reset, "c" for completion with an object, "0" for
// completion with null. Reset comes before completion and is not called for a missing path.
TEST_F(GameObjectPoolTest, AsynchronousBorrows) {
    GameObjectPool pool("p");
    std::string log;
    SceneObject* got = nullptr;
    SceneObjectAction onReset = [&](SceneObject*) { log += "r"; };
    SceneObjectAction onComplete = [&](SceneObject* go) {
        log += go ? "c" : "0";
        got = go;
    };
    pool.BorrowObjectAsync("Bullet", onReset, onComplete);
    EXPECT_EQ(log, "");
    Deliver();
    EXPECT_EQ(log, "rc");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetComponent<GameObjectPool::PoolObject>()->value, "Bullet");

    pool.ReturnObject(got);
    SceneObject* returned = got;
    pool.BorrowObjectAsync("Bullet", onReset, onComplete);  // pooled: at once
    EXPECT_EQ(log, "rcrc");
    EXPECT_EQ(got, returned);

    pool.BorrowObjectAsync("Missing", onReset, onComplete);
    Deliver();
    EXPECT_EQ(log, "rcrc0");

    // The only pooled instance is lent out, so this borrow has to load and is still pending when
    // the pool is disposed. Neither of its callbacks may run after that, even once the load is
    // delivered.
    pool.BorrowObjectAsync("Bullet", onReset, onComplete);
    std::size_t before = world().objectCount();
    pool.Dispose();
    Frames();
    Deliver();
    EXPECT_EQ(log, "rcrc0");
    // The container went, and with it the borrowed instance still under it.
    EXPECT_EQ(world().objectCount(), before - 2);
}
