// Laying the lines of pieces out as objects, and sizing the result.
#include "base/Error.h"
#include "core/framework/DorvaHelper.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/Text.h"
#include "ui/widgets/text/UIRichText.h"

#include <algorithm>

namespace Dorva {

namespace {

// Anchors count row by row from the upper left, three to a row, and y grows upwards: value 5 is
// column 2 of row 1 and gives {1, 0.5}.
Orrin::Vector2 AnchorPoint(Orrin::TextAnchor anchor) {
    const int value = static_cast<int>(anchor);
    return {0.5f * static_cast<float>(value % 3), 1.0f - 0.5f * static_cast<float>(value / 3)};
}

// With both anchors on one point the rectangle does not stretch with its parent, so `setSizeDelta`
// sets its plain size.
void Hang(Orrin::RectTransform& rect, Orrin::Vector2 point) {
    rect.setAnchorMin(point);
    rect.setAnchorMax(point);
    rect.setPivot(point);
}

// Removes the last code point, so a pair of 16-bit units is never split.
void DropLastCharacter(std::string& text) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: in "aé", three bytes,
    // `at` goes to 2, then 1, and stops, which leaves "a". Empty text stays empty.
    std::size_t at = text.size();
    while (at > 0) {
        --at;
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            break;
        }
    }
    text.resize(at);
}

}  // namespace

// Runs one layout from start to end. The style table must exist before `ResetHierarchy`, which
// walks it to bring the templates home, and the lines must be parsed before `LayOutLines` places
// them. An exception leaves the layout unfinished, yet counted.
void UIRichText::Refresh() {
    ++m_layoutCount;
    BuildStyleTable();
    ResetHierarchy();
    // `m_lineStart` is the running size of the block: x is the widest line so far, y the height
    // used. The sizes set at the end come from it.
    m_lineStart = {0, 0};
    m_lineValues.clear();
    if (!m_IsFunctionMode) {
        // The pieces of an earlier function-mode build no longer show.
        m_LastFunctionList.clear();
        m_hasLastFunctionList = false;
        if (!_text.empty()) {
            std::size_t start = 0;
            // The bound includes `size()`, so a newline at the end opens a last, empty line: "a"
            // followed by a newline is read as "a" and "".
            while (start <= _text.size()) {
                std::size_t end = _text.find('\n', start);
                GetValueLineByText(std::string_view(_text).substr(
                    start, end == std::string::npos ? std::string::npos : end - start));
                if (end == std::string::npos) {
                    break;
                }
                start = end + 1;
            }
        }
    } else {
        m_lineValues.emplace_back();
        for (const FunctionValue& value : m_FunctionList) {
            TryPushStyleLineValueByParma(value.styleName, value.styleValue, value.styleClick);
        }
    }
    LayOutLines();

    Orrin::RectTransform& content = *contentRectTransform;
    content.setSizeDelta({m_lineStart.x, m_lineStart.y});
    Orrin::RectTransform& own = rectTransform();
    const Orrin::RectOffset& pad = _padding;
    // The component is the block plus its padding: 100 by 30 with left 10, right 20 and no
    // vertical padding gives 130 by 30. Aligned left, the content is placed at x 10; aligned
    // right, at x -20, both from the shared anchor point.
    if (pad.left != 0 || pad.right != 0 || pad.top != 0 || pad.bottom != 0) {
        own.setSizeDelta({m_lineStart.x + static_cast<float>(pad.horizontal()),
                          m_lineStart.y + static_cast<float>(pad.vertical())});
        const int column = static_cast<int>(_align) % 3;
        const int row = static_cast<int>(_align) / 3;
        const float x = column == 0 ? static_cast<float>(pad.left)
                                    : (column == 1 ? 0.0f : -static_cast<float>(pad.right));
        const float y = row == 0 ? -static_cast<float>(pad.top)
                                 : (row == 1 ? 0.0f : static_cast<float>(pad.bottom));
        content.setAnchoredPosition({x, y});
    } else {
        own.setSizeDelta({m_lineStart.x, m_lineStart.y});
        content.setAnchoredPosition({0, 0});
    }
}

// Brings the own templates out of the previous layout and then destroys its lines. The order
// matters: a template still inside a line would be destroyed with it.
void UIRichText::ResetHierarchy() {
    Orrin::RectTransform* cache = cacheRectTransform.TryGet();
    if (cache != nullptr) {
        if (int layer = LayerOf(layerName()); layer >= 0) {
            cache->sceneObject().setLayer(layer);
        }
    }
    Orrin::RectTransform* content = contentRectTransform.TryGet();
    if (content == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "the rich text \"" + name() + "\" has no content rectangle");
    }
    // Without a cache the own templates would go down with the lines that hold them: they
    // wait, switched off, under the component's own rectangle instead. When that rectangle is
    // the content itself, they wait there and the clearing below passes them by.
    Orrin::RectTransform* shelter = cache;
    std::vector<const Orrin::Transform*> kept;
    auto park = [&](Style& style) {
        style.used = false;
        Orrin::RectTransform* object = style.uiObject.TryGet();
        if (object == nullptr || style.isCommonStyle) {
            return;
        }
        if (style.wired) {
            Unwire(object->sceneObject(), style);
            style.wired = false;
        }
        // Without a cache, a template outside the content is in no line and stays where it is.
        if (cache == nullptr && !object->IsChildOf(*content)) {
            return;
        }
        if (shelter == nullptr) {
            shelter = &rectTransform();
        }
        if (object->parent() != shelter) {
            object->SetParent(shelter, false);
        }
        if (cache == nullptr && !style.parked) {
            style.parked = true;
            object->sceneObject().SetActive(false);
        }
        if (shelter == content) {
            kept.push_back(object);
        }
    };
    for (auto& [name, style] : dicStyles) {
        park(style);
    }
    // An own style that a loaded style of the same name has replaced in the table may still
    // have its template in a line of the previous layout.
    for (Style& style : styles) {
        auto listed = dicStyles.find(style.styleName);
        if (cache != nullptr || listed == dicStyles.end() ||
            listed->second.uiObject != style.uiObject) {
            park(style);
        }
    }
    // Collected before removal, because detaching a child changes the count and the indices of the
    // walk.
    std::vector<Orrin::Transform*> lines;
    for (int k = 0; k < content->childCount(); ++k) {
        Orrin::Transform* child = &content->GetChild(k);
        if (std::find(kept.begin(), kept.end(), child) == kept.end()) {
            lines.push_back(child);
        }
    }
    for (Orrin::Transform* child : lines) {
        // Detached first, so the content is free of old lines whenever the destruction itself
        // takes place.
        child->SetParent(nullptr, false);
        DorvaHelper::Destroy(&child->sceneObject());
    }
    const Orrin::Vector2 point = AnchorPoint(_align);
    rectTransform().setPivot(point);
    Hang(*content, point);
}

void UIRichText::Unwire(Orrin::SceneObject& piece, const Style& style) {
    // Switched off rather than destroyed: the click that led to this layout may still be
    // running in it.
    if (auto* listener = piece.GetComponent<ClickListener>()) {
        listener->onClick = nullptr;
        listener->setEnabled(false);
    }
    if (auto* graphic = piece.GetComponent<Orrin::Graphic>()) {
        graphic->setRaycastTarget(style.raycastBefore);
    }
}

void UIRichText::WireClick(Orrin::RectTransform& piece, const Orrin::Action& click, Style& style) {
    if (!click) {
        // A piece without callback catches no clicks, even when its template or the copy it
        // came from was clickable in an earlier use.
        if (style.wired) {
            Unwire(piece.sceneObject(), style);
        }
        return;
    }
    auto* graphic = piece.sceneObject().GetComponent<Orrin::Graphic>();
    // A style already wired is not noted again: a later piece may be a copy whose flag is already
    // true, and saving that would lose the template's own value.
    if (!style.wired) {
        style.wired = true;
        style.raycastBefore = graphic == nullptr || graphic->raycastTarget();
    }
    if (graphic) {
        graphic->setRaycastTarget(true);
    }
    // A copy of a wired piece, or a template used before, may already have a listener, perhaps
    // switched off by `Unwire`; it is reused, so a click is not answered twice.
    auto* listener = piece.sceneObject().GetComponent<ClickListener>();
    if (listener == nullptr) {
        listener = &piece.sceneObject().AddComponent<ClickListener>();
    }
    listener->setEnabled(true);
    // The handle keeps the callback from running once the piece is gone.
    Orrin::Ref<Orrin::SceneObject> target(&piece.sceneObject());
    listener->onClick = [target, click](Orrin::SceneObject&) {
        if (target) {
            click();
        }
    };
}

// Builds one "horizon" object per line and walks its values from left to right. `x` is the end of
// the last finished piece and `h` the line's height so far. Consecutive values with the same style
// and callback go into one label, whose width is known only in `close`, so `x` must not be read
// for a new piece before that has run.
void UIRichText::LayOutLines() {
    Orrin::RectTransform& content = *contentRectTransform;
    const int column = static_cast<int>(_pivot) % 3;
    const int row = static_cast<int>(_pivot) / 3;
    // Pieces hang from the line's left edge, so `x` is their offset there; the pivot row picks top
    // (y 1), middle (0.5) or bottom (0).
    const Orrin::Vector2 piecePoint{0, 1.0f - 0.5f * static_cast<float>(row)};
    const std::size_t count = m_lineValues.size();
    for (std::size_t k = 0; k < count; ++k) {
        auto* lineObject = new Orrin::SceneObject("horizon");
        auto& line = static_cast<Orrin::RectTransform&>(
            lineObject->ReplaceTransform(Orrin::RectTransform::StaticType()));
        line.SetParent(&content, false);
        Hang(line, {0.5f * static_cast<float>(column), 1});
        line.setAnchoredPosition({0, -m_lineStart.y});

        float x = 0;
        float h = 0;
        // The text piece being filled: its text is set and measured once, when it ends.
        struct Open {
            Orrin::RectTransform* object = nullptr;
            Orrin::Text* label = nullptr;
            std::string text;
            float startX = 0;
            Orrin::Action click;
            Style* style = nullptr;
        } open;
        Orrin::Text* lastLabel = nullptr;
        auto close = [&] {
            if (open.object == nullptr) {
                return;
            }
            open.label->setText(open.text);
            float width = open.label->preferredWidth();
            // The generator leaves blanks at a line's end out of its width; between pieces
            // they keep their place ("at the " before a styled piece).
            for (std::size_t end = open.text.size(); end > 0 && open.text[end - 1] == ' '; --end) {
                width += MeasureCharacter(*open.label, " ", U' ');
            }
            open.object->setSizeDelta({width, static_cast<float>(open.label->fontSize())});
            x = open.startX + width;
            WireClick(*open.object, open.click, *open.style);
            open = Open{};
        };
        const std::string* previous = nullptr;
        for (const Value& value : m_lineValues[k].values) {
            Style* style = FindStyle(value.styleName);
            if (style == nullptr) {
                continue;
            }
            // A break places no object. It gives its line the default label's font size as height,
            // so a line with nothing else in it still takes room.
            if (style->type == Type::BR) {
                close();
                if (Orrin::Text* label = m_defaultText.TryGet()) {
                    h = static_cast<float>(label->fontSize());
                }
                previous = &value.styleName;
                continue;
            }
            if (style->type == Type::Text) {
                // The values "1", "0", "0" of one style and callback make one label "100"; a
                // change of either starts a new one.
                const bool fresh = open.object == nullptr || previous == nullptr ||
                                   *previous != value.styleName ||
                                   !(open.click == value.styleClick);
                if (fresh) {
                    // Closing comes before `Get`: it moves `x` past the open piece and sets that
                    // piece's text.
                    close();
                    Orrin::RectTransform* piece = style->Get(line);
                    Orrin::Text* label =
                        piece ? piece->sceneObject().GetComponent<Orrin::Text>() : nullptr;
                    if (label == nullptr) {
                        previous = &value.styleName;
                        continue;
                    }
                    label->setHorizontalOverflow(Orrin::HorizontalWrapMode::Overflow);
                    label->setVerticalOverflow(Orrin::VerticalWrapMode::Overflow);
                    if (_customMaterial) {
                        label->setMaterial(_customMaterial);
                    }
                    Hang(*piece, piecePoint);
                    piece->setAnchoredPosition({x, 0});
                    open = Open{piece, label, {}, x, value.styleClick, style};
                    lastLabel = label;
                }
                open.text += value.param;
                h = std::max(h, static_cast<float>(open.label->fontSize()));
            } else {
                // An open text must end first, as its width decides where the object starts.
                close();
                Orrin::RectTransform* piece = style->Get(line);
                if (piece != nullptr) {
                    Hang(*piece, piecePoint);
                    piece->setAnchoredPosition({x, 0});
                    const Orrin::Rect bounds = piece->rect();
                    x += bounds.width;
                    h = std::max(h, bounds.height);
                    WireClick(*piece, value.styleClick, *style);
                }
            }
            previous = &value.styleName;
        }
        close();
        m_lineStart.x = std::max(m_lineStart.x, x);
        m_lineStart.y += h;
        // Spacing goes between lines, not after the last: three lines of height 20 with spacing 5
        // give 20 + 5 + 20 + 5 + 20 = 70.
        if (k + 1 != count && _verticalSpacing != 0) {
            m_lineStart.y += _verticalSpacing;
        }
        line.setSizeDelta({x, h});
        // A limit of 0 or less means none. With a limit of 2 and five lines, the loop ends after
        // `k` = 1; with two lines nothing is cut and no ellipsis appears.
        if (k + 1 < count && _maxLine > 0 && static_cast<int>(k) >= _maxLine - 1) {
            if (_ellipsis && lastLabel != nullptr) {
                // Reads the text that `close` has set, so this must follow it; "Hello" becomes
                // "Hell...".
                std::string shown = lastLabel->text();
                DropLastCharacter(shown);
                lastLabel->setText(shown + std::string(ELLIPSIS));
            }
            break;
        }
    }
}

}  // namespace Dorva
