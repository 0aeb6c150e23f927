/*
 * Scrolls a view slowly to its bottom once it has gone untouched long enough, and plays the
 * effects there. Update drives it all each frame: a touch stops the scroll and restarts the wait,
 * otherwise either the scroll or the idle timer advances. OnDisable puts the timer and flags back,
 * so the effects can play again next time.
 */
#include "game/screens/kit/AutoScroll.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace airport {

bool AutoScroll::IsScrollAtBottom() const {
    // The normalised position is 0 at the bottom, and the tolerance absorbs rounding.
    return _scrollView && std::abs(_scrollView->verticalNormalizedPosition()) <= kBottom;
}

void AutoScroll::StartAutoScroll() {
    _timer = 0;
    // Starts at once, without the idle wait.
    if (!IsScrollAtBottom()) _autoScroll = true;
}

void AutoScroll::StopAutoScroll() {
    _autoScroll = false;
    _timer = 0;
}

void AutoScroll::Update() {
    if (!_scrollView) return;
    const float dt = engine::Time::DeltaTime();
    if (engine::ui::Input::touchCount() > 0) {
        StopAutoScroll();
    } else if (_autoScroll) {
        // At 0.0125 a second, going from 1 to 0 takes 80 seconds; the clamp below stops the last
        // step from passing 0.
        const float next = _scrollView->verticalNormalizedPosition() - kSpeed * dt;
        _scrollView->SetVerticalNormalizedPosition(std::max(0.0f, next));
        if (IsScrollAtBottom()) {
            StopAutoScroll();
            // Set when the automatic scroll arrives, not when the player scrolls down by hand.
            _scrolledToBottom.SetValue(true);
        }
    } else {
        _timer += dt;
        if (_timer >= _timeAutoScroll) {
            if (IsScrollAtBottom()) _timer = 0;
            else _autoScroll = true;
        }
    }
    if (!_particlePlayed && IsScrollAtBottom() && !_particleSystems.empty()) {
        _particlePlayed = true;
        // OnDisable switches this parent off, so it must be active again before the systems play.
        if (engine::Transform* parent = _particleSystems.front()->transform()->Parent()) parent->gameObject()->SetActive(true);
        for (engine::ParticleSystem* system : _particleSystems) {
            system->Stop();
            system->Play();
        }
    }
}

void AutoScroll::OnDisable() {
    _timer = 0;
    _particlePlayed = false;
    _autoScroll = false;
    if (!_particleSystems.empty())
        if (engine::Transform* parent = _particleSystems.front()->transform()->Parent()) parent->gameObject()->SetActive(false);
}

void UIAircraftFleetDetail::SetAircraftCount(int haulType, int count) {
    engine::ui::Text* text = haulType == 0 ? _shortHaulCount : haulType == 1 ? _mediumHaulCount : haulType == 2 ? _longHaulCount : nullptr;
    if (text) text->SetText(std::to_string(count));
}

}  // namespace airport
