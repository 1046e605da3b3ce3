#pragma once
// What views and UI states need of localisation: the event raised when the current language
// changes, a key's text, and the key of a localised label. The client connects these to the
// localisation tables; until it does, the event is one of the views' own that nothing raises,
// a key's text is the key, and no label is localised.
#include "base/Callback.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

class ViewLanguage {
public:
    using EventSource = std::function<Orrin::Event<Orrin::Action>&()>;
    using TextSource = std::function<std::string(std::string_view key)>;
    using KeySource = std::function<std::optional<std::string>(const Orrin::SceneObject& label)>;

    /// The language-change event views subscribe to while open.
    static Orrin::Event<Orrin::Action>& onLocalized();
    static std::string Get(std::string_view key);
    /// The key of the localising component on a label's object, or none.
    static std::optional<std::string> KeyOf(const Orrin::SceneObject& label);

    static void Connect(EventSource event, TextSource text, KeySource key);
};

}  // namespace Dorva
