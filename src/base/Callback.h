#pragma once
// Callbacks with identity, and events as ordered lists of them.
//
// Each callback type is its own class, so that two types with one parameter list never mix:
//
//     struct Action : Orrin::Callback<Action, void()> { using Callback::Callback; };
//
// A callback is a shared handle to a body. Copies compare equal and hash alike; two callbacks
// made from two lambdas never do. The script layer makes bodies that call script functions, one
// body per function, which is what lets scripts remove a callback they added.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orrin {

template <class Signature>
class CallbackBody;

template <class R, class... A>
class CallbackBody<R(A...)> {
public:
    virtual ~CallbackBody() = default;
    virtual R Invoke(A... args) = 0;
};

namespace Detail {
template <class F, class R, class... A>
class FunctionBody final : public CallbackBody<R(A...)> {
public:
    explicit FunctionBody(F function) : m_function(std::move(function)) {}
    R Invoke(A... args) override { return m_function(std::forward<A>(args)...); }

private:
    F m_function;
};
}  // namespace Detail

/// Base of every callback type; `Self` is the type being declared.
template <class Self, class Signature>
class Callback;

template <class Self, class R, class... A>
class Callback<Self, R(A...)> {
public:
    using Signature = R(A...);
    using Body = CallbackBody<R(A...)>;
    using Result = R;

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(std::shared_ptr<Body> body) : m_body(std::move(body)) {}
    template <class F>
    requires(!std::is_base_of_v<Callback, std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, A...>)
        Callback(F function)
        : m_body(std::make_shared<Detail::FunctionBody<std::decay_t<F>, R, A...>>(
              std::move(function))) {}

    /// Calls the body; an empty callback does nothing and returns the default result.
    R operator()(A... args) const {
        if (!m_body) {
            if constexpr (!std::is_void_v<R>) {
                return R{};
            } else {
                return;
            }
        }
        // Keep the body alive while it runs: it may drop the last other copy of itself.
        std::shared_ptr<Body> body = m_body;
        return body->Invoke(std::forward<A>(args)...);
    }

    explicit operator bool() const { return m_body != nullptr; }
    friend bool operator==(const Callback& a, const Callback& b) { return a.m_body == b.m_body; }
    std::size_t Hash() const { return std::hash<const void*>()(m_body.get()); }
    const std::shared_ptr<Body>& body() const { return m_body; }

private:
    std::shared_ptr<Body> m_body;
};

/// The callback without arguments.
struct Action : Callback<Action, void()> {
    using Callback::Callback;
};

/// How a script asked to change an event: replace its handlers, add one, or remove one.
enum class EventChange { Set = 0, Add = 1, Remove = 2 };

/// An ordered list of handlers. Adding appends, removing takes out the last occurrence,
/// assigning replaces the list. A raise walks the list as it was when the raise began, so
/// handlers may add, remove, or destroy the event's owner while it runs; a handler that throws
/// ends that raise.
template <class C>
class Event {
public:
    Event() = default;
    Event(const Event& other) : m_list(other.m_list) {}
    Event& operator=(const Event& other) {
        m_list = other.m_list;
        return *this;
    }

    void Add(const C& callback) {
        if (callback) {
            Writable().push_back(callback);
        }
    }
    /// Removes the last occurrence; false when the callback is not listed.
    bool Remove(const C& callback) {
        if (!m_list) {
            return false;
        }
        for (std::size_t i = m_list->size(); i-- > 0;) {
            if ((*m_list)[i] == callback) {
                Writable().erase(Writable().begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    /// Replaces every handler by `callback` (none when it is empty).
    void Set(const C& callback) {
        m_list.reset();
        Add(callback);
    }
    void Apply(const C& callback, EventChange change) {
        switch (change) {
            case EventChange::Set:
                Set(callback);
                break;
            case EventChange::Add:
                Add(callback);
                break;
            case EventChange::Remove:
                Remove(callback);
                break;
        }
    }
    void Clear() { m_list.reset(); }
    bool empty() const { return !m_list || m_list->empty(); }
    std::size_t Count() const { return m_list ? m_list->size() : 0; }
    bool Contains(const C& callback) const {
        if (m_list) {
            for (const C& c : *m_list) {
                if (c == callback) {
                    return true;
                }
            }
        }
        return false;
    }

    template <class... A>
    void Raise(A&&... args) const {
        // The snapshot keeps the list alive even if a handler destroys this event.
        std::shared_ptr<const std::vector<C>> snapshot = m_list;
        if (!snapshot) {
            return;
        }
        for (const C& callback : *snapshot) {
            callback(args...);
        }
    }

private:
    std::vector<C>& Writable() {
        if (!m_list) {
            m_list = std::make_shared<std::vector<C>>();
        } else if (m_list.use_count() > 1) {
            m_list = std::make_shared<std::vector<C>>(*m_list);
        }
        return *m_list;
    }
    std::shared_ptr<std::vector<C>> m_list;
};

}  // namespace Orrin

template <class C>
requires requires(const C& c) {
    typename C::Body;
    c.Hash();
}
struct std::hash<C> {
    std::size_t operator()(const C& c) const { return c.Hash(); }
};
