#pragma once
// A pool of reusable elements: `Get` hands out the element released last, or a new one from the
// create function when none is free; `Release` takes one back. Releasing an element that is
// already in the pool is ignored, so one element is never handed out twice.
//
// Elements are handles (pointers, shared pointers): the pool keeps them and never looks inside.
// It grows without a limit; disposing it drops every free element. Once it is warm, `Get` and
// `Release` allocate nothing: the nodes of the membership set are kept for reuse.
//
// The get and release callbacks run on every element handed out and taken back; an exception
// from one leaves the pool as it was before the call. Main thread only.
#include "core/pools/Disposable.h"

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Dorva {

template <class T>
class ObjectPool : public Disposable {
public:
    using Create = std::function<T()>;
    using Hook = std::function<void(const T&)>;

    explicit ObjectPool(Create create) : m_create(std::move(create)) {}
    ObjectPool(Create create, Hook onGet, Hook onRelease)
        : m_create(std::move(create)),
          m_onGet(std::move(onGet)),
          m_onRelease(std::move(onRelease)) {}

    T Get() {
        T element;
        if (m_stack.empty()) {
            element = m_create();
        } else {
            m_spare.reserve(m_spare.size() + 1);
            element = std::move(m_stack.back());
            m_stack.pop_back();
            m_spare.push_back(m_set.extract(element));
        }
        if (m_onGet) {
            m_onGet(element);
        }
        return element;
    }

    /// Takes `element` back; a second release before the next `Get` of it does nothing.
    void Release(const T& element) {
        if (m_set.contains(element)) {
            return;
        }
        if (m_onRelease) {
            m_onRelease(element);
        }
        m_stack.reserve(m_stack.size() + 1);
        if (m_spare.empty()) {
            m_set.insert(element);
        } else {
            auto node = std::move(m_spare.back());
            m_spare.pop_back();
            node.value() = element;
            m_set.insert(std::move(node));
        }
        m_stack.push_back(element);
    }

    /// Free elements.
    std::size_t countInactive() const { return m_stack.size(); }
    bool Contains(const T& element) const { return m_set.contains(element); }

protected:
    void DisposeManagedObjects() override {
        m_stack.clear();
        m_set.clear();
        m_spare.clear();
    }

private:
    Create m_create;
    Hook m_onGet;
    Hook m_onRelease;
    std::vector<T> m_stack;
    std::unordered_set<T> m_set;
    std::vector<typename std::unordered_set<T>::node_type> m_spare;
};

}  // namespace Dorva
