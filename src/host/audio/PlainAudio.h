#pragma once
// The plain sources that play and the listener that hears them, refreshed by the mixer once a
// frame. Used by `AudioSource` and `AudioListener` only.
#include "base/Handle.h"
#include "host/audio/AudioMixer.h"

#include <vector>

namespace Orrin {

class AudioListener;
class AudioSource;

class PlainAudio final : public AudioMixer::Client {
public:
    PlainAudio();
    ~PlainAudio() override;

    static PlainAudio& Current();
    static PlainAudio* Find();

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void SetListener(AudioListener* listener);
    void DropListener(AudioListener& listener);
    const ListenerPose& pose() const { return m_pose; }

private:
    void BeforeMix() override;

    std::vector<Ref<AudioSource>> m_sources;
    std::vector<Ref<AudioListener>> m_listeners;  // the last is heard from
    ListenerPose m_pose;
};

}  // namespace Orrin
