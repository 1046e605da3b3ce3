#pragma once
// (Panels use raw images: an image's own "type" field cannot be authored beside the
// component's type.)
// A client whose game packs a few view templates: a root canvas with a view root and an event
// system, a full-screen lobby with a button, a bag, and a small popup with a button. Scripts get
// `root` (the view root), `log` (hook calls, in order) and the view classes `Lobby`, `Bag` and
// `Popup`, whose hooks append "Name.Hook" to `log`.
#include "support/ClientFixture.h"

#include <string>

namespace Dorva {
class UIViewRoot;
}

namespace Dorva::Testing {

class ViewsFixture : public ClientFixture {
protected:
    /// Adds the templates, packs them where the catalogue finds them, boots and runs the
    /// scripts' set-up.
    void BootViews(const std::string& extraTemplates = {});
    /// A template file under Assets/ResourcesAB/UI/ (call before `BootViews`).
    void AddTemplate(const std::string& name, const std::string& json);
    /// The log's entries from `from` on, joined with spaces.
    std::string LogFrom(int from);
    /// The root the scripts made.
    UIViewRoot& Root();
};

}  // namespace Dorva::Testing
