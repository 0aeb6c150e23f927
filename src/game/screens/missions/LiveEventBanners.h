#pragma once
// What a running live event shows around the missions: the header button to the event missions
// (never shown without a main event in progress), the countdown to the event's end (real time,
// once a second), the home banner (shown while the main event runs, evaluated when the main event
// changes) and its redirection to the event airline's pass.
#include <memory>
#include <string>

#include "base/TimeSpan.h"
#include "engine/MonoBehaviour.h"
#include "game/screens/framework/NavigationButtons.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

class Airline;
class LiveEvent;

class EventMissionHeaderButton : public HeaderButton {
public:
    using HeaderButton::HeaderButton;
    ~EventMissionHeaderButton() override;
    // Shown only while a main event is in progress.
    void SetEnabled(bool enable);

protected:
    void Awake() override;

private:
    rx::Disposable ready_, mainEvent_;
    bool following_ = false;
};

class LiveEventTimer : public engine::MonoBehaviour {
public:
    explicit LiveEventTimer(engine::ui::Text* text) : _text(text) {}
    void Refresh(const LiveEvent& event);
    // "<sprite=22>" and the remaining time (not below zero) in the countdown's format.
    static std::string CountdownText(TimeSpan remaining);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::ui::Text* _text;
    double sinceTick_ = 0;
};

class LiveEventHomepageBanner : public engine::MonoBehaviour {
public:
    explicit LiveEventHomepageBanner(engine::ui::Canvas* canvas) : _canvas(canvas) {}
    ~LiveEventHomepageBanner() override { mainEvent_.Dispose(); }
    void Refresh(const std::shared_ptr<LiveEvent>& event);
    void SetVisible(bool visible);

protected:
    void Start() override;

private:
    engine::ui::Canvas* _canvas;
    rx::Disposable mainEvent_;
};

class LiveEventHomepageBannerRedirection : public engine::MonoBehaviour {
public:
    // The banner's click: nothing during a tutorial funnel, else the sound and the redirection.
    void OnPointerClick();
    // The event airline's pass, or the airline-unlock list when the event names no airline; an
    // airline the game data does not know opens nothing.
    static void Redirect();
    // What opens the airline's profile on its pass tab in a new flow (the airline screens set it).
    static std::function<void(Airline*)>& AirlineProfileOpener();
    int Clicks() const { return clicks_; }

private:
    int clicks_ = 0;
};

}  // namespace airport
