#pragma once
// Tabs: each pair is a toggle and the panel (a UI group) it shows; turning a tab's toggle on
// shows its panel and hides the one shown before.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport::engine::ui {
class CanvasGroup;
class Toggle;
}  // namespace airport::engine::ui

namespace airport {

class ToggleStyleSetter;

class TabToggle : public engine::MonoBehaviour {
public:
    void Awake() override;
    engine::ui::Toggle* Toggle() const { return _toggle; }
    ToggleStyleSetter* Style() const { return _style; }
    std::string TypeName() const override { return "TabToggle"; }

private:
    engine::ui::Toggle* _toggle = nullptr;
    ToggleStyleSetter* _style = nullptr;
};

struct TabPair {
    TabToggle* tab = nullptr;
    engine::ui::CanvasGroup* target = nullptr;
};

class TabGroup : public engine::MonoBehaviour {
public:
    std::vector<TabPair> _tabPairs;
    TabToggle* _firstSelectedTab = nullptr;

    void Start() override;
    // Unless forced, the current tab again does nothing.
    void Select(int index, bool force);
    virtual void Select(const TabPair& pair);
    // The callback receives every value change of that tab's toggle.
    void SetTabCallback(int index, std::function<void(bool)> callback);
    virtual void SetTabState(int index, bool selected);
    const TabPair* GetPairAt(int index) const;
    int FindTabIndex(const TabToggle* toggle) const;
    void ResetTabs();
    std::optional<int> CurrentTabIndex() const { return _currentTabIndex; }
    std::string TypeName() const override { return "TabGroup"; }

private:
    std::optional<int> _currentTabIndex;
};

}  // namespace airport
