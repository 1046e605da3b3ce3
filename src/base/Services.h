#pragma once
// State belongs to the running host. A static service keeps its fields in one struct,
// reached through `Services::Get<T>()`: the host's registry makes it at first use and destroys
// all of them in reverse order of creation when the host shuts down, before the script state
// closes. Two hosts that run one after the other in a process share nothing.
//
//     struct SchedulerState { std::vector<Task> tasks; };
//     auto& state = Orrin::Services::Get<SchedulerState>();
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orrin {

class Services {
public:
    Services() = default;
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The running host's registry; throws `InvalidOperation` when no host runs.
    static Services& Current();
    static bool HasCurrent();

    /// The state of type T of the running host, made on first use.
    template <class T>
    static T& Get() {
        return Current().Obtain<T>();
    }
    /// The state of type T if it was made, else null; never makes it.
    template <class T>
    static T* Find() {
        if (!HasCurrent()) {
            return nullptr;
        }
        auto& entries = Current().m_index;
        auto it = entries.find(std::type_index(typeid(T)));
        return it == entries.end() ? nullptr : static_cast<T*>(it->second);
    }

    template <class T>
    T& Obtain() {
        auto it = m_index.find(std::type_index(typeid(T)));
        if (it != m_index.end()) {
            return *static_cast<T*>(it->second);
        }
        auto holder = std::make_unique<Holder<T>>();
        holder->type = std::type_index(typeid(T));
        T* state = &holder->value;
        m_states.push_back(std::move(holder));
        m_index.emplace(std::type_index(typeid(T)), state);
        return *state;
    }

    /// Destroys every state, newest first. States made while this runs are destroyed too.
    void Shutdown();

    /// Makes this registry the current one for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(Services& services);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Services* m_previous;
    };

private:
    struct Entry {
        virtual ~Entry() = default;
        std::type_index type = std::type_index(typeid(void));
    };
    template <class T>
    struct Holder final : Entry {
        T value{};
    };
    std::vector<std::unique_ptr<Entry>> m_states;
    std::unordered_map<std::type_index, void*> m_index;
};

}  // namespace Orrin
