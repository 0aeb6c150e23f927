// The construction of a Buildable over real (device UTC) time, and the two ways to shorten it:
// hard currency to finish at once, rewarded ads that each take seconds off.
#include <cmath>

#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/builder/BuilderEngine.h"
#include "engine/Clock.h"
#include "game/data/core/Utils.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "rx/Observable.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/BuildableRow.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

namespace {

// The worksite finishes its construction itself (its end time stays as it is).
bool IsWorksite(const BuildableConfiguration* configuration) {
    return configuration && (configuration->Category() == BuildableCategory::Worksite ||
                             configuration->Category() == BuildableCategory::WorksiteExterior);
}

}  // namespace

// Waits for the first true from SkinReady, shows the construction state once and then ends, so
// later skin changes do not trigger it again. StartConstruction and ResumeConstruction both call
// it before they set the status.
void Buildable::SubscribeConstructionStateOnSkinReady() {
    BuildableViewController* controller = ViewController();
    if (!controller) return;
    Tinkerholt::AddTo(controller->SkinReady.AsObservable()
                          .Where([](bool ready) { return ready; })
                          .Take(1)
                          .Subscribe([this](bool) { ShowConstructionState(); }),
                      this);
}

void Buildable::StartConstruction() {
    SubscribeConstructionStateOnSkinReady();
    SetBuilderStatus(BuilderStatus::BeingConstructed, true);
    // A construction time of 0 needs no timer, save entry or notification: the buildable passes
    // through BeingConstructed and is activated in the same call.
    if (ConstructionTime() != 0) {
        _constructionIrlStartTime = engine::Clock::UtcNow();
        _constructionIrlEndTime = _constructionIrlStartTime.AddSeconds(ConstructionTime());
        _constructionTimeSpanLeft = _constructionIrlEndTime - engine::Clock::UtcNow();
        // These stored times let UpdateConstructionTimerFromSave work out the remaining time after
        // a restart.
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetConstructionTimes(GetTableName(), BuildableRow(*this));
        LocalNotificationScheduler::ScheduleConstructionFinished(_uid, _buildableViewInfo ? _buildableViewInfo->NameKey() : std::string(),
                                                                 _constructionIrlEndTime.ToLocalTime());
        BuilderEngine::AddBuildableInConstruction(this, false);
    } else {
        Activate();
    }
    Analytics::LogEvent(ElementBuiltEvent, true, false,
                        {{ElementNameParam, BuildableId()}, {ElementAmountParam, GameEngine::GetActiveBuildableCount(BuildableId(), true)}, {ActiveParam, std::string("active")}});
    UIElementsDisplayer::MicroInfoBuilder(this);
}

// Takes the times as given and refreshes only the cached time left; status, save and notification
// stay as they are.
void Buildable::SetConstructionIrlTimes(DateTime start, DateTime end) {
    _constructionIrlStartTime = start;
    _constructionIrlEndTime = end;
    _constructionTimeSpanLeft = _constructionIrlEndTime - engine::Clock::UtcNow();
}

// Sets no times itself, so the start and end must be in place before the call, as
// UpdateConstructionTimerFromSave ensures.
void Buildable::ResumeConstruction() {
    SubscribeConstructionStateOnSkinReady();
    SetBuilderStatus(BuilderStatus::BeingConstructed, true);
    BuilderEngine::AddBuildableInConstruction(this, true);
    UIElementsDisplayer::MicroInfoBuilder(this);
}

// Derives the time left from the clock instead of counting down, so late or missed updates cause
// no drift. At zero or below the status moves to ReadyToActivate and the progress display is
// skipped; activation itself does not happen here.
void Buildable::UpdateBuildableConstructionTimer() {
    _constructionTimeSpanLeft = _constructionIrlEndTime - engine::Clock::UtcNow();
    if (SecondsLeft() <= 0) {
        SetBuilderStatus(BuilderStatus::ReadyToActivate, true);
        // The popup may belong to another buildable, so it is closed only when it shows this one.
        if (UIManager::BuildableSpeedUpPopupIsVisible() && UIManager::CurrentBuildableSpeedUpPopup() == this)
            UIManager::CloseBuildableSpeedUpPopup();
        return;
    }
    UIElementsDisplayer::SetBuildableConstructionElement(this, CurrentBuilderStatus(), ConstructionTimeLeftAsString(),
                                                         ConstructionTimeLeftAsFill());
}

// Restores the times for any readable status but acts only on BeingConstructed. With a saved end
// of 12:00, loading at 12:05 makes the buildable ready at once, while loading at 11:50 resumes
// with ten minutes left. Loading exactly at the end resumes too, and the next timer update
// finishes it.
void Buildable::UpdateConstructionTimerFromSave(const BuildableRow& row) {
    _constructionIrlStartTime = Utils::ToDateTime(row.ConstructionIrlStartTime(), DateTimeKind::Utc);
    _constructionIrlEndTime = Utils::ToDateTime(row.ConstructionIrlEndTime(), DateTimeKind::Utc);
    BuilderStatus status = BuilderStatus::None;
    try {
        status = row.BuilderStatus();
    } catch (const std::exception&) {
        return;  // the save reader refuses such a row before it gets here
    }
    if (status != BuilderStatus::BeingConstructed) return;
    _constructionTimeSpanLeft = _constructionIrlEndTime - engine::Clock::UtcNow();
    if (engine::Clock::UtcNow() > _constructionIrlEndTime)
        SetBuilderStatus(BuilderStatus::ReadyToActivate, true);
    else
        ResumeConstruction();
}

std::string Buildable::ConstructionTimeLeftAsString() const { return Utils::ToSmartTimeDisplay(_constructionTimeSpanLeft, true); }

// The finished share of the construction: with 600 seconds in total and 150 left it is 1 - 0.25 =
// 0.75. A total of 0 or below counts as full, which also avoids the division by zero.
float Buildable::ConstructionTimeLeftAsFill() const {
    const int32_t total = ConstructionTime();
    if (total <= 0) return 1.0f;
    return 1.0f - static_cast<float>(SecondsLeft()) / static_cast<float>(total);
}

int32_t Buildable::GetSpeedUpCost() const { return Utils::GetSpeedUpCost(SecondsLeft()); }

bool Buildable::CanSpeedUp() {
    // Both tests are always made: the affordability test shows the not-enough-currency feedback.
    const bool affordable = CurrencyManager::CanAfford(CurrencyManager::GetCurrency(CurrencyType::HardCurrency), GetSpeedUpCost(), true);
    const bool underConstruction = CurrentBuilderStatus() == BuilderStatus::BeingConstructed;
    return affordable && underConstruction;
}

// True means the conditions held and SpeedUp was called. SpeedUp tests them again because it can
// also be called on its own.
bool Buildable::TrySpeedUp() {
    if (!CanSpeedUp()) return false;
    SpeedUp();
    return true;
}

void Buildable::SpeedUp() {
    if (!CanSpeedUp()) return;
    // The price depends on the seconds left, so the payment is built before the end time is moved
    // below.
    const FinancialOperation payment(FinancialOperationId::SpeedUp, CurrencyManager::GetInfo(CurrencyType::HardCurrency), GetSpeedUpCost(),
                                     FinancialOperationCategory::Default, true);
    CurrencyManager::RemoveAmount(payment);
    // The notification was scheduled for the original end and would otherwise still announce a
    // construction that is already finished.
    LocalNotificationScheduler::CancelConstructionFinished(_uid);
    Activate();
    // Moving the end to now keeps the stored time in step with the early finish.
    if (!IsWorksite(_buildableConfiguration)) {
        _constructionIrlEndTime = engine::Clock::UtcNow();
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetConstructionEndTime(GetTableName(), *this);
    }
}

// Takes the given seconds off the remaining time. With 1000 seconds in total, 500 left and 120
// removed, 380 remain and the fill goes from 0.5 to 0.62. If the removal covers all that is left,
// the time left becomes zero, and status, notification and gauge are not touched here.
void Buildable::RemoveTimeFromSpeedUp(int64_t durationInSeconds) {
    const double secondsLeft = SecondsLeft();
    if (secondsLeft <= static_cast<double>(durationInSeconds)) {
        // The caller's TrySpeedUp then finishes it for nothing; nothing is saved here.
        _constructionIrlEndTime = engine::Clock::UtcNow();
        _constructionTimeSpanLeft = TimeSpan();
        return;
    }
    // Must be read before the times change, since the gauge animates from this value to the new
    // one.
    const float oldFill = ConstructionTimeLeftAsFill();
    const TimeSpan removed = TimeSpan::FromSeconds(static_cast<double>(durationInSeconds));
    _constructionIrlEndTime = _constructionIrlEndTime - removed;
    // The cached span is shortened along with the end time, so the new fill is right without
    // waiting for the next timer update.
    _constructionTimeSpanLeft = _constructionTimeSpanLeft - removed;
    // The pending notification still carries the old end time, so it is cancelled before the new
    // one is scheduled.
    LocalNotificationScheduler::CancelConstructionFinished(_uid);
    LocalNotificationScheduler::ScheduleConstructionFinished(_uid, _buildableViewInfo ? _buildableViewInfo->NameKey() : std::string(),
                                                             _constructionIrlEndTime.ToLocalTime());
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetConstructionTimes(GetTableName(), BuildableRow(*this));
    UIElementsDisplayer::PlayAdGaugeAnimation(this, oldFill, ConstructionTimeLeftAsFill());
}

}  // namespace airport
