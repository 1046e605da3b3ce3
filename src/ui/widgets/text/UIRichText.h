#pragma once
// Mixed content flowing in lines: texts in several looks, icons, buttons, any small UI object,
// built from a bracket markup ("Hello [gold=100] coins", "[icon]", "[/br]") or from pieces a
// script adds in function mode. Each piece names a style, a template object: a text label (a
// text style) or anything else (an object style). Styles come with the component or are loaded
// by name from "UI/RichText/<name>" in the catalogue.
//
// Layout places copies of the templates (the component's own templates themselves, the first
// time in a layout) left to right in lines under `contentRectTransform`, wraps at `maxWidth`
// between any two characters, cuts at `maxLine` lines with an optional ellipsis, aligns lines by
// the column of `pivot` and pieces in their line by its row, pads the block and sits it in the
// component's rectangle by `align`, and sizes the component to fit. Pieces of a style can be
// clicked. Character positions count code points of 16-bit units; a pair is never split.
//
// A markup line that does not parse (an unknown style, a stray ']', a bracket left open) is
// shown as written in the style "default". Style names that leave their folder are unknown.
// A missing content rectangle is an error (`MissingObject`) at layout.
#include "base/Callback.h"
#include "base/Handle.h"
#include "base/math/Vector.h"
#include "host/object/ScriptComponent.h"
#include "host/text/TextGenerationSettings.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/LayoutGroup.h"
#include "ui/widgets/text/IComponent.h"
#include "ui/widgets/text/IControl.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Orrin {
class Material;
class RectTransform;
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Orrin

namespace Dorva {

class UIRichText : public Orrin::ScriptComponent, public IControl, public IComponent {
    ORRIN_OBJECT(UIRichText, Orrin::ScriptComponent)
public:
    class ClickListener;
    enum class Type : std::uint8_t { Text = 1, GameObject = 2, BR = 3 };

    struct Style {
        static void Describe(Orrin::Fields<Style>& fields);
        /// The piece object for one use under `parent`: a copy of a shared template or of one
        /// already placed in this layout, else the component's own template itself.
        Orrin::RectTransform* Get(Orrin::RectTransform& parent);

        std::string styleName;
        Orrin::Ref<Orrin::RectTransform> uiObject;
        Type type = Type::Text;
        std::string content;
        bool isCommonStyle = false;
        bool used = false;
        // Kept out of the content, switched off, while the component has no cache.
        bool parked = false;
        // A click was wired on a piece of this style: the template's raycast flag before it.
        bool wired = false;
        bool raycastBefore = true;
    };
    struct FunctionValue {
        std::string styleName;
        std::string styleValue;
        Orrin::Action styleClick;
        bool operator==(const FunctionValue&) const = default;
    };
    struct Value {
        std::string styleName;
        std::string param;
        Orrin::Action styleClick;
    };
    struct LineValue {
        std::vector<Value> values;
        float width = 0;
    };
    /// Finds the layer of a name (the game's layer table); -1 when there is none.
    using LayerLookup = std::function<int(std::string_view name)>;

    static void Describe(Orrin::Fields<UIRichText>& fields);
    static void SetLayerLookup(LayerLookup lookup);

    static constexpr std::string_view BR = "/br";
    static constexpr std::string_view DEFAULT = "default";
    static constexpr std::string_view ELLIPSIS = "...";
    static std::string& layerName();

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    int maxWidth() const { return _maxWidth; }
    void setMaxWidth(int width);
    int customRenderQueue() const { return _customRenderQueue; }
    void setCustomRenderQueue(int queue);
    int maxLine() const { return _maxLine; }
    void setMaxLine(int lines);
    bool ellipsis() const { return _ellipsis; }
    void setEllipsis(bool ellipsis);
    Orrin::TextAnchor pivot() const { return _pivot; }
    void setPivot(Orrin::TextAnchor pivot);
    Orrin::TextAnchor align() const { return _align; }
    void setAlign(Orrin::TextAnchor align);
    float verticalSpacing() const { return _verticalSpacing; }
    void setVerticalSpacing(float spacing);
    const Orrin::RectOffset& padding() const { return _padding; }
    void setPadding(const Orrin::RectOffset& padding);
    const Orrin::Shared<Orrin::Material>& CustomMaterial() const { return _customMaterial; }
    void setCustomMaterial(const Orrin::Shared<Orrin::Material>& material);
    Orrin::RectTransform& rectTransform();

    /// Lays the content out again.
    void Refresh();
    /// Every piece of that style becomes clickable with `click`, from the next layout.
    void AddClickListener(const std::string& styleName, Orrin::Action click);
    void BeginFunctionMode();
    void AddFunctionStyle(const std::string& param);
    void AddFunctionStyle(const std::string& styleName, const std::string& param,
                          Orrin::Action click = {});
    /// Lays the pieces out unless they equal the previous build's.
    void EndFunctionMode();
    /// The template objects of the object styles named `name` (at most one).
    std::vector<Orrin::SceneObject*> GetCloneGosByContent(const std::string& name) const;

    const std::vector<LineValue>& lineValues() const { return m_lineValues; }
    Orrin::Vector2 lineStart() const { return m_lineStart; }
    /// How many layouts ran, for those who watch the cost.
    int layoutCount() const { return m_layoutCount; }

    std::vector<Style> styles;
    Orrin::Ref<Orrin::RectTransform> cacheRectTransform;
    Orrin::Ref<Orrin::RectTransform> contentRectTransform;

private:
    static int LayerOf(std::string_view name);
    void BuildStyleTable();
    void ResetHierarchy();
    Style* FindStyle(const std::string& name);
    bool LoadStyle(const std::string& name, std::map<std::string, Style>& into);
    void GetValueLineByText(std::string_view line);
    void TryPushStyleLineValueByParma(const std::string& styleName, const std::string& param,
                                      const Orrin::Action& click);
    float MeasureCharacter(Orrin::Text& label, std::string_view character, char32_t code);
    void LayOutLines();
    void WireClick(Orrin::RectTransform& piece, const Orrin::Action& click, Style& style);
    // Takes the click listener and the raycast flag a layout gave a piece away again.
    static void Unwire(Orrin::SceneObject& piece, const Style& style);

    std::map<std::string, Style> dicStyles;
    bool m_stylesBuilt = false;
    Orrin::Ref<Orrin::Text> m_defaultText;
    std::vector<LineValue> m_lineValues;
    Orrin::Vector2 m_lineStart;
    std::string _text;
    int _maxWidth = 0;
    int _customRenderQueue = -1;
    int _maxLine = 0;
    bool _ellipsis = false;
    Orrin::Ref<Orrin::RectTransform> _rectTransform;
    Orrin::TextAnchor _pivot = Orrin::TextAnchor::UpperLeft;
    Orrin::TextAnchor _align = Orrin::TextAnchor::UpperLeft;
    float _verticalSpacing = 0;
    Orrin::RectOffset _padding;
    Orrin::Shared<Orrin::Material> _customMaterial;
    std::unique_ptr<std::unordered_map<std::string, Orrin::Action>> dicStyleClick;
    bool m_IsFunctionMode = false;
    std::vector<FunctionValue> m_FunctionList;
    std::vector<FunctionValue> m_LastFunctionList;
    bool m_hasLastFunctionList = false;
    std::map<std::string, Style> funcationInitStyles;
    int m_layoutCount = 0;
};

/// Put on clickable pieces: calls `onClick` (pointer click) or `onDown` (pointer down) with the
/// piece's object.
class UIRichText::ClickListener : public Orrin::ScriptComponent,
                                  public Orrin::IPointerClickHandler,
                                  public Orrin::IPointerDownHandler {
    ORRIN_OBJECT(ClickListener, Orrin::ScriptComponent)
public:
    using Handler = std::function<void(Orrin::SceneObject&)>;
    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData& eventData) override;

    Handler onClick;
    Handler onDown;
};

}  // namespace Dorva
