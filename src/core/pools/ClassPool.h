#pragma once
// A pool of records of class T made with T's default constructor. It owns every record it ever
// made and hands out plain pointers to them, which stay valid until the pool is destroyed, also
// after it was disposed.
#include "core/pools/ObjectPool.h"

#include <memory>
#include <vector>

namespace Dorva {

template <class T>
class ClassPool : public ObjectPool<T*> {
public:
    using Hook = typename ObjectPool<T*>::Hook;

    ClassPool() : ObjectPool<T*>([this] { return Make(); }) {}
    ClassPool(Hook onGet, Hook onRelease)
        : ObjectPool<T*>([this] { return Make(); }, std::move(onGet), std::move(onRelease)) {}

    /// Records made so far, free or handed out.
    std::size_t countAll() const { return m_made.size(); }

private:
    T* Make() {
        m_made.push_back(std::make_unique<T>());
        return m_made.back().get();
    }
    std::vector<std::unique_ptr<T>> m_made;
};

}  // namespace Dorva
