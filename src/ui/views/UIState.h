#pragma once
// Named visual states of a UI subtree. A state is a set of records, one per component: which
// objects are active, where rect transforms sit, which sprites, textures, fonts, texts and
// colours images and labels show, and how outline, shadow and gradient effects look. Switching
// to a state writes each of its records into its component, then hides every component that
// some state manages and this one leaves untouched.
#include "host/object/Component.h"
#include "ui/views/ControlMarkers.h"
#include "ui/views/UIStateRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

class UIState final : public Orrin::Component, public Dorva::IControl, public Dorva::IComponent {
    ORRIN_OBJECT(UIState, Orrin::Component)
public:
    using IState = UIStateRecords::IState;

    struct State {
        static void Describe(Orrin::Fields<State>& fields);
        std::string name;
        std::vector<UIStateRecords::StateNode> nodes;
        std::vector<UIStateRecords::StateRectTransform> rectTransforms;
        std::vector<UIStateRecords::StateImage> uiImages;
        std::vector<UIStateRecords::StateRawImage> uiRawImages;
        std::vector<UIStateRecords::StateText> uiTexts;
        std::vector<UIStateRecords::StateOutline> uiOutLine;
        std::vector<UIStateRecords::StateGradient> uiGradient;
        std::vector<UIStateRecords::StateShadow> uiShadow;

        /// Every record, in the order records are captured and applied.
        template <class F>
        void ForEachRecord(F&& visit);
    };

    static void Describe(Orrin::Fields<UIState>& fields);
    UIState() = default;

    std::vector<State> states;
    int index = 0;
    /// The managed components, each by the first record that names it; only the record's
    /// component and its `DefauleHide` matter. Records are shared, not tied to `states`, so
    /// that a script may replace either list.
    std::vector<std::shared_ptr<IState>> defaults;

    std::string currentStateName() const;
    int currentStateIndex() const;
    bool currentStateBool() const { return currentStateIndex() != 0; }

    void SetState(const std::string& name);
    void SetState(int intName) { SetState(std::to_string(intName)); }
    /// Logs an error for a position outside the list.
    void SetStateAtIndex(int i);
    void SetStateAtBool(bool b) { SetStateAtIndex(b ? 1 : 0); }
    bool HasState(const std::string& name) const;
    bool HasStateAtIndex(int i) const;
    bool HasStateAtBool(bool b) const { return HasStateAtIndex(b ? 1 : 0); }

    /// The component of the first record of the current state whose object has that name.
    /// `GetNode` and `GetRectTransform` answer null quietly; the others warn.
    Orrin::Component* GetNode(const std::string& name);
    Orrin::RectTransform* GetRectTransform(const std::string& name);
    Orrin::Image* GetImage(const std::string& name);
    Orrin::RawImage* GetRawImage(const std::string& name);
    Orrin::Text* GetText(const std::string& name);
    Orrin::Outline* GetuiOutLine(const std::string& name);
    Dorva::UIGradient* GetuiGradient(const std::string& name);
    Orrin::Shadow* GetuiShadow(const std::string& name);

    /// Captures the managed components afresh; the first switch does it.
    void ResetDefaultValue();

private:
    State* Current();
    void Apply(State& state);

    std::optional<std::unordered_set<const Orrin::LifeBlock*>> m_DefaultHash;
};

template <class F>
void UIState::State::ForEachRecord(F&& visit) {
    for (auto& r : nodes)
        visit(r);
    for (auto& r : rectTransforms)
        visit(r);
    for (auto& r : uiImages)
        visit(r);
    for (auto& r : uiRawImages)
        visit(r);
    for (auto& r : uiTexts)
        visit(r);
    for (auto& r : uiOutLine)
        visit(r);
    for (auto& r : uiGradient)
        visit(r);
    for (auto& r : uiShadow)
        visit(r);
}
