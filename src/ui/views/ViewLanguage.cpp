/*
 * Forwards each localisation request to a function held in one shared LanguageLinks record, or
 * answers with a fallback while that function is empty.
 */
#include "ui/views/ViewLanguage.h"

#include "base/Services.h"

namespace Dorva {

namespace {
struct LanguageLinks {
    Orrin::Event<Orrin::Action> own;
    ViewLanguage::EventSource event;
    ViewLanguage::TextSource text;
    ViewLanguage::KeySource key;
};
}  // namespace

Orrin::Event<Orrin::Action>& ViewLanguage::onLocalized() {
    auto& links = Orrin::Services::Get<LanguageLinks>();
    // Connect should run before views subscribe, since listeners already added to `own` are not
    // moved to the connected event.
    return links.event ? links.event() : links.own;
}

std::string ViewLanguage::Get(std::string_view key) {
    auto& links = Orrin::Services::Get<LanguageLinks>();
    return links.text ? links.text(key) : std::string(key);
}

std::optional<std::string> ViewLanguage::KeyOf(const Orrin::SceneObject& label) {
    auto& links = Orrin::Services::Get<LanguageLinks>();
    return links.key ? links.key(label) : std::nullopt;
}

// Replaces all three links together; passing an empty function brings back that link's fallback.
void ViewLanguage::Connect(EventSource event, TextSource text, KeySource key) {
    auto& links = Orrin::Services::Get<LanguageLinks>();
    links.event = std::move(event);
    links.text = std::move(text);
    links.key = std::move(key);
}

}  // namespace Dorva
