/*
 * Wraps a single OpenAL source number together with the mixer generation it came from. Acquire
 * opens the mixer if needed and borrows a source; Release gives it back. The calls in between
 * check valid first, so after the mixer closes, setters do nothing and queries return their idle
 * values. One voice owns a source at a time, and moving passes that ownership on.
 */
#include "host/audio/AudioVoice.h"

#include "host/audio/AudioMixer.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <algorithm>
#include <utility>

namespace Orrin {

// The moved-from voice is left with 0, so its destructor does not give the same source back twice.
AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : m_source(std::exchange(other.m_source, 0)), m_generation(other.m_generation) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        Release();
        m_source = std::exchange(other.m_source, 0);
        m_generation = other.m_generation;
    }
    return *this;
}

bool AudioVoice::Acquire() {
    Release();
    AudioMixer* mixer = AudioMixer::Find();
    if (!mixer || !mixer->Open()) {
        return false;
    }
    m_source = mixer->NewSource();
    // Read after Open, which advances the generation when it opens the mixer.
    m_generation = mixer->generation();
    return m_source != 0;
}

void AudioVoice::Release() {
    if (m_source == 0) {
        return;
    }
    if (AudioMixer* mixer = AudioMixer::Find()) {
        // FreeSource ignores a source of an older generation, so releasing after a close is
        // harmless.
        mixer->FreeSource(m_source, m_generation);
    }
    m_source = 0;
}

bool AudioVoice::valid() const {
    AudioMixer* mixer = AudioMixer::Find();
    return m_source != 0 && mixer && mixer->isOpen() && mixer->generation() == m_generation;
}

void AudioVoice::SetBuffer(unsigned buffer) {
    if (valid()) {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
    }
}

void AudioVoice::SetLooping(bool looping) {
    if (valid()) {
        alSourcei(m_source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    }
}

void AudioVoice::SetGain(float gain) {
    if (valid()) {
        alSourcef(m_source, AL_GAIN, std::clamp(gain, 0.0f, 4.0f));
    }
}

void AudioVoice::SetPitch(float pitch) {
    if (valid()) {
        // OpenAL wants a pitch above zero, so 0 and negative values become 0.01.
        alSourcef(m_source, AL_PITCH, std::clamp(pitch, 0.01f, 8.0f));
    }
}

void AudioVoice::SetSpatial(bool spatial, float minDistance, float maxDistance) {
    if (!valid()) {
        return;
    }
    // Positions count from the context's listener, which stays at the origin, so callers pass
    // coordinates already local to their own listener.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, spatial ? AL_TRUE : AL_FALSE);
    float low = std::max(minDistance, 0.0f);
    alSourcef(m_source, AL_REFERENCE_DISTANCE, low);
    // Keeps the fading range from being empty: distances of 5 and 5 become 5 and 5.001. With 1 and
    // 500, a voice 250.5 away is heard at half gain.
    alSourcef(m_source, AL_MAX_DISTANCE, std::max(maxDistance, low + 0.001f));
    // A rolloff of 0 turns fading off, and the position is reset so that an earlier placement does
    // not linger.
    alSourcef(m_source, AL_ROLLOFF_FACTOR, spatial ? 1.0f : 0.0f);
    if (!spatial) {
        alSource3f(m_source, AL_POSITION, 0, 0, 0);
    }
}

void AudioVoice::SetPosition(Vector3 local) {
    // The mixer's space has -z ahead.
    if (valid()) {
        // A point 3 ahead is passed as z = -3.
        alSource3f(m_source, AL_POSITION, local.x, local.y, -local.z);
    }
}

void AudioVoice::Play() {
    if (valid()) {
        alSourcePlay(m_source);
    }
}

void AudioVoice::Pause() {
    if (valid()) {
        alSourcePause(m_source);
    }
}

void AudioVoice::Stop() {
    if (valid()) {
        alSourceStop(m_source);
    }
}

namespace {
ALint State(unsigned source) {
    // Starts as stopped, so a query that fails to write a state reads as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}
}  // namespace

bool AudioVoice::playing() const {
    return valid() && State(m_source) == AL_PLAYING;
}

bool AudioVoice::paused() const {
    return valid() && State(m_source) == AL_PAUSED;
}

bool AudioVoice::finished() const {
    if (!valid()) {
        // A voice without a live source counts as finished, so an owner waiting for the end is not
        // left waiting.
        return true;
    }
    ALint state = State(m_source);
    return state != AL_PLAYING && state != AL_PAUSED;
}

float AudioVoice::offsetSeconds() const {
    float offset = 0;
    if (valid()) {
        alGetSourcef(m_source, AL_SEC_OFFSET, &offset);
    }
    return offset;
}

void AudioVoice::Queue(unsigned buffer) {
    if (valid() && buffer != 0) {
        ALuint id = buffer;
        alSourceQueueBuffers(m_source, 1, &id);
    }
}

// Takes back one buffer per call, so a refill calls it until it returns 0.
unsigned AudioVoice::Unqueue() {
    if (!valid()) {
        return 0;
    }
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    if (processed <= 0) {
        return 0;
    }
    ALuint buffer = 0;
    alSourceUnqueueBuffers(m_source, 1, &buffer);
    return buffer;
}

// Includes buffers already played but not yet unqueued.
int AudioVoice::queued() const {
    ALint count = 0;
    if (valid()) {
        alGetSourcei(m_source, AL_BUFFERS_QUEUED, &count);
    }
    return count;
}

}  // namespace Orrin
