/*
 * Hands an enabled listener to PlainAudio and withdraws it when it is disabled.
 */
#include "host/audio/AudioListener.h"

#include "host/audio/PlainAudio.h"
#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(AudioListener, "Orrin.AudioListener")

void AudioListener::Describe(Fields<AudioListener>& fields) {}

void AudioListener::OnEnable() {
    PlainAudio::Current().SetListener(this);
}

void AudioListener::OnDisable() {
    // With no PlainAudio found there is nothing to withdraw from.
    if (PlainAudio* audio = PlainAudio::Find()) {
        audio->DropListener(*this);
    }
}

}  // namespace Orrin
