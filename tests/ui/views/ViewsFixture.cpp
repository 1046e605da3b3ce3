/*
 * Builds a small game out of JSON view templates and a Lua set-up script, so that view tests run
 * against the real client. BootViews writes the templates, boots, starts the scripts and runs the
 * set-up, in that order, because packing happens during the boot. The set-up instantiates the root
 * and defines the view classes, whose hooks write to the Lua global `log`. LogFrom reads that log
 * back, while Root finds the same root object from the C++ side.
 */
#include "ViewsFixture.h"

#include "host/object/SceneObject.h"
#include "ui/views/UIViewRoot.h"

#include <filesystem>

namespace Dorva::Testing {

namespace fs = std::filesystem;

namespace {

// The event system is a child of the root, so instantiating this one template brings both. The
// set-up script looks up the view root component on the top object.
const char* kRoot = R"({"name": "UIRoot", "layer": 5, "components": [
  {"type": "Orrin.RectTransform"}, {"type": "Orrin.UI.Canvas"},
  {"type": "Orrin.UI.GraphicRaycaster"}, {"type": "Dorva.UIViewRoot"}],
  "children": [{"name": "EventSystem", "components": [
    {"type": "Orrin.EventSystems.EventSystem"}, {"type": "Orrin.EventSystems.StandaloneInputModule"}]}]})";

// A full-screen view whose button covers (100, 100) to (300, 200).
const char* kLobby = R"({"name": "Lobby", "layer": 5, "components": [
  {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  {"type": "Orrin.UI.RawImage", "color": [0.2, 0.3, 0.4, 1]},
  {"type": "Dorva.UIComponentCollection", "components": ["#play"]}],
  "children": [{"name": "Play", "layer": 5, "components": [
    {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
     "anchoredPosition": [100, 100], "sizeDelta": [200, 100]},
    {"type": "Orrin.UI.RawImage"}, {"type": "Orrin.UI.Button", "id": "play"}]}]})";

// The plainest view: it fills its parent and has no button, settings or component collection, so
// it opens with whatever style the root gives by default.
const char* kBag = R"({"name": "Bag", "layer": 5, "components": [
  {"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  {"type": "Orrin.UI.RawImage", "color": [0.4, 0.3, 0.2, 1]}]})";

// A 400 x 300 panel in the middle of a 1280 x 720 screen, with a button over its centre.
const char* kPopup = R"({"name": "Popup", "layer": 5, "components": [
  {"type": "Orrin.RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
   "sizeDelta": [400, 300]},
  {"type": "Orrin.UI.RawImage", "color": [1, 1, 1, 1]},
  {"type": "Dorva.UIViewSettings", "m_Style": {"popup": true}},
  {"type": "Dorva.UIComponentCollection", "components": ["#ok"]}],
  "children": [{"name": "Ok", "layer": 5, "components": [
    {"type": "Orrin.RectTransform", "sizeDelta": [100, 50]},
    {"type": "Orrin.UI.RawImage"}, {"type": "Orrin.UI.Button", "id": "ok"}]}]})";

// A view anchored to the left edge, 100 in from it.
const char* kSide = R"({"name": "Side", "layer": 5, "components": [
  {"type": "Orrin.RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
   "anchoredPosition": [100, 0], "sizeDelta": [100, 100]},
  {"type": "Orrin.UI.RawImage"}]})";

// Hooks look up `log` when they are called, so a test may replace the table with an empty one at
// any moment. They also look for a "Then" function on the class after logging: defining
// Bag.ThenOnOpened, for example, runs extra code inside that hook. Assets must be initialised
// before the root template is loaded.
const char* kSetUp = R"lua(
log = {}
function ViewClass(name, prefab)
  local c = {name = name, prefabPath = prefab}
  c.__index = c
  setmetatable(c, {__call = function(cls)
    local o = setmetatable({}, cls)
    o.class = cls
    return o
  end})
  for _, hook in ipairs({"OnCreated", "OnAppear", "OnOpened", "OnFocusChanged", "OnClosed",
                         "OnDisappear", "OnDestroyed", "OnLocalized", "OnBackButtonPressed",
                         "OnButtonClick", "OnValueChanged", "OnBeforeViewStackValueChanged"}) do
    c[hook] = function(self, a, b)
      local entry = name .. "." .. hook
      if hook == "OnFocusChanged" then entry = entry .. "(" .. tostring(a) .. ")" end
      if hook == "OnValueChanged" then entry = entry .. "(" .. tostring(b) .. ")" end
      log[#log + 1] = entry
      local extra = c["Then" .. hook]
      if extra then extra(self, a, b) end
    end
  end
  return c
end
Dorva.Assets.Initialize(Dorva.Assets.ResourceLocation.Local)
rootObject = Orrin.Object.Instantiate(Dorva.Assets.LoadAsset("UI/UIRoot", Orrin.SceneObject))
root = rootObject:GetComponent(Dorva.UIViewRoot)
Lobby = ViewClass("Lobby", "UI/Lobby")
Bag = ViewClass("Bag", "UI/Bag")
Popup = ViewClass("Popup", "UI/Popup")
Side = ViewClass("Side", "UI/Side")
)lua";

}  // namespace

// The name becomes part of the load path: "Bag" is written as Bag.prefab, and scripts load it as
// "UI/Bag". A file added after the boot misses the packing.
void ViewsFixture::AddTemplate(const std::string& name, const std::string& json) {
    AddFile("Assets/ResourcesAB/UI/" + name + ".prefab", json);
}

void ViewsFixture::BootViews(const std::string& extraTemplates) {
    AddTemplate("UIRoot", kRoot);
    AddTemplate("Lobby", kLobby);
    AddTemplate("Bag", kBag);
    AddTemplate("Popup", kPopup);
    AddTemplate("Side", kSide);
    Boot();  // the client packs the game folder, templates and all
    StartScripts();
    // Needs both the packed templates and a running script state, hence its place at the end.
    Lua(kSetUp);
}

// Lua counts from 1, so `from` is shifted: LogFrom(0) joins from entry 1 and LogFrom(2) from entry
// 3. A start past the end gives an empty string.
std::string ViewsFixture::LogFrom(int from) {
    return Eval("table.concat(log, ' ', " + std::to_string(from + 1) + ")");
}

}  // namespace Dorva::Testing

namespace Dorva::Testing {

// Searches by name on each call and keeps no pointer, so it follows the live object. It throws
// when the set-up has not made a root, since a reference cannot stand for a missing one.
UIViewRoot& ViewsFixture::Root() {
    Orrin::SceneObject* object = Orrin::SceneObject::Find("UIRoot(Clone)");
    if (object == nullptr || object->GetComponent<UIViewRoot>() == nullptr) {
        throw std::runtime_error("no view root");
    }
    return *object->GetComponent<UIViewRoot>();
}

}  // namespace Dorva::Testing
