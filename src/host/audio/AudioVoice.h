#pragma once
// One source of the mixer, held while a sound plays. It gives the source back when it goes,
// and does nothing once the mixer it came from has closed.
#include "base/math/Vector3.h"

#include <cstdint>

namespace Orrin {

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice() { Release(); }
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    /// Takes a source from the running host's mixer; false when none is free.
    bool Acquire();
    void Release();
    /// Holds a source of the mixer's current generation.
    bool valid() const;

    void SetBuffer(unsigned buffer);
    void SetLooping(bool looping);
    void SetGain(float gain);
    void SetPitch(float pitch);
    /// A spatial voice is placed and fades between the distances; a flat one is heard as it is.
    void SetSpatial(bool spatial, float minDistance, float maxDistance);
    /// Where the voice is, relative to its listener: x right, y up, z ahead.
    void SetPosition(Vector3 local);

    void Play();
    void Pause();
    void Stop();
    bool playing() const;
    bool paused() const;
    /// Neither playing nor paused: done, stopped, or never started.
    bool finished() const;
    float offsetSeconds() const;

    /// Streaming: queue a buffer at the end, and take back the buffers already played.
    void Queue(unsigned buffer);
    /// A played buffer taken off the queue, or 0.
    unsigned Unqueue();
    int queued() const;

private:
    unsigned m_source = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace Orrin
