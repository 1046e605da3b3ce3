/*
 * Plays one clip through a pooled voice that is held only from Play to Stop. Play takes the voice,
 * registers with PlainAudio and starts it; Refresh then copies the public fields to the voice, so
 * changes to them are heard while it plays. Stop undoes both steps, and Refresh calls it when a
 * clip has run out.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioVoice.h"
#include "host/audio/PlainAudio.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(AudioSource, "Orrin.AudioSource")

AudioSource::AudioSource() : m_voice(std::make_unique<AudioVoice>()) {}

// Defined here because the header only declares AudioVoice, and deleting it needs the full type.
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("mute", &AudioSource::mute);
    fields.Add("playOnAwake", &AudioSource::playOnAwake);
    fields.Add("spatialBlend", &AudioSource::spatialBlend);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Add("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::Play() {
    // Clears a running or paused playback, so a second Play starts again from the beginning.
    Stop();
    if (!clip || !enabled() || !sceneObject().activeInHierarchy()) {
        return;
    }
    unsigned buffer = clip->buffer();
    if (buffer == 0 || !m_voice->Acquire()) {
        return;
    }
    m_voice->SetBuffer(buffer);
    PlainAudio::Current().Add(*this);
    // Started first: a voice that has not started counts as finished.
    m_voice->Play();
    Refresh();
}

void AudioSource::Stop() {
    m_voice->Release();
    m_paused = false;
    if (PlainAudio* audio = PlainAudio::Find()) {
        audio->Remove(*this);
    }
}

void AudioSource::Pause() {
    if (m_voice->playing()) {
        m_voice->Pause();
        m_paused = true;
    }
}

void AudioSource::UnPause() {
    // Only a voice halted by Pause resumes; a stopped one stays silent.
    if (m_paused) {
        m_voice->Play();
        m_paused = false;
    }
}

bool AudioSource::isPlaying() const {
    return m_voice->playing();
}

float AudioSource::time() const {
    return m_voice->offsetSeconds();
}

void AudioSource::Refresh() {
    if (!m_voice->valid()) {
        return;
    }
    if (m_voice->finished() && !m_paused && !loop) {
        Stop();
        return;
    }
    // The blend acts as a switch: 0.5 is still flat, 0.6 is fully placed.
    bool spatial = spatialBlend > 0.5f;
    m_voice->SetLooping(loop);
    // Muting only silences the voice, so the clip keeps advancing.
    m_voice->SetGain(mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f));
    m_voice->SetPitch(pitch);
    m_voice->SetSpatial(spatial, minDistance, maxDistance);
    if (spatial) {
        m_voice->SetPosition(PlainAudio::Current().pose().Local(transform().position()));
    }
}

void AudioSource::OnEnable() {
    // Applies to every enabling, not just the first, and the clip starts over because OnDisable
    // stopped it.
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Orrin
