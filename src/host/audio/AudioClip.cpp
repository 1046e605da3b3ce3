/*
 * Makes sound clips from bytes or files and gives the mixer their samples on demand. Load reads
 * the whole file and passes it to FromBytes, which decodes it at once and turns a decoding error
 * into a log line and null. The samples stay in the clip, so buffer can upload them again later.
 */
#include "host/audio/AudioClip.h"

#include "base/Error.h"
#include "host/audio/AudioMixer.h"
#include "host/object/Fields.h"
#include "host/platform/Log.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace Orrin {

ORRIN_DEFINE_TYPE(AudioClip, "Orrin.AudioClip")

AudioClip::~AudioClip() {
    // Without a mixer there is no buffer left to free.
    if (AudioMixer* mixer = AudioMixer::Find()) {
        mixer->FreeBuffer(m_buffer, m_generation);
    }
}

Shared<AudioClip> AudioClip::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    DecodedAudio audio;
    try {
        audio = AudioDecoder::Decode(bytes, name);
    } catch (const Error& error) {
        Log::Error(fmt::format("Sound clip {} cannot be read: {}", name, error.message()));
        return nullptr;
    }
    auto* clip = new AudioClip();
    clip->m_audio = std::move(audio);
    clip->setName(std::move(name));
    return Shared<AudioClip>(clip);
}

Shared<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("Sound clip {} cannot be read: no such file", path));
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return FromBytes(bytes, path);
}

unsigned AudioClip::buffer() const {
    AudioMixer* mixer = AudioMixer::Find();
    if (!mixer || !mixer->Open()) {
        return 0;
    }
    // A buffer belongs to one mixer generation: a handle made in generation 1 means nothing in
    // generation 2, so it is replaced.
    if (m_buffer == 0 || m_generation != mixer->generation()) {
        m_generation = mixer->generation();
        m_buffer = mixer->NewBuffer(m_audio.channels, m_audio.sampleRate, m_audio.samples.data(),
                                    m_audio.frames());
    }
    return m_buffer;
}

}  // namespace Orrin
