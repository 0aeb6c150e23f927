/*
 * Ties the main event held by LiveEventManager to four views. The header button and the home
 * banner subscribe to it and react when it changes, while the countdown looks it up once a second
 * and the banner's click reads it at that moment. A missing manager counts as no event: the banner
 * hides, the countdown keeps its text and a click opens nothing.
 */
#include "game/screens/missions/LiveEventBanners.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/config/Airline.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {

namespace {
constexpr int kClockSprite = 22;

std::shared_ptr<LiveEvent> CurrentMainEvent() {
    LiveEventManager* manager = LiveEventManager::Instance();
    return manager ? manager->MainEvent().Value() : nullptr;
}
}  // namespace

EventMissionHeaderButton::~EventMissionHeaderButton() {
    ready_.Dispose();
    mainEvent_.Dispose();
}

void EventMissionHeaderButton::Awake() {
    HeaderButton::Awake();
    // Readiness may be signalled more than once, so following_ keeps the event subscription
    // single. It is set only once a manager exists, so a ready signal that comes before the
    // manager leaves the next one free to try again.
    ready_ = GameInitializationStatus::GameReady().Subscribe([this](const bool& ready) {
        if (!ready || !LiveEventManager::Instance() || following_) return;
        following_ = true;
        mainEvent_ = LiveEventManager::Instance()->MainEvent().Subscribe([this](const std::shared_ptr<LiveEvent>& event) {
            // Only the loss of the event is acted on here; a new event does not show the button by
            // itself, that takes a call to SetEnabled(true).
            if (!event) SetEnabled(false);
        });
    });
}

void EventMissionHeaderButton::SetEnabled(bool enable) { HeaderButton::SetEnabled(enable && LiveEventManager::MainEventInProgress()); }

std::string LiveEventTimer::CountdownText(TimeSpan remaining) {
    // An event past its end reads as zero instead of a negative time.
    if (remaining.Ticks() <= 0) remaining = TimeSpan();
    return Utils::PrependSprite(Utils::FormatTime(remaining, false, true, true, true), kClockSprite);
}

void LiveEventTimer::Refresh(const LiveEvent& event) {
    if (!event.EndDateTime()) {
        // Hiding disables the component, and with it the timer.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (_text) _text->SetText(CountdownText(event.RemainingTime()));
}

// A full second passes after enabling before the first tick, so until then the text is whatever
// Refresh last wrote.
void LiveEventTimer::OnEnable() { sinceTick_ = 0; }

void LiveEventTimer::Update() {
    sinceTick_ += engine::Time::UnscaledDeltaTime();
    if (sinceTick_ < 1.0) return;
    // Drops the whole seconds and keeps the fraction: after a stall, 2.3 becomes 0.3, giving one
    // refresh instead of a burst while the ticks keep their pace.
    sinceTick_ -= std::floor(sinceTick_);
    if (const std::shared_ptr<LiveEvent> event = CurrentMainEvent()) Refresh(*event);
}

void LiveEventHomepageBanner::Start() {
    if (LiveEventManager* manager = LiveEventManager::Instance())
        mainEvent_ = manager->MainEvent().Subscribe([this](const std::shared_ptr<LiveEvent>& event) { Refresh(event); });
    else
        Refresh(nullptr);
}

void LiveEventHomepageBanner::Refresh(const std::shared_ptr<LiveEvent>& event) {
    SetVisible(event && event->RemainingTime().Ticks() > 0);
}

void LiveEventHomepageBanner::SetVisible(bool visible) {
    if (_canvas) _canvas->SetEnabled(visible);
}

// The airline's profile on its airline-pass tab, through the UI manager (tests replace it).
std::function<void(Airline*)>& LiveEventHomepageBannerRedirection::AirlineProfileOpener() {
    static std::function<void(Airline*)> opener = [](Airline* airline) {
        if (airline) UIManager::OpenAirlineProfile(airline->Id(), UIManager::AirlineProfileTab::AirlinePass);
    };
    return opener;
}

void LiveEventHomepageBannerRedirection::OnPointerClick() {
    if (FunnelManager::Instance() && FunnelManager::Instance()->AFunnelIsInProgress().Value()) return;
    ++clicks_;
    if (auto* emitter = gameObject()->GetComponent<StudioEventEmitter>()) emitter->Play();
    Redirect();
}

void LiveEventHomepageBannerRedirection::Redirect() {
    const std::shared_ptr<LiveEvent> event = CurrentMainEvent();
    if (!event) return;
    if (event->AirlineIds().empty()) {
        UIManager::OpenAirlineUnlockScreen(true);
        return;
    }
    // Only the first airline the event names is used; further ones are ignored.
    Airline* airline = GameData::GetAirline(event->AirlineIds().front());
    if (!airline) return;
    if (AirlineProfileOpener())
        AirlineProfileOpener()(airline);
    else
        engine::Debug::LogWarning("[LiveEvent] No airline profile screen to show the airline pass of " + event->AirlineIds().front());
}

}  // namespace airport
