#pragma once
// The view whose behaviour lives in a script class: a table that names the view ("name") and
// its template ("prefabPath") and provides its methods. The view makes an instance of the class
// when its template is instantiated, gives the instance its native handles, and forwards every
// hook to the instance method of the same name (with the instance first). A missing method is
// an error, except "OnSetVisible"; control events after the view is destroyed are ignored.
#include "lua/Stack.h"
#include "ui/views/UIView.h"

#include <string>
#include <vector>

namespace Dorva {

class UIScriptableView final : public UIView {
public:
    /// Takes the class handed over by the open under way, and its "name"; throws `Argument`
    /// for a class without one.
    UIScriptableView();
    ~UIScriptableView() override;

    /// The hand-over slot: the class of the scripted view about to be made.
    static void HandOver(Lua::Table scriptClass);
    /// The text of a class's "name"; throws `Argument` for a class without one.
    static std::string NameOf(const Lua::Table& scriptClass);

    const Lua::Table& scriptClass() const { return m_class; }
    /// The script instance; empty before the template is instantiated and after destruction.
    const Lua::Table& instance() const { return m_this; }
    const std::string& ident() const { return m_ident; }

    std::string prefabPath() const override;
    bool blockBackButton() const override;

    void OnBackButtonPressed() override;
    void OnLocalized() override;
    void OnCreated() override;
    void OnOpened() override;
    void OnFocusChanged(bool focus) override;
    void OnClosed() override;
    void OnDestroyed() override;
    void OnSetVisible(bool isVisible) override;
    void OnButtonClick(Orrin::Component* com) override;
    void OnValueChanged(Orrin::Component* com, int value) override;
    void OnValueChanged(Orrin::Component* com, float value) override;
    void OnValueChanged(Orrin::Component* com, bool value) override;
    void OnValueChanged(Orrin::Component* com, const std::string& value) override;
    void OnTableViewCellInit(Orrin::Component* tableView, Orrin::Component* cell,
                             const Orrin::Value& data) override;
    void OnTableViewCellRefresh(Orrin::Component* tableView, Orrin::Component* cell,
                                const Orrin::Value& data) override;
    void OnTableViewSelected(Orrin::Component* tableView, const Orrin::Value& data) override;
    void OnTableViewDeselected(Orrin::Component* tableView, const Orrin::Value& data) override;
    void OnTableViewCellClick(Orrin::Component* tableView, Orrin::Component* cell,
                              Orrin::SceneObject* target, const Orrin::Value& data) override;
    void OnBeforeViewStackValueChanged(UIViewStack* viewStack) override;

    /// The script function "Dorva.UIScriptableView.GetComponents": (instance, count),
    /// (component, count) or (component, count, instance); returns true and, for a count above
    /// 0, a list of the collection's first `count` components. With an instance the controls
    /// are bound to its view's hooks.
    static int GetComponents(lua_State* state);

private:
    void Call(const char* method, std::vector<Orrin::Value> args = {});
    void SetField(const char* name, const std::function<void(lua_State*)>& push);

    Lua::Table m_class;
    Lua::Table m_this;
    std::string m_ident;
};

}  // namespace Dorva
