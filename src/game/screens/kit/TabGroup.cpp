/*
 * Shows the panel of the chosen tab and hides the previous one, with _currentTabIndex as the
 * record of which is shown. A toggle turned on reaches Select with its pair, which looks up the
 * index and passes it to the indexed Select. TabToggle::Awake must run before TabGroup::Start,
 * which adds no listener to a tab whose toggle is still null.
 */
#include "game/screens/kit/TabGroup.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/ToggleStyleSetter.h"
#include "game/screens/kit/UserInterfaceUtils.h"

namespace airport {

void TabToggle::Awake() {
    _toggle = GetComponent<engine::ui::Toggle>();
    _style = GetComponent<ToggleStyleSetter>();
}

void TabGroup::Start() {
    for (const TabPair& pair : _tabPairs) {
        if (!pair.tab || !pair.tab->Toggle()) continue;
        // The listener outlives the loop, so it holds its own copy, not a reference into
        // _tabPairs.
        const TabPair copy = pair;
        pair.tab->Toggle()->onValueChanged.AddListener([this, copy](bool on) {
            // Turning off is ignored: the old panel is hidden when the next tab is selected.
            if (on) Select(copy);
        });
    }
    ResetTabs();
}

void TabGroup::ResetTabs() {
    // Hides every panel, since the index about to be cleared is the only record of which one was
    // shown.
    for (const TabPair& pair : _tabPairs)
        if (pair.target) UiGroupExtensions::SetVisible(*pair.target, false);
    _currentTabIndex.reset();
    if (_tabPairs.empty() || !_firstSelectedTab) return;
    const int first = FindTabIndex(_firstSelectedTab);
    if (first >= 0) Select(first, true);
}

void TabGroup::Select(int index, bool force) {
    if (index < 0 || index >= static_cast<int>(_tabPairs.size())) return;
    // An empty index equals no number, so the first selection passes even unforced.
    if (!force && _currentTabIndex == index) return;
    if (_currentTabIndex) {
        const TabPair& current = _tabPairs[static_cast<size_t>(*_currentTabIndex)];
        if (current.tab && current.target) UiGroupExtensions::SetVisible(*current.target, false);
    }
    _currentTabIndex = index;
    const TabPair& next = _tabPairs[static_cast<size_t>(index)];
    if (next.tab && next.target) UiGroupExtensions::SetVisible(*next.target, true);
}

void TabGroup::Select(const TabPair& pair) {
    // Only the tab is looked up; the panel shown is the one stored in _tabPairs, whatever target
    // the argument carries.
    const int index = FindTabIndex(pair.tab);
    if (index < 0) {
        engine::Debug::Log("Tab " + (pair.tab ? pair.tab->gameObject()->Name() : std::string("(none)")) +
                           " does not belong to tab group " + gameObject()->Name());
        return;
    }
    Select(index, false);
}

void TabGroup::SetTabCallback(int index, std::function<void(bool)> callback) {
    const TabPair* pair = GetPairAt(index);
    // Adds to the toggle's listeners, so the group's own switching goes on and repeated calls add
    // up.
    if (pair && pair->tab && pair->tab->Toggle()) pair->tab->Toggle()->onValueChanged.AddListener(std::move(callback));
}

void TabGroup::SetTabState(int index, bool selected) {
    const TabPair* pair = GetPairAt(index);
    if (pair && pair->tab && pair->tab->Toggle()) pair->tab->Toggle()->SetIsOn(selected);
}

const TabPair* TabGroup::GetPairAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_tabPairs.size())) return nullptr;
    // Points into the vector, so it must not be kept across changes to _tabPairs.
    return &_tabPairs[static_cast<size_t>(index)];
}

int TabGroup::FindTabIndex(const TabToggle* toggle) const {
    for (size_t i = 0; i < _tabPairs.size(); ++i)
        if (toggle && _tabPairs[i].tab == toggle) return static_cast<int>(i);
    return -1;
}

}  // namespace airport
