/*
 * Runs the homepage panel that sells, gives or rewards time skips. The save holds how many skips
 * of each type were used and when they reset, the config holds the limits and prices, and the
 * difference is turned into a layout that is then applied to the widgets. A timer refreshes this
 * once a second and clears the counters when the reset date passes. A click or a watched ad first
 * raises its counter, then starts the reset period if none runs, and asks the engine to skip once
 * the simulation is idle. The open or closed state decides whether the buttons react, so a change
 * of state also refreshes them.
 */
#include "game/screens/time/UISkipTime.h"

#include <cstdio>

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/SkipTimeWithAdButton.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

// Holds the panel that woke last. Awake sets it and OnDestroy clears it, so it is null when there
// is no panel.
UISkipTime*& Current() {
    static UISkipTime* panel = nullptr;
    return panel;
}

DatabaseUserSave* Save() { return UserSaveManager::UserSave(); }

bool FunnelInProgress() {
    const FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// A reset date of 0 means that no period is running. The result goes negative once the date has
// passed and until the timer clears it; CountdownText turns that into zero.
int64_t SecondsToReset() {
    DatabaseUserSave* save = Save();
    const int64_t reset = save ? save->SkipTimeResetDate() : 0;
    return reset == 0 ? 0 : reset - Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp();
}

// The panel is refreshed every second, so SetActive is called just when the state really changes.
void SetShown(engine::Component* component, bool shown) {
    if (component && component->gameObject()->ActiveSelf() != shown) component->gameObject()->SetActive(shown);
}

}  // namespace

// Cleans up even if the component is deleted without OnDestroy having been called. OnDestroy can
// thus run twice and has to stay repeatable.
UISkipTime::~UISkipTime() { OnDestroy(); }
UISkipTime* UISkipTime::Instance() { return Current(); }

// Returns a reference, so a caller can set or clear the override through it. Null means the normal
// lookup in Config().
const GameEngineInfo*& UISkipTime::ConfigOverride() {
    static const GameEngineInfo* config = nullptr;
    return config;
}

// The override wins, then the running engine's config, then the content pack's. The result can be
// null, and callers test for it.
const GameEngineInfo* UISkipTime::Config() {
    if (ConfigOverride()) return ConfigOverride();
    if (const GameEngine* engine = GameEngine::Instance(); engine && engine->GameEngineConfig()) return engine->GameEngineConfig();
    const ContentPack* pack = ContentPack::Current();
    return pack ? pack->Get<GameEngineInfo>() : nullptr;
}

// These names go into the history record and the analytics event, so changing one changes what is
// reported. A value outside the enum gives an empty string.
const char* UISkipTime::SkipTypeName(SkipTimeType type) {
    switch (type) {
        case SkipTimeType::Free: return "Free";
        case SkipTimeType::Ad: return "Ad";
        case SkipTimeType::Paid: return "Paid";
    }
    return "";
}

// A limit of 3 with 1 used leaves 2. The result isn't clamped and drops below zero when the
// counter exceeds the limit, so callers compare with less than 1 or at most 0 instead of testing
// for equality.
int32_t UISkipTime::RemainingFreeSkips() {
    const GameEngineInfo* config = Config();
    DatabaseUserSave* save = Save();
    return config && save ? config->SkipTimeFree() - save->SkipTimeCounterFree() : 0;
}

int32_t UISkipTime::RemainingAdSkips() {
    const GameEngineInfo* config = Config();
    DatabaseUserSave* save = Save();
    return config && save ? config->SkipTimeAd() - save->SkipTimeCounterAd() : 0;
}

// The price rises with the skips already bought in this period. With a limit of 3, an initial
// price of 10 and an increment of 5, two bought skips leave one at 20. No price is returned when
// none are left or the save or config is missing.
std::pair<int32_t, std::optional<int32_t>> UISkipTime::RemainingPaidSkipsWithPrice() {
    const GameEngineInfo* config = Config();
    DatabaseUserSave* save = Save();
    if (!config || !save) return {0, std::nullopt};
    const int32_t made = save->SkipTimeCounterPaid();
    if (made >= config->SkipTimePaid()) return {0, std::nullopt};
    return {config->SkipTimePaid() - made, config->SkipTimeInitialPrice() + made * config->SkipTimePriceIncrement()};
}

// Above an hour it shows hours and minutes, otherwise minutes and seconds: 5400 gives 01h30m, 90
// gives 01m30s, and exactly 3600 still counts as minutes, 60m00s. Negative input is shown as zero.
std::string UISkipTime::CountdownText(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char text[48];
    if (secondsLeft > 3600)
        std::snprintf(text, sizeof text, "%02lldh%02lldm", static_cast<long long>(secondsLeft / 3600), static_cast<long long>(secondsLeft % 3600 / 60));
    else
        std::snprintf(text, sizeof text, "%02lldm%02llds", static_cast<long long>(secondsLeft / 60), static_cast<long long>(secondsLeft % 60));
    return text;
}

// Decides the whole look from its arguments, without reading the panel. Free skips come first and
// hide the other two types; the ad and paid buttons appear together once the free ones are used
// up. With free 0, ad 2, paid 1, price 30 and 90 seconds left, the ad button is enabled with count
// 2 and text 01m30s, and the paid one shows 30 with the currency sprite and a badge of 1.
SkipTimeLayout UISkipTime::Layout(int32_t free, int32_t ad, int32_t paid, std::optional<int32_t> price, int64_t secondsLeft, bool opened) {
    SkipTimeLayout l;
    if (free >= 1) {
        l.freeShown = l.freeEnabled = l.freeBadgeShown = true;
        l.freeText = platform::Localization::Translate("BaseTranslation/Free");
        l.freeBadge = std::to_string(free);
    } else {
        const std::string countdown = CountdownText(secondsLeft);
        // Nothing is left of any type, so the free button stays visible just to carry the
        // countdown.
        if (ad < 1 && paid < 1) {
            l.freeShown = true;
            l.freeText = countdown;
        } else {
            l.adShown = l.paidShown = true;
            l.adEnabled = ad >= 1;
            l.adCount = ad;
            l.adText = countdown;
            // A missing price is treated like no skips left, since there would be nothing to
            // charge.
            if (paid < 1 || !price) {
                l.paidText = countdown;
                l.paidFontSize = 25;
                l.paidAlpha = 0.3f;
            } else {
                l.paidEnabled = l.paidBadgeShown = true;
                l.paidText = std::to_string(*price) + SpriteAtlas::GetHardCurrencySpriteTag();
                l.paidBadge = std::to_string(paid);
            }
        }
    }
    // Comes last so that it overrides the cases above. Texts, badges and visibility stay as
    // decided, so the content doesn't change while the panel folds.
    if (!opened) l.freeEnabled = l.paidEnabled = l.adEnabled = false;
    return l;
}

// The closer looks the panel up when it is called instead of capturing this one, so it does
// nothing if the panel has gone by then.
void UISkipTime::Awake() {
    Current() = this;
    UIManager::SkipTimePanelCloser() = [] {
        if (UISkipTime* panel = Current()) panel->CloseSkipTimePanel();
    };
}

// From the first frame on, when the parts are in place.
void UISkipTime::Start() {
    // The counters and the reset date live in the save, so the panel is set up after the save file
    // is loaded. Take(1) keeps StartPanel from running twice, which would add the click listeners
    // again.
    UISkipTime* self = this;
    _loaded = rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded())
                  .Where([](const bool& loaded) { return loaded; })
                  .Take(1)
                  .Subscribe([self](const bool&) { self->StartPanel(); });
}

// The subscriptions capture a raw pointer to this panel and have to be dropped before it goes.
void UISkipTime::OnDestroy() {
    _loaded.Dispose();
    _timer.Dispose();
    _adSeen.Dispose();
    // If a newer panel has taken over, its registration and closer are left alone.
    if (Current() == this) {
        Current() = nullptr;
        UIManager::SkipTimePanelCloser() = nullptr;
    }
}

void UISkipTime::StartPanel() {
    UISkipTime* self = this;
    _timer = rx::Interval(TimeSpan::FromSeconds(1)).Subscribe([self](const int64_t&) { self->UpdateTimer(); });
    using platform::Localization;
    if (_skipText) _skipText->SetText(Localization::Translate("Homepage/SkipTime/Text"));
    if (_skipAmount) {
        std::string amount = Localization::Translate("Homepage/SkipTime/Amount");
        const GameEngineInfo* config = Config();
        // Whole minutes, rounded down: 5400 seconds give 90. Without a config the text shows 0.
        const std::string minutes = std::to_string(config ? config->SkipTimeDurationInSeconds() / 60 : 0);
        // Replaces each placeholder, whose length is 7, and goes on searching behind the inserted
        // number, so the loop ends whatever the text holds.
        for (auto at = amount.find("#AMOUNT"); at != std::string::npos; at = amount.find("#AMOUNT", at + minutes.size())) amount.replace(at, 7, minutes);
        _skipAmount->SetText(amount);
    }
    if (_skipButtonFree) _skipButtonFree->onClick.AddListener([self] { self->OnClickSkipTimeButton(SkipTimeType::Free); });
    // Unlike the free button's listener, this callback passes on whether the purchase went
    // through.
    if (_skipButtonPaid) _skipButtonPaid->SetCallback([self] { return self->OnClickSkipTimeButton(SkipTimeType::Paid); });
    if (_skipButtonAd) {
        _skipButtonAd->SetAdOrigin(AdOrigin::SkipTime);
        // An ad skip is counted when the ad has been seen, not when its button is pressed.
        _adSeen = _skipButtonAd->RewardedAdSeen().Subscribe([self](const rx::Unit&) { self->OnAdWatched(); });
    }
    if (_openCloseSkipTimeButton) _openCloseSkipTimeButton->onClick.AddListener([self] { self->OpenCloseSkipTimePanel(); });
    SetAvailability();
}

// While the offline simulation runs, neither the countdown nor the reset moves; both catch up on
// the first tick after it.
void UISkipTime::UpdateTimer() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    DatabaseUserSave* save = Save();
    // Clearing the date along with the counters ends the period. The next skip starts a new one,
    // and until then this block isn't entered again.
    if (save && save->SkipTimeResetDate() != 0 && Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() >= save->SkipTimeResetDate()) {
        save->UpdateSkipTimeCounterFree(0);
        save->UpdateSkipTimeCounterAd(0);
        save->UpdateSkipTimeCounterPaid(0);
        save->UpdateSkipTimeResetTime(0);
    }
    SetAvailability();
}

// Returns true when the click was accepted. It is refused during a funnel, during a running skip
// and while the panel moves. The remaining count is tested again here, as the button's look dates
// from the last refresh.
bool UISkipTime::OnClickSkipTimeButton(SkipTimeType type) {
    if (FunnelInProgress() || GameEngine::SkippingTime() || _state == SkipTimePanelState::Opening || _state == SkipTimePanelState::Closing) return false;
    DatabaseUserSave* save = Save();
    const GameEngineInfo* config = Config();
    if (!save || !config) return false;
    switch (type) {
        case SkipTimeType::Paid: {
            // The price is taken before the counter goes up, since it depends on the counter. With
            // an initial price of 10 and an increment of 5 the second skip costs 15; read after
            // the update it would be 20.
            const auto [remaining, price] = RemainingPaidSkipsWithPrice();
            if (remaining <= 0 || !price) return false;
            if (!CurrencyManager::CanAfford(CurrencyManager::GetCurrency(CurrencyType::HardCurrency), *price, true)) return false;
            CurrencyManager::RemoveAmount(FinancialOperation(FinancialOperationId::SpeedUp, CurrencyManager::GetInfo(CurrencyType::HardCurrency),
                                                             *price, FinancialOperationCategory::Default, true));
            // Payment and counter come before ProceedSkipTime, which reports the new count.
            const int32_t counter = save->SkipTimeCounterPaid() + 1;
            save->UpdateSkipTimeCounterPaid(counter);
            ProceedSkipTime(config->SkipTimeDurationInSeconds(), counter, SkipTimeType::Paid);
            return true;
        }
        // Just a refresh: the counting and the skip happen in OnAdWatched.
        case SkipTimeType::Ad: SetAvailability(); return true;
        case SkipTimeType::Free: {
            if (RemainingFreeSkips() <= 0) return false;
            const int32_t counter = save->SkipTimeCounterFree() + 1;
            save->UpdateSkipTimeCounterFree(counter);
            ProceedSkipTime(config->SkipTimeDurationInSeconds(), counter, SkipTimeType::Free);
            return true;
        }
    }
    // Reached just for a value outside the enum, as each case above returns.
    engine::Debug::LogError("[SkipTime] type is out of range");
    return false;
}

// The panel's state isn't tested here, so a reward that arrives after the panel has folded still
// counts.
void UISkipTime::OnAdWatched() {
    if (GameEngine::SkippingTime()) return;
    DatabaseUserSave* save = Save();
    const GameEngineInfo* config = Config();
    if (!save || !config) return;
    const int32_t counter = save->SkipTimeCounterAd() + 1;
    save->UpdateSkipTimeCounterAd(counter);
    ProceedSkipTime(config->SkipTimeDurationInSeconds(), counter, SkipTimeType::Ad);
    SetAvailability();
}

// Expects the caller to have raised the counter already; the value passed is used for the report
// alone.
void UISkipTime::ProceedSkipTime(int64_t secondsToSkip, int32_t counter, SkipTimeType type) {
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, std::string("Skip time with type ") + SkipTypeName(type));
    DatabaseUserSave* save = Save();
    const GameEngineInfo* config = Config();
    // The first skip of a period starts its clock and later ones leave it alone. With a reset
    // duration of 7200, a skip at 1000 sets the date to 8200, and another at 3000 doesn't move it.
    if (save && config && save->SkipTimeResetDate() == 0)
        save->UpdateSkipTimeResetTime(Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() + config->SkipTimeResetDurationInSeconds());
    UIManager::CloseAllUiPopups(true);
    Analytics::LogEvent(TimeSkippedEvent(secondsToSkip, counter, SkipTypeName(type)));
    // The skip waits for the offline simulation to be idle (at once when it is).
    rx::Observable<bool>(LightSimulation::SimulationIsRunning())
        .Where([](const bool& running) { return !running; })
        .Take(1)
        .Subscribe([secondsToSkip](const bool&) {
            // The callback holds the number of seconds and not the panel, and looks the engine up
            // when it runs, so neither has to survive the wait in a captured pointer.
            if (GameEngine* engine = GameEngine::Instance()) engine->SkipTime(secondsToSkip);
        });
}

void UISkipTime::SetAvailability() {
    const auto [paid, price] = RemainingPaidSkipsWithPrice();
    Apply(Layout(RemainingFreeSkips(), RemainingAdSkips(), paid, price, SecondsToReset(), _state == SkipTimePanelState::Opened));
}

// Writes a finished layout to the widgets and decides nothing itself. Each part may be missing and
// is then passed over.
void UISkipTime::Apply(const SkipTimeLayout& l) {
    if (_skipButtonFree) {
        SetShown(_skipButtonFree, l.freeShown);
        _skipButtonFree->interactable = l.freeEnabled;
    }
    if (_skipButtonFreeText) _skipButtonFreeText->SetText(l.freeText);
    if (_skipButtonFreeRemaining) _skipButtonFreeRemaining->SetActive(l.freeBadgeShown);
    if (_skipButtonFreeRemainingText) _skipButtonFreeRemainingText->SetText(l.freeBadge);
    if (_skipButtonAd) {
        SetShown(_skipButtonAd, l.adShown);
        if (l.adShown) _skipButtonAd->SetEnabled(l.adEnabled, l.adCount, l.adText);
        // Runs after SetEnabled, and for a hidden button too, so a disabled layout has the last
        // word.
        if (!l.adEnabled) _skipButtonAd->Disable();
    }
    if (_skipButtonPaid) {
        SetShown(_skipButtonPaid, l.paidShown);
        if (engine::ui::Button* button = _skipButtonPaid->Button()) button->interactable = l.paidEnabled;
    }
    if (_skipButtonPaidText) {
        _skipButtonPaidText->SetText(l.paidText);
        _skipButtonPaidText->fontSize = static_cast<float>(l.paidFontSize);
        _skipButtonPaidText->SetAlpha(l.paidAlpha);
    }
    if (_skipButtonPaidRemaining) _skipButtonPaidRemaining->SetActive(l.paidBadgeShown);
    if (_skipButtonPaidRemainingText) _skipButtonPaidRemainingText->SetText(l.paidBadge);
}

// The state is set before the refresh, because SetAvailability reads it to decide whether the
// buttons react.
void UISkipTime::ChangeState(SkipTimePanelState state) {
    _state = state;
    SetAvailability();
}

// Toggles the panel. A call while it is opening or closing matches neither branch and is ignored,
// so two animations can't run against each other.
void UISkipTime::OpenCloseSkipTimePanel() {
    using platform::Ease;
    using platform::Tweening;
    UISkipTime* self = this;
    if (_state == SkipTimePanelState::Closed) {
        SetAvailability();
        ChangeState(SkipTimePanelState::Opening);
        if (_skipTimeRectTransform)
            Tweening::SizeDelta(_skipTimeRectTransform, {_skipTimeRectTransform->sizeDelta.x, kOpenedHeight}, 0.25f)->SetEase(Ease::OutBack);
        if (_buttonArrow) Tweening::Rotate(_buttonArrow, {0, 0, 90}, 0.3f)->SetEase(Ease::OutBack);
        engine::ui::CanvasGroup* group = _canvasGroup;
        // The content's fade is the last to finish, at 0.4 seconds (0.2 delay plus 0.2), after the
        // height at 0.25 and the arrow at 0.3. It therefore reports the panel as opened; without a
        // group that happens at once.
        if (group)
            Tweening::To(this, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.2f)
                ->SetDelay(0.2f)
                .OnComplete([self] { self->ChangeState(SkipTimePanelState::Opened); });
        else
            ChangeState(SkipTimePanelState::Opened);
        return;
    }
    if (_state == SkipTimePanelState::Opened) {
        SetAvailability();
        ChangeState(SkipTimePanelState::Closing);
        if (_canvasGroup) {
            engine::ui::CanvasGroup* group = _canvasGroup;
            Tweening::To(this, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.1f);
        }
        if (_buttonArrow) Tweening::Rotate(_buttonArrow, {0, 0, 270}, 0.3f)->SetEase(Ease::OutBack);
        // Here the height ends the move, 0.25 seconds after the click (0.05 delay plus 0.2), when
        // the content has already faded out in 0.1.
        if (_skipTimeRectTransform)
            Tweening::SizeDelta(_skipTimeRectTransform, {_skipTimeRectTransform->sizeDelta.x, kClosedHeight}, 0.2f)
                ->SetDelay(0.05f)
                .SetEase(Ease::OutExpo)
                .OnComplete([self] { self->ChangeState(SkipTimePanelState::Closed); });
        else
            ChangeState(SkipTimePanelState::Closed);
    }
}

// Does nothing unless the panel is fully open; one that is still opening carries on.
void UISkipTime::CloseSkipTimePanel() {
    if (_state == SkipTimePanelState::Opened) OpenCloseSkipTimePanel();
}

// ---- the panel on the homepage ----

namespace {

// Shows the panel's canvas just while the homepage is visible, by polling once per update. It
// switches the canvas and not the object it sits on, which stays active.
class SkipTimeCanvas : public engine::MonoBehaviour {
public:
    explicit SkipTimeCanvas(engine::ui::Canvas* canvas) : _canvas(canvas) {}
    std::string TypeName() const override { return "SkipTimeCanvas"; }

protected:
    void Update() override {
        const bool shown = UIManager::HomePageElement().IsVisible().Value();
        if (_canvas->Enabled() != shown) _canvas->SetEnabled(shown);
    }

private:
    // Used without a null test, so it has to be given; CreateInScene passes the canvas of the same
    // object.
    engine::ui::Canvas* _canvas;
};

constexpr engine::Color kPanel{0.10f, 0.12f, 0.17f, 0.92f};
constexpr engine::Color kFree{0.25f, 0.62f, 0.36f, 1.0f};
constexpr engine::Color kPaid{0.78f, 0.58f, 0.18f, 1.0f};
constexpr engine::Color kAd{0.36f, 0.42f, 0.80f, 1.0f};
constexpr engine::Color kBadge{0.85f, 0.22f, 0.22f, 1.0f};

// Hands the label back through the out parameter, which must not be null. Positions count from the
// parent's top left corner, with negative y going down.
engine::ui::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Color color, engine::ui::Text** label) {
    using namespace ui_shapes;
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Place(object, {0, 1}, at, {180, 36});
    AddImage(object, color, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    *label = AddLabel(object->transform(), "Label", {10, -6}, {160, 26}, "", 18);
    return button;
}

engine::GameObject* AddBadge(engine::Transform* parent, engine::ui::Text** text) {
    using namespace ui_shapes;
    engine::GameObject* badge = engine::GameObject::Create("Remaining", parent);
    Place(badge, {1, 1}, {6, 8}, {24, 22});
    AddImage(badge, kBadge);
    *text = AddLabel(badge->transform(), "Count", {6, -2}, {16, 18}, "", 14);
    return badge;
}

}  // namespace

// Builds the panel in its closed state and returns the component with its parts filled in. The
// closed look set here has to agree with the state the toggle starts from.
UISkipTime* UISkipTime::CreateInScene(engine::Transform* parent) {
    using namespace ui_shapes;
    engine::GameObject* root = engine::GameObject::Create("SkipTimePanel", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 11;
    // Stays off until SkipTimeCanvas finds the homepage visible.
    canvas->SetEnabled(false);
    root->AddComponent<SkipTimeCanvas>(canvas);

    engine::GameObject* panel = engine::GameObject::Create("SkipTime", root->transform());
    engine::ui::RectTransform* panelRect = Place(panel, {0, 0.5f}, {12, 40}, {204, kClosedHeight});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the
    // heading where it is.
    panelRect->pivot = {0, 1};
    AddImage(panel, kPanel);
    engine::GameObject* fold = engine::GameObject::Create("_openCloseSkipTimeButton", panel->transform());
    // As tall as the closed panel, so the heading is all that fits when it is folded.
    Place(fold, {0, 1}, {0, 0}, {204, kClosedHeight});
    AddImage(fold, {0, 0, 0, 0}, true);
    auto* foldButton = fold->AddComponent<engine::ui::Button>();
    engine::ui::Text* label = AddLabel(fold->transform(), "Text", {12, -6}, {150, 24}, "", 18);
    engine::ui::Text* amount = AddLabel(fold->transform(), "Amount", {12, -30}, {150, 22}, "", 15);
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", fold->transform());
    Place(arrow, {1, 1}, {-14, -20}, {20, 20});
    AddImage(arrow, {0.92f, 0.94f, 0.96f, 1})->sprite = "SP_Icon_SkipTimeArrow";
    // The same angle that closing turns the arrow back to.
    arrow->transform()->SetLocalEulerAngles({0, 0, 270});

    engine::GameObject* content = engine::GameObject::Create("Content", panel->transform());
    // Starts right below the heading and takes up the rest of the opened height.
    Place(content, {0, 1}, {0, -kClosedHeight}, {204, kOpenedHeight - kClosedHeight});
    auto* group = content->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0.0f;

    // The component exists before its parts are assigned, so Awake must not use them; Start comes
    // later and may.
    auto* self = root->AddComponent<UISkipTime>();
    self->_skipText = label;
    self->_skipAmount = amount;
    self->_openCloseSkipTimeButton = foldButton;
    self->_skipTimeRectTransform = panelRect;
    self->_buttonArrow = arrow->transform();
    self->_canvasGroup = group;
    // The three buttons are 36 high and 42 apart, at -8, -50 and -92, which leaves gaps of 6.
    // Their order here sets just the position; Layout decides which are shown.
    self->_skipButtonFree = AddButton(content->transform(), "_skipButtonFree", {12, -8}, kFree, &self->_skipButtonFreeText);
    self->_skipButtonFreeRemaining = AddBadge(self->_skipButtonFree->transform(), &self->_skipButtonFreeRemainingText);
    engine::ui::Text* paidLabel = nullptr;
    engine::ui::Button* paid = AddButton(content->transform(), "_skipButtonPaid", {12, -50}, kPaid, &paidLabel);
    self->_skipButtonPaid = paid->gameObject()->AddComponent<BooleanButton>();
    self->_skipButtonPaidText = paidLabel;
    self->_skipButtonPaidRemaining = AddBadge(paid->transform(), &self->_skipButtonPaidRemainingText);
    engine::ui::Text* adLabel = nullptr;
    engine::ui::Button* ad = AddButton(content->transform(), "_skipButtonAd", {12, -92}, kAd, &adLabel);
    // The ad button object gets the same press component as the paid one, before
    // SkipTimeWithAdButton is added to it.
    ad->gameObject()->AddComponent<BooleanButton>();
    self->_skipButtonAd = ad->gameObject()->AddComponent<SkipTimeWithAdButton>();
    // The ad icon, and in its place while the ad skips wait for their reset, the faded countdown.
    adLabel->SetText("AD");
    self->_skipButtonAd->_skipButtonAdIcon = adLabel->gameObject();
    self->_skipButtonAd->_skipButtonAdResetText = AddLabel(ad->transform(), "ResetText", {10, -6}, {160, 26}, "", 18);
    self->_skipButtonAd->_skipButtonAdRemaining = AddBadge(ad->transform(), &self->_skipButtonAd->_skipButtonAdRemainingText);
    return self;
}

}  // namespace airport
