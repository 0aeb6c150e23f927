/*
 * Turns simulation, player, airline, clock and start-up values into label text and keeps the
 * labels current. A change reaches a component through a reactive subscription or a variable
 * listener, the component hands the value to a static function of HudDisplayTexts, and the string
 * that comes back is written to the label. Those functions touch no label, though the start-up
 * error one also logs and reports. Callbacks capture the component itself, so each subscription or
 * listener has to end no later than its component. Some displays read a second value while
 * formatting, and only RateDisplay listens to that second one too.
 */
#include "game/screens/hud/HudDisplays.h"

#include <algorithm>
#include <cmath>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/Time.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/Lists.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/loading/LoadSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/RemoteConfigManager.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/localization/Localization.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace {

using platform::Localization;

std::string Percent(float ratio) { return Tinkerholt::Extensions::Numbers::ToPercentageDisplay(ratio); }

// Takes the text by value because the library call edits it in place; the caller's string stays
// untouched and the calls can be chained.
std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
    Tinkerholt::Extensions::Strings::ReplaceAll(text, what, with);
    return text;
}

// The inner error of a start-up error: the content errors keep theirs, a nested one too.
std::exception_ptr InnerOf(const std::exception& error) {
    // The four content exceptions carry their cause in their own InnerException, so they are asked
    // before the standard nested_exception. The result may be null, which callers must check.
    if (const auto* e = dynamic_cast<const CDNCatalogFetchFailedException*>(&error)) return e->InnerException();
    if (const auto* e = dynamic_cast<const CDNCatalogUpdateFailedException*>(&error)) return e->InnerException();
    if (const auto* e = dynamic_cast<const CDNContentDownloadFailedException*>(&error)) return e->InnerException();
    if (const auto* e = dynamic_cast<const CDNDownloadSizeFetchFailedException*>(&error)) return e->InnerException();
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&error)) return nested->nested_ptr();
    return nullptr;
}

}  // namespace

// Only the total gets group separators: 1500 of 2000 reads "1500 / 2,000" in a culture that groups
// with commas.
std::string HudDisplayTexts::AircraftSimulatedCount(int32_t simulated, int32_t toSimulate) {
    if (simulated < 1) return {};
    return "Aircraft simulated: " + std::to_string(simulated) + " / " + NumberFormat::Format(toSimulate, "n0", CultureInfo::CurrentCulture());
}

std::string HudDisplayTexts::BoardingRate(int64_t boarded, int64_t theoretical) {
    if (boarded <= 0) return "-";
    // The division runs in double because the counts are 64-bit, and narrows to float only for the
    // display. With boarded passengers but a theoretical count of 0, the ratio is 0 rather than a
    // division by zero.
    return Percent(theoretical > 0 ? static_cast<float>(static_cast<double>(boarded) / static_cast<double>(theoretical)) : 0.0f);
}

std::string HudDisplayTexts::PaxCount(int64_t count) { return NumberFormat::Format(count, "n0", CultureInfo::CurrentCulture()); }

// Only the upper end is capped: 1.2 shows as 1, while a value below 0 passes through unchanged.
std::string HudDisplayTexts::PaxSatisfaction(float average) { return Percent(std::min(average, 1.0f)); }

// The shared formatter takes a ratio, so 87.5 is passed on as 0.875.
std::string HudDisplayTexts::Percentage(float value) { return Percent(value / 100.0f); }

// The total is checked before dividing, so 0 and negative totals give "-". A value of 3 over 4
// gives 0.75, and 5 over 4 gives 1.25.
std::string HudDisplayTexts::Rate(int32_t value, int32_t total) {
    if (total < 1) return "-";
    return Percent(static_cast<float>(value) / static_cast<float>(total));
}

std::string HudDisplayTexts::Framerate(float fps, const std::string& version) {
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // rates; infinity needs the second test.
    if (!(fps > 0) || !std::isfinite(fps)) return {};
    return NumberFormat::Format(fps) + "fps (v" + version + ")";
}

std::string HudDisplayTexts::SimulationIsRunning(bool running) {
    return running ? Localization::Translate("Simulation/SimulationIsRunning") : std::string();
}

std::string HudDisplayTexts::PlayerId(const std::string& id) { return id.empty() ? std::string() : "Player Id: " + id; }

std::string HudDisplayTexts::FirstLoading(const std::vector<std::string>& texts) {
    std::string joined;
    // The separator goes before each text except the first, so "A" and "B" give "A & B..." and an
    // empty list gives just "...".
    for (size_t i = 0; i < texts.size(); ++i) joined += (i ? " & " : "") + texts[i];
    return joined + "...";
}

std::string HudDisplayTexts::InitializationError(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so no error returns an empty text
    // first.
    if (!error) return {};
    try {
        // An exception_ptr can't be inspected directly; throwing it again gives access to the real
        // type and message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const std::exception_ptr inner = InnerOf(e);
        const std::string innerText = inner ? CustomException::FullText(inner) : std::string();
        engine::Debug::LogError(std::string("message: ") + e.what());
        engine::Debug::LogError("innerExceptionAsString: " + innerText);
        // The cause is examined before the outer type, because it tells the player more. A failed
        // catalog fetch whose inner text holds "No Internet Connection" gives Error/NoInternet,
        // not Error/CDNCatalogFetchFailed. The searches are case-sensitive and depend on the exact
        // wording of the inner error.
        if (!innerText.empty()) {
            if (innerText.find("Cannot resolve destination host") != std::string::npos || innerText.find("No Internet Connection") != std::string::npos)
                return Localization::Translate("Error/NoInternet");
            if (innerText.find("ResponseCode : 404, Method : GET") != std::string::npos) return Localization::Translate("Error/CDNContentDoesNotExist");
            if (innerText.find("ResponseCode : 502, Method : GET") != std::string::npos) return Localization::Translate("Error/ServerUnavailable");
        }
        // Reached when there is no inner text or none of its phrases matched: the outer type alone
        // now picks the message.
        if (dynamic_cast<const CDNCatalogFetchFailedException*>(&e)) return Localization::Translate("Error/CDNCatalogFetchFailed");
        if (dynamic_cast<const CDNCatalogUpdateFailedException*>(&e)) return Localization::Translate("Error/CDNCatalogUpdateFailed");
        if (dynamic_cast<const CDNDownloadSizeFetchFailedException*>(&e)) return Localization::Translate("Error/CDNDownloadSizeFetchFailed");
        if (dynamic_cast<const CDNContentDownloadFailedException*>(&e)) return Localization::Translate("Error/CDNContentDownloadFailed");
        // The original error travels with the report, and the player sees its raw message,
        // unlocalized.
        DebugUtils::ReportIssue(UnknownGameInitException("Exception of type " + CustomException::TypeName(e) + " was unknown", error));
        return e.what();
    } catch (...) {
        // Something that isn't a std::exception has no what(), so a fixed text stands in for the
        // message.
        DebugUtils::ReportIssue(UnknownGameInitException("Exception of type unknown was unknown", error));
        return "an unknown error";
    }
}

int HudDisplayTexts::WeekOfYear(DateTime date) {
    // The first week holds the first of January; weeks start on Sunday (the invariant calendar's
    // rule, which the game's cultures share).
    const int firstWeekday = static_cast<int>(DateTime(date.Year(), 1, 1, date.Kind()).DayOfWeek());
    // Adding the weekday of the first of January aligns day numbers to Sunday-based weeks. When
    // the year starts on a Wednesday (3), Saturday the 4th gives (4 - 1 + 3) / 7 + 1 = 1 and
    // Sunday the 5th gives (5 - 1 + 3) / 7 + 1 = 2.
    return (date.DayOfYear() - 1 + firstWeekday) / 7 + 1;
}

std::string HudDisplayTexts::Time(DateTime date) {
    // Indexed by DayOfWeek, so Sunday must stay first. The names complete translation keys and
    // must not be localized here.
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::string day = Localization::Translate(std::string("BaseTranslation/Time/DayOfWeek/") + kDays[static_cast<int>(date.DayOfWeek())]);
    std::string text = Localization::Translate("BaseTranslation/Time/TimeDisplay");
    text = ReplaceAll(text, "#WEEK", std::to_string(WeekOfYear(date)));
    text = ReplaceAll(text, "#DAY", day);
    return ReplaceAll(text, "#TIME", date.ToString("HH:mm:ss"));
}

std::string HudDisplayTexts::RelationshipTotal(int64_t total) { return NumberFormat::Format(total, "n0", CultureInfo::CurrentCulture()); }

// ---- Components ----

rx::Observable<int32_t> AircraftSimulatedCountDisplay::PropertyToObserve() {
    return rx::Observable<int32_t>(LightSimulation::AircraftSimulatedCount());
}
std::string AircraftSimulatedCountDisplay::FormatValue(const int32_t& count) {
    // The total is read when the count changes; a change of the total alone doesn't rewrite the
    // label.
    return HudDisplayTexts::AircraftSimulatedCount(count, LightSimulation::AircraftToSimulateCount());
}

rx::Observable<int64_t> BoardingRateDisplay::PropertyToObserve() { return rx::Observable<int64_t>(PlayerData::BoardedPaxCount()); }
std::string BoardingRateDisplay::FormatValue(const int64_t& boarded) {
    // The theoretical count is sampled at this moment too: only the boarded count triggers a
    // rewrite.
    return HudDisplayTexts::BoardingRate(boarded, PlayerData::TheoreticalBoardedPaxCount());
}

rx::Observable<int64_t> PAXDisplay::PropertyToObserve() { return rx::Observable<int64_t>(PlayerData::TotalPaxCount()); }

rx::Observable<float> PAXSatisfactionDisplay::PropertyToObserve() {
    return rx::Observable<float>(PlayerContractData::AveragePaxSatisfaction());
}

rx::Observable<float> SatisfactionDisplay::PropertyToObserve() { return rx::Observable<float>(PlayerAirlinesData::GlobalSatisfaction()); }

RateDisplay::~RateDisplay() { StopListeningToTotal(); }

// Runs from both OnDestroy and the destructor, so it must stand being called twice: the first call
// clears the reference and the listener, and the second finds nothing to do. The weak reference
// covers a total that was freed before this display.
void RateDisplay::StopListeningToTotal() {
    if (IntVariable* total = listenedTotal_.Get(); total && totalListener_) total->UnregisterListener(totalListener_);
    listenedTotal_ = nullptr;
    totalListener_.reset();
}

void RateDisplay::Awake() {
    // The base finds the label and listens to the variable; it has to run first, because Refresh
    // writes through that label.
    TextDisplayWithVariable<IntVariable, int>::Awake();
    if (_total) {
        totalListener_ = IntVariable::MakeListener([this](const int&) { Refresh(); });
        _total->RegisterListener(totalListener_);
        listenedTotal_ = engine::Ref<IntVariable>(_total);
    }
    // Shows a first text without waiting for either variable to change.
    Refresh();
}

void RateDisplay::OnDestroy() {
    StopListeningToTotal();
    TextDisplayWithVariable<IntVariable, int>::OnDestroy();
}

void RateDisplay::OnVariableChanged(const int&) { Refresh(); }

void RateDisplay::Refresh() {
    // Both values are read afresh, whichever one changed. A missing variable counts as 0, and a
    // missing total therefore shows "-".
    Write(HudDisplayTexts::Rate(variable ? variable->Value() : 0, _total ? _total->Value() : 0));
}

void FramerateDisplay::Step(float frameTime) {
    // Moves a tenth of the way to the new frame time, so one slow frame barely shows. From 0,
    // steady frames of 0.02 s give 0.002, then 0.0038, so the displayed rate starts high and
    // settles towards 50.
    _deltaTime += (frameTime - _deltaTime) * 0.1f;
    if (!variable || !(_deltaTime > 0.0f)) return;
    const float fps = std::ceil(1.0f / _deltaTime);
    // The label isn't written here: setting the variable notifies its listeners, which leads to
    // OnVariableChanged.
    if (std::abs(fps - variable->Value()) > 0.5f) variable->SetValue(fps);
}

// Real frames: the game's clock stands still on the loading screen and in pauses.
void FramerateDisplay::Update() { Step(engine::Time::UnscaledDeltaTime()); }

void FramerateDisplay::OnVariableChanged(const float& fps) { Write(HudDisplayTexts::Framerate(fps, std::string(ApplicationInfo::Version))); }

rx::Observable<bool> SimulationIsRunningDisplay::PropertyToObserve() { return rx::Observable<bool>(LightSimulation::SimulationIsRunning()); }

rx::Observable<std::string> SimulationStateDisplay::PropertyToObserve() {
    return rx::Observable<std::string>(LightSimulation::SimulationState());
}

rx::Observable<std::string> UIPlayerIdText::PropertyToObserve() {
    // The manager is looked up once, when the source is requested. Without one, the display gets a
    // single empty id and doesn't follow a manager created later.
    if (const PlayFabManager* backend = PlayFabManager::Instance()) return rx::Observable<std::string>(backend->PlayerPlayFabId());
    return rx::Return(std::string());
}

void UIFirstLoadingText::Awake() {
    text_ = GetComponent<engine::ui::Text>();
    // Steps start and end from other threads' completions too: the label is written on the main
    // thread.
    const rx::ReactiveCollection<std::string>& texts = FirstLoading::LoadingTexts();
    subscriptions_.Add(texts.ObserveAdd().ObserveOnMainThread().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(texts.ObserveRemove().ObserveOnMainThread().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(texts.ObserveReset().ObserveOnMainThread().Subscribe([this](const auto&) { Refresh(); }));
    // Steps already in the list before the subscriptions raise no add event, so they are written
    // here.
    Refresh();
}

void UIFirstLoadingText::Refresh() {
    // Checked on each refresh, because steps may still end after the error is set.
    if (!text_ || GameInitializationStatus::Error().Value()) return;
    const auto& texts = FirstLoading::LoadingTexts();
    const std::string value = HudDisplayTexts::FirstLoading(std::vector<std::string>(texts.begin(), texts.end()));
    if (text_->text() != value) text_->SetText(value);
}

rx::Observable<std::exception_ptr> GameInitializationErrorText::PropertyToObserve() {
    return rx::Observable<std::exception_ptr>(GameInitializationStatus::Error());
}

std::string GameInitializationErrorText::FormatValue(const std::exception_ptr& error) {
    // The start-up's own refusals (the remote configuration, the game data, the save) are known
    // kinds with a message of their own: shown as they are, not reported as unknown issues.
    try {
        // Needs a non-null error; UpdateComponent filters null out before the base class gets to
        // format.
        std::rethrow_exception(error);
    } catch (const RemoteConfigFetchException& e) {
        return e.what();
    } catch (const GameDataInitializationError& e) {
        return e.what();
    } catch (const SaveLoadException& e) {
        return e.what();
    } catch (...) {
    }
    // The empty catch-all above lets other kinds fall through to here, where they are logged and
    // matched to a message.
    return HudDisplayTexts::InitializationError(error);
}

void GameInitializationErrorText::UpdateComponent(const std::exception_ptr& error) {
    if (!error) return;
    if (engine::ui::Text* label = Text()) label->color = kErrorColor;
    Orvelle::Text2DDisplayWithReactiveProperty<std::exception_ptr>::UpdateComponent(error);
}

void LoadingTipsText::Awake() {
    // A label assigned beforehand is kept; otherwise the one on this object is used.
    if (!_text) _text = GetComponent<engine::ui::Text>();
    try {
        const std::string& key = Tinkerholt::Extensions::Lists::Random(_tips);
        if (_text) _text->SetText(Localization::Translate(key));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[LoadingTipsText] No tip to show: ") + e.what());
    }
}

bool TimeDisplay::Show(DateTime date) {
    // Whole seconds since the Unix epoch, so 10:00:00.2 and 10:00:00.9 count as the same second
    // and the second call returns false before any text is built.
    const int64_t seconds = (date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds == currentDisplayedTimeInSeconds_) return false;
    if (text) text->SetText(HudDisplayTexts::Time(date));
    currentDisplayedTimeInSeconds_ = seconds;
    return true;
}

void TimeDisplay::Start() {
    // Without a game date at this point nothing is subscribed and the label keeps its text.
    if (GameDate* date = GameEngine::GetGameDate())
        subscription_ = date->Date.Subscribe([this](const DateTime& value) { Show(value); });
}

void TimeDisplay::OnDestroy() { subscription_.Dispose(); }

void ReactiveTextDisplay::Write(const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
}

void RelationshipTotalAmountTextView::Start() {
    // The list is shared with the write function below, so it lives as long as the subscriptions
    // that use it.
    auto rows = std::make_shared<std::vector<std::shared_ptr<PlayerAirlineRow>>>(PlayerAirlinesData::Airlines());
    auto write = [this, rows] {
        int64_t total = 0;
        // The whole sum is rebuilt on each change instead of applying a difference; null rows
        // count as 0. Relationships of 120 and 80 give 200, and 205 once the second becomes 85.
        // The 64-bit total leaves room for many 32-bit values.
        for (const auto& row : *rows) total += row ? row->Relationship() : 0;
        if (text) text->SetText(HudDisplayTexts::RelationshipTotal(total));
    };
    rx::CompositeDisposable all;
    for (const auto& row : *rows)
        if (row) all.Add(row->RelationshipProperty().Subscribe([write](const int32_t&) { write(); }));
    // Covers a player without airlines, where no row could trigger a write: the label then shows
    // the formatted 0.
    write();
    // Wraps the rows' subscriptions in one disposable, so that disposing subscription_ ends them
    // all.
    subscription_ = rx::Disposable::Create([all] { all.Dispose(); });
}

void ServerCachedImage::SetUrl(const std::string& url) {
    loaded_ = false;
    // Stops the previous load first, so an older address can't finish later and mark the new one
    // as loaded. This stops a subclass's coroutines on this component as well.
    StopAllCoroutines();
    StartCoroutine(Load(url));
}

// The address is taken by value because the coroutine outlives the call to SetUrl, whose reference
// may be gone by the time it resumes.
engine::Routine ServerCachedImage::Load(std::string url) {
    co_yield UserInterfaceUtils::DisplayFromUrl(image, url);
    // Set before the hook, so an override of OnImageLoaded already sees Loaded() as true.
    loaded_ = true;
    OnImageLoaded();
}

// A load cut short here leaves Loaded() false and isn't resumed on enabling; SetUrl has to be
// called again.
void ServerCachedImage::OnDisable() { StopAllCoroutines(); }

}  // namespace airport
