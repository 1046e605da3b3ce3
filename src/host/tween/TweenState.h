#pragma once
// The tween registry of the running host: every tween object, the three update lists, the
// indexes by target and by id, and the pools. Only this folder sees it; others go through
// `Tweens` and `TweenHandle`.
//
// Tweens may be made and killed from inside any hook, also during an update. A killed tween
// leaves a hole in its list and is reused only once no registry call is running, so a pointer
// taken during a call stays valid until that call returns.
#include "base/Value.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenEnums.h"

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orrin {

class TweenSelector;

enum class TweenControl : std::uint8_t {
    Complete,
    Flip,
    Goto,
    Kill,
    Pause,
    Play,
    PlayBackwards,
    PlayForward,
    Restart,
    Rewind,
    SmoothRewind,
    TogglePause,
};

struct ControlArgs {
    float to = 0.0f;    // Goto
    bool flag = false;  // complete first, with callbacks, and play, include the delay
};

class TweenState {
public:
    TweenState() = default;
    ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    /// Marks a registry call in progress: reuse waits until the outermost one ends.
    class Busy {
    public:
        explicit Busy(TweenState& state) : m_state(state) { ++m_state.m_busy; }
        ~Busy() {
            if (--m_state.m_busy == 0) {
                m_state.Settle();
            }
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenState& m_state;
    };

    /// A fresh tween of type T, playing, in the normal update list.
    template <class T>
    T* Make() {
        T* tween = static_cast<T*>(TakeFree(typeid(T)));
        if (tween == nullptr) {
            tween = new T;
            Adopt(tween);
        }
        Activate(tween);
        return tween;
    }

    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    /// Kills a live tween: it leaves every list and index at once, then its kill hook runs.
    void Kill(Tween* tween);
    /// Applies a control to one tween; true when it changed something.
    bool Control(Tween* tween, TweenControl control, const ControlArgs& args);
    /// Applies a control to the selected top-level tweens; returns how many it changed.
    int Control(const TweenSelector& selector, TweenControl control, const ControlArgs& args,
                std::span<const Value> exclude = {});
    bool IsTweening(const TweenSelector& selector);
    int TotalPlaying() const;
    /// Kills every tween; with `destroy` also frees the reusable objects.
    void Clear(bool destroy);

    void SetTarget(Tween* tween, const Value& target);
    void SetId(Tween* tween, const Value& id);
    void SetUpdateType(Tween* tween, UpdateType type);
    /// Takes a top-level tween out of the update lists and indexes, for a sequence to own.
    void Nest(Tween* tween, Sequence* parent);

    /// Resolves a handle; null once the tween died.
    Tween* Resolve(std::uint32_t slot, std::uint64_t serial) const;

    /// Random numbers for shakes; the same seed gives the same shakes.
    void SetSeed(std::uint64_t seed) { m_random = seed ? seed : 0x9E3779B97F4A7C15ull; }
    /// Uniform in [0, 1).
    float Random();

private:
    struct Pick {
        Tween* tween;
        std::uint64_t serial;
    };
    struct Chain {
        Tween* head = nullptr;
        Tween* tail = nullptr;
    };
    using Index = std::unordered_map<Value, Chain, ValueHash>;

    Tween* TakeFree(std::type_index type);
    void Adopt(Tween* tween);
    void Activate(Tween* tween);
    void AddToList(Tween* tween);
    void RemoveFromList(Tween* tween);
    void Link(Index& index, Tween* tween, Tween* TweenRecord::*prev, Tween* TweenRecord::*next,
              const Value& key);
    void Unlink(Index& index, Tween* tween, Tween* TweenRecord::*prev, Tween* TweenRecord::*next,
                const Value& key);
    void Unindex(Tween* tween);
    bool AtStart(const Tween* tween) const;
    void RewindToStart(Tween* tween, bool includeDelay);
    bool Excluded(const Tween* tween, std::span<const Value> exclude) const;
    void AfterError(Tween* tween);
    bool Apply(Tween* tween, TweenControl control, const ControlArgs& args);
    void Recycle(Tween* tween);
    void Settle();
    void Compact(std::vector<Tween*>& list);
    std::vector<Pick>& Select(const TweenSelector& selector, std::span<const Value> exclude);

    std::array<std::vector<Tween*>, 3> m_lists;
    std::array<std::size_t, 3> m_holes{};
    std::vector<Tween*> m_objects;  // by handle slot; owns them
    std::vector<std::uint32_t> m_freeSlots;
    std::unordered_map<std::type_index, std::vector<Tween*>> m_pools;
    Index m_byTarget;
    Index m_byId;
    std::vector<Tween*> m_dying;            // killed during a call, reused once it ends
    std::deque<std::vector<Pick>> m_picks;  // one buffer per nesting depth of control calls
    std::size_t m_pickDepth = 0;
    int m_busy = 0;
    int m_iterating = 0;  // updates walking a list: lists keep their length
    std::uint64_t m_random = 0x9E3779B97F4A7C15ull;
};

}  // namespace Orrin
