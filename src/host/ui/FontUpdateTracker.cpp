/*
 * Keeps one list of labels and passes font atlas rebuilds on to those using the rebuilt font. The
 * first tracked label hooks up the shared listener, which stays until the state is destroyed. The
 * list holds raw pointers and owns no label.
 */
#include "host/ui/FontUpdateTracker.h"

#include "base/Services.h"
#include "host/text/Font.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace Orrin {

namespace {

void Rebuilt(Font& font);

struct TrackerState {
    std::vector<Text*> texts;
    FontTextureRebuilt listener{[](Font& font) { Rebuilt(font); }};
    bool listening = false;
    ~TrackerState() {
        if (listening) {
            Font::textureRebuilt().Remove(listener);
        }
    }
};

TrackerState& State() {
    // The fonts' state first, so that it outlives this one and its listener.
    Font::textureRebuilt();
    return Services::Get<TrackerState>();
}

void Rebuilt(Font& font) {
    TrackerState& state = State();
    // A copy: a label laid out again may enable, disable or destroy others.
    std::vector<Text*> walking = state.texts;
    for (Text* text : walking) {
        // The copy may name labels that were untracked or destroyed earlier in this walk, so each
        // pointer is looked up in the live list before it is dereferenced. Labels added during the
        // walk wait for the next rebuild.
        if (std::find(state.texts.begin(), state.texts.end(), text) != state.texts.end() &&
            text->font().TryGet() == &font) {
            text->FontTextureChanged();
        }
    }
}

}  // namespace

void FontUpdateTracker::TrackText(Text& text) {
    TrackerState& state = State();
    if (!state.listening) {
        state.listening = true;
        Font::textureRebuilt().Add(state.listener);
    }
    if (std::find(state.texts.begin(), state.texts.end(), &text) == state.texts.end()) {
        state.texts.push_back(&text);
    }
}

void FontUpdateTracker::UntrackText(Text& text) {
    std::erase(State().texts, &text);
}

bool FontUpdateTracker::IsTracked(const Text& text) {
    const auto& texts = State().texts;
    return std::find(texts.begin(), texts.end(), &text) != texts.end();
}

const std::vector<Text*>& FontUpdateTracker::trackedTexts() {
    return State().texts;
}

}  // namespace Orrin
