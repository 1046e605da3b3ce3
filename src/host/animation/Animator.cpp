/*
 * Runs a controller's layered state machine and turns it into property values and events.
 * `Restart` copies the parameters and layers of one machine into a run, and `Sync` rebuilds that
 * run when the machine has changed, so it comes before a layer index is used. `Update` keeps a
 * fixed order: it advances the layers and takes transitions, blends the playing clips into the
 * pose, writes the pose, and last fires the events collected on the way. A position is a fraction
 * of the clip's length that goes on counting past 1, while steps and blends are measured in
 * seconds.
 */
#include "host/animation/Animator.h"

#include "base/Error.h"
#include "base/Services.h"
#include "base/math/Mathf.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationEvents.h"
#include "host/animation/AnimationPlayers.h"
#include "host/animation/AnimatorController.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Animator, "Orrin.Animator")

void Animator::Describe(Fields<Animator>& fields) {
    // The controller is bound to its member and does not pass through
    // `setRuntimeAnimatorController`; `Sync` notices a changed machine at the next use.
    fields.Add("runtimeAnimatorController", &Animator::m_controller)
        .Add("speed", &Animator::m_speed)
        .Add("cullingMode", &Animator::m_cullingMode)
        .Add("updateMode", &Animator::m_updateMode)
        .Add("keepAnimatorStateOnDisable", &Animator::m_keepStateOnDisable);
}

namespace {

// Entry i is the byte i after eight shifts through the reflected CRC-32 polynomial, worked out at
// compile time so that hashing needs one lookup per character.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr auto s_crcTable = MakeCrcTable();

}  // namespace

// The empty name hashes to 0. "123456789" gives the standard check value 0xCBF43926, which as an
// int is -873187034, so negative hashes are normal. Case matters.
int Animator::StringToHash(std::string_view name) {
    // CRC-32, so hashes kept in game data stay valid.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) {
        crc = s_crcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

Animator::~Animator() {
    // Still listed here means that `OnDisable` has not taken it off. The registry is looked up
    // with `Find` and tested, so an animator can also be freed when there is none.
    if (m_listed) {
        if (auto* players = Services::Find<AnimationPlayers>()) {
            players->Remove(*this);
        }
    }
}

// ---- Controller and run -----------------------------------------------------------------------

const AnimatorController* Animator::Machine() const {
    RuntimeAnimatorController* controller = m_controller.TryGet();
    return controller ? controller->stateMachine() : nullptr;
}

void Animator::Sync() const {
    const AnimatorController* machine = Machine();
    // When the machine of the run has been destroyed and no other is set, both sides are null and
    // the comparison sees no change; the layers left over show that the run must be dropped.
    if (machine != m_machine.TryGet() || (machine == nullptr && !m_layers.empty())) {
        // The run is a cache of what the controller says: rebuilding it keeps callers const.
        const_cast<Animator*>(this)->Restart();
    }
}

void Animator::setRuntimeAnimatorController(Shared<RuntimeAnimatorController> controller) {
    m_controller = std::move(controller);
    Restart();
}

bool Animator::isInitialized() const {
    const AnimatorController* machine = Machine();
    return machine != nullptr && !machine->layers.empty();
}

// Throws away positions, blends, layer weights and parameter values and builds them again from the
// controller. Without a machine the run stays empty, so every layer index then fails the check in
// `LayerAt`.
void Animator::Restart() {
    const AnimatorController* machine = Machine();
    m_machine = Ref<AnimatorController>(machine);
    m_layers.clear();
    m_parameters.clear();
    if (machine == nullptr) {
        return;
    }
    for (const AnimatorControllerParameter& each : machine->parameters) {
        // Values of all kinds are kept as a double: a bool is 1 or 0, and a trigger starts unset
        // at 0.
        Parameter parameter{each.name, StringToHash(each.name), static_cast<int>(each.type), 0};
        switch (each.type) {
            case AnimatorControllerParameterType::Float:
                parameter.value = each.defaultFloat;
                break;
            case AnimatorControllerParameterType::Int:
                parameter.value = each.defaultInt;
                break;
            case AnimatorControllerParameterType::Bool:
                parameter.value = each.defaultBool ? 1 : 0;
                break;
            case AnimatorControllerParameterType::Trigger:
                break;
        }
        m_parameters.push_back(std::move(parameter));
    }
    for (std::size_t i = 0; i < machine->layers.size(); ++i) {
        const AnimatorControllerLayer& layer = machine->layers[i];
        LayerRun run;
        // The first layer is the base the others blend over, so its own default weight is ignored.
        run.weight = i == 0 ? 1.0f : layer.defaultWeight;
        // A default name that matches no state falls back to the first one. A layer without states
        // gets -1, which `Update` skips.
        int first = layer.states.empty() ? -1 : 0;
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            if (layer.states[s].name == layer.defaultState) {
                first = static_cast<int>(s);
                break;
            }
        }
        run.current.state = first;
        m_layers.push_back(run);
    }
}

void Animator::setSpeed(float speed) {
    if (!std::isfinite(speed)) {
        ThrowArgumentRange("speed", "a finite number");
    }
    m_speed = speed;
}

void Animator::OnEnable() {
    if (!m_listed) {
        AnimationPlayers::Current().Add(*this);
        m_listed = true;
    }
    // A run is kept only if it was made for the controller's present machine and has layers; on
    // the first enabling there is none yet, so it is built here.
    if (!m_keepStateOnDisable || Machine() != m_machine.TryGet() || m_layers.empty()) {
        Restart();
    }
}

void Animator::OnDisable() {
    if (m_listed) {
        AnimationPlayers::Current().Remove(*this);
        m_listed = false;
    }
}

void Animator::OnDestroy() {
    OnDisable();
}

void Animator::Rebind() {
    m_pose.Rebind();
}

// ---- Layers and states ------------------------------------------------------------------------

int Animator::layerCount() const {
    Sync();
    return static_cast<int>(m_layers.size());
}

const AnimatorControllerLayer& Animator::LayerAt(int layerIndex) const {
    // `Sync` may rebuild the layers, so it has to come before the range check. An index that
    // passes also fits `m_machine->layers`, as `Restart` makes one run for each layer of the
    // machine.
    Sync();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(m_layers.size())) {
        ThrowIndex(layerIndex, m_layers.size());
    }
    return m_machine->layers[static_cast<std::size_t>(layerIndex)];
}

std::string Animator::GetLayerName(int layerIndex) const {
    return LayerAt(layerIndex).name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    Sync();
    for (int i = 0; i < static_cast<int>(m_layers.size()); ++i) {
        if (m_machine->layers[static_cast<std::size_t>(i)].name == layerName) {
            return i;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    // Called for its sync and range check alone; without it the next line could read outside the
    // layers.
    LayerAt(layerIndex);
    return m_layers[static_cast<std::size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    LayerAt(layerIndex);
    if (!std::isfinite(weight)) {
        ThrowArgumentRange("weight", "a finite number");
    }
    // For layer 0 the call is accepted and changes nothing. On the others 1.5 is stored as 1 and
    // -0.5 as 0.
    if (layerIndex > 0) {
        m_layers[static_cast<std::size_t>(layerIndex)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

// Gives null for -1 and for an index past the layer's states. `layer` is not checked here, so it
// must already be known to be valid.
const AnimatorState* Animator::StateAt(int layer, int state) const {
    if (state < 0 || !m_machine) {
        return nullptr;
    }
    const auto& states = m_machine->layers[static_cast<std::size_t>(layer)].states;
    return static_cast<std::size_t>(state) < states.size()
               ? &states[static_cast<std::size_t>(state)]
               : nullptr;
}

// Takes the hash of the bare state name or of layer and state joined by a dot: "Walk" and
// "Base.Walk" both find the state Walk in the layer Base. Of several matches the first wins.
int Animator::FindState(int layer, int hash) const {
    const AnimatorControllerLayer& each = m_machine->layers[static_cast<std::size_t>(layer)];
    for (std::size_t s = 0; s < each.states.size(); ++s) {
        const std::string& name = each.states[s].name;
        if (StringToHash(name) == hash || StringToHash(each.name + "." + name) == hash) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

bool Animator::HasState(int layerIndex, int stateId) const {
    LayerAt(layerIndex);
    return FindState(layerIndex, stateId) >= 0;
}

// `state` must come in as -1, because the search through the layers goes on only while it is
// negative. After a false return `layer` may have been changed, so neither output is to be used.
bool Animator::Locate(int hash, int& layer, int& state, std::string_view what) const {
    if (layer != -1) {
        LayerAt(layer);
        state = FindState(layer, hash);
    } else {
        Sync();
        for (int i = 0; i < static_cast<int>(m_layers.size()) && state < 0; ++i) {
            state = FindState(i, hash);
            layer = i;
        }
    }
    if (state < 0) {
        Log::Warning(fmt::format("The animator of \"{}\" has no state \"{}\"", name(), what));
        return false;
    }
    return true;
}

AnimationClip* Animator::ClipOf(int layer, int state) const {
    const AnimatorState* each = StateAt(layer, state);
    RuntimeAnimatorController* controller = m_controller.TryGet();
    if (each == nullptr || controller == nullptr) {
        return nullptr;
    }
    // The controller has the last word on which clip a state plays. Length, looping, events and
    // pose all ask through here, so they agree on the same clip.
    return controller->ClipFor(each->motion.TryGet());
}

// Never 0: a state without a clip, or with an empty one, counts as one second long. That keeps the
// divisions by the length defined and lets such a state still run towards its exit time.
double Animator::LengthOf(int layer, int state) const {
    AnimationClip* clip = ClipOf(layer, state);
    double length = clip ? clip->length() : 0.0;
    return length > 0 ? length : 1.0;
}

bool Animator::Loops(int layer, int state) const {
    AnimationClip* clip = ClipOf(layer, state);
    return clip != nullptr && clip->isLooping();
}

double Animator::StateSpeed(int layer, int state) const {
    const AnimatorState* each = StateAt(layer, state);
    if (each == nullptr) {
        return 0;
    }
    double speed = each->speed;
    if (!each->speedParameter.empty()) {
        int index = FindParameter(StringToHash(each->speedParameter),
                                  static_cast<int>(AnimatorControllerParameterType::Float),
                                  each->speedParameter);
        // A state speed of 2 and a parameter of 1.5 give 3. If the parameter is not found, the
        // state's own speed stands.
        if (index >= 0) {
            speed *= m_parameters[static_cast<std::size_t>(index)].value;
        }
    }
    // A product that is not finite holds the state still, as adding it would spoil the position
    // for good.
    return std::isfinite(speed) ? speed : 0;
}

// Turns the running fraction into seconds within the clip. At 1.25 in a 2 s clip, looping gives
// 0.5 s, ping-pong 1.5 s on the way back, and the other modes stay at the end, 2 s.
float Animator::SampleTime(int layer, const Playing& playing) const {
    AnimationClip* clip = ClipOf(layer, playing.state);
    if (clip == nullptr) {
        return 0;
    }
    auto length = static_cast<float>(LengthOf(layer, playing.state));
    auto time = static_cast<float>(playing.normalizedTime);
    switch (clip->wrapMode()) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, 1.0f) * length;
        case WrapMode::PingPong:
            return Mathf::PingPong(time, 1.0f) * length;
        default:
            return std::clamp(time, 0.0f, 1.0f) * length;
    }
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    const AnimatorState* state = StateAt(layer, playing.state);
    if (state == nullptr) {
        return info;
    }
    const std::string& layerName = m_machine->layers[static_cast<std::size_t>(layer)].name;
    info.fullPathHash = StringToHash(layerName + "." + state->name);
    info.shortNameHash = StringToHash(state->name);
    info.tagHash = StringToHash(state->tag);
    info.normalizedTime = static_cast<float>(playing.normalizedTime);
    info.length = static_cast<float>(LengthOf(layer, playing.state));
    info.speed = state->speed;
    // Divides the state's own speed out again, leaving the parameter's share: 3 / 2 gives 1.5.
    // With a state speed of 0 that share can't be recovered, and 1 is reported.
    info.speedMultiplier = state->speed != 0
                               ? static_cast<float>(StateSpeed(layer, playing.state) / state->speed)
                               : 1.0f;
    info.loop = Loops(layer, playing.state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    LayerAt(layerIndex);
    return InfoOf(layerIndex, m_layers[static_cast<std::size_t>(layerIndex)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    LayerAt(layerIndex);
    const LayerRun& run = m_layers[static_cast<std::size_t>(layerIndex)];
    return run.inTransition ? InfoOf(layerIndex, run.next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layerIndex) const {
    LayerAt(layerIndex);
    return m_layers[static_cast<std::size_t>(layerIndex)].inTransition;
}

namespace {
// A blend without a duration counts as finished, so its destination shows at full strength at once
// and nothing is divided by 0.
double Progress(double elapsed, double duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
}
}  // namespace

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    LayerAt(layerIndex);
    const LayerRun& run = m_layers[static_cast<std::size_t>(layerIndex)];
    std::vector<AnimatorClipInfo> infos;
    // The current and next infos share a weight of 1: at 0.1 s of a 0.4 s blend this one reports
    // 0.75 and the next 0.25. The layer's weight is not included.
    if (AnimationClip* clip = ClipOf(layerIndex, run.current.state)) {
        double weight =
            run.inTransition ? 1.0 - Progress(run.transitionElapsed, run.transitionDuration) : 1.0;
        infos.push_back({Ref<AnimationClip>(clip), static_cast<float>(weight)});
    }
    return infos;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    LayerAt(layerIndex);
    const LayerRun& run = m_layers[static_cast<std::size_t>(layerIndex)];
    std::vector<AnimatorClipInfo> infos;
    if (!run.inTransition) {
        return infos;
    }
    if (AnimationClip* clip = ClipOf(layerIndex, run.next.state)) {
        double weight = Progress(run.transitionElapsed, run.transitionDuration);
        infos.push_back({Ref<AnimationClip>(clip), static_cast<float>(weight)});
    }
    return infos;
}

// ---- Playing ----------------------------------------------------------------------------------

void Animator::PlayAt(int hash, std::string_view what, int layer, float time, bool fixedTime) {
    // Negative infinity gets through, as it is `KeepTime`, the mark for a time that was left out.
    if (std::isnan(time) || time == std::numeric_limits<float>::infinity()) {
        ThrowArgumentRange(fixedTime ? "fixedTime" : "normalizedTime", "a finite time");
    }
    int state = -1;
    if (!Locate(hash, layer, state, what)) {
        return;
    }
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    double normalized = 0;
    if (time == KeepTime) {
        // A script may ask for the same state every frame; without this return the clip would be
        // thrown back to 0 each time.
        if (run.current.state == state && !run.inTransition) {
            return;
        }
    } else {
        // 0.5 s into a 2 s clip is stored as 0.25.
        normalized = fixedTime ? time / LengthOf(layer, state) : time;
    }
    // The last value sets `fresh`, so the next step's events include those exactly at the starting
    // time.
    run.current = {state, normalized, true};
    run.inTransition = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayAt(StringToHash(stateName), stateName, layer, normalizedTime, false);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    PlayAt(stateNameHash, std::to_string(stateNameHash), layer, normalizedTime, false);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    PlayAt(StringToHash(stateName), stateName, layer, fixedTime, true);
}

void Animator::PlayInFixedTime(int stateNameHash, int layer, float fixedTime) {
    PlayAt(stateNameHash, std::to_string(stateNameHash), layer, fixedTime, true);
}

// Brings both ways of measuring to what `Start` takes, a blend in seconds and an offset as a
// fraction. A duration of 0.25 relative to a current clip of 2 s becomes 0.5 s; an offset of 1 s
// into a destination of 4 s becomes 0.25.
void Animator::CrossFadeTo(int hash, std::string_view what, int layer, float duration,
                           bool fixedDuration, float offset, bool fixedOffset) {
    if (!std::isfinite(duration) || std::isnan(offset) ||
        offset == std::numeric_limits<float>::infinity()) {
        ThrowArgumentRange("transitionDuration", "a finite time");
    }
    int state = -1;
    if (!Locate(hash, layer, state, what)) {
        return;
    }
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    double start = offset == KeepTime ? 0.0 : offset;
    if (fixedOffset) {
        start /= LengthOf(layer, state);
    }
    // With nothing to blend from, the state becomes current at once and the duration is not used.
    if (run.current.state < 0) {
        run.current = {state, start, true};
        return;
    }
    double seconds = fixedDuration ? duration : duration * LengthOf(layer, run.current.state);
    Start(layer, state, std::max(seconds, 0.0), start);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFadeTo(StringToHash(stateName), stateName, layer, normalizedTransitionDuration, false,
                normalizedTimeOffset, false);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFadeTo(stateNameHash, std::to_string(stateNameHash), layer, normalizedTransitionDuration,
                false, normalizedTimeOffset, false);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                                    int layer, float fixedTimeOffset) {
    CrossFadeTo(StringToHash(stateName), stateName, layer, fixedTransitionDuration, true,
                fixedTimeOffset, true);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    CrossFadeTo(stateNameHash, std::to_string(stateNameHash), layer, fixedTransitionDuration, true,
                fixedTimeOffset, true);
}

// Replaces a blend already under way: the current state stays, the earlier destination is dropped
// and the elapsed time begins at 0 again. `duration` is in seconds and not negative, `offset` is a
// fraction of the destination's clip.
void Animator::Start(int layerIndex, int state, double duration, double offset) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layerIndex)];
    run.next = {state, offset, true};
    run.inTransition = true;
    run.transitionDuration = duration;
    run.transitionElapsed = 0;
}

// ---- The step ---------------------------------------------------------------------------------

void Animator::Advance(int layer, Playing& playing, double step) {
    double from = playing.normalizedTime;
    double length = LengthOf(layer, playing.state);
    // A step of 0.1 s at state speed 2 in a 4 s clip adds 0.05. The sum is not wrapped, so 2.5 on
    // a looping clip is the middle of its third round.
    playing.normalizedTime += step * StateSpeed(layer, playing.state) / length;
    if (AnimationClip* clip = ClipOf(layer, playing.state); clip && !clip->events().empty()) {
        // The span is only noted here, in seconds. Receivers may change the run, so firing waits
        // until `Update` is done with the layers and the pose.
        m_spans.push_back({Ref<AnimationClip>(clip), from * length, playing.normalizedTime * length,
                           playing.fresh});
    }
    playing.fresh = false;
}

void Animator::Update(float deltaTime) {
    if (!std::isfinite(deltaTime)) {
        ThrowArgumentRange("deltaTime", "a finite number of seconds");
    }
    Sync();
    if (!m_machine) {
        return;
    }
    double step = static_cast<double>(deltaTime) * m_speed;
    m_spans.clear();
    for (int l = 0; l < static_cast<int>(m_layers.size()); ++l) {
        LayerRun& run = m_layers[static_cast<std::size_t>(l)];
        if (run.current.state < 0) {
            continue;
        }
        // Saved before `Advance` overwrites it, since exit times are tested against the whole
        // stretch this step covers.
        double from = run.current.normalizedTime;
        Advance(l, run.current, step);
        if (run.inTransition) {
            Advance(l, run.next, step);
            // Counted without its sign, so a blend also finishes when playing backwards. The step
            // already contains the animator's speed: at speed 2 a blend of 1 s is over in half a
            // second.
            run.transitionElapsed += std::abs(step);
            // A step of no time only takes transitions; it never ends one.
            if (step != 0 && run.transitionElapsed >= run.transitionDuration) {
                // The destination goes on from the position it reached during the blend. `Advance`
                // has already cleared its `fresh`, so its starting events do not come twice.
                run.current = run.next;
                run.inTransition = false;
            }
        } else {
            // Reached only outside a blend, so a transition that is running is not cut short by
            // another one from the controller.
            TryTransitions(l, from, run.current.normalizedTime);
        }
    }

    // The pose is built after all layers have moved, in layer order, so each layer blends over the
    // result of those before it.
    m_pose.Begin();
    for (int l = 0; l < static_cast<int>(m_layers.size()); ++l) {
        const LayerRun& run = m_layers[static_cast<std::size_t>(l)];
        if (AnimationClip* clip = ClipOf(l, run.current.state)) {
            m_pose.Blend(*clip, SampleTime(l, run.current), run.weight);
        }
        if (run.inTransition) {
            if (AnimationClip* clip = ClipOf(l, run.next.state)) {
                // The current clip went in at the layer's weight, and the destination now pulls
                // the result towards itself. On the first layer, values of 10 and 20 at progress
                // 0.25 give 12.5.
                double progress = Progress(run.transitionElapsed, run.transitionDuration);
                m_pose.Blend(*clip, SampleTime(l, run.next),
                             static_cast<float>(run.weight * progress));
            }
        }
    }
    m_pose.Apply(sceneObject());

    // Receivers may play, update or destroy this animator: walk a list of our own.
    std::vector<EventSpan> spans;
    spans.swap(m_spans);
    // Tested before each span, because a receiver of the one before may have destroyed this
    // animator or its object.
    Ref<Animator> self(this);
    for (const EventSpan& span : spans) {
        AnimationClip* clip = span.clip.TryGet();
        if (!self || !self->sceneObject().alive()) {
            break;
        }
        if (clip) {
            AnimationEvents::Fire(*clip, sceneObject(), span.from, span.to, span.includeFrom,
                                  clip->isLooping(), true);
        }
    }
    // Hands the buffer back so that its memory serves the next step. It is left alone when the
    // animator is gone or a receiver's call has put new spans in the member.
    if (self && m_spans.empty()) {
        spans.clear();
        m_spans.swap(spans);
    }
}

// On a looping clip an exit time below 1 comes round in every loop: with 0.75, a step from 1.7 to
// 1.8 passes it, as the floor goes from 0 to 1. Landing exactly on it counts, and starting from it
// does not. Otherwise the time is met once the position is at or past it, so 2.5 waits for two and
// a half rounds.
bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, bool loops, double from,
                               double to) const {
    double exit = transition.exitTime;
    if (loops && exit < 1.0) {
        return to > from && std::floor(to - exit) > std::floor(from - exit);
    }
    return to >= exit;
}

void Animator::TryTransitions(int layerIndex, double from, double to) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layerIndex)];
    const AnimatorControllerLayer& layer = m_machine->layers[static_cast<std::size_t>(layerIndex)];
    int defaultState = layer.states.empty() ? -1 : 0;
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
        if (layer.states[s].name == layer.defaultState) {
            defaultState = static_cast<int>(s);
            break;
        }
    }
    // An exit transition leads back to the layer's default state. A destination name that matches
    // no state gives -1, and the transition is passed over.
    auto destinationOf = [&](const AnimatorStateTransition& transition) {
        if (transition.isExit) {
            return layer.states.empty() ? -1 : defaultState;
        }
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            if (layer.states[s].name == transition.destinationState) {
                return static_cast<int>(s);
            }
        }
        return -1;
    };
    // These go before the state's own transitions, and the first that holds wins, so their stored
    // order is their priority.
    for (const AnimatorStateTransition& transition : layer.anyStateTransitions) {
        int destination = destinationOf(transition);
        // Without conditions such a transition would be due at every step, and one into the
        // current state would keep restarting it unless it allows that.
        if (destination < 0 || transition.conditions.empty() ||
            (destination == run.current.state && !transition.canTransitionToSelf)) {
            continue;
        }
        if (Holds(transition)) {
            StartTransition(layerIndex, transition, destination);
            return;
        }
    }
    const AnimatorState* state = StateAt(layerIndex, run.current.state);
    if (state == nullptr) {
        return;
    }
    bool loops = Loops(layerIndex, run.current.state);
    for (const AnimatorStateTransition& transition : state->transitions) {
        // With neither an exit time nor a condition, nothing says when to leave, so the transition
        // is not taken.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            continue;
        }
        if (transition.hasExitTime && !ExitTimeReached(transition, loops, from, to)) {
            continue;
        }
        int destination = destinationOf(transition);
        if (destination >= 0 && Holds(transition)) {
            StartTransition(layerIndex, transition, destination);
            return;
        }
    }
}

void Animator::StartTransition(int layerIndex, const AnimatorStateTransition& transition,
                               int destination) {
    // Done only once the transition is sure to start, so the triggers of one that was passed over
    // stay set for a later step.
    TakeTriggers(transition);
    const LayerRun& run = m_layers[static_cast<std::size_t>(layerIndex)];
    // A duration that is not fixed is a fraction of the state being left, not of the destination:
    // 0.5 against a 3 s clip blends for 1.5 s. The offset is already a fraction and goes on
    // unchanged.
    double duration = transition.hasFixedDuration
                          ? transition.duration
                          : transition.duration * LengthOf(layerIndex, run.current.state);
    Start(layerIndex, destination, std::max(duration, 0.0), transition.offset);
}

}  // namespace Orrin
