// Posting events: choosing the sound, starting voices and streams, stopping them, and the
// per-frame placing and shaping of what plays.
#include "base/Error.h"
#include "host/audio/AudioEngine.h"
#include "host/audio/AudioEngineState.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>

namespace Orrin {

namespace {

// Together the buffers hold 16,384 frames, about 0.34 seconds at 48 kHz; a stream runs dry if it
// is not refilled within that time.
constexpr std::size_t kStreamBuffers = 4;
constexpr std::size_t kStreamFrames = 4096;

// A xorshift generator. A state of 0 would stay 0 for good, so the seed must not be 0; from 1 the
// first result is 270369.
std::uint32_t NextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Walks down the tree of choices to a media leaf. Null means that nothing is to be played, which
// is no error.
const SoundNode* Choose(const SoundNode& node, const GameObjectState* object,
                        const TextMap<std::string>& states, std::uint32_t& random, int depth = 0) {
    if (node.kind == SoundNode::Kind::Media) {
        return &node;
    }
    // The depth limit bounds the recursion for very deep trees.
    if (node.cases.empty() || depth > 32) {
        return nullptr;
    }
    if (node.kind == SoundNode::Kind::Random) {
        // Each random node passed advances the shared state once. With three cases and a first
        // draw of 270369, the remainder is 0 and the first case is picked.
        std::size_t pick = NextRandom(random) % node.cases.size();
        return Choose(*node.cases[pick].node, object, states, random, depth + 1);
    }
    std::string_view value = node.defaultValue;
    // State nodes read the global states, other nodes the object's switches. With no registered
    // object, or a group never set, the node's default value stands.
    const TextMap<std::string>* values = node.kind == SoundNode::Kind::State ? &states
                                         : object                            ? &object->switches
                                                                             : nullptr;
    if (values) {
        if (auto it = values->find(node.group); it != values->end()) {
            value = it->second;
        }
    }
    for (const SoundNode::Case& entry : node.cases) {
        if (entry.value == value) {
            return Choose(*entry.node, object, states, random, depth + 1);
        }
    }
    // A value that matches no case gives silence; the default is not tried in its place.
    return nullptr;
}

// Counts the samples of all the stream's buffers: 4 * 4096 * 2 * 2 = 65,536 bytes for stereo, half
// of that for mono.
std::size_t StreamCharge(int channels) {
    return kStreamBuffers * kStreamFrames * static_cast<std::size_t>(channels) *
           sizeof(std::int16_t);
}

/// Reads the next piece of the stream into `buffer`; false at the end of a stream that does
/// not loop.
bool FillStream(StreamState& stream, unsigned& buffer) {
    AudioMixer& mixer = AudioMixer::Current();
    std::size_t got = stream.file->Read(stream.piece, kStreamFrames);
    // Rewinds at most once per call, so a looping file that yields nothing ends the stream instead
    // of spinning here.
    if (got == 0 && stream.loop && stream.file->Rewind()) {
        got = stream.file->Read(stream.piece, kStreamFrames);
    }
    if (got == 0) {
        // The old buffer has not been touched and stays in `stream.buffers`, so the destructor
        // frees it.
        stream.ended = true;
        return false;
    }
    // A buffer's samples are replaced by deleting it and making a fresh one.
    mixer.FreeBuffer(buffer, mixer.generation());
    // The freed id leaves the list so that the destructor does not free it again. `buffer` is a
    // reference because the caller must queue the new id, not the one it passed in.
    std::erase(stream.buffers, buffer);
    buffer = mixer.NewBuffer(stream.file->channels(), stream.file->sampleRate(),
                             stream.piece.data(), got);
    if (buffer == 0) {
        stream.ended = true;
        return false;
    }
    stream.buffers.push_back(buffer);
    return true;
}

}  // namespace

StreamState::~StreamState() {
    if (AudioMixer* mixer = AudioMixer::Find()) {
        for (unsigned buffer : buffers) {
            mixer->FreeBuffer(buffer, mixer->generation());
        }
    }
}

// Runs the event's actions in order under one playing id. The id is returned even when no voice
// was started, for example after an event that only stops sounds.
PlayingId AudioEngine::PostEvent(std::string_view eventName, SceneObject* object,
                                 std::uint32_t callbackFlags) {
    if (!m_initialized) {
        return 0;
    }
    auto found = m_state->events.find(eventName);
    if (found == m_state->events.end()) {
        // Warns once for each missing name, so an event posted every frame does not flood the log.
        if (m_state->toldMissingEvent.try_emplace(std::string(eventName), true).second) {
            Log::Warning(fmt::format("Sound event {} is in no loaded bank", eventName));
        }
        return 0;
    }
    // The copy holds the bank, so the actions stay valid throughout the loop even if a Stop action
    // removes the last voice using it.
    State::EventRef ref = found->second;
    PlayingId playing = ++m_state->nextPlaying;
    // 0 means "nothing posted", so the counter skips it when it wraps: 4294967295 is followed by
    // 1.
    if (playing == 0) {
        playing = ++m_state->nextPlaying;
    }
    AudioObjectId objectId = object ? ObjectId(*object) : 0;
    GameObjectState* objectState = nullptr;
    if (object) {
        if (auto it = m_state->objects.find(objectId); it != m_state->objects.end()) {
            objectState = &it->second;
        }
    }

    for (const SoundAction& action : ref.event->actions) {
        if (action.kind == SoundAction::Kind::Stop || action.kind == SoundAction::Kind::StopAll) {
            // Stopping reaches only voices posted on the same object; a post without an object has
            // id 0 and stops only others like it. `target` is compared with the name of the event
            // that started the voice. Voices started by earlier actions of this same post can be
            // stopped too.
            std::erase_if(m_state->voices, [&](const std::unique_ptr<VoiceState>& voice) {
                return voice->object == objectId &&
                       (action.kind == SoundAction::Kind::StopAll || voice->event == action.target);
            });
            continue;
        }
        const SoundNode* chosen =
            Choose(*action.sound, objectState, m_state->states, m_state->random);
        if (!chosen) {
            continue;
        }
        auto voice = std::make_unique<VoiceState>();
        voice->playing = playing;
        voice->event = ref.event->name;
        voice->object = objectId;
        voice->bank = ref.bank;
        // Points into the bank's data, which `voice->bank` keeps alive as long as the voice.
        voice->action = &action;
        voice->placed = object != nullptr;
        if (objectState) {
            voice->position = objectState->position;
        } else if (object) {
            voice->position = object->transform().position();
        }
        voice->follow = Ref<SceneObject>(object);
        // With no voice to be had, the remaining actions are dropped, Stop actions included.
        // Voices already started play on.
        if (!voice->voice.Acquire()) {
            Log::Warning(fmt::format("Sound event {}: every voice is in use", eventName));
            break;
        }
        const SoundMediaEntry& entry = ref.bank->data.media[chosen->media];
        if (entry.streamed) {
            // Summed from the live voices rather than kept as a counter, so a stream gives its
            // share back simply by being destroyed.
            std::size_t used = 0;
            for (const auto& other : m_state->voices) {
                used += other->stream ? other->stream->charge : 0;
            }
            std::string fileName = entry.name + ".wem";
            // The locator's copy when it is there, else the one beside the bank, as for banks.
            std::filesystem::path path = std::filesystem::path(ref.bank->folder) / fileName;
            if (m_state->locator) {
                std::error_code missing;
                if (std::string located = m_state->locator(fileName);
                    !located.empty() && std::filesystem::is_regular_file(located, missing)) {
                    path = located;
                }
            }
            auto stream = std::make_unique<StreamState>();
            try {
                stream->file = std::make_unique<AudioFileStream>(path.string());
            } catch (const Error& error) {
                Log::Error(
                    fmt::format("Streamed sound {} stays silent: {}", entry.name, error.message()));
                // Leaving the iteration destroys the local voice, so the one just acquired is not
                // held by a silent sound.
                continue;
            }
            stream->charge = StreamCharge(stream->file->channels());
            std::size_t pool =
                static_cast<std::size_t>(std::max(m_settings.streamingPoolSize, 0)) * 1024;
            // A pool of 256 KB holds exactly four stereo streams of 64 KB; a fifth is refused.
            if (used + stream->charge > pool) {
                Log::Warning(fmt::format(
                    "Streamed sound {} stays silent: the streaming pool is full", entry.name));
                continue;
            }
            // Must be set before the first fill, since FillStream consults it when a short file
            // runs out while the buffers are being filled.
            stream->loop = action.loop;
            for (std::size_t i = 0; i < kStreamBuffers; ++i) {
                unsigned buffer = 0;
                // A short file may fill fewer than four buffers; those already queued still play.
                if (!FillStream(*stream, buffer)) {
                    break;
                }
                voice->voice.Queue(buffer);
            }
            voice->stream = std::move(stream);
            // Looping a stream is done by FillStream rewinding the file. Looping the voice itself
            // would repeat queued pieces.
            voice->voice.SetLooping(false);
        } else {
            const LoadedMedia& media = ref.bank->media[chosen->media];
            if (media.buffer == 0) {
                continue;
            }
            voice->voice.SetBuffer(media.buffer);
            voice->voice.SetLooping(action.loop);
        }
        voice->voice.SetSpatial(action.spatial && voice->placed, action.minDistance,
                                action.maxDistance);
        // Moving the unique_ptr does not move the VoiceState, so the reference stays valid after
        // the push.
        VoiceState& started = *voice;
        m_state->voices.push_back(std::move(voice));
        // Shaped before it plays, so that the sound does not begin with the wrong gain, pitch or
        // place.
        Shape(started);
        started.voice.Play();
    }
    return playing;
}

void AudioEngine::Shape(VoiceState& voice) {
    const SoundAction& action = *voice.action;
    // Starts again from the action's own values on each call, so the curve factors do not pile up
    // from frame to frame.
    float gain = action.volume;
    float pitch = action.pitch;
    const GameObjectState* object = nullptr;
    // A registered object's stored position comes first, then the transform of an unregistered
    // one. When both are gone the voice keeps its last position.
    if (auto it = m_state->objects.find(voice.object); it != m_state->objects.end()) {
        object = &it->second;
        voice.position = object->position;
    } else if (SceneObject* followed = voice.follow.TryGet()) {
        voice.position = followed->transform().position();
    }
    for (const SoundParameterCurve& curve : action.curves) {
        float value = curve.defaultValue;
        // The object's own value overrides the global one, which overrides the curve's default.
        if (auto it = m_state->parameters.find(curve.parameter); it != m_state->parameters.end()) {
            value = it->second;
        }
        if (object) {
            if (auto it = object->parameters.find(curve.parameter);
                it != object->parameters.end()) {
                value = it->second;
            }
        }
        float factor = curve.Evaluate(value);
        if (curve.target == SoundParameterCurve::Target::Volume) {
            // Factors multiply: a volume of 0.8 with two curves at 0.5 gives 0.2. A negative
            // factor counts as silence.
            gain *= std::max(factor, 0.0f);
        } else {
            pitch *= factor;
        }
    }

    voice.voice.SetGain(gain);
    voice.voice.SetPitch(pitch);
    if (voice.placed && action.spatial) {
        // The voice is placed relative to the listener, so the listener's pose must be current
        // before this runs; BeforeMix updates it first.
        voice.voice.SetPosition(m_state->listenerPose.Local(voice.position));
    }
}

void AudioEngine::StopPlayingId(PlayingId playing) {
    if (playing == 0) {
        return;
    }
    // One post can start several voices with the same id, and all of them go.
    std::erase_if(m_state->voices, [&](const std::unique_ptr<VoiceState>& voice) {
        return voice->playing == playing;
    });
}

void AudioEngine::StopAll() {
    // Covers every object, unlike a StopAll action, which is confined to the object it is posted
    // on.
    m_state->voices.clear();
}

bool AudioEngine::IsPlaying(PlayingId playing) const {
    // A sound that has finished still counts until the next BeforeMix removes its voice.
    return std::any_of(
        m_state->voices.begin(), m_state->voices.end(),
        [&](const std::unique_ptr<VoiceState>& voice) { return voice->playing == playing; });
}

std::size_t AudioEngine::voiceCount() const {
    return m_state->voices.size();
}

// The order matters: the listener and objects are placed first, streams refilled next, finished
// voices removed, and the remaining ones shaped with the new positions.
void AudioEngine::BeforeMix() {
    if (!m_initialized) {
        return;
    }
    if (SceneObject* listener = m_state->listener.TryGet()) {
        const Transform& transform = listener->transform();
        m_state->listenerPose =
            ListenerPose::Make(transform.position(), transform.forward(), transform.up());
    }
    for (auto& [id, object] : m_state->objects) {
        // An object that is gone keeps its last stored position, and voices posted on it stay
        // there.
        if (SceneObject* scene = object.object.TryGet()) {
            const Transform& transform = scene->transform();
            object.position = transform.position();
            object.front = transform.forward();
            object.top = transform.up();
        }
    }
    BeforePiece();
    std::erase_if(m_state->voices, [](const std::unique_ptr<VoiceState>& voice) {
        if (voice->stream) {
            // Both tests are needed: `ended` is set while the last pieces are still queued, and a
            // stream that merely ran dry looks finished although its file has more.
            return voice->stream->ended && voice->voice.finished();
        }
        return voice->voice.finished();
    });
    for (auto& voice : m_state->voices) {
        Shape(*voice);
    }
}

// Touches streams only and reads no transforms; a stream that has ended just plays out what it has
// queued.
void AudioEngine::BeforePiece() {
    for (auto& voice : m_state->voices) {
        StreamState* stream = voice->stream.get();
        if (!stream || stream->ended) {
            continue;
        }
        while (unsigned played = voice->voice.Unqueue()) {
            // On failure the stream is marked ended and nothing more is queued; the buffers
            // already taken back are freed with the stream.
            if (!FillStream(*stream, played)) {
                break;
            }
            voice->voice.Queue(played);
        }
        // A stream that ran dry between frames starts again where it is.
        if (!stream->ended && voice->voice.finished() && voice->voice.queued() > 0) {
            voice->voice.Play();
        }
    }
}

}  // namespace Orrin
