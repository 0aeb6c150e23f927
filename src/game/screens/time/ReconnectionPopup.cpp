/*
 * Builds the popup that sums up an offline simulation, fills it from the stored result and decides
 * whether it is shown at all. The manager waits for the running flag to fall, judges the result
 * and, if it is worth showing, registers an entry that later opens the popup through the popup
 * container. Opening turns the result into strings with Texts, writes them to the widgets and then
 * clears the result, so each result feeds at most one opening. LightSimulation's stored result is
 * the state both classes share: the manager leaves it in place when it queues the popup and clears
 * it when it does not. CreateInScene has to run before an entry can open anything, since it makes
 * the widgets and records the popup that Instance returns.
 */
#include "game/screens/time/ReconnectionPopup.h"

#include <memory>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ReconnectionPopupAnimationInfo.h"
#include "game/data/core/Colors.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/ui/PostInformationStateFactory.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/time/ReconnectionPopupAnimation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "platform/localization/Localization.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;
using Tinkerholt::Extensions::Numbers::ToPercentageDisplay;

// Returns the slot by reference, so CreateInScene can fill it and OnDestroy can empty it through
// the same call.
ReconnectionPopup*& Current() {
    static ReconnectionPopup* popup = nullptr;
    return popup;
}

// Replaces each occurrence of the tag. The search resumes behind the inserted value, so a value
// that contains the tag is not expanded again and cannot loop. The tag must not be empty: an empty
// one matches at each step and the loop would not end.
std::string Replace(std::string text, const std::string& tag, const std::string& value) {
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) text.replace(at, tag.size(), value);
    return text;
}

// One set of format flags for the time left, the total time and the limit, so the three durations
// read alike.
std::string Duration(int64_t seconds) { return Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(seconds)), false, true, true, false); }

// The week of the year as the English calendar counts it: weeks start on Sunday, the first one
// holds 1 January.
int WeekOfYear(const DateTime& date) {
    const DateTime first(date.Year(), 1, 1);
    // DayOfYear counts from 1 and Sunday is 0, so the weekday of 1 January is the number of days
    // its week had already used. With 1 January on a Wednesday (3), Saturday the 4th gives (3 + 3)
    // / 7 + 1 = 1 and Sunday the 5th gives (4 + 3) / 7 + 1 = 2.
    return (date.DayOfYear() - 1 + static_cast<int>(first.DayOfWeek())) / 7 + 1;
}

// Gives the last part of a "WeekDays/" translation key, not a text for the screen, so the names
// must stay in English and in the enum's order, Sunday first.
const char* DayName(DayOfWeek day) {
    static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[static_cast<int>(day) % 7];
}

// Both helpers skip a null widget, so a popup built with only some of its texts can still be
// opened.
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetShown(engine::ui::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

// A virtual call in a destructor runs this class's own OnDestroy. The steps there must therefore
// bear a second run when the popup was already destroyed through the engine.
ReconnectionPopup::~ReconnectionPopup() { OnDestroy(); }
ReconnectionPopup* ReconnectionPopup::Instance() { return Current(); }

void ReconnectionPopup::OnDestroy() {
    // The pending timer holds a bare pointer to the information panel, so it must not fire once
    // the popup is gone.
    _infoCloseRoutine.Dispose();
    // A newer popup may already have taken the slot; only the popup that still holds it may empty
    // it.
    if (Current() == this) Current() = nullptr;
    UIPopup::OnDestroy();
}

float ReconnectionPopup::DesignedShowCutoffFactor() {
    const ContentPack* pack = ContentPack::Current();
    const ReconnectionPopupAnimationInfo* info = pack ? pack->Get<ReconnectionPopupAnimationInfo>() : nullptr;
    return info ? info->ShowCutoffFactor() : 0.5f;
}

std::string ReconnectionPopup::GetFormattedNumber(int64_t number) { return number == 0 ? "-" : FormatNumberWithSeparator(number); }

std::pair<std::string, engine::Color> ReconnectionPopup::GlobalReturn(int64_t income, int64_t loss) {
    const engine::Color white{1, 1, 1, 1};
    // The return is measured against the loss: income 1500 and loss 1000 give 0.5 in the positive
    // colour, income 400 and loss 1000 give -0.6 in the negative one, and equal amounts give the
    // dash. The difference is taken in integers before the conversion to float, so large, close
    // amounts keep their sign.
    if (loss != 0) {
        const float r = static_cast<float>(income - loss) / static_cast<float>(loss);
        if (r > 0) return {ToPercentageDisplay(r), Colors::PositiveValue};
        if (r < 0) return {ToPercentageDisplay(r), Colors::NegativeValue};
        return {"-", white};
    }
    // Without a loss there is nothing to divide by, so any income counts as a flat 100 % whatever
    // its size.
    if (income >= 1) return {ToPercentageDisplay(1.0f), Colors::PositiveValue};
    return {"-", white};
}

// Touches no widget, but it is not a pure function of its arguments: it also reads the current
// language and, for a stopped simulation, the game date.
ReconnectionPopupTexts ReconnectionPopup::Texts(const SimulationResult& result, int64_t contractsInProgress, int32_t level, int64_t limitSeconds,
                                                int32_t defaultSpeed) {
    using platform::Localization;
    ReconnectionPopupTexts t;
    // Zero remaining time means the limit was used up. The popup then tells the week and day at
    // which the game stands instead of a time left, and timeLeft stays empty.
    if (result.RemainingTimeIRL() != 0) {
        t.timeLeft = Duration(result.RemainingTimeIRL());
    } else {
        t.stopped = true;
        const GameDate* gameDate = GameEngine::GetGameDate();
        // Without a game date a default date stands in, so the text is still built with both tags
        // replaced.
        const DateTime date = gameDate ? gameDate->Date.Value() : DateTime();
        std::string text = Localization::Translate("Menus/ReconnectionPopup/SimulationStopped");
        text = Replace(text, "#WEEK", FormatNumberWithSeparator(static_cast<int32_t>(WeekOfYear(date))));
        t.stoppedSimulation = Replace(text, "#DAY", Localization::Translate(std::string("WeekDays/") + DayName(date.DayOfWeek())));
    }
    t.generalAviationFlights = FormatNumberWithSeparator(result.GAFlightFlightsLandingCount);
    t.commercialFlights = FormatNumberWithSeparator(result.CommercialFlightsLandingCount);
    t.contractsInProgress = GetFormattedNumber(contractsInProgress);
    t.contractsSucceeded = GetFormattedNumber(result.ContractsSucceeded);
    t.contractsBroken = GetFormattedNumber(result.ContractsBroken);
    t.income = GetFormattedNumber(result.Income);
    t.loss = GetFormattedNumber(result.Loss);
    std::tie(t.globalReturn, t.globalReturnColor) = GlobalReturn(result.Income, result.Loss);
    t.level = Replace(Localization::Translate("Menus/ReconnectionPopup/Level"), "#LEVEL", FormatNumberWithSeparator(level));
    // The limit scaled by the default speed, while totalSimulationTime below is the bare limit.
    // With a limit of 7200 s and a speed of 60 this is 432000 s, or 5 days, against 2 hours. The
    // product is computed in 64 bits because limitSeconds is.
    t.totalTime = Replace(Localization::Translate("Menus/ReconnectionPopup/TotalTime"), "#TIME", Duration(limitSeconds * defaultSpeed));
    t.totalSimulationTime = Duration(limitSeconds);
    // The share of the limit still left, not the share used: 1800 s left of 7200 s gives 25 %. A
    // limit of zero yields 0 % instead of a division by zero.
    t.progress = ToPercentageDisplay(limitSeconds > 0 ? static_cast<float>(result.RemainingTimeIRL()) / static_cast<float>(limitSeconds) : 0.0f);
    t.simulationStoppedEarly = result.SimulationStoppedEarly;
    return t;
}

void ReconnectionPopup::InitializeActions() {
    UIPopup::InitializeActions();
    ReconnectionPopup* self = this;
    if (_informationButton) _informationButton->onClick.AddListener([self] { self->SwitchInformationPopup(); });
    // The close control plays the closing animation, which closes the popup at its end.
    if (_closeButton)
        _closeButton->onClick.AddListener([self] {
            // Looked up at the click, not when the listener is added, so an animation attached
            // later is still used. Without one the popup closes directly.
            if (self->_animation)
                self->_animation->CloseAnimation();
            else
                self->Close();
        });
}

bool ReconnectionPopup::InformationShown() const { return _informationPopup && _informationPopup->ActiveSelf(); }

// Toggles on the panel's own active state, the same one InformationShown reads, so no separate
// flag can drift from it when the timer hides the panel.
void ReconnectionPopup::SwitchInformationPopup() {
    if (!_informationPopup) return;
    const bool shown = !_informationPopup->ActiveSelf();
    _informationPopup->SetActive(shown);
    // Drops the timer of an earlier showing in both directions. Otherwise a panel shown at 0 s,
    // hidden at 1 s and shown again at 2 s would be hidden by the first timer at 4 s, after only 2
    // of its 4 seconds.
    _infoCloseRoutine.Dispose();
    if (!shown) return;
    engine::GameObject* panel = _informationPopup;
    _infoCloseRoutine = rx::Timer(TimeSpan::FromSeconds(kInformationSeconds)).Subscribe([panel](const int64_t&) { panel->SetActive(false); });
}

void ReconnectionPopup::OpenActions() {
    // The pointer refers to the result LightSimulation holds, so all reading has to happen before
    // the clearing at the end of this method.
    const SimulationResult* result = LightSimulation::GetSimulationResult();
    if (!result) {
        // Cleared by a later decision while the entry waited: nothing to show, the entry ends.
        DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage("The offline-progress popup opened without a simulation result"),
                                                nullptr, StackTraces::Current()));
        Close();
        return;
    }
    if (_animation) _animation->OpenAnimation(result->RemainingTimeIRL());
    // The subtraction relies on completed and cancelled contracts still being counted among the
    // signed ones: 12 signed, 5 completed and 2 cancelled leave 5 in progress. The casts keep it
    // signed, so a mismatch cannot wrap round to a huge count.
    const int64_t inProgress = static_cast<int64_t>(PlayerContractData::SignedContracts().Count()) -
                               static_cast<int64_t>(PlayerContractData::CompletedContracts().Count()) -
                               static_cast<int64_t>(PlayerContractData::CancelledContracts().Count());
    const ReconnectionPopupTexts t =
        Texts(*result, inProgress, PlayerLevelManager::CurrentLevel().Value(), GameEngine::SimulationDurationLimit(), GameEngine::DefaultSpeed());
    SetShown(_stoppedSimulationText, t.stopped);
    SetShown(_timeLeft, !t.stopped);
    SetShown(_timeLeftLabel, !t.stopped);
    SetText(_timeLeft, t.timeLeft);
    SetText(_stoppedSimulationText, t.stoppedSimulation);
    SetText(_generalAviationFlights, t.generalAviationFlights);
    SetText(_commercialFlights, t.commercialFlights);
    SetText(_contractsInProgress, t.contractsInProgress);
    SetText(_contractsSucceded, t.contractsSucceeded);
    SetText(_contractsBroken, t.contractsBroken);
    SetText(_income, t.income);
    SetText(_loss, t.loss);
    SetText(_globalReturn, t.globalReturn);
    // Set at each opening, white included, because the same widget serves later openings and would
    // otherwise keep the last result's colour.
    if (_globalReturn) _globalReturn->color = t.globalReturnColor;
    SetText(_level, t.level);
    SetText(_totalTime, t.totalTime);
    SetText(_totalSimulationTime, t.totalSimulationTime);
    // With its animation, the percentage is the animation's (hidden until the close).
    if (!_animation) SetText(_progressText, t.progress);
    if (_simulationStoppedEarly) _simulationStoppedEarly->SetActive(t.simulationStoppedEarly);
    // Last, since the result pointer must not be used after it. Opening again without a new
    // simulation then takes the early exit at the top.
    LightSimulation::ClearSimulationResult();
}

// ---- manager ----

bool ReconnectionPopupManager::ShouldOpen(bool stoppedEarly, bool skippingTime, float remainingSeconds, float limitSeconds, float cutoffFactor) {
    if (stoppedEarly) return true;
    return !skippingTime && remainingSeconds <= limitSeconds - cutoffFactor * limitSeconds;
}

// More than a question: a negative answer also throws the stored result away, so it should be
// asked once per finished simulation. On a positive answer the result stays for the popup's
// OpenActions to read.
bool ReconnectionPopupManager::ShouldOpenReconnectionPopup() {
    const SimulationResult* result = LightSimulation::GetSimulationResult();
    const ReconnectionPopup* popup = Popup();
    // The manager can exist before the scene's popup does; the designed factor is the same value
    // CreateInScene gives the popup.
    const float factor = popup ? popup->ShowCutoffFactor() : ReconnectionPopup::DesignedShowCutoffFactor();
    if (result && ShouldOpen(result->SimulationStoppedEarly, GameEngine::SkippingTime(), static_cast<float>(result->RemainingTimeIRL()),
                             static_cast<float>(GameEngine::SimulationDurationLimit()), factor))
        return true;
    LightSimulation::ClearSimulationResult();
    return false;
}

PostInformationEntry ReconnectionPopupManager::GetEventNotification() {
    PostInformationState state = PostInformationStateFactory::ReadyWhenHomepageOnTop();
    // Adds the expiry to the same state object, so it has to come before the entry is built from
    // it.
    PostInformationStateFactory::ExpiredFromTimeSpan(state, PostInformationExpirationTimeSpan::ReconnectionPopup());
    ReconnectionPopupManager* self = this;
    // The entry can wait in the scheduler longer than the manager lives. The action checks this
    // handle before it touches the bare pointer, and answers false if the manager is gone.
    engine::Ref<ReconnectionPopupManager> alive(this);
    return PostInformationEntry(
        [self, alive]() -> rx::Observable<bool> {
            if (!alive.Get()) return rx::Return(false);
            return self->OpenReconnectionPopupObservable();
        },
        PostInformationPriority::ReconnectionPopup, state, "ReconnectionPopupManager.OpenReconnectionPopupObservable");
}

rx::Observable<bool> ReconnectionPopupManager::OpenReconnectionPopupObservable() {
    ReconnectionPopup* popup = Popup();
    if (!popup) return rx::Return(false);
    // The cast gives null both when there is no container and when it is of another type; the
    // popup then opens on its own.
    if (auto* container = dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer()))
        container->OpenUiPopup(popup, true);
    else
        popup->Open();
    // Hands back the element's in-stack state as a stream, so the entry can follow the popup until
    // it leaves the stack, including when OpenActions closes it at once for want of a result.
    return popup->Element()->IsInStack();
}

void ReconnectionPopupManager::Awake() {
    ReconnectionPopupManager* self = this;
    // Skip drops the value delivered on subscribing, so an idle simulation at start-up is not
    // mistaken for one that has just ended. Where keeps only the changes to not running. The
    // callback holds a bare pointer to the manager, which is why the subscription is disposed with
    // it.
    _simulation = rx::Observable<bool>(LightSimulation::SimulationIsRunning())
                      .Skip(1)
                      .Where([](const bool& running) { return !running; })
                      .Subscribe([self](const bool&) {
                          if (self->ShouldOpenReconnectionPopup()) PostInformationScheduler::Instance().Register(self->GetEventNotification());
                      });
}

// ---- the popup in the scene ----

ReconnectionPopup* ReconnectionPopup::CreateInScene(engine::Transform* parent) {
    using namespace ui_shapes;
    // One element for the popup of the scene; a scene made again (a new game) makes a new one.
    static std::unique_ptr<Orvelle::ScreenElement> owned;
    // The static pointer owns the element while the popup only refers to it. Assigning here
    // destroys the previous element, so a popup built on that one must no longer be in use.
    owned = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "ReconnectionPopup");
    Orvelle::ScreenElement& element = *owned;
    engine::GameObject* root = engine::GameObject::Create("ReconnectionPopup", parent);
    auto* rootRect = root->AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the rectangle over its whole
    // parent; the veil below does the same.
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 32;
    // The popup is built hidden, and nothing in this method opens it.
    canvas->SetEnabled(false);
    root->AddComponent<ElementCanvas>(&element, canvas, "ReconnectionPopupCanvas");
    engine::GameObject* veil = engine::GameObject::Create("Background", root->transform());
    auto* veilRect = veil->AddComponent<engine::ui::RectTransform>();
    veilRect->anchorMin = {0, 0};
    veilRect->anchorMax = {1, 1};
    veilRect->sizeDelta = {0, 0};
    engine::ui::Image* background = AddImage(veil, {0, 0, 0, 0.55f}, true);
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    engine::ui::RectTransform* panelRect = Place(panel, {0.5f, 0.5f}, {0, 0}, {680, 420});
    AddImage(panel, {0.12f, 0.15f, 0.22f, 1.0f}, true);
    // Lets the panel's content fade as one. The close button's holder hangs from the root instead,
    // outside this group.
    panel->AddComponent<engine::ui::CanvasGroup>();

    auto* self = root->AddComponent<ReconnectionPopup>(&element);
    // From here Instance finds this popup, which is how a manager made without a popup of its own
    // reaches it.
    Current() = self;
    self->SetShowCutoffFactor(DesignedShowCutoffFactor());
    using platform::Localization;
    AddLabel(panel->transform(), "Title", {20, -14}, {400, 30}, Localization::Translate("Menus/ReconnectionPopup/Title"), 24);
    // The gauge of the offline time left, its percentage over it.
    engine::GameObject* gaugeObject = engine::GameObject::Create("_gaugeMaterial", panel->transform());
    Place(gaugeObject, {1, 1}, {-24, -20}, {110, 110});
    auto* gauge = gaugeObject->AddComponent<ReconnectionGauge>();
    // The gauge is display only and must not catch pointer input.
    gauge->raycastTarget = false;
    self->_progressText = AddLabel(gaugeObject->transform(), "_progressText", {28, -42}, {80, 30}, "", 22);
    engine::GameObject* clockLeft = engine::GameObject::Create("_clockLeft", panel->transform());
    Place(clockLeft, {0, 1}, {20, -56}, {18, 18});
    AddImage(clockLeft, kLabelColor)->sprite = "SP_Icon_BuildTime";
    self->_timeLeftLabel = AddLabel(panel->transform(), "_timeLeftLabel", {44, -54}, {236, 24}, Localization::Translate("Menus/ReconnectionPopup/TimeLeft"));
    self->_timeLeft = AddLabel(panel->transform(), "_timeLeft", {290, -54}, {250, 24}, "");
    // Occupies the same spot as the time-left label and value, so OpenActions must show either
    // this text or those two, never both.
    self->_stoppedSimulationText = AddLabel(panel->transform(), "_stoppedSimulationText", {44, -54}, {496, 24}, "");
    // Each row pairs a translation key with the address of the field that will hold its value
    // text. The table's order is the order on screen, and a row left out leaves its field null,
    // which SetText skips.
    const struct {
        const char* key;
        engine::ui::Text** field;
    } rows[] = {
        {"Menus/ReconnectionPopup/CommercialFlights", &self->_commercialFlights},
        {"Menus/ReconnectionPopup/GeneralAviationFlights", &self->_generalAviationFlights},
        {"Menus/ReconnectionPopup/ContractsInProgress", &self->_contractsInProgress},
        {"Menus/ReconnectionPopup/ContractsSucceeded", &self->_contractsSucceded},
        {"Menus/ReconnectionPopup/ContractsBroken", &self->_contractsBroken},
        {"Menus/ReconnectionPopup/Income", &self->_income},
        {"Menus/ReconnectionPopup/Loss", &self->_loss},
        {"Menus/ReconnectionPopup/GlobalReturn", &self->_globalReturn},
    };
    float y = -90;
    for (const auto& row : rows) {
        AddLabel(panel->transform(), "Label", {20, y}, {300, 24}, Localization::Translate(row.key));
        *row.field = AddLabel(panel->transform(), "Value", {330, y}, {210, 24}, "");
        // Eight rows of 28 take y from -90 to -314, and the level and time lines below are placed
        // from there. A further row pushes them down by 28 inside a panel whose height is fixed at
        // 420.
        y -= 28;
    }
    self->_level = AddLabel(panel->transform(), "_level", {20, y - 6}, {260, 24}, "");
    engine::GameObject* clockTime = engine::GameObject::Create("_clockTime", panel->transform());
    Place(clockTime, {0, 1}, {20, y - 34}, {16, 16});
    AddImage(clockTime, kLabelColor)->sprite = "SP_Icon_BuildTime";
    self->_totalTime = AddLabel(panel->transform(), "_totalTime", {42, y - 32}, {278, 24}, "", 15);
    self->_totalSimulationTime = AddLabel(panel->transform(), "_totalSimulationTime", {330, y - 32}, {210, 24}, "", 15);
    engine::GameObject* early = engine::GameObject::Create("_simulationStoppedEarly", panel->transform());
    Place(early, {1, 1}, {-100, -50}, {16, 16});
    AddImage(early, Colors::NegativeValue);
    self->_simulationStoppedEarly = early;

    engine::GameObject* info = engine::GameObject::Create("_informationButton", panel->transform());
    Place(info, {0, 0}, {20, 16}, {40, 40});
    AddImage(info, {0.30f, 0.36f, 0.50f, 1}, true);
    self->_informationButton = info->AddComponent<engine::ui::Button>();
    AddLabel(info->transform(), "Label", {14, -8}, {20, 24}, "i", 20);
    engine::GameObject* infoPanel = engine::GameObject::Create("_informationPopup", panel->transform());
    Place(infoPanel, {0, 0}, {70, 16}, {300, 90});
    AddImage(infoPanel, {0.2f, 0.24f, 0.32f, 1});
    AddLabel(infoPanel->transform(), "Text", {8, -6}, {284, 80}, Localization::Translate("Menus/ReconnectionPopup/Information"), 13);
    // Starts inactive, so the first press of the information button shows the panel rather than
    // hiding it.
    infoPanel->SetActive(false);
    self->_informationPopup = infoPanel;

    // The close control slides with the panel but stays when the content fades: a screen-wide
    // holder of its own.
    engine::GameObject* closeHolder = engine::GameObject::Create("_closeRectTransform", root->transform());
    // Same anchor, position and size as the panel, so at rest the button lies in the panel's lower
    // right corner although it is not its child.
    engine::ui::RectTransform* closeRect = Place(closeHolder, {0.5f, 0.5f}, {0, 0}, {680, 420});
    engine::GameObject* close = engine::GameObject::Create("_closeButton", closeHolder->transform());
    Place(close, {1, 0}, {-20, 16}, {150, 44});
    AddImage(close, {0.25f, 0.62f, 0.36f, 1}, true);
    self->_closeButton = close->AddComponent<engine::ui::Button>();
    AddLabel(close->transform(), "Label", {14, -10}, {130, 28}, Localization::Translate("Menus/ReconnectionPopup/Close"), 20);

    // The animation's references are filled in one by one after the component is added, so it must
    // not be played before this method returns.
    auto* animation = panel->AddComponent<ReconnectionPopupAnimation>();
    animation->_reconnectionPopup = self;
    animation->_panelRectTransform = panelRect;
    animation->_closeRectTransform = closeRect;
    animation->_gaugeMaterial = gauge;
    animation->_fadeBackgroundImage = background;
    const ContentPack* pack = ContentPack::Current();
    // May be null, when there is no content pack or the pack has no such entry.
    animation->_reconnectionPopupAnimationInfo = pack ? pack->Get<ReconnectionPopupAnimationInfo>() : nullptr;
    // Red while little offline time is left, through amber to green.
    animation->_gaugeGradient.SetColorKeys({{Colors::NegativeValue, 0.0f}, {{0.95f, 0.70f, 0.20f, 1}, 0.5f}, {Colors::PositiveValue, 1.0f}});
    animation->_stoppedSimulationText = self->_stoppedSimulationText->gameObject();
    animation->_clockTime = clockTime;
    animation->_clockLeft = clockLeft;
    animation->_progressText = self->_progressText;
    // Once this is set, the close button plays the closing animation and OpenActions leaves the
    // percentage text to the animation.
    self->_animation = animation;
    return self;
}

}  // namespace airport
