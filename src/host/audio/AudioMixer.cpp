/*
 * Opens an OpenAL output, lends out its sources and buffers, and drives the attached clients once
 * a frame. Open tries the system device if that is chosen; otherwise, or if that fails, it uses a
 * loopback device that Mix renders from. Update calls the clients first, so positions and stream
 * refills are in place before samples are made. Sources and buffers are bare numbers tied to one
 * generation: Open and Close both advance it, and the Free methods ignore numbers from an older
 * one.
 */
#include "host/audio/AudioMixer.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/World.h"
#include "host/platform/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

constexpr std::size_t kPieceFrames = 512;
constexpr std::size_t kCaptureSeconds = 10;

ALCdevice* Device(void* device) {
    return static_cast<ALCdevice*>(device);
}

}  // namespace

AudioMixer::~AudioMixer() {
    Close();
}

AudioMixer& AudioMixer::Current() {
    return Services::Get<AudioMixer>();
}

AudioMixer* AudioMixer::Find() {
    return Services::Find<AudioMixer>();
}

// Both ends of the range are accepted. The loopback device is opened at this rate, while a system
// device is opened without asking for one.
void AudioMixer::setSampleRate(int rate) {
    if (rate < 8000 || rate > 192000) {
        ThrowArgumentRange("rate", "8000 to 192000");
    }
    m_sampleRate = rate;
}

bool AudioMixer::Open() {
    if (isOpen()) {
        return true;
    }
    m_loopback = false;
    if (m_output == AudioOutput::System) {
        ALCdevice* device = alcOpenDevice(m_deviceName.empty() ? nullptr : m_deviceName.c_str());
        ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
        if (context) {
            m_device = device;
            m_context = context;
        } else {
            if (device) {
                alcCloseDevice(device);
            }
            // The flag outlives Close, so reopening without a device does not warn again.
            if (!m_toldNoDevice) {
                m_toldNoDevice = true;
                Log::Warning("No sound device: the game runs without sound");
            }
        }
    }
    if (!m_device) {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        ALCdevice* device = open ? open(nullptr) : nullptr;
        if (!device || !render) {
            Log::Error("Sound cannot be mixed: the mixer has no buffer output");
            return false;
        }
        // Pairs of key and value, ended by 0. Stereo floats have to match m_piece, which holds two
        // floats per frame.
        ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               m_sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            Log::Error("Sound cannot be mixed: the buffer output refused its format");
            return false;
        }
        m_device = device;
        m_context = context;
        m_render = reinterpret_cast<void*>(render);
        m_loopback = true;
    }
    alcMakeContextCurrent(static_cast<ALCcontext*>(m_context));
    // Every source is placed relative to its family's listener by hand; the context's own
    // listener stays at the origin facing ahead.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    ++m_generation;
    m_owed = 0;
    return true;
}

void AudioMixer::Close() {
    if (!isOpen()) {
        return;
    }
    // Clients free their sources and buffers when they hear of the close through `generation`;
    // destroying the context frees whatever is left.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(Device(m_device));
    m_context = nullptr;
    m_device = nullptr;
    m_render = nullptr;
    m_loopback = false;
    // The pooled numbers died with the context, so none may be handed out after the next Open.
    m_freeSources.clear();
    m_sourceCount = 0;
    ++m_generation;
}

// The pointer is kept but not owned: a client has to detach before it is destroyed. Attaching
// twice has no further effect.
void AudioMixer::Attach(Client& client) {
    if (std::find(m_clients.begin(), m_clients.end(), &client) == m_clients.end()) {
        m_clients.push_back(&client);
    }
}

void AudioMixer::Detach(Client& client) {
    std::erase(m_clients, &client);
}

void AudioMixer::Install() {
    AudioMixer& mixer = Current();
    if (mixer.m_installed) {
        return;
    }
    mixer.m_installed = true;
    // After late updates and layout, so that every object has reached its place for the frame.
    World::Current().Install(Phase::Render, 1000, [] {
        if (AudioMixer* current = Find()) {
            current->Update(World::Current().times().unscaledDeltaTime);
        }
    });
}

void AudioMixer::Update(double seconds) {
    if (!isOpen()) {
        return;
    }
    // A client may attach or detach others from BeforeMix, so the loop walks a copy and looks each
    // one up again. One detached meanwhile is skipped; one just attached waits for the next
    // update.
    std::vector<Client*> clients = m_clients;
    for (Client* client : clients) {
        if (std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end()) {
            client->BeforeMix();
        }
    }
    // A system device is mixed by the library itself. The negated test also turns away NaN.
    if (!m_loopback || !(seconds > 0)) {
        return;
    }
    // At 44100 and 1/64 s, 689.0625 sample frames are wanted: 689 are mixed and 0.0625 is owed,
    // which adds up to one extra on the sixteenth update. A stall longer than a second yields one
    // second of sound.
    double wanted = std::min(seconds, 1.0) * m_sampleRate + m_owed;
    std::size_t frames = static_cast<std::size_t>(wanted);
    m_owed = wanted - static_cast<double>(frames);
    Mix(frames);
}

void AudioMixer::Mix(std::size_t frames) {
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(m_render);
    while (frames > 0) {
        // 735 frames are mixed as 512 and then 223, with the clients called before each piece.
        std::size_t take = std::min(frames, kPieceFrames);
        for (Client* client : m_clients) {
            client->BeforePiece();
        }
        m_piece.resize(take * 2);
        render(Device(m_device), m_piece.data(), static_cast<ALCsizei>(take));
        m_captured.insert(m_captured.end(), m_piece.begin(), m_piece.end());
        frames -= take;
    }
    // At 44100 this is 882000 floats. The oldest samples are dropped, and both sizes are even, so
    // left and right stay paired.
    std::size_t cap = kCaptureSeconds * static_cast<std::size_t>(m_sampleRate) * 2;
    if (m_captured.size() > cap) {
        m_captured.erase(m_captured.begin(),
                         m_captured.begin() + static_cast<std::ptrdiff_t>(m_captured.size() - cap));
    }
}

std::vector<float> AudioMixer::TakeSamples() {
    std::vector<float> out;
    out.swap(m_captured);
    return out;
}

unsigned AudioMixer::NewSource() {
    if (!isOpen()) {
        return 0;
    }
    if (!m_freeSources.empty()) {
        unsigned source = m_freeSources.back();
        m_freeSources.pop_back();
        return source;
    }
    // The count covers sources made, not those in use, so giving one back does not lower it.
    if (m_sourceCount >= kMaxSources) {
        return 0;
    }
    // Clears any earlier error, so the check below sees only what this method caused.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        return 0;
    }
    ++m_sourceCount;
    return source;
}

void AudioMixer::FreeSource(unsigned source, std::uint32_t generation) {
    if (source == 0 || generation != m_generation || !isOpen()) {
        return;
    }
    // The source is stopped before its buffer is detached, which also empties a stream's queue.
    // Looping is reset here, but gain, pitch and placement stay until the next holder sets them.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    m_freeSources.push_back(source);
}

unsigned AudioMixer::NewBuffer(int channels, int sampleRate, const std::int16_t* samples,
                               std::size_t frames) {
    if (!isOpen() || frames == 0) {
        return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    std::size_t bytes = frames * static_cast<std::size_t>(channels) * sizeof(std::int16_t);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples,
                 static_cast<ALsizei>(bytes), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioMixer::FreeBuffer(unsigned buffer, std::uint32_t generation) {
    if (buffer == 0 || generation != m_generation || !isOpen()) {
        return;
    }
    // OpenAL refuses to delete a buffer still attached to a source, so the source has to let go
    // first.
    alDeleteBuffers(1, &buffer);
}

}  // namespace Orrin
