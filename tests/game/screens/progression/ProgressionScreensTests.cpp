// The level-up popup, the experience bar, the reward items and the currency bar, as the player
// sees them: UI trees read headless, the level manager and the currency manager underneath; and
// the one-time app-rating popup the level opens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/AppRatingTriggerSettings.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/LevelUpPopupConfiguration.h"
#include "game/data/config/PlayerExperienceAnimationConfig.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/ScreenConfig.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/GameEvent.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/support/OpenSave.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/progression/CurrencyDisplay.h"
#include "game/screens/progression/LevelUpPopup.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/screens/kit/ApplicationUtils.h"
#include "game/screens/settings/AppRating.h"
#include "game/data/core/ScreenLayer.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/LevelingOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/tweening/Tweening.h"

namespace airport::testing {
namespace progression_screens {
namespace {

using platform::Tweening;

// CreateInstance builds the object without arguments, so the identifier is set in the constructor.
class NamedBuildable : public BuildableConfiguration {
public:
    NamedBuildable() { _id = "checkin_desk"; }
};

// Opens the inherited flag to the tests, so a funnel can be declared running or over without
// playing one.
class SettableFunnels : public FunnelManager {
public:
    void Set(bool running) { aFunnelIsInProgress_.SetValue(running); }
};

// The managers are static and take raw pointers, while the fixture owns the assets behind them.
// The worker grants are redirected into two counters, so a test can read what was granted without
// an airport that holds workers.
class ProgressionScreens : public OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        dollar_->SetSpriteAtlasIndex(0);
        hard_->Set("hard", CurrencyType::HardCurrency, 0);
        hard_->SetSpriteAtlasIndex(1);
        // The list is filled before CurrencyManager is initialized from it. The atlas indices set
        // above are what the tests later read back as sprite=0 for dollars and sprite=1 for hard
        // currency.
        currencies_->Set({dollar_.get(), hard_.get()}, {});
        CurrencyManager::Initialize(currencies_.get());
        // Level 2 at 100, 3 at 250, 4 at 450, 5 at 700, 6 at 1000; the cap 1500.
        levels_->Set(1500, 6, {{2, 100, 0}, {3, 250, 0}, {4, 450, 0}, {5, 700, 0}, {6, 1000, 0}});
        PlayerLevelManager::Settings() = levels_.get();
        // The hooks are copied before they are replaced. The new ones capture this fixture, so
        // TearDown has to put the copy back before the fixture goes.
        keptGrants_ = RewardGrants::Hooks();
        RewardGrants::Hooks().addInsideWorkers = [this](int64_t n) { insideWorkers_ += n; };
        RewardGrants::Hooks().addOutsideWorkers = [this](int64_t n) { outsideWorkers_ += n; };
        funnels_ = engine::GameObject::Create("Funnels")->AddComponent<SettableFunnels>();
        // One second is the limit that the tap test steps around with half a second and then one
        // more.
        config_->SetDismissDelay(1.0f);
    }
    void TearDown() override {
        RewardGrants::Hooks() = keptGrants_;
        PlayerLevelManager::Settings() = nullptr;
    }
    // The level's one reward item, made on first use.
    void CurrencyReward(int level, int64_t amount, CurrencyInfo* currency) {
        // A second reward for the same level joins the item already there, so level 5 can hold 500
        // dollars and then 5 hard currency, shown in that order.
        for (auto& item : levels_->MutableCurrencyRewards().Currencies())
            if (item->Level() == level) {
                // The class is written with its namespace because inside the fixture the plain
                // name means this method.
                item->Add(std::make_unique<airport::CurrencyReward>(amount, currency));
                return;
            }
        auto item = std::make_unique<PlayerLevelRewardItem>();
        item->SetLevel(level);
        item->Add(std::make_unique<airport::CurrencyReward>(amount, currency));
        levels_->MutableCurrencyRewards().Currencies().push_back(std::move(item));
    }
    void InsideWorkers(int level, int64_t amount) {
        // Unlike the currency helper, this appends a new item at each call and looks for none that
        // exists, so it is meant to be called once per level.
        auto item = std::make_unique<PlayerLevelWorkerRewardItem>();
        item->Set(level, std::make_unique<InsideWorkerReward>(amount), nullptr);
        levels_->MutableWorkerRewards().Workers().push_back(std::move(item));
    }
    // The texts keep the order of the popup's items, so comparing the whole vector checks order
    // and count as well as content.
    static std::vector<std::string> Texts(const LevelUpPopup& popup) {
        std::vector<std::string> texts;
        for (const RewardUI* item : popup.RewardItems()) texts.push_back(item->GetWidgets().description->text());
        return texts;
    }
    int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }

    // The order of these members matters. They are destroyed in reverse, so the settings and the
    // level table go before the two currencies they point to.
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> hard_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> currencies_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::unique_ptr<PlayerLevelSettings> levels_ = engine::ScriptableObject::CreateInstance<PlayerLevelSettings>();
    std::unique_ptr<LevelUpPopupConfiguration> config_ = engine::ScriptableObject::CreateInstance<LevelUpPopupConfiguration>();
    RewardGrants keptGrants_;
    // Not owned here: the component belongs to the game object made for it in SetUp.
    SettableFunnels* funnels_ = nullptr;
    int64_t insideWorkers_ = 0, outsideWorkers_ = 0;
};

TEST_F(ProgressionScreens, RewardItemsShowTheirAmountIconAndBadge) {
    engine::GameObject* row = engine::GameObject::Create("Row");
    // The template comes in two forms: the embedded one repeats the currency icon inside the text
    // as a sprite tag, the other leaves the text as the amount alone.
    auto make = [row](bool embedded) { return RewardUI::Instantiate(RewardUI::Template(embedded), row->transform()); };
    const airport::CurrencyReward dollars(1500, dollar_.get());
    struct Case {
        bool embedded;
        std::string expected;
    };
    for (const Case& c : {Case{true, "x1,500 <sprite=0 tint=1>"}, Case{false, "x1,500"}}) {
        // Initialize turns the generic item into the typed display and returns that, so the later
        // calls go through its result and not through the instance it was called on.
        CurrencyRewardUI* item = make(c.embedded)->Initialize<CurrencyRewardUI>();
        item->Refresh(dollars);
        EXPECT_EQ(item->GetWidgets().description->text(), c.expected);
        EXPECT_TRUE(item->GetWidgets().currencyImage->gameObject()->ActiveSelf());
        // The generic component is gone: one display a item.
        EXPECT_EQ(item->gameObject()->GetComponents<RewardUI>().size(), 1u);
    }
    // Experience carries the experience icon of the atlas (12), not the passengers' (11).
    ExperienceRewardUI* experience = make(true)->Initialize<ExperienceRewardUI>();
    experience->Refresh(40);
    EXPECT_EQ(experience->GetWidgets().description->text(), "x40 <sprite=12 tint=1>");
    experience->SetAlpha(0.3f);  // a collected reward: its text and currency icon faded white
    EXPECT_EQ(experience->GetWidgets().description->color, (engine::Color{1, 1, 1, 0.3f}));
    EXPECT_EQ(experience->GetWidgets().currencyImage->color, (engine::Color{1, 1, 1, 0.3f}));

    WorkerRewardUI* workers = make(true)->Initialize<WorkerRewardUI>();
    workers->ShowInsideWorkersReward(2);
    EXPECT_EQ(workers->GetWidgets().description->text(), "x2");
    EXPECT_EQ(workers->GetWidgets().buildableImage->sprite, WorkerRewardUI::kInsideSprite);
    // The worker picture uses the slot made for buildables, at half its scale.
    EXPECT_FLOAT_EQ(workers->GetWidgets().buildableImage->transform()->LocalScale().x, 0.5f);

    // A buildable unlocked reads as such with its corner badge; a higher limit reads +2 without.
    auto buildable = engine::ScriptableObject::CreateInstance<NamedBuildable>();
    BuildableRewardUI* unlocked = make(true)->Initialize<BuildableRewardUI>();
    // The second argument chooses the case: 0 means the buildable is newly unlocked, a positive
    // number is the rise of its limit, so 2 reads "+2".
    unlocked->Refresh(*buildable, 0);
    EXPECT_EQ(unlocked->GetWidgets().description->text(), BuildableRewardUI::GetUnlockText());
    EXPECT_TRUE(unlocked->GetWidgets().cornerNotification->ActiveSelf());
    BuildableRewardUI* limit = make(true)->Initialize<BuildableRewardUI>();
    limit->Refresh(*buildable, 2);
    EXPECT_EQ(limit->GetWidgets().description->text(), "+2");
    EXPECT_FALSE(limit->GetWidgets().cornerNotification->ActiveSelf());
}

TEST_F(ProgressionScreens, ALevelUpGrantsEveryLevelSinceTheLastOnceAndOpensThePopup) {
    // Level 5 gets two currencies and both levels get workers, so the test can tell items listed
    // one by one from items added together.
    CurrencyReward(4, 400, dollar_.get());
    CurrencyReward(5, 500, dollar_.get());
    CurrencyReward(5, 5, hard_.get());
    CurrencyReward(6, 600, dollar_.get());
    InsideWorkers(4, 1);
    InsideWorkers(5, 2);
    PlayerLevelManager::SetExperience(250, false);  // level 3, restored before the popup follows
    ASSERT_EQ(PlayerLevelManager::CurrentLevel().Value(), 3);
    int levelRewards = 0;
    // Only operations marked as level rewards are counted. The callback refers to a local
    // variable, so it is removed again at the end of the test.
    CurrencyManager::SetOnOperationRecorded([&levelRewards](const FinancialOperation& operation) {
        levelRewards += operation.Id() == FinancialOperationId::LevelReward ? 1 : 0;
    });
    // The popup is created at level 3 and takes that as already handled, so nothing is granted for
    // levels 2 and 3.
    LevelUpPopup* popup = LevelUpPopupUi::CreateInScene(nullptr, config_.get());
    EXPECT_EQ(LevelUpPopup::Reference(), popup);
    EXPECT_FALSE(popup->IsInStack());

    // 250 + 500 = 750 lies between 700 and 1000, so a single gain crosses levels 4 and 5 and both
    // have to be paid.
    PlayerLevelManager::GrantExperience(500, LevelingOperation::Any);  // 750: level 5
    ASSERT_EQ(PlayerLevelManager::CurrentLevel().Value(), 5);
    EXPECT_TRUE(popup->IsInStack());
    EXPECT_EQ(popup->HandledLevel(), 5);
    // 400 of level 4 and 500 of level 5; the 600 of level 6 is not yet due.
    EXPECT_EQ(Dollars(), 900);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 5);
    // Level 4 gives 1 and level 5 gives 2, which the popup adds into a single "x3" while it keeps
    // the currencies apart.
    EXPECT_EQ(insideWorkers_, 3);
    // The currencies of level 4 then 5, then one item with both levels' inside workers.
    EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"x400 <sprite=0 tint=1>", "x500 <sprite=0 tint=1>", "x5 <sprite=1 tint=1>", "x3"}));
    EXPECT_EQ(popup->GetParts().levelDisplay->text(), "5");
    // The localized subtitle carries a placeholder for the level, and none of it may be left once
    // the popup is filled.
    EXPECT_EQ(popup->GetParts().subTitle->text().find("#LEVEL"), std::string::npos);
    EXPECT_TRUE(popup->FunnelScreenOpened());
    // Three currency rewards make three operations: 400, 500 and the 5 hard currency. The workers
    // go through the hooks and record none.
    EXPECT_EQ(levelRewards, 3);

    // The next rise shows level 6 alone.
    PlayerLevelManager::GrantExperience(300, LevelingOperation::Any);
    EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"x600 <sprite=0 tint=1>"}));
    EXPECT_EQ(Dollars(), 1500);
    // The callback would otherwise keep a reference to levelRewards after it has left scope.
    CurrencyManager::SetOnOperationRecorded(nullptr);
}

TEST_F(ProgressionScreens, ALevelReachedDuringAFunnelIsGrantedAndNeverShown) {
    CurrencyReward(2, 200, dollar_.get());
    CurrencyReward(3, 300, dollar_.get());
    LevelUpPopup* popup = LevelUpPopupUi::CreateInScene(nullptr, config_.get());
    funnels_->Set(true);
    // 100 is exactly the threshold of level 2, so reaching it is enough. The reward is paid at
    // once although the popup stays closed.
    PlayerLevelManager::GrantExperience(100, LevelingOperation::Any);
    EXPECT_EQ(Dollars(), 200);
    EXPECT_FALSE(popup->IsInStack());
    funnels_->Set(false);
    // The total is now 250, level 3. The popup lists 300 alone: level 2 counts as handled, so it
    // is neither shown late nor paid again, and the balance is 200 + 300 = 500.
    PlayerLevelManager::GrantExperience(150, LevelingOperation::Any);
    EXPECT_TRUE(popup->IsInStack());
    EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"x300 <sprite=0 tint=1>"}));
    EXPECT_EQ(Dollars(), 500);
}

TEST_F(ProgressionScreens, ATapClosesThePopupOnlyAfterTheDismissDelay) {
    LevelUpPopup* popup = LevelUpPopupUi::CreateInScene(nullptr, config_.get());
    // No reward is set up for level 2 in this test; the popup opens for the level itself.
    PlayerLevelManager::GrantExperience(100, LevelingOperation::Any);
    ASSERT_TRUE(popup->IsInStack());
    popup->OnPointerDown();
    // The clock moves only when the test advances it. At 0.5 seconds the release comes before the
    // one-second delay and is ignored; at 1.5 seconds it closes the popup.
    engine::Clock::Advance(TimeSpan::FromSeconds(0.5));
    popup->OnPointerUp();
    EXPECT_TRUE(popup->IsInStack());
    engine::Clock::Advance(TimeSpan::FromSeconds(1.0));
    popup->OnPointerUp();
    EXPECT_FALSE(popup->IsInStack());
    EXPECT_FALSE(popup->FunnelScreenOpened());
    // The collect button closes at once.
    PlayerLevelManager::GrantExperience(150, LevelingOperation::Any);
    ASSERT_TRUE(popup->IsInStack());
    // The clock has not moved since this opening, so the button does not wait for the delay that
    // holds back a tap.
    popup->GetParts().collectButton->Press();
    EXPECT_FALSE(popup->IsInStack());
}

// Adds the bar to the level and currency setup. The tweens are driven by hand through
// Tweening::Update, while the bar's own refresh needs a step of the engine loop.
class ExperienceBar : public ProgressionScreens {
protected:
    PlayerExperienceDisplay* Make() {
        engine::GameObject* hud = engine::GameObject::Create("Hud");
        // The bar gets the animation settings as a raw pointer; the fixture keeps them.
        return LevelUpPopupUi::CreateExperienceBar(hud->transform(), 0, 0, 200, 28, animation_.get());
    }
    std::unique_ptr<PlayerExperienceAnimationConfig> animation_ = engine::ScriptableObject::CreateInstance<PlayerExperienceAnimationConfig>();
};

TEST_F(ExperienceBar, AGainTweensTheBarAndALevelFillsEmptiesAndRefills) {
    PlayerExperienceDisplay* bar = Make();
    EXPECT_EQ(bar->GetParts().currentLevelDisplay->text(), "1");
    PlayerLevelManager::GrantExperience(50, LevelingOperation::Any);  // half of level 1
    // A gain only marks the bar for refresh. Without this step neither the gain image nor the
    // tween would have started.
    engine::EngineLoop::Step(1, 0.0);
    // Two fills are involved: the gain image jumps to the target at once, and the bar itself
    // follows it over the tween. Here the target is 50 of 100.
    EXPECT_FLOAT_EQ(bar->GetParts().experienceGainImage->fillAmount, 0.5f);
    Tweening::Update(0.5f);
    EXPECT_GT(bar->GetFillAmount(), 0.0f);
    EXPECT_LT(bar->GetFillAmount(), 0.5f);
    // Together with the first half second this makes 1.1 seconds, enough for the tween to end
    // exactly on its target.
    Tweening::Update(0.6f);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.5f);

    // Across a level: to the end in half the duration, then the new level from 0 to its ratio.
    PlayerLevelManager::GrantExperience(125, LevelingOperation::Any);  // 175: half of level 2
    engine::EngineLoop::Step(1, 0.0);
    EXPECT_FLOAT_EQ(bar->GetParts().experienceGainImage->fillAmount, 1.0f);
    // The old level stays in the text until the bar is full; the experience already belongs to
    // level 2.
    EXPECT_EQ(bar->GetParts().currentLevelDisplay->text(), "1");
    // The first half ends here, and its end does three things together: the text changes to 2, the
    // gain image takes the new ratio, and the bar drops to 0.
    Tweening::Update(0.5f);
    EXPECT_EQ(bar->GetParts().currentLevelDisplay->text(), "2");
    EXPECT_FLOAT_EQ(bar->GetParts().experienceGainImage->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.0f);
    // The second half fills the new level from 0 to 0.5.
    Tweening::Update(0.5f);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.5f);
}

TEST_F(ExperienceBar, SeveralChangesInAFrameRefreshOnceAndARestoredLevelAnimates) {
    PlayerExperienceDisplay* bar = Make();
    // This step lets the refresh due from the creation pass, so that the count read next covers
    // only the gains.
    engine::EngineLoop::Step(1, 0.0);
    const int before = bar->RefreshCount();
    PlayerLevelManager::GrantExperience(10, LevelingOperation::Any);
    PlayerLevelManager::GrantExperience(10, LevelingOperation::Any);
    PlayerLevelManager::GrantExperience(10, LevelingOperation::Any);
    engine::EngineLoop::Step(1, 0.0);
    EXPECT_EQ(bar->RefreshCount(), before + 1);
    // The one refresh sees the sum of the three gains: 30 of 100.
    EXPECT_FLOAT_EQ(bar->GetParts().experienceGainImage->fillAmount, 0.3f);

    // A level set behind the bar's back (a restored save): the next value plays the level change.
    PlayerLevelManager::CurrentLevel().SetValue(3);
    PlayerLevelManager::Experience().SetValue(300);
    engine::EngineLoop::Step(1, 0.0);
    // The bar last showed level 1, so it fills to the end first, as for an ordinary rise, and the
    // text goes straight from 1 to 3 with no stop at level 2.
    EXPECT_FLOAT_EQ(bar->GetParts().experienceGainImage->fillAmount, 1.0f);
    Tweening::Update(0.5f);
    EXPECT_EQ(bar->GetParts().currentLevelDisplay->text(), "3");
}

TEST_F(ProgressionScreens, TheDebugDisplayShowsTheMaximumLevelAndTheExperience) {
    EXPECT_EQ(PlayerExperienceDisplayDebug::LevelText(4, true), "Lvl 4 MAX");
    // The space after the number is part of the text below the maximum level too.
    EXPECT_EQ(PlayerExperienceDisplayDebug::LevelText(3, false), "Lvl 3 ");
    EXPECT_EQ(PlayerExperienceDisplayDebug::ExperienceText(1200, 1500), "1200/1500 XP");

    // The flag is global, so it is set for the component's lifetime here and cleared again at the
    // end of the test.
    engine::Application::SetIsPlaying(true);
    engine::GameObject* object = engine::GameObject::Create("Debug");
    auto* level = object->AddComponent<engine::ui::Text>();
    auto* experience = engine::GameObject::Create("Xp", object->transform())->AddComponent<engine::ui::Text>();
    object->AddComponent<PlayerExperienceDisplayDebug>(level, experience);
    // 1200 is past the 1000 of level 6 and below the cap of 1500, so none of the gain is cut off.
    PlayerLevelManager::GrantExperience(1200, LevelingOperation::Any);  // level 6, the maximum
    EXPECT_EQ(level->text(), "Lvl 6 MAX");
    // There is no level 7 to take the requirement from, so the expected number is the one the
    // manager gives at the last level.
    EXPECT_EQ(experience->text(), "1200/" + std::to_string(PlayerLevelManager::GetNextLevelRequiredExperience()) + " XP");
    engine::Application::SetIsPlaying(false);
}

// ---- the currency bar ----

class ConfiguredPopup : public TypedUIPopup<PopupConfig> {
public:
    using TypedUIPopup<PopupConfig>::TypedUIPopup;
};
// Only the constructors are inherited, which is enough to build a window from an element and a
// configuration that the test owns.
class ConfiguredWindow : public TypedUIWindow<WindowConfig> {
public:
    using TypedUIWindow<WindowConfig>::TypedUIWindow;
};

TEST_F(ProgressionScreens, TheCurrencyBarKeepsItsTextDuringTheReplayAndFollowsTheScreens) {
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->AddComponent<UIWindowContainer>();
    auto* popups = ui->AddComponent<UIPopupContainer>();
    // The elements, configurations and event are locals that the screens use by pointer. They have
    // to stay alive until the screens are destroyed on the last line of the test.
    Orvelle::ScreenElement windowElement(&UIManager::ScreenStack(), "Window");
    Orvelle::ScreenElement popupElement(&UIManager::ScreenStack(), "Popup");
    auto windowConfig = engine::ScriptableObject::CreateInstance<WindowConfig>();
    // The window asks for dollars and the popup for hard currency, so the widget that is active
    // tells which screen the list follows.
    windowConfig->SetCurrencies({dollar_.get()});
    auto popupConfig = engine::ScriptableObject::CreateInstance<PopupConfig>();
    popupConfig->SetCurrencies({hard_.get()});
    auto* window = engine::GameObject::Create("Window", ui->transform())->AddComponent<ConfiguredWindow>(&windowElement, windowConfig.get());
    auto* popup = engine::GameObject::Create("Popup", ui->transform())->AddComponent<ConfiguredPopup>(&popupElement, popupConfig.get());
    auto openEvent = engine::ScriptableObject::CreateInstance<ScreenEvent>();
    // The home list below is given the same event that the window's configuration holds.
    windowConfig->SetEvents(nullptr, nullptr, openEvent.get(), nullptr);

    auto list = [&](const std::string& name, bool home) -> UICurrencyList* {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The object is inactive while its widgets and list are added and is activated last, so
        // the list comes up with both widgets in place.
        object->SetActive(false);
        for (CurrencyInfo* currency : {dollar_.get(), hard_.get()}) {
            engine::GameObject* widget = engine::GameObject::Create(currency->Id(), object->transform());
            widget->AddComponent<UICurrency>(currency, widget->AddComponent<engine::ui::Image>(),
                                             engine::GameObject::Create("Amount", widget->transform())->AddComponent<engine::ui::Text>());
        }
        // The cast gives the two branches a common type; two different derived pointers would not
        // combine in a conditional expression.
        UICurrencyList* made = home ? static_cast<UICurrencyList*>(object->AddComponent<UIHomepageCurrencyList>(&UIManager::ScreenStack(), openEvent.get()))
                                    : object->AddComponent<UIScreenCurrencyList>(&UIManager::ScreenStack());
        object->SetActive(true);
        return made;
    };
    UICurrencyList* home = list("Home", true);
    UICurrencyList* screen = list("Screen", false);
    UIManager::Start();
    engine::EngineLoop::Step();
    // The amount is the first child of each widget, made in the lambda above. The index follows
    // the order of creation: 0 for dollars, 1 for hard currency.
    auto amount = [](UICurrencyList* l, size_t i) { return l->Currencies()[i]->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text(); };

    // The replay changes the balance in memory: the widgets wait for the balances sent at its end.
    CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::LevelReward, dollar_.get(), 1500, FinancialOperationCategory::Default, false));
    EXPECT_EQ(amount(home, 0), "1,500");
    LightSimulation::SimulationIsRunning().SetValue(true);
    // The balance is now 2,000 while the widget still reads "1,500".
    CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::LevelReward, dollar_.get(), 500, FinancialOperationCategory::Default, false));
    EXPECT_EQ(amount(home, 0), "1,500");
    LightSimulation::SimulationIsRunning().SetValue(false);
    // Called only after the running flag is cleared; this is what sends the held-back balance, and
    // the text moves to "2,000" in one change.
    CurrencyManager::ForceUpdateCurrencies();
    EXPECT_EQ(amount(home, 0), "2,000");

    // No window, no popup: the per-screen list hides; the home list shows.
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_TRUE(home->IsVisible());
    window->Display(false);
    // A step is needed after each change of the stack, because the visibility the lists follow is
    // published at the end of a frame.
    engine::EngineLoop::Step();
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(screen->Currencies()[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(screen->Currencies()[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(home->IsVisible());  // the window declares currencies

    // A popup over the window: the popup's currencies.
    popups->OpenUiPopup(popup, false);
    engine::EngineLoop::Step();
    // The window is still open underneath, but the list shows the currencies of the topmost screen
    // only and does not join the two sets.
    EXPECT_FALSE(screen->Currencies()[0]->gameObject()->ActiveSelf());
    EXPECT_TRUE(screen->Currencies()[1]->gameObject()->ActiveSelf());

    // The last screen gone: the home list comes back.
    popups->CloseAllUiPopups();
    window->Hide();
    engine::EngineLoop::Step();
    engine::EngineLoop::Step();
    EXPECT_TRUE(home->IsVisible());
    // The screens go before their elements and configurations.
    for (engine::GameObject* object : {ui, home->gameObject(), screen->gameObject()}) engine::Object::DestroyImmediate(object);
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::EngineLoop::Step();
}

// Runs its work in the next frame's Update, as the game's level rises happen (a screen element's
// visibility is published at the end of the frame its stack changed in).
class InTheNextFrame : public engine::MonoBehaviour {
public:
    static void Run(std::function<void()> work) {
        // The work is stored before the step begins, so the new object's first Update finds it.
        engine::GameObject::Create("InTheNextFrame")->AddComponent<InTheNextFrame>()->work_ = std::move(work);
        engine::EngineLoop::Step();
    }

protected:
    void Update() override {
        // The work is taken out of the member before it is called, so a later Update of the same
        // object finds nothing and the work runs once.
        if (work_) std::exchange(work_, nullptr)();
    }

private:
    std::function<void()> work_;
};

// The rating popup waits for a level of at least MinLevel reached outside a tutorial funnel, and
// for the level-up popup that level opens to close; it shows once per installation.
TEST_F(ProgressionScreens, TheRatingPopupFollowsALevelOutsideAFunnelOnceTheLevelUpPopupCloses) {
    LevelUpPopup* levelUp = LevelUpPopupUi::CreateInScene(nullptr, config_.get());
    auto settings = engine::ScriptableObject::CreateInstance<AppRatingTriggerSettings>();
    // Level 5 is the lowest that qualifies. The two gains below reach exactly 5 under a funnel and
    // then 6 without one.
    settings->SetMinLevel(5);
    AppRatingUi::CreateInScene(nullptr, settings.get());
    GameInitializationStatus::TagGameAsReady();
    const rx::IReadOnlyReactiveProperty<bool>& shown = AppRatingUi::Element().IsVisible();
    Frames(2);

    funnels_->Set(true);
    // The level is high enough, so the running funnel is the only thing that holds the rating
    // popup back.
    InTheNextFrame::Run([] { PlayerLevelManager::GrantExperience(700, LevelingOperation::Any); });  // level 5 under a funnel
    Frames(3);
    EXPECT_FALSE(shown.Value());
    funnels_->Set(false);
    // 700 + 300 = 1000, the threshold of level 6. Ending the funnel alone showed nothing; it takes
    // a new level.
    InTheNextFrame::Run([] { PlayerLevelManager::GrantExperience(300, LevelingOperation::Any); });  // level 6: the level-up popup opens
    Frames(3);
    ASSERT_TRUE(levelUp->Element()->IsVisible().Value());
    EXPECT_FALSE(shown.Value());
    // The mark is written when the popup is shown and not while it waits, so a player who leaves
    // at this point can still be asked.
    EXPECT_FALSE(UIAppRatingTrigger::AlreadyShown());
    // The press happens inside a frame's Update, so the closing of the level-up popup is published
    // at the end of that frame and the rating popup can follow.
    InTheNextFrame::Run([levelUp] { levelUp->GetParts().collectButton->Press(); });
    Frames(2);
    EXPECT_TRUE(shown.Value());
    EXPECT_TRUE(UIAppRatingTrigger::AlreadyShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UIAppRatingTrigger::kPrefKey, 0), 1);
}

TEST_F(ProgressionScreens, TheRatingPopupShownOnceNeverShowsAgain) {
    // The mark is written before the trigger is created, as it would be found at a later start of
    // the game.
    UIAppRatingTrigger::WriteToPlayerPrefs();
    LevelUpPopupUi::CreateInScene(nullptr, config_.get());
    AppRatingUi::CreateInScene(nullptr, nullptr);  // no settings: level 5
    GameInitializationStatus::TagGameAsReady();
    // 1000 experience is level 6, above the default minimum, with no funnel running. The stored
    // mark is then the only reason left for the popup to stay away.
    PlayerLevelManager::GrantExperience(1000, LevelingOperation::Any);
    // The level-up popup has to be closed, or the rating popup would be absent merely because it
    // was still waiting.
    LevelUpPopup::Reference()->GetParts().collectButton->Press();
    Frames(4);
    EXPECT_FALSE(AppRatingUi::Element().IsVisible().Value());
}

// Each way through the popup: the result published as the button closes it and again as it is
// hidden (the analytics take the second); hidden from outside, ManuallyClosed once.
TEST_F(ProgressionScreens, TheRatingPopupsAnswersArePublishedAsItCloses) {
    AppRatingUi::CreateInScene(nullptr, nullptr);
    UIAppRating* popup = AppRatingUi::Popup();
    ASSERT_NE(popup, nullptr);
    // The steps of a case are played in order. What Confirm and Cancel mean depends on the layout
    // in front: the rating first, then the community question after a Cancel.
    enum class Press { Confirm, Cancel, CloseFromOutside };
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<RateMyAppResult> published;
        int storeRequests;
    };
    using R = RateMyAppResult;
    // The result is the popup's own and is kept between showings: the outside close comes first.
    const Case cases[] = {
        {"hidden from outside", {Press::CloseFromOutside}, {R::ManuallyClosed}, 0},
        {"rated", {Press::Confirm}, {R::StoreLink, R::StoreLink}, 1},
        {"community later", {Press::Cancel, Press::Cancel}, {R::Later, R::Later}, 0},
        {"community joined", {Press::Cancel, Press::Confirm}, {R::DiscordLink, R::DiscordLink}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<R> published;
        // Each case listens into its own vector and stops before that vector goes out of scope, so
        // no result is counted in the next case.
        rx::Disposable listening = UIAppRating::OnResult().Subscribe([&published](const R& result) { published.push_back(result); });
        // The counter keeps running across the cases, so each one compares the difference.
        const int storeBefore = ApplicationUtils::StorePageRequests();
        AppRatingUi::Element().OpenInNewFlow(ScreenLayer::AlwaysOnTop);
        Frames(2);
        ASSERT_TRUE(AppRatingUi::Element().IsVisible().Value());
        // An earlier case may have ended on the community layout; each opening has to start from
        // the rating again.
        EXPECT_EQ(popup->GetParts().ratingLayout->alpha, 1.0f);
        for (Press press : c.presses) {
            if (press == Press::Confirm) popup->GetParts().confirmButton->Press();
            if (press == Press::Cancel) popup->GetParts().cancelButton->Press();
            if (press == Press::CloseFromOutside) AppRatingUi::Element().Close();
        }
        // In the two-press cases the first Cancel switches the layout and publishes nothing. The
        // alphas are read before a frame has run, while the popup still has its last layout.
        if (c.presses.size() == 2) {
            EXPECT_EQ(popup->GetParts().discordLayout->alpha, 1.0f);
            EXPECT_EQ(popup->GetParts().ratingLayout->alpha, 0.0f);
        }
        Frames(2);
        EXPECT_FALSE(AppRatingUi::Element().IsVisible().Value());
        // Comparing the vectors checks the number of publications too: two for an answer by
        // button, one for a close from outside.
        EXPECT_EQ(published, c.published);
        EXPECT_EQ(ApplicationUtils::StorePageRequests() - storeBefore, c.storeRequests);
        listening.Dispose();
    }
}

}  // namespace
}  // namespace progression_screens
}  // namespace airport::testing
