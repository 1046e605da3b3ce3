#pragma once
// A sound asset: decoded samples, counted by its holders (`Shared<AudioClip>`). Its mixer buffer
// is made when it first plays, and again after the mixer reopens.
#include "host/audio/AudioDecoder.h"
#include "host/object/Object.h"

#include <cstdint>
#include <span>
#include <string>

namespace Orrin {

class AudioClip final : public Object {
    ORRIN_OBJECT(AudioClip, Object)
public:
    AudioClip() = default;
    ~AudioClip() override;

    /// A clip from the bytes of a WAV or Ogg file; null, with a logged error naming `name`, when
    /// they are not a sound.
    static Shared<AudioClip> FromBytes(std::span<const std::uint8_t> bytes, std::string name);
    /// A clip from a file; null, with a logged error, when it is missing or not a sound.
    static Shared<AudioClip> Load(const std::string& path);

    /// Seconds.
    float length() const { return static_cast<float>(m_audio.seconds()); }
    int channels() const { return m_audio.channels; }
    int frequency() const { return m_audio.sampleRate; }
    /// Sample frames.
    std::size_t samples() const { return m_audio.frames(); }

    /// The running mixer's buffer of this clip; 0 when the mixer is closed.
    unsigned buffer() const;

private:
    DecodedAudio m_audio;
    mutable unsigned m_buffer = 0;
    mutable std::uint32_t m_generation = 0;
};

}  // namespace Orrin
