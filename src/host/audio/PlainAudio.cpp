/*
 * Holds the registered sources and listeners as handles that can go empty, and brings them up to
 * date when the mixer calls BeforeMix. That call drops the empty handles, takes the pose from the
 * last listener, then refreshes the sources. The pose comes first, so pose() already has the new
 * value during Refresh.
 */
#include "host/audio/PlainAudio.h"

#include "base/Services.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/object/Transform.h"

#include <algorithm>

namespace Orrin {

PlainAudio::PlainAudio() {
    AudioMixer::Current().Attach(*this);
}

PlainAudio::~PlainAudio() {
    if (AudioMixer* mixer = AudioMixer::Find()) {
        mixer->Detach(*this);
    }
}

PlainAudio& PlainAudio::Current() {
    return Services::Get<PlainAudio>();
}

PlainAudio* PlainAudio::Find() {
    return Services::Find<PlainAudio>();
}

void PlainAudio::Add(AudioSource& source) {
    Ref<AudioSource> ref(&source);
    if (std::find(m_sources.begin(), m_sources.end(), ref) == m_sources.end()) {
        m_sources.push_back(ref);
    }
}

void PlainAudio::Remove(AudioSource& source) {
    std::erase(m_sources, Ref<AudioSource>(&source));
}

void PlainAudio::SetListener(AudioListener* listener) {
    if (listener) {
        // Erasing first moves a known listener to the end: with A, B, setting A gives B, A, and
        // dropping A then makes B the one heard.
        std::erase(m_listeners, Ref<AudioListener>(listener));
        m_listeners.push_back(Ref<AudioListener>(listener));
    }
}

void PlainAudio::DropListener(AudioListener& listener) {
    std::erase(m_listeners, Ref<AudioListener>(&listener));
}

void PlainAudio::BeforeMix() {
    std::erase_if(m_listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    m_pose = ListenerPose();
    if (!m_listeners.empty()) {
        const Transform& transform = m_listeners.back()->transform();
        m_pose = ListenerPose::Make(transform.position(), transform.forward(), transform.up());
    }
    std::erase_if(m_sources, [](const Ref<AudioSource>& source) { return !source; });
    // The loop walks a copy, so an Add or Remove during Refresh cannot invalidate its iterators;
    // TryGet skips a source that has gone meanwhile.
    std::vector<Ref<AudioSource>> sources = m_sources;
    for (const Ref<AudioSource>& source : sources) {
        if (AudioSource* live = source.TryGet()) {
            live->Refresh();
        }
    }
}

}  // namespace Orrin
