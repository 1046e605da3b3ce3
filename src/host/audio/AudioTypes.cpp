/*
 * Registers the sound components with Types, one call per class; this happens when
 * RegisterAudioTypes is called, so the caller decides when the types become known.
 */
#include "host/audio/AudioTypes.h"

#include "host/audio/AudioEngineListener.h"
#include "host/audio/AudioEngineStartup.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/object/Fields.h"

namespace Orrin {

void RegisterAudioTypes() {
    Types::Register<AudioSource>();
    Types::Register<AudioListener>();
    Types::Register<AudioEngineStartup>();
    Types::Register<AudioEngineTerminator>();
    Types::Register<AudioEngineListener>();
    Types::Register<AudioEngineObject>();
}

}  // namespace Orrin
