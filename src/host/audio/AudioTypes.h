#pragma once
// Lets templates and scenes name the host's sound components: plain sources and listeners, and
// the interactive engine's start-up, shutdown, listener and game-object components.
namespace Orrin {

void RegisterAudioTypes();

}  // namespace Orrin
