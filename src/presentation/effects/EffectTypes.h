#pragma once
// Lets templates and scenes name the effect components: instances, delayed children, load hosts,
// the manager and the particle adjusters.
namespace Dorva {

void RegisterEffectTypes();

}  // namespace Dorva
