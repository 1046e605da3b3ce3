/*
 * Forwards template requests to two replaceable loaders held in one record of the host's services,
 * with null as the answer while a loader is unset.
 */
#include "core/pools/TemplateLoader.h"

#include "base/Services.h"

namespace Dorva {

namespace {

struct LoaderState {
    TemplateLoader::Load load;
    TemplateLoader::LoadAsync loadAsync;
};

}  // namespace

// Replaces both loaders together; passing an empty function turns that route off again.
void TemplateLoader::Set(Load load, LoadAsync loadAsync) {
    LoaderState& state = Orrin::Services::Get<LoaderState>();
    state.load = std::move(load);
    state.loadAsync = std::move(loadAsync);
}

Orrin::SceneObject* TemplateLoader::LoadTemplate(const std::string& path) {
    LoaderState& state = Orrin::Services::Get<LoaderState>();
    return state.load ? state.load(path) : nullptr;
}

void TemplateLoader::LoadTemplateAsync(const std::string& path,
                                       const SceneObjectAction& delivered) {
    LoaderState& state = Orrin::Services::Get<LoaderState>();
    if (state.loadAsync) {
        state.loadAsync(path, delivered);
    } else {
        // Runs before this method returns, so callers must have their state ready before they ask.
        delivered(nullptr);
    }
}

}  // namespace Dorva
