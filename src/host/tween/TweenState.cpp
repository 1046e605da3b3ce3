/*
 * Runs tweens from a pooled or new object through updates and controls to their kill and reuse. An
 * object keeps one handle slot but gets a new serial and list entry for each life, and while
 * top-level it also hangs in hash chains by target and by id. An update walks one list by index,
 * whereas a control first copies the matching tweens into a buffer, because hooks may change lists
 * and chains underneath. A kill only marks, unlinks and queues; the end of the outermost Busy
 * scope recycles the queue.
 */
#include "host/tween/TweenState.h"

#include "host/platform/Log.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenSelector.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {
// Serials are unique in the process, so that a handle kept across a host restart never
// resolves to a tween of the next host.
std::uint64_t s_nextSerial = 1;

// How many tweens ahead the update pass asks the memory for.
constexpr std::size_t kPrefetchAhead = 4;

// A value that does not equal itself, such as a NaN number, is refused like nil: the map could
// never find it again, so its chain could not be erased.
bool Indexable(const Value& key) {
    return !key.isNil() && key == key;
}

// Claims one level of m_picks. It must exist before Select runs, which uses buffer m_pickDepth -
// 1, and it gives the level back even when a hook throws.
class PickDepth {
public:
    explicit PickDepth(std::size_t& depth) : m_depth(depth) { ++m_depth; }
    ~PickDepth() { --m_depth; }
    PickDepth(const PickDepth&) = delete;
    PickDepth& operator=(const PickDepth&) = delete;

private:
    std::size_t& m_depth;
};
}  // namespace

TweenState::~TweenState() {
    // No hook runs at shutdown: the scripts they call may already be gone.
    for (Tween* tween : m_objects) {
        delete tween;
    }
}

// Pools are keyed by the exact dynamic type, which makes the static_cast in Make valid. A pooled
// object still has its handle slot, so it skips Adopt.
Tween* TweenState::TakeFree(std::type_index type) {
    auto it = m_pools.find(type);
    if (it == m_pools.end() || it->second.empty()) {
        return nullptr;
    }
    Tween* tween = it->second.back();
    it->second.pop_back();
    return tween;
}

void TweenState::Adopt(Tween* tween) {
    tween->m_record->state = this;
    std::uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_objects[slot] = tween;
    } else {
        slot = static_cast<std::uint32_t>(m_objects.size());
        m_objects.push_back(tween);
    }
    tween->m_record->handleSlot = slot;
}

void TweenState::Activate(Tween* tween) {
    tween->m_record->serial = s_nextSerial++;
    AddToList(tween);
}

void TweenState::AddToList(Tween* tween) {
    auto& list = m_lists[static_cast<std::size_t>(tween->m_updateType)];
    tween->m_record->activeSlot = static_cast<std::uint32_t>(list.size());
    list.push_back(tween);
}

void TweenState::RemoveFromList(Tween* tween) {
    auto type = static_cast<std::size_t>(tween->m_updateType);
    auto& list = m_lists[type];
    // A tween that is no longer listed fails this test, so a second removal cannot count the same
    // hole twice.
    if (tween->m_record->activeSlot >= list.size() || list[tween->m_record->activeSlot] != tween) {
        return;
    }
    list[tween->m_record->activeSlot] = nullptr;
    ++m_holes[type];
    // Trailing holes can go without renumbering, but not during a pass, which indexes up to the
    // length it took at its start. With A, B, C listed, removing B leaves one hole; removing C
    // then pops both and the count is 0.
    if (m_iterating == 0) {
        while (!list.empty() && list.back() == nullptr) {
            list.pop_back();
            --m_holes[type];
        }
    }
}

// Closes holes in place and keeps the order. Entries get new slots, so no pass may still be
// walking the list; callers reset m_holes.
void TweenState::Compact(std::vector<Tween*>& list) {
    std::size_t kept = 0;
    for (Tween* tween : list) {
        if (tween) {
            tween->m_record->activeSlot = static_cast<std::uint32_t>(kept);
            list[kept++] = tween;
        }
    }
    list.resize(kept);
}

// Appends to the chain of the key, so selection follows linking order. The member pointers choose
// between the target links and the id links.
void TweenState::Link(Index& index, Tween* tween, Tween* TweenRecord::*prev,
                      Tween* TweenRecord::*next, const Value& key) {
    Chain& chain = index[key];
    tween->m_record.get()->*prev = chain.tail;
    tween->m_record.get()->*next = nullptr;
    if (chain.tail) {
        chain.tail->m_record.get()->*next = tween;
    } else {
        chain.head = tween;
    }
    chain.tail = tween;
}

// The key must be the one the tween was linked under, so callers unlink before they overwrite the
// target or id. In the middle of a chain only the neighbours change; at either end the map entry
// does too.
void TweenState::Unlink(Index& index, Tween* tween, Tween* TweenRecord::*prev,
                        Tween* TweenRecord::*next, const Value& key) {
    Tween* before = tween->m_record.get()->*prev;
    Tween* after = tween->m_record.get()->*next;
    if (before) {
        before->m_record.get()->*next = after;
    }
    if (after) {
        after->m_record.get()->*prev = before;
    }
    if (!before || !after) {
        auto it = index.find(key);
        if (it != index.end()) {
            if (!before) {
                it->second.head = after;
            }
            if (!after) {
                it->second.tail = before;
            }
            if (!it->second.head) {
                index.erase(it);
            }
        }
    }
    tween->m_record.get()->*prev = tween->m_record.get()->*next = nullptr;
}

void TweenState::Unindex(Tween* tween) {
    if (tween->m_record->inTargetIndex) {
        Unlink(m_byTarget, tween, &TweenRecord::targetPrev, &TweenRecord::targetNext,
               tween->m_record->target);
        tween->m_record->inTargetIndex = false;
    }
    if (tween->m_record->inIdIndex) {
        Unlink(m_byId, tween, &TweenRecord::idPrev, &TweenRecord::idNext, tween->m_record->id);
        tween->m_record->inIdIndex = false;
    }
}

void TweenState::SetTarget(Tween* tween, const Value& target) {
    if (tween->m_record->inTargetIndex) {
        Unlink(m_byTarget, tween, &TweenRecord::targetPrev, &TweenRecord::targetNext,
               tween->m_record->target);
        tween->m_record->inTargetIndex = false;
    }
    tween->m_record->target = target;
    const Ref<Mortal>* object = target.TryAs<Ref<Mortal>>();
    // Update watches this block to notice that the target object died; for other kinds of target
    // it is null and the test is skipped.
    tween->m_targetBlock = object ? object->lifeBlock() : nullptr;
    if (tween->m_parent == nullptr && Indexable(target)) {
        Link(m_byTarget, tween, &TweenRecord::targetPrev, &TweenRecord::targetNext, target);
        tween->m_record->inTargetIndex = true;
    }
}

void TweenState::SetId(Tween* tween, const Value& id) {
    if (tween->m_record->inIdIndex) {
        Unlink(m_byId, tween, &TweenRecord::idPrev, &TweenRecord::idNext, tween->m_record->id);
        tween->m_record->inIdIndex = false;
    }
    // An id that cannot be indexed is still stored: a target and id pair compares against this
    // field, which lets a nil id match.
    tween->m_record->id = id;
    if (tween->m_parent == nullptr && Indexable(id)) {
        Link(m_byId, tween, &TweenRecord::idPrev, &TweenRecord::idNext, id);
        tween->m_record->inIdIndex = true;
    }
}

void TweenState::SetUpdateType(Tween* tween, UpdateType type) {
    if (tween->m_updateType == type) {
        return;
    }
    if (tween->m_parent) {
        tween->m_updateType = type;
        return;
    }
    // RemoveFromList finds the list through m_updateType, so the tween must leave before the type
    // changes.
    RemoveFromList(tween);
    tween->m_updateType = type;
    AddToList(tween);
}

void TweenState::Nest(Tween* tween, Sequence* parent) {
    RemoveFromList(tween);
    Unindex(tween);
    tween->m_parent = parent;
    // Control refuses everything but a kill on a nested tween, so one that was paused before could
    // not be resumed through it.
    tween->m_playing = true;
}

// A slot is reused, so the serial decides whether the handle still means this life. The dead test
// covers the time between a kill and the recycling, when the serial still matches.
Tween* TweenState::Resolve(std::uint32_t slot, std::uint64_t serial) const {
    if (slot >= m_objects.size()) {
        return nullptr;
    }
    Tween* tween = m_objects[slot];
    if (tween == nullptr || tween->m_record->serial != serial || tween->m_dead) {
        return nullptr;
    }
    return tween;
}

float TweenState::Random() {
    // xorshift64*
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    // The shift keeps the top 24 bits, 0 to 16777215, which a float holds exactly; divided by
    // 16777216 the result stays below 1. A zero state would stay zero forever, which is why
    // SetSeed replaces a zero seed.
    std::uint64_t bits = (m_random * 0x2545F4914F6CDD1Dull) >> 40;
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

// The dead mark is set before any hook runs, so a hook that kills the tween again returns at once.
// A sequence's children die before its own hook is called, and a standard exception from a hook is
// logged and stops nothing.
void TweenState::Kill(Tween* tween) {
    if (tween == nullptr || tween->m_dead) {
        return;
    }
    Busy busy(*this);
    tween->m_dead = true;
    tween->m_playing = false;
    // Nested tweens are in no list and are not queued: Recycle reaches them through their
    // sequence, and a queue entry would recycle them twice.
    if (tween->m_parent == nullptr) {
        RemoveFromList(tween);
        Unindex(tween);
        m_dying.push_back(tween);
    }
    if (tween->m_isSequence) {
        for (const Sequence::Item& item : static_cast<Sequence*>(tween)->m_items) {
            if (item.tween) {
                Kill(item.tween);
            }
        }
    }
    if (tween->m_callbacks && tween->m_callbacks->onKill) {
        // Taken out first: the hook runs once even if it reaches this tween again.
        Action hook = std::move(tween->m_callbacks->onKill);
        tween->m_callbacks->onKill = {};
        try {
            hook();
        } catch (const std::exception& error) {
            Log::Exception(error, "a tween's kill callback");
        }
    }
}

void TweenState::Recycle(Tween* tween) {
    if (tween->m_isSequence) {
        for (const Sequence::Item& item : static_cast<Sequence*>(tween)->m_items) {
            if (item.tween) {
                Recycle(item.tween);
            }
        }
    }
    if (tween->m_recyclable) {
        tween->ResetAll();
        // Live serials start at 1, so a handle from the finished life no longer matches while the
        // object waits in its pool.
        tween->m_record->serial = 0;
        m_pools[std::type_index(typeid(*tween))].push_back(tween);
        return;
    }
    // The slot is emptied before the object goes, otherwise Resolve would read freed memory and
    // the destructor would delete it again.
    m_objects[tween->m_record->handleSlot] = nullptr;
    m_freeSlots.push_back(tween->m_record->handleSlot);
    delete tween;
}

void TweenState::Settle() {
    while (!m_dying.empty()) {
        Tween* tween = m_dying.back();
        m_dying.pop_back();
        Recycle(tween);
    }
    if (m_iterating == 0) {
        for (std::size_t type = 0; type < m_lists.size(); ++type) {
            // Compacting walks the whole list, so it waits until a quarter are holes: in 12
            // entries, 3 holes give 12 >= 12 and compact, 2 give 8 and do not.
            if (m_holes[type] > 0 && m_holes[type] * 4 >= m_lists[type].size()) {
                Compact(m_lists[type]);
                m_holes[type] = 0;
            }
        }
    }
}

void TweenState::AfterError(Tween* tween) {
    // A hook that threw must not keep a finished tween alive.
    if (!tween->m_dead && tween->m_complete && tween->m_autoKill && !tween->m_parent) {
        Kill(tween);
    }
}

void TweenState::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    Busy busy(*this);
    // Declared after busy and so destroyed before it: when Settle runs, this pass no longer counts
    // and the lists may be shortened.
    struct Iterating {
        int& count;
        explicit Iterating(int& c) : count(c) { ++count; }
        ~Iterating() { --count; }
    } iterating(m_iterating);
    auto typeIndex = static_cast<std::size_t>(type);
    auto& list = m_lists[typeIndex];
    // Tweens made during this pass wait for the next one.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pass walks objects spread over the heap: ask for the next ones early.
        if (i + kPrefetchAhead < count) {
            if (const Tween* ahead = list[i + kPrefetchAhead]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
        }
        // Read by index each time, because a hook that makes a tween may reallocate the list.
        Tween* tween = list[i];
        if (tween == nullptr || !tween->m_playing) {
            continue;
        }
        if (tween->m_targetBlock && !tween->m_targetBlock->object) {
            Kill(tween);
            continue;
        }
        // With a scaled step of 0.01, an unscaled one of 0.02 and a time scale of 2, an
        // independent tween moves 0.04 and another 0.02.
        float dt = (tween->m_independent ? unscaledDeltaTime : deltaTime) * tween->m_timeScale;
        try {
            if (!tween->StepWithinLoop(dt)) {
                tween->Step(dt);
            }
        } catch (const std::exception& error) {
            Log::Exception(error, "a tween");
            AfterError(tween);
        }
    }
    // A hook may start a further update of the same list; if that inner pass moved entries, the
    // outer index would skip tweens.
    if (m_holes[typeIndex] > 0 && m_iterating == 1) {
        Compact(list);
        m_holes[typeIndex] = 0;
    }
}

// A complete tween does not count as being at its start, even at position 0, so one of zero length
// can still be rewound.
bool TweenState::AtStart(const Tween* tween) const {
    return !tween->m_started || (tween->FullPosition() <= 0.0 && !tween->m_complete);
}

// Without includeDelay the delay fields are left alone, so a delay already waited out is not
// waited again. With it, a delay of 0 counts as done at once.
void TweenState::RewindToStart(Tween* tween, bool includeDelay) {
    if (tween->m_started) {
        tween->MoveTo(0.0, Tween::Move::Silent, false);
    }
    tween->m_complete = false;
    tween->m_completedLoops = 0;
    tween->m_position = 0.0f;
    tween->m_backwards = false;
    tween->m_startFired = false;
    tween->m_playFired = false;
    if (includeDelay) {
        tween->m_elapsedDelay = 0.0f;
        tween->m_delayDone = tween->m_delay <= 0.0f;
    }
    if (tween->m_isSequence) {
        static_cast<Sequence*>(tween)->Rewound();
    }
}

bool TweenState::Control(Tween* tween, TweenControl control, const ControlArgs& args) {
    if (tween == nullptr || tween->m_dead) {
        return false;
    }
    if (tween->m_parent && control != TweenControl::Kill) {
        return false;  // its sequence drives it
    }
    Busy busy(*this);
    // A tween whose target is gone is killed whatever was asked, and only a kill request reports
    // that as a success.
    if (!tween->TargetAlive()) {
        Kill(tween);
        return control == TweenControl::Kill;
    }
    try {
        return Apply(tween, control, args);
    } catch (const std::exception&) {
        AfterError(tween);
        throw;
    }
}

bool TweenState::Apply(Tween* tween, TweenControl control, const ControlArgs& args) {
    switch (control) {
        case TweenControl::Complete:
            if (tween->m_loops < 0 || tween->m_complete) {
                return false;
            }
            tween->m_delayDone = true;
            tween->MoveTo(tween->totalDuration(), Tween::Move::Complete, args.flag);
            return true;
        case TweenControl::Flip:
            tween->m_backwards = !tween->m_backwards;
            return true;
        case TweenControl::Goto:
            // std::max(0.0, NaN) gives 0.0, so without this test a NaN position would send the
            // tween to its start.
            if (std::isnan(args.to)) {
                return false;
            }
            tween->m_delayDone = true;
            tween->MoveTo(std::max(0.0, static_cast<double>(args.to)), Tween::Move::Goto, false);
            if (!tween->m_dead) {
                // The end depends on the direction: a backwards tween sent to 0 has nothing left
                // to play and stays stopped, whatever the flag says.
                bool atEnd = tween->m_backwards ? AtStart(tween) : tween->m_complete;
                tween->m_playing = args.flag && !atEnd;
                tween->m_playFired = tween->m_playFired && tween->m_playing;
            }
            return true;
        case TweenControl::Kill:
            // The result is ignored: an endless tween refuses to complete and is killed all the
            // same, and Kill returns at once if completing already killed it.
            if (args.flag) {
                Control(tween, TweenControl::Complete, {});
            }
            Kill(tween);
            return true;
        case TweenControl::Pause:
            if (!tween->m_playing) {
                return false;
            }
            tween->m_playing = false;
            tween->m_playFired = false;
            tween->Fire(&TweenCallbacks::onPause);
            return true;
        case TweenControl::Play:
            if (tween->m_playing || (tween->m_backwards ? AtStart(tween) : tween->m_complete)) {
                return false;
            }
            tween->m_playing = true;
            return true;
        case TweenControl::PlayBackwards:
            if ((tween->m_playing && tween->m_backwards) || AtStart(tween)) {
                return false;
            }
            tween->m_backwards = true;
            tween->m_playing = true;
            return true;
        case TweenControl::PlayForward:
            if ((tween->m_playing && !tween->m_backwards) || tween->m_complete) {
                return false;
            }
            tween->m_backwards = false;
            tween->m_playing = true;
            return true;
        case TweenControl::Restart:
            RewindToStart(tween, args.flag);
            if (!tween->m_dead) {
                tween->m_playing = true;
            }
            return true;
        case TweenControl::Rewind: {
            // Taken before the rewind wipes the evidence. A paused tween at its start with 0.3 of
            // its delay elapsed counts as changed only when the delay is included.
            bool changed =
                tween->m_playing || !AtStart(tween) || (args.flag && tween->m_elapsedDelay > 0.0f);
            RewindToStart(tween, args.flag);
            if (tween->m_dead) {
                return true;
            }
            tween->m_playing = false;
            if (changed) {
                tween->Fire(&TweenCallbacks::onRewind);
            }
            return changed;
        }
        case TweenControl::SmoothRewind:
            if (AtStart(tween)) {
                return false;
            }
            tween->m_backwards = true;
            tween->m_playing = true;
            return true;
        case TweenControl::TogglePause:
            return Control(tween, tween->m_playing ? TweenControl::Pause : TweenControl::Play,
                           args);
    }
    return false;
}

bool TweenState::Excluded(const Tween* tween, std::span<const Value> exclude) const {
    for (const Value& value : exclude) {
        // A nil exclusion is skipped, as it would otherwise match each tween without an id or
        // target.
        if (!value.isNil() && (value == tween->m_record->id || value == tween->m_record->target)) {
            return true;
        }
    }
    return false;
}

// The caller must hold a PickDepth. Growing a deque at its end leaves existing buffers in place,
// so a reference held by an outer call survives a nested selection.
std::vector<TweenState::Pick>& TweenState::Select(const TweenSelector& selector,
                                                  std::span<const Value> exclude) {
    if (m_picks.size() < m_pickDepth) {
        m_picks.resize(m_pickDepth);
    }
    std::vector<Pick>& picks = m_picks[m_pickDepth - 1];
    picks.clear();
    auto take = [&](Tween* tween) {
        if (!tween->m_dead && !Excluded(tween, exclude)) {
            picks.push_back({tween, tween->m_record->serial});
        }
    };
    switch (selector.kind()) {
        case TweenSelector::Kind::All:
            for (const auto& list : m_lists) {
                for (Tween* tween : list) {
                    if (tween) {
                        take(tween);
                    }
                }
            }
            break;
        case TweenSelector::Kind::TargetOrId: {
            const Value& key = selector.first();
            if (!Indexable(key)) {
                break;
            }
            if (auto it = m_byTarget.find(key); it != m_byTarget.end()) {
                for (Tween* t = it->second.head; t; t = t->m_record->targetNext) {
                    take(t);
                }
            }
            if (auto it = m_byId.find(key); it != m_byId.end()) {
                for (Tween* t = it->second.head; t; t = t->m_record->idNext) {
                    // A tween with the key as both target and id was already taken from the target
                    // chain. Picked twice, it would get the control twice, and a Flip would undo
                    // itself.
                    if (!(t->m_record->inTargetIndex && t->m_record->target == key)) {
                        take(t);
                    }
                }
            }
            break;
        }
        case TweenSelector::Kind::TargetAndId: {
            if (!Indexable(selector.first())) {
                break;
            }
            if (auto it = m_byTarget.find(selector.first()); it != m_byTarget.end()) {
                for (Tween* t = it->second.head; t; t = t->m_record->targetNext) {
                    if (t->m_record->id == selector.second()) {
                        take(t);
                    }
                }
            }
            break;
        }
    }
    return picks;
}

int TweenState::Control(const TweenSelector& selector, TweenControl control,
                        const ControlArgs& args, std::span<const Value> exclude) {
    // Keeps picked tweens allocated until the loop is over, so a pick can still be tested after an
    // earlier hook killed it.
    Busy busy(*this);
    PickDepth depth(m_pickDepth);
    std::size_t level = m_pickDepth - 1;
    Select(selector, exclude);
    int count = 0;
    // By index: a hook may start a nested control, which may add a buffer.
    for (std::size_t i = 0; i < m_picks[level].size(); ++i) {
        Pick pick = m_picks[level][i];
        if (pick.tween->m_record->serial != pick.serial || pick.tween->m_dead) {
            continue;
        }
        if (Control(pick.tween, control, args)) {
            ++count;
        }
    }
    return count;
}

bool TweenState::IsTweening(const TweenSelector& selector) {
    Busy busy(*this);
    PickDepth depth(m_pickDepth);
    // A tween whose target died is as good as dead, though it is killed only when it would move.
    for (const Pick& pick : Select(selector, {})) {
        if (pick.tween->TargetAlive()) {
            return true;
        }
    }
    return false;
}

int TweenState::TotalPlaying() const {
    int count = 0;
    for (const auto& list : m_lists) {
        for (const Tween* tween : list) {
            if (tween && !tween->m_dead && tween->m_playing && tween->TargetAlive()) {
                ++count;
            }
        }
    }
    return count;
}

void TweenState::Clear(bool destroy) {
    {
        // The scope ends before the pools are emptied, so when this is the outermost call the
        // recyclable tweens just killed are pooled and freed below too.
        Busy busy(*this);
        Control(TweenSelector::All(), TweenControl::Kill, {});
    }
    if (destroy) {
        for (auto& [type, pool] : m_pools) {
            for (Tween* tween : pool) {
                m_objects[tween->m_record->handleSlot] = nullptr;
                m_freeSlots.push_back(tween->m_record->handleSlot);
                delete tween;
            }
            pool.clear();
        }
    }
}

}  // namespace Orrin
