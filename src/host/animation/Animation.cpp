/*
 * Plays named clips on a scene object by keeping one `AnimationState` per clip name. The play,
 * fade and stop calls only change those states; `Pose` does the work, advancing time and weight,
 * blending the enabled states by layer, applying the result and then firing events. States are
 * built from the clip fields on first use, so methods that read them call `EnsureStates` first.
 * While enabled, the component is listed with `AnimationPlayers`, whose `Tick` is installed once
 * in the world's `Routines` phase.
 */
#include "host/animation/Animation.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Mathf.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationEvents.h"
#include "host/animation/AnimationPlayers.h"
#include "host/animation/AnimationState.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Animation, "Orrin.Animation")

void Animation::Describe(Fields<Animation>& fields) {
    // The states are not among the described fields; `EnsureStates` makes them from `clips` and
    // `clip`.
    fields.Add("clip", &Animation::m_clip)
        .Add("clips", &Animation::m_clips)
        .Add("playAutomatically", &Animation::m_playAutomatically)
        .Add("wrapMode", &Animation::m_wrapMode)
        .Add("cullingType", &Animation::m_cullingType);
}

void Animation::Install() {
    AnimationPlayers& players = AnimationPlayers::Current();
    // The flag sits on the players object, so repeated calls add the tick only once per such
    // object.
    if (players.installed) {
        return;
    }
    players.installed = true;
    World::Current().Install(Phase::Routines, 0, [] { AnimationPlayers::Current().Tick(); });
}

Animation::~Animation() {
    for (AnimationState* state : m_states) {
        state->Retire();
    }
    if (m_listed) {
        // The list may already be gone when a component is destroyed, so it is looked up and
        // tested for null.
        if (auto* players = Services::Find<AnimationPlayers>()) {
            players->Remove(*this);
        }
    }
}

void Animation::setClip(Shared<AnimationClip> clip) {
    m_clip = std::move(clip);
    // Before the states are made there is nothing to add, as `EnsureStates` will pick up `m_clip`
    // later. A state that already has this name is kept, with the clip it holds.
    if (m_statesMade && m_clip && GetState(m_clip->name()) == nullptr) {
        AddClip(m_clip, m_clip->name());
    }
}

void Animation::EnsureStates() const {
    if (m_statesMade) {
        return;
    }
    // Set before any clip is added: `AddClip` and `RemoveClip` call back into this method, and
    // would recurse without end otherwise.
    m_statesMade = true;
    auto* self = const_cast<Animation*>(this);
    for (const Shared<AnimationClip>& each : m_clips) {
        // The first clip with a given name wins; later ones in the list are skipped instead of
        // replacing it.
        if (each && GetState(each->name()) == nullptr) {
            self->AddClip(each, each->name());
        }
    }
    if (m_clip && GetState(m_clip->name()) == nullptr) {
        self->AddClip(m_clip, m_clip->name());
    }
}

const std::vector<AnimationState*>& Animation::states() const {
    EnsureStates();
    return m_states;
}

void Animation::AddClip(Shared<AnimationClip> clip, std::string name) {
    if (!clip) {
        ThrowArgumentNull("clip");
    }
    EnsureStates();
    // Names stay unique because an existing state is retired first, so a pointer to it must not be
    // kept across this call. It has to happen before `name` is moved away.
    RemoveClip(name);
    auto* state = new AnimationState(std::move(name), std::move(clip));
    state->setWrapMode(m_wrapMode);
    m_states.push_back(state);
}

void Animation::RemoveClip(std::string_view name) {
    EnsureStates();
    auto found = std::find_if(m_states.begin(), m_states.end(),
                              [&](AnimationState* each) { return each->name() == name; });
    if (found != m_states.end()) {
        AnimationState* state = *found;
        m_states.erase(found);
        state->Retire();
    }
}

int Animation::GetClipCount() const {
    return static_cast<int>(states().size());
}

AnimationState* Animation::GetState(std::string_view name) const {
    // Does not build the states itself, which lets `EnsureStates` use it while building. Other
    // callers must make sure they exist.
    for (AnimationState* each : m_states) {
        if (each->name() == name) {
            return each;
        }
    }
    return nullptr;
}

bool Animation::isPlaying() const {
    const auto& all = states();
    return std::any_of(all.begin(), all.end(), [](AnimationState* s) { return s->enabled(); });
}

bool Animation::IsPlaying(std::string_view name) const {
    EnsureStates();
    AnimationState* state = GetState(name);
    return state != nullptr && state->enabled();
}

bool Animation::Play() {
    return m_clip && Play(m_clip->name());
}

bool Animation::Play(std::string_view name) {
    EnsureStates();
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        return false;
    }
    // Only states on the target's layer are stopped, so clips on other layers play on.
    for (AnimationState* each : m_states) {
        if (each != target && each->layer() == target->layer()) {
            StopState(*each);
        }
    }
    // The time is left alone: playing a state that is already running does not restart it, while a
    // stopped one begins at 0.
    target->setEnabled(true);
    target->m_weight = 1;
    target->m_fadeSpeed = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    // NaN would slip past the `<= 0` test below and spread into the weights.
    if (!std::isfinite(fadeLength)) {
        ThrowArgumentRange("fadeLength", "a finite number of seconds");
    }
    EnsureStates();
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        return;
    }
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    for (AnimationState* each : m_states) {
        if (each == target || each->layer() != target->layer() || !each->enabled()) {
            continue;
        }
        each->m_targetWeight = 0;
        // Speed is weight per second, scaled so that the fade ends after `fadeLength`: a weight of
        // 0.5 over 0.25 seconds falls at 2 per second.
        each->m_fadeSpeed = each->m_weight / fadeLength;
        each->m_stopAtZero = true;
    }
    // A target that is already playing keeps its weight and rises from there, which avoids a jump
    // when a fade is reversed halfway.
    if (!target->enabled()) {
        target->setEnabled(true);
        target->m_weight = 0;
    }
    target->m_targetWeight = 1;
    target->m_fadeSpeed = (1 - target->m_weight) / fadeLength;
    target->m_stopAtZero = false;
}

// Resets the state for its next start: time 0, full weight in case it is enabled without `Play`,
// and `m_fresh` set so that the next step counts as the first.
void Animation::StopState(AnimationState& state) {
    state.m_enabled = false;
    state.m_time = 0;
    state.m_fresh = true;
    state.m_fadeSpeed = 0;
    state.m_stopAtZero = false;
    state.m_weight = 1;
}

void Animation::Stop() {
    for (AnimationState* each : states()) {
        StopState(*each);
    }
}

void Animation::Stop(std::string_view name) {
    EnsureStates();
    if (AnimationState* state = GetState(name)) {
        StopState(*state);
    }
}

void Animation::Rewind() {
    for (AnimationState* each : states()) {
        each->setTime(0);
    }
}

void Animation::Rewind(std::string_view name) {
    EnsureStates();
    if (AnimationState* state = GetState(name)) {
        state->setTime(0);
    }
}

void Animation::Sample() {
    // Poses the object at the current times and weights; nothing advances and no events fire.
    Pose(false, 0);
}

void Animation::Step(float deltaTime) {
    // A NaN or infinite step would be added to the states' times and stay there.
    if (!std::isfinite(deltaTime)) {
        ThrowArgumentRange("deltaTime", "a finite number of seconds");
    }
    Pose(true, deltaTime);
}

namespace {

bool PlaysOnce(WrapMode mode) {
    return mode == WrapMode::Default || mode == WrapMode::Once;
}

// A state's time keeps growing, and is folded into the clip only here. At 1.25 in a clip of length
// 1, `Loop` gives 0.25, `PingPong` 0.75 and the other modes 1. A looping clip without length gives
// 0.
float SampleTime(WrapMode mode, float time, float length) {
    switch (mode) {
        case WrapMode::Loop:
            return length > 0 ? Mathf::Repeat(time, length) : 0;
        case WrapMode::PingPong:
            return length > 0 ? Mathf::PingPong(time, length) : 0;
        default:
            return std::clamp(time, 0.0f, length);
    }
}

// The stretch of time one state covered in this step, kept until the pose is applied. The clip is
// held by handle because an event handler may remove it.
struct Span {
    Ref<AnimationClip> clip;
    double from;
    double to;
    bool includeFrom;
    bool looping;
};

}  // namespace

void Animation::Pose(bool advance, float deltaTime) {
    EnsureStates();
    std::vector<Span> spans;
    std::vector<Ref<AnimationState>> finished;
    m_pose.Begin();
    // Lower layers first, so higher ones blend over them.
    std::vector<AnimationState*> order(m_states.begin(), m_states.end());
    // The copy is sorted, so `m_states` keeps its own order, and the stable sort blends states of
    // equal layer in the order they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](AnimationState* a, AnimationState* b) { return a->layer() < b->layer(); });
    for (AnimationState* state : order) {
        AnimationClip* clip = state->clip();
        if (!state->enabled() || clip == nullptr) {
            continue;
        }
        WrapMode mode = state->effectiveWrapMode();
        float length = clip->length();
        if (advance) {
            if (state->m_fadeSpeed != 0) {
                float step = state->m_fadeSpeed * deltaTime;
                float gap = state->m_targetWeight - state->m_weight;
                // Snaps to the target when the step would reach or pass it: at speed 4 and steps
                // of 0.1 seconds the weight goes 0, 0.4, 0.8, 1.
                if (std::abs(gap) <= step) {
                    state->m_weight = state->m_targetWeight;
                    state->m_fadeSpeed = 0;
                } else {
                    state->m_weight += gap > 0 ? step : -step;
                }
                // A state that has faded out is stopped and skipped at once, so it adds neither a
                // pose nor events in this step.
                if (state->m_stopAtZero && state->m_weight <= 0) {
                    StopState(*state);
                    continue;
                }
            }
            float from = state->m_time;
            state->m_time += deltaTime * state->m_speed;
            bool looping = mode == WrapMode::Loop || mode == WrapMode::PingPong;
            // A looping state passes its unfolded time on, so a step from 0.9 to 1.15 still shows
            // that it crossed the end at 1. Other modes stop at the clip's length.
            double to = looping ? state->m_time : std::min(state->m_time, length);
            if (!clip->events().empty()) {
                spans.push_back({Ref<AnimationClip>(clip), from, to, state->m_fresh, looping});
            }
            state->m_fresh = false;
            // The state is only noted here, so its last frame is still blended and applied before
            // it stops.
            if (PlaysOnce(mode) && state->m_time >= length) {
                finished.emplace_back(state);
            }
        }
        m_pose.Blend(*clip, SampleTime(mode, state->m_time, length), state->m_weight);
    }
    m_pose.Apply(sceneObject());
    // Stopping comes before the events: a handler that plays the same clip again would otherwise
    // have its new start undone.
    for (const Ref<AnimationState>& each : finished) {
        if (AnimationState* state = each.TryGet()) {
            StopState(*state);
        }
    }
    Ref<Animation> self(this);
    for (const Span& span : spans) {
        // Handlers can destroy this component or its object, so both are checked before each span.
        // `self` is tested first, since `sceneObject()` must not be called on a destroyed
        // component.
        if (!self || !sceneObject().alive()) {
            break;
        }
        if (AnimationClip* clip = span.clip.TryGet()) {
            AnimationEvents::Fire(*clip, sceneObject(), span.from, span.to, span.includeFrom,
                                  span.looping, false);
        }
    }
}

void Animation::OnEnable() {
    if (!m_listed) {
        AnimationPlayers::Current().Add(*this);
        m_listed = true;
    }
    // Runs at each enabling. Disabling leaves the states as they were, so a clip cut off midway
    // goes on from its kept time.
    if (m_playAutomatically && m_clip) {
        Play();
    }
}

void Animation::OnDisable() {
    if (m_listed) {
        AnimationPlayers::Current().Remove(*this);
        m_listed = false;
    }
}

void Animation::OnDestroy() {
    // `m_listed` makes a second call harmless, so this works whether or not the component was
    // disabled before.
    OnDisable();
}

}  // namespace Orrin
