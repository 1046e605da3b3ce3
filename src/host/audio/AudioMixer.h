#pragma once
// The one mixer of the running host, under the interactive engine and the plain audio sources.
//
// It plays on the machine's sound device, or mixes into a buffer in step with the frames
// (headless runs and tests, which read the mixed samples back). Without a sound device it says
// so once and mixes into a buffer that nobody hears, so everything else works the same.
//
// Every mixed voice is placed relative to the listener of its own family, so the engine's
// listener and the plain listener never disturb each other.
#include "host/audio/ListenerPose.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orrin {

struct DecodedAudio;

enum class AudioOutput : std::uint8_t {
    Buffer,  // mixed on each frame into a buffer: headless and tests
    System,  // the machine's sound device
};

class AudioMixer {
public:
    /// Work that has to happen before mixing: positions, parameters, stream refills.
    class Client {
    public:
        virtual ~Client() = default;
        /// Once a frame, before the frame's samples are mixed.
        virtual void BeforeMix() = 0;
        /// Before each piece of a frame's mixing (a few milliseconds of sound).
        virtual void BeforePiece() {}
    };

    AudioMixer() = default;
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The running host's mixer.
    static AudioMixer& Current();
    /// The mixer if the running host has one; null during and after its shutdown.
    static AudioMixer* Find();

    /// Where sound goes; takes effect at the next `Open`. The default mixes into a buffer.
    void setOutput(AudioOutput output) { m_output = output; }
    AudioOutput output() const { return m_output; }
    /// The machine's device to open; empty for its default one.
    void setDeviceName(std::string name) { m_deviceName = std::move(name); }
    int sampleRate() const { return m_sampleRate; }
    /// Before `Open` only.
    void setSampleRate(int rate);

    /// Opens the output, if not open. False only when no mixing is possible at all.
    bool Open();
    /// Stops every voice and closes the output; sources and buffers made so far are dead.
    void Close();
    bool isOpen() const { return m_device != nullptr; }
    /// True when the mixed samples land in the buffer of `TakeSamples`.
    bool mixesIntoBuffer() const { return m_loopback; }
    /// Changes on every `Open`; a source or buffer made under another generation is dead.
    std::uint32_t generation() const { return m_generation; }

    void Attach(Client& client);
    void Detach(Client& client);

    /// Adds the per-frame mixing to the running host's frame, once.
    static void Install();
    /// One frame: runs the clients and, into a buffer, mixes `seconds` of sound.
    void Update(double seconds);
    /// The samples mixed since the last call, stereo interleaved (left, right), at most the last
    /// ten seconds.
    std::vector<float> TakeSamples();

    /// A source from the pool, 0 when the pool is exhausted or the mixer is closed.
    unsigned NewSource();
    /// Gives a source back; ignored when it belongs to another generation.
    void FreeSource(unsigned source, std::uint32_t generation);
    /// A buffer holding the samples, 0 when the mixer is closed.
    unsigned NewBuffer(int channels, int sampleRate, const std::int16_t* samples,
                       std::size_t frames);
    void FreeBuffer(unsigned buffer, std::uint32_t generation);

    static constexpr std::size_t kMaxSources = 200;

private:
    void Mix(std::size_t frames);

    AudioOutput m_output = AudioOutput::Buffer;
    std::string m_deviceName;
    int m_sampleRate = 44100;
    void* m_device = nullptr;
    void* m_context = nullptr;
    void* m_render = nullptr;  // the loopback render function
    bool m_loopback = false;
    bool m_toldNoDevice = false;
    bool m_installed = false;
    std::uint32_t m_generation = 0;
    double m_owed = 0;  // fraction of a sample frame carried to the next frame
    std::vector<Client*> m_clients;
    std::vector<unsigned> m_freeSources;
    std::size_t m_sourceCount = 0;
    std::vector<float> m_captured;
    std::vector<float> m_piece;
};

}  // namespace Orrin
