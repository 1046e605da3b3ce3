/*
 * Holds the setters, the style table and the function-mode entry points of the rich text; placing
 * the pieces happens in `Refresh`, which these call. A changed layout property runs a whole layout
 * at once, so setting several in a row lays out several times. Styles come from the component's
 * list or through `LoadStyle`, and `BuildStyleTable` merges them into `dicStyles`, which
 * `FindStyle` searches. A script calls `BeginFunctionMode`, adds pieces, then calls
 * `EndFunctionMode`. The layer name and lookup sit in one service object shared by the components.
 */
#include "ui/widgets/text/UIRichText.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/assets/Assets.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(UIRichText, "Dorva.UIRichText")
ORRIN_DEFINE_TYPE(UIRichText::ClickListener, "Dorva.UIRichText.ClickListener")

namespace {

struct RichTextState {
    std::string layerName = "UICache";
    UIRichText::LayerLookup layers;
};

RichTextState& State() {
    return Orrin::Services::Get<RichTextState>();
}

// Chat lines are written by other players: a style name only ever names a file in its folder.
bool StaysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes `size()`, so a name ending in a slash still yields a last, empty part:
    // for "gold/" `start` becomes 5, the part is empty and the name is refused. "icons/gold"
    // passes with the parts "icons" and "gold".
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part = name.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == ".." || part == "." || part.empty()) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
    return true;
}

}  // namespace

void UIRichText::Style::Describe(Orrin::Fields<Style>& fields) {
    fields.Add("styleName", &Style::styleName)
        .Add("uiObject", &Style::uiObject)
        .Add("type", &Style::type)
        .Add("content", &Style::content)
        .Add("isCommonStyle", &Style::isCommonStyle);
}

void UIRichText::Describe(Orrin::Fields<UIRichText>& fields) {
    fields.Add("styles", &UIRichText::styles)
        .Add("cacheRectTransform", &UIRichText::cacheRectTransform)
        .Add("contentRectTransform", &UIRichText::contentRectTransform)
        .Add("_text", &UIRichText::_text)
        .Add("_maxWidth", &UIRichText::_maxWidth)
        .Add("_customRenderQueue", &UIRichText::_customRenderQueue)
        .Add("_maxLine", &UIRichText::_maxLine)
        .Add("_ellipsis", &UIRichText::_ellipsis)
        .Add("_pivot", &UIRichText::_pivot)
        .Add("_align", &UIRichText::_align)
        .Add("_verticalSpacing", &UIRichText::_verticalSpacing)
        .Add("_padding", &UIRichText::_padding)
        .Add("_customMaterial", &UIRichText::_customMaterial);
}

void UIRichText::SetLayerLookup(LayerLookup lookup) {
    State().layers = std::move(lookup);
}

int UIRichText::LayerOf(std::string_view name) {
    const LayerLookup& lookup = State().layers;
    return lookup ? lookup(name) : -1;
}

std::string& UIRichText::layerName() {
    return State().layerName;
}

// A shared template is never handed out itself. An own template goes out first and is copied from
// then on, until `ResetHierarchy` clears `used`: three uses in a layout give the template and two
// copies. The copies are taken from the placed template, so they carry the text and click wiring
// it has by then.
Orrin::RectTransform* UIRichText::Style::Get(Orrin::RectTransform& parent) {
    Orrin::RectTransform* original = uiObject.TryGet();
    if (original == nullptr) {
        return nullptr;
    }
    if (isCommonStyle || used) {
        auto* copy =
            static_cast<Orrin::SceneObject*>(Orrin::Object::Instantiate(original->sceneObject()));
        copy->transform().SetParent(&parent, false);
        return dynamic_cast<Orrin::RectTransform*>(&copy->transform());
    }
    used = true;
    original->SetParent(&parent, false);
    if (parked) {
        parked = false;
        original->sceneObject().SetActive(true);
    }
    return original;
}

// The value is limited before the comparison: `setMaxWidth(-5)` on a width of 0 yields 0 and runs
// no layout.
#define DORVA_RICH_SETTER(Name, field, Type, value) \
    void UIRichText::Name(Type v) {                 \
        auto next = (value);                        \
        if (next != field) {                        \
            field = next;                           \
            Refresh();                              \
        }                                           \
    }

DORVA_RICH_SETTER(setMaxWidth, _maxWidth, int, std::max(0, v))
DORVA_RICH_SETTER(setCustomRenderQueue, _customRenderQueue, int, std::max(-1, v))
DORVA_RICH_SETTER(setMaxLine, _maxLine, int, v)
DORVA_RICH_SETTER(setEllipsis, _ellipsis, bool, v)
DORVA_RICH_SETTER(setPivot, _pivot, Orrin::TextAnchor, v)
DORVA_RICH_SETTER(setAlign, _align, Orrin::TextAnchor, v)
DORVA_RICH_SETTER(setVerticalSpacing, _verticalSpacing, float, v)
DORVA_RICH_SETTER(setPadding, _padding, const Orrin::RectOffset&, v)

#undef DORVA_RICH_SETTER

void UIRichText::setText(const std::string& text) {
    if (text != _text) {
        _text = text;
        Refresh();
    }
}

// Runs no layout: labels take the material when the next layout opens their pieces.
void UIRichText::setCustomMaterial(const Orrin::Shared<Orrin::Material>& material) {
    if (material.TryGet() != _customMaterial.TryGet()) {
        _customMaterial = material;
    }
}

Orrin::RectTransform& UIRichText::rectTransform() {
    if (!_rectTransform) {
        _rectTransform =
            Orrin::Ref<Orrin::RectTransform>(dynamic_cast<Orrin::RectTransform*>(&transform()));
    }
    if (!_rectTransform) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "the rich text \"" + name() + "\" has no rectangle");
    }
    return *_rectTransform;
}

void UIRichText::AddClickListener(const std::string& styleName, Orrin::Action click) {
    if (!dicStyleClick) {
        dicStyleClick = std::make_unique<std::unordered_map<std::string, Orrin::Action>>();
    }
    (*dicStyleClick)[styleName] = std::move(click);
}

// The previous build's list is kept for the comparison in `EndFunctionMode`. Until then a setter
// that lays out shows the pieces gathered so far instead of `text`.
void UIRichText::BeginFunctionMode() {
    m_IsFunctionMode = true;
    m_FunctionList.clear();
}

void UIRichText::AddFunctionStyle(const std::string& param) {
    AddFunctionStyle(std::string(DEFAULT), param);
}

void UIRichText::AddFunctionStyle(const std::string& styleName, const std::string& param,
                                  Orrin::Action click) {
    // A style already loaded is not loaded again, while a failed load is tried anew with the next
    // piece of that name. The piece is listed either way.
    if (styleName != DEFAULT && funcationInitStyles.count(styleName) == 0) {
        LoadStyle(styleName, funcationInitStyles);
    }
    m_FunctionList.push_back({styleName, param, std::move(click)});
}

void UIRichText::EndFunctionMode() {
    // The mode ends also when the layout fails, so that later layouts show `text` again.
    struct Leave {
        bool& mode;
        ~Leave() { mode = false; }
    } leave{m_IsFunctionMode};
    // `m_hasLastFunctionList` tells an empty previous build from none at all; a layout of `text`
    // clears it, so the next build is laid out even if its pieces are the same.
    if (!m_hasLastFunctionList || m_FunctionList != m_LastFunctionList) {
        Refresh();
    }
    m_IsFunctionMode = false;
    // Remembered after `Refresh` has returned: when it throws, the next build with the same pieces
    // is laid out and not skipped.
    m_LastFunctionList = m_FunctionList;
    m_hasLastFunctionList = true;
}

// Gives the template, not the copies placed from it; a text style, an unknown name or an empty
// reference gives an empty list.
std::vector<Orrin::SceneObject*> UIRichText::GetCloneGosByContent(const std::string& name) const {
    std::vector<Orrin::SceneObject*> found;
    auto it = dicStyles.find(name);
    if (it != dicStyles.end() && it->second.type == Type::GameObject) {
        if (Orrin::RectTransform* object = it->second.uiObject.TryGet()) {
            found.push_back(&object->sceneObject());
        }
    }
    return found;
}

// The pointer refers to a `std::map` entry, so adding other styles leaves it valid.
UIRichText::Style* UIRichText::FindStyle(const std::string& name) {
    auto it = dicStyles.find(name);
    return it == dicStyles.end() ? nullptr : &it->second;
}

bool UIRichText::LoadStyle(const std::string& name, std::map<std::string, Style>& into) {
    if (!StaysInFolder(name)) {
        return false;
    }
    auto* loaded = Assets::LoadAsset<Orrin::RectTransform>("UI/RichText/" + name);
    if (loaded == nullptr) {
        return false;
    }
    Style style;
    style.styleName = name;
    style.uiObject = Orrin::Ref<Orrin::RectTransform>(loaded);
    // Marks the template as shared, so `Get` places copies and `ResetHierarchy` leaves it where it
    // is.
    style.isCommonStyle = true;
    if (auto* label = loaded->sceneObject().GetComponent<Orrin::Text>()) {
        style.type = Type::Text;
        style.content = label->text();
        // -1 leaves materials alone. Otherwise a label with another queue gets its own material,
        // made from the default one, so that the default material keeps its queue; copies placed
        // later start from this label.
        if (_customRenderQueue != -1) {
            Orrin::Shared<Orrin::Material> own = label->material();
            if (!own || own->renderQueue() != _customRenderQueue) {
                Orrin::Shared<Orrin::Material> copy =
                    Orrin::Material::Create(*label->defaultMaterial());
                copy->setRenderQueue(_customRenderQueue);
                label->setMaterial(copy);
            }
        }
    } else {
        style.type = Type::GameObject;
    }
    into[name] = std::move(style);
    return true;
}

void UIRichText::BuildStyleTable() {
    // Own styles are copied once, so later edits of `styles` do not reach the table, and of two
    // with the same name the last one stays. The break style is written after them and wins over
    // an own "/br".
    if (!m_stylesBuilt) {
        m_stylesBuilt = true;
        for (const Style& style : styles) {
            dicStyles[style.styleName] = style;
            if (style.styleName == DEFAULT && style.uiObject) {
                m_defaultText = Orrin::Ref<Orrin::Text>(
                    style.uiObject->sceneObject().GetComponent<Orrin::Text>());
            }
        }
        Style br;
        br.styleName = std::string(BR);
        br.type = Type::BR;
        dicStyles[std::string(BR)] = br;
    }
    // Copied at every layout: a style loaded for function mode takes the place of an own one with
    // the same name.
    for (const auto& [name, style] : funcationInitStyles) {
        dicStyles[name] = style;
    }
}

// The callbacks are copied first: a callback that lays the text out again rewires this
// listener while it runs.
void UIRichText::ClickListener::OnPointerClick(Orrin::PointerEventData&) {
    if (auto call = onClick) {
        call(sceneObject());
    }
}

void UIRichText::ClickListener::OnPointerDown(Orrin::PointerEventData&) {
    if (auto call = onDown) {
        call(sceneObject());
    }
}

}  // namespace Dorva
