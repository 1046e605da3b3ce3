/*
 * Switches a group of UI components between named looks. Each state holds records, and a record
 * can write its stored data to one component. SetState picks a state by name, applies its records
 * and hides the managed components that the state does not mention. The managed ones are in
 * `defaults`, one record for each component found in any state, built by ResetDefaultValue on the
 * first SetState if not before. The getters look up components by object name in the current state
 * only.
 */
#include "ui/views/UIState.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/text/Font.h"
#include "host/ui/BaseMeshEffect.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "ui/widgets/controls/UIGradient.h"

#include <fmt/format.h>

ORRIN_DEFINE_TYPE(UIState, "UIState")

void UIState::State::Describe(Orrin::Fields<State>& fields) {
    fields.Add("name", &State::name)
        .Add("nodes", &State::nodes)
        .Add("rectTransforms", &State::rectTransforms)
        .Add("uiImages", &State::uiImages)
        .Add("uiRawImages", &State::uiRawImages)
        .Add("uiTexts", &State::uiTexts)
        .Add("uiOutLine", &State::uiOutLine)
        .Add("uiGradient", &State::uiGradient)
        .Add("uiShadow", &State::uiShadow);
}

void UIState::Describe(Orrin::Fields<UIState>& fields) {
    fields.Add("states", &UIState::states).Add("index", &UIState::index);
}

// Null when the index is out of range, as with an empty list. The pointer leads into `states`, so
// it must not be kept across a change of that list.
UIState::State* UIState::Current() {
    if (index < 0 || static_cast<std::size_t>(index) >= states.size()) {
        return nullptr;
    }
    return &states[static_cast<std::size_t>(index)];
}

std::string UIState::currentStateName() const {
    auto* self = const_cast<UIState*>(this);
    State* current = self->Current();
    return current ? current->name : std::string();
}

int UIState::currentStateIndex() const {
    auto* self = const_cast<UIState*>(this);
    State* current = self->Current();
    // An index out of range answers 0, the same as the first state: index 5 with three states
    // gives 0 here, but an empty name from currentStateName.
    if (current == nullptr) {
        return 0;
    }
    // The same record listed twice answers its first position.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (&states[i] == current) {
            return static_cast<int>(i);
        }
    }
    return index;
}

void UIState::ResetDefaultValue() {
    // An engaged set also marks the defaults as built, even when no component was found; SetState
    // tests just that.
    m_DefaultHash.emplace();
    defaults.clear();
    for (State& state : states) {
        state.ForEachRecord([this](auto& record) {
            Orrin::Component* component = record.GetComponent();
            // The insert succeeds once per component, so the first record in state order becomes
            // its default and later ones are passed over.
            if (component && m_DefaultHash->insert(component->lifeBlock()).second) {
                // Copies the record under its concrete type, so the default keeps its own data and
                // does not point into `states`.
                defaults.push_back(std::make_shared<std::decay_t<decltype(record)>>(record));
            }
        });
    }
}

void UIState::SetState(const std::string& name) {
    // Built once and then reused: components added to `states` later are not managed until
    // ResetDefaultValue runs again.
    if (!m_DefaultHash) {
        ResetDefaultValue();
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The first state of that name wins. An unknown name leaves the index and the components
        // as they were.
        if (states[i].name == name) {
            // Set before the records are applied, so a hook that runs during Apply already sees
            // the new current state.
            index = static_cast<int>(i);
            // By copy: a record's write runs enable and disable hooks, which may replace
            // `states` while the state is being walked.
            State applied = states[i];
            Apply(applied);
            return;
        }
    }
}

// Writes first and hides second. With state A holding components 1 and 2, and B holding 2 and 3,
// applying B writes 2 and 3 and then hides 1.
void UIState::Apply(State& state) {
    std::unordered_set<const Orrin::LifeBlock*> touched;
    state.ForEachRecord([&touched](IState& record) {
        if (Orrin::Component* component = record.CopyDataToCom()) {
            touched.insert(component->lifeBlock());
        }
    });
    // By copy: hiding a component may run hooks that change the list.
    std::vector<std::shared_ptr<IState>> managed = defaults;
    for (const std::shared_ptr<IState>& record : managed) {
        Orrin::Component* component = record ? record->GetComponent() : nullptr;
        // Compares components, not records, because the default record is a separate copy and may
        // stem from another state.
        if (component != nullptr && !touched.contains(component->lifeBlock())) {
            record->DefauleHide();
        }
    }
}

void UIState::SetStateAtIndex(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= states.size()) {
        Orrin::Log::Error(fmt::format("UIState : 当前没有第 {} 个状态", i));
        return;
    }
    // Goes by name, so an index whose name also occurs earlier selects the earlier state, and
    // `index` then holds that position.
    SetState(states[static_cast<std::size_t>(i)].name);
}

bool UIState::HasState(const std::string& name) const {
    for (const State& state : states) {
        if (state.name == name) {
            return true;
        }
    }
    return false;
}

bool UIState::HasStateAtIndex(int i) const {
    // The range test comes first, as it guards the element access after it.
    return i >= 0 && static_cast<std::size_t>(i) < states.size() &&
           HasState(states[static_cast<std::size_t>(i)].name);
}

namespace {
// Owner is deduced apart from Record, so the getter may be declared in a base of the record type.
// Records without a component are skipped, and the first object of that name wins.
template <class Record, class Owner, class C>
C* Find(std::vector<Record>& records, const std::string& name, C* (Owner::*get)() const) {
    for (Record& record : records) {
        C* component = (record.*get)();
        if (component && component->sceneObject().name() == name) {
            return component;
        }
    }
    return nullptr;
}

template <class C>
C* Warned(C* found, const std::string& name) {
    // A missing current state arrives here as null too, so it logs the same warning as an unknown
    // name.
    if (found == nullptr) {
        Orrin::Log::Warning(fmt::format("UIState 没有找到 ：{}", name));
    }
    return found;
}
}  // namespace

// Returns null without a warning, as GetRectTransform does, which suits a caller that only probes
// for a name.
Orrin::Component* UIState::GetNode(const std::string& name) {
    State* current = Current();
    return current ? Find(current->nodes, name, &UIStateRecords::StateNode::node) : nullptr;
}

Orrin::RectTransform* UIState::GetRectTransform(const std::string& name) {
    State* current = Current();
    return current ? Find(current->rectTransforms, name,
                          &UIStateRecords::StateRectTransform::rectTransform)
                   : nullptr;
}

Orrin::Image* UIState::GetImage(const std::string& name) {
    State* current = Current();
    return Warned(
        current ? Find(current->uiImages, name, &UIStateRecords::StateImage::image) : nullptr,
        name);
}

Orrin::RawImage* UIState::GetRawImage(const std::string& name) {
    State* current = Current();
    return Warned(current
                      ? Find(current->uiRawImages, name, &UIStateRecords::StateRawImage::rawImage)
                      : nullptr,
                  name);
}

Orrin::Text* UIState::GetText(const std::string& name) {
    State* current = Current();
    return Warned(
        current ? Find(current->uiTexts, name, &UIStateRecords::StateText::text) : nullptr, name);
}

Orrin::Outline* UIState::GetuiOutLine(const std::string& name) {
    State* current = Current();
    return Warned(
        current ? Find(current->uiOutLine, name, &UIStateRecords::StateOutline::effect) : nullptr,
        name);
}

Dorva::UIGradient* UIState::GetuiGradient(const std::string& name) {
    State* current = Current();
    return Warned(current
                      ? Find(current->uiGradient, name, &UIStateRecords::StateGradient::gradient)
                      : nullptr,
                  name);
}

Orrin::Shadow* UIState::GetuiShadow(const std::string& name) {
    State* current = Current();
    return Warned(
        current ? Find(current->uiShadow, name, &UIStateRecords::StateShadow::effect) : nullptr,
        name);
}
