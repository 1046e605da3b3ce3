#pragma once
// A plain sound source on a scene object: plays one clip, flat or placed at its transform and
// heard by the active `AudioListener`, on the same mixer as the interactive engine.
#include "host/audio/AudioClip.h"
#include "host/object/Component.h"

#include <memory>

namespace Orrin {

template <class T>
class Fields;
class AudioVoice;

class AudioSource final : public Behaviour {
    ORRIN_OBJECT(AudioSource, Behaviour)
public:
    AudioSource();
    ~AudioSource() override;
    static void Describe(Fields<AudioSource>& fields);

    Shared<AudioClip> clip;
    /// 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    /// 0 heard flat; 1 placed at the transform, fading from `minDistance` to `maxDistance`.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    /// Plays the clip from its start; nothing without a clip or while switched off.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;

    /// Places and shapes the voice; the mixer calls it once a frame.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<AudioVoice> m_voice;
    bool m_paused = false;
};

}  // namespace Orrin
