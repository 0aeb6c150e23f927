/*
 * Counts taps on the button of its own object, from Awake to OnDestroy, and ends the current
 * tutorial funnel on the third.
 */
#include "game/screens/debug/FunnelKillSwitch.h"

#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {

void FunnelKillSwitch::Awake() {
    _button = GetComponent<engine::ui::Button>();
    if (_button) _listener = _button->onClick.AddListener([this] { OnClick(); });
}

void FunnelKillSwitch::OnDestroy() {
    if (_button && _listener) _button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void FunnelKillSwitch::OnClick() {
    const float now = engine::Time::UnscaledTime();
    // The window runs from the first tap: 0.0, 0.4, 0.9 s fires, while at 0.0, 0.6, 1.2 s the
    // third tap starts a new count.
    if (_clicks == 0 || now - _firstClickTime > kTripleClickWindow) {
        _clicks = 0;
        _firstClickTime = now;
    }
    if (++_clicks < 3) return;
    _clicks = 0;
    TripleClickAction();
}

void FunnelKillSwitch::TripleClickAction() {
    if (FunnelManager* funnels = FunnelManager::Instance()) funnels->KillCurrentFunnel();
}

}  // namespace airport
