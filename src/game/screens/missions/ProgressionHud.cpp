/*
 * Builds the strip along the top of the screen, with the experience bar, two currencies and the
 * buttons to the finance, daily and mission windows, and a second currency bar that lies over open
 * windows. CreateInScene puts it all together once and keeps the result as the current instance.
 * Buttons, shortcut keys and OpenScreen are three ways to the same windows, mostly through
 * UIManager, so the windows must exist before any of them is used. The badges on two buttons
 * follow counts in the mission badge tree after their components start. The currency widgets are
 * made from what CurrencyManager holds at the time of building.
 */
#include "game/screens/missions/ProgressionHud.h"

#include "game/screens/hangar/PlaneHangarUi.h"

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/CurrencyType.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/screens/missions/MissionBadges.h"
#include "game/screens/progression/CurrencyDisplay.h"
#include "game/screens/shop/ShopWindow.h"
#include "game/screens/progression/LevelUpPopup.h"
#include "game/screens/dailyrewards/DailyRewardsPopup.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/hud/HomepageTopButtonsSlide.h"
#include "game/screens/queuing/SimulatorGDScene.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

using engine::GameObject;

ProgressionHud* g_instance = nullptr;
// The pointer owns nothing, so a reset only forgets the HUD and doesn't destroy it.
const RuntimeReset kReset("screens.ProgressionHud", [] { g_instance = nullptr; });

constexpr engine::Color kStripColour{0.08f, 0.1f, 0.14f, 0.7f};
constexpr engine::Color kBadgeColour{0.88f, 0.2f, 0.2f, 1.0f};

}  // namespace

// Subscribes to the count at path_ and keeps the subscription in following_. The callback captures
// this, so the subscription must not outlive the component. The value is stored even when there is
// no label. With a label, a count of 3 writes "3" and shows the badge, while 0 writes "0" and
// hides it. The label must sit directly under the badge image, because its parent is what gets
// switched.
void ProgressionBadgeCount::Start() {
    if (!tree_) return;
    following_ = tree_->ObserveNotificationValueChange(path_).Subscribe([this](const int& count) {
        value_ = count;
        if (count_) {
            count_->SetText(std::to_string(count));
            // The badge is the count's parent: shown while there is something to collect.
            count_->transform()->Parent()->gameObject()->SetActive(count > 0);
        }
    });
}

// The chain opens at most one window a frame: with M and D pressed together, M wins. E does
// nothing unless a main event is running, the same condition OpenScreen applies to "events".
void ProgressionKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::M))
        UIManager::OpenMissionScreen(true);
    else if (Input::GetKeyDown(KeyCode::D))
        UIManager::OpenDailyMissionScreen(true);
    else if (Input::GetKeyDown(KeyCode::F))
        UIManager::OpenFinanceOverviewScreen(true);
    else if (Input::GetKeyDown(KeyCode::E) && LiveEventManager::MainEventInProgress())
        UIManager::OpenEventMissionScreen(true);
}

ProgressionHud* ProgressionHud::Instance() { return g_instance; }
ProgressionHud::~ProgressionHud() {
    // Clears the pointer only if it still refers to this HUD. When a new one was created before
    // the old one is destroyed, the new one stays current.
    if (g_instance == this) g_instance = nullptr;
}

// The names OpenScreen is meant to accept. The two are kept in step by hand: a name added here
// without a branch there makes OpenScreen return false.
const std::vector<std::string>& ProgressionHud::ScreenNames() {
    static const std::vector<std::string> names{"missions", "daily", "events", "finance", "finance-activity", "hangar", "profile",
                                                "airlines", "contracts", "planning", "time-spread",
                                                "queuing-simulator", "daily-rewards",
                                                "shop",
                                                "track-record"};
    return names;
}

// Returns false for an unknown name, and for most screens passes on what the opening call reports.
// "planning" and "shop" differ, as their calls' results aren't read here.
bool ProgressionHud::OpenScreen(const std::string& name) {
    if (name == "missions") return UIManager::OpenWindow(UIWindowId::Missions, true);
    if (name == "daily") return UIManager::OpenWindow(UIWindowId::DailyMissions, true);
    // The event check comes first, so without a running event the window isn't even asked to open.
    if (name == "events") return LiveEventManager::MainEventInProgress() && UIManager::OpenWindow(UIWindowId::EventMissions, true);
    if (name == "finance") return UIManager::OpenWindow(UIWindowId::FinanceOverview, true);
    if (name == "finance-activity") return UIManager::OpenWindow(UIWindowId::FinanceActivity, true);
    if (name == "hangar") return PlaneHangarUi::Open();
    if (name == "profile") return UIManager::OpenWindow(UIWindowId::Profile, true);
    if (name == "airlines") return UIManager::OpenWindow(UIWindowId::AirlinePartnership, true);
    if (name == "contracts") return UIManager::OpenWindow(UIWindowId::ContractShop, true);
    if (name == "queuing-simulator") return Pellumbra::GDView::SimulatorGDScene::Open() != nullptr;
    if (name == "planning") {
        // The call below gives no result to pass on, so the window's presence is checked first and
        // stands for success.
        if (!UIManager::Window(UIWindowId::Planning)) return false;
        UIManager::OpenPlanningScreen(true);
        return true;
    }
    if (name == "time-spread") return UIManager::OpenWindow(UIWindowId::AircraftTimeSpread, true);
    // The name comes from the constant here but is spelled out in ScreenNames, so a change to one
    // needs the other.
    if (name == DailyRewardsScreensUi::kScreenName) return DailyRewardsScreensUi::Open();
    if (name == "track-record") return UIManager::OpenWindow(UIWindowId::TrackRecord, true);
    if (name == "shop") {
        // True means only that the request was made; the shop may open later, when the store is
        // ready.
        ShopWindow::OpenWhenStoreReady(BundleType::SpecialPack);
        return true;
    }
    return false;
}

ProgressionHud* ProgressionHud::CreateInScene(const PlayerExperienceAnimationConfig* animationConfig) {
    GameObject* root = GameObject::Create("ProgressionHud");
    stand_in::Stretch(root);
    // Below the mission windows' canvases at 25, so an open window covers the strip.
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 11;
    auto* hud = root->AddComponent<ProgressionHud>();
    // The newest HUD becomes the current one, replacing an earlier pointer without destroying that
    // HUD.
    g_instance = hud;
    root->AddComponent<ProgressionKeys>();

    GameObject* strip = GameObject::Create("Strip", root->transform());
    auto* stripRect = strip->AddComponent<engine::ui::RectTransform>();
    // The anchors span the parent's top edge, so the zero width in sizeDelta means as wide as the
    // parent. With the pivot at the top, a negative y moves the strip down by kStripTop.
    stripRect->anchorMin = {0, 1};
    stripRect->anchorMax = {1, 1};
    stripRect->pivot = {0.5f, 1};
    stripRect->anchoredPosition = {0, -kStripTop};
    stripRect->sizeDelta = {0, kStripHeight};
    auto* stripImage = strip->AddComponent<engine::ui::Image>();
    stripImage->color = kStripColour;
    // The strip's background lets pointer hits through to the scene; only the controls on it
    // react.
    stripImage->raycastTarget = false;
    // The tutorial can slide the strip up out of the screen.
    strip->AddComponent<HomepageTopButtonsSlide>(stripRect, -kStripTop, kStripTop + kStripHeight);

    hud->experience_ = LevelUpPopupUi::CreateExperienceBar(strip->transform(), kBarLeft, 6, kBarWidth, 28, animationConfig);

    // The home currency bar: dollars and hard currency.
    GameObject* currencies = stand_in::Box("UIHomepageCurrencyList", strip->transform(), kBarLeft + kBarWidth + 20, 6, 360, 28);
    // Kept inactive while the widgets and the list component are added, then switched on below
    // once the whole bar is in place.
    currencies->SetActive(false);
    float left = 0;
    for (CurrencyType type : {CurrencyType::Dollar, CurrencyType::HardCurrency}) {
        Currency* currency = CurrencyManager::GetCurrency(type);
        // A skipped currency leaves no gap, because left only moves on after a widget is made.
        // With both present they start at 0 and 180 and end at 350, inside the bar's 360; without
        // dollars, hard currency starts at 0.
        if (!currency || !currency->Info()) continue;
        GameObject* widget = stand_in::Box(std::string("UICurrency_") + currency->Info()->Id(), currencies->transform(), left, 0, 170, 28);
        engine::ui::Image* icon = stand_in::Fill("_currencyIcon", widget->transform(), 0, 2, 24, 24,
                                                 type == CurrencyType::Dollar ? engine::Color{0.45f, 0.8f, 0.35f, 1} : engine::Color{0.7f, 0.45f, 0.95f, 1});
        engine::ui::Text* amount = stand_in::Label("_amountText", widget->transform(), 30, 2, 140, 26, {}, 18);
        widget->AddComponent<UICurrency>(currency->Info(), icon, amount);
        // The bar's shortcut into the shop on the currency's section.
        ShopWindow::AddCurrencyShortcut(widget->transform(), type == CurrencyType::Dollar ? ShopWindow::kDollarShortcutName : ShopWindow::kHardCurrencyShortcutName,
                                        type == CurrencyType::Dollar ? BundleType::SoftCurrency : BundleType::HardCurrency, 142, 1);
        left += 180;
    }
    hud->homeCurrencies_ = currencies->AddComponent<UIHomepageCurrencyList>(&UIManager::ScreenStack(), nullptr);
    currencies->SetActive(true);

    // The buttons at the strip's right end.
    Pipwhistle::NotificationBadgeTreeElement* tree = &MissionNotificationBadgeManager::MissionTree();
    // Builds a button in a slot counted from the right end. Slot 0 ends 8 from the edge, and each
    // further slot moves left by kButtonWidth + 8. A badge is made only when badgePath is given,
    // and badgeOut must then point to a place to store it; otherwise it isn't touched and may be
    // null.
    auto button = [&](const char* name, const char* key, int fromRight, const char* badgePath, ProgressionBadgeCount** badgeOut) {
        GameObject* object = GameObject::Create(name, strip->transform());
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
        rect->anchoredPosition = {-(8 + static_cast<float>(fromRight) * (kButtonWidth + 8)), -4};
        rect->sizeDelta = {kButtonWidth, kStripHeight - 8};
        auto* image = object->AddComponent<engine::ui::Image>();
        image->color = stand_in::kButton;
        auto* result = object->AddComponent<engine::ui::Button>();
        stand_in::Label("Label", object->transform(), 10, 5, kButtonWidth - 40, kStripHeight - 14, platform::Localization::Translate(key), 17);
        if (badgePath) {
            engine::ui::Image* badge = stand_in::Fill("Badge", object->transform(), kButtonWidth - 28, 4, 24, 24, kBadgeColour);
            engine::ui::Text* count = stand_in::Label("Count", badge->transform(), 6, 2, 18, 20, "0", 15);
            // Hidden with a text of "0" until the badge component receives a count above zero.
            badge->gameObject()->SetActive(false);
            *badgeOut = object->AddComponent<ProgressionBadgeCount>(tree, badgePath, count);
        }
        return result;
    };
    // Finances has no count to show, so it passes no path and no place for a badge.
    hud->finances_ = button("FinancesButton", "Menus/Homepage/Finances", 0, nullptr, nullptr);
    hud->finances_->onClick.AddListener([] { UIManager::OpenFinanceOverviewScreen(true); });
    hud->daily_ = button("DailyButton", "Menus/Homepage/Daily", 1, "Daily", &hud->dailyBadge_);
    hud->daily_->onClick.AddListener([] { UIManager::OpenDailyMissionScreen(true); });
    hud->missions_ = button("MissionsButton", "Menus/Homepage/Missions", 2, "Main", &hud->missionsBadge_);
    hud->missions_->onClick.AddListener([] { UIManager::OpenMissionScreen(true); });

    // The per-screen currency bar, at the top right over the windows.
    GameObject* screenRoot = GameObject::Create("ScreenCurrencies");
    stand_in::Stretch(screenRoot);
    screenRoot->AddComponent<engine::ui::Canvas>()->sortingOrder = 30;
    GameObject* screenList = GameObject::Create("UIScreenCurrencyList", screenRoot->transform());
    auto* listRect = screenList->AddComponent<engine::ui::RectTransform>();
    listRect->anchorMin = listRect->anchorMax = listRect->pivot = {1, 1};
    listRect->anchoredPosition = {-12, -48};
    listRect->sizeDelta = {360, 28};
    screenList->SetActive(false);
    left = 0;
    // Goes through every currency the manager holds, where the home bar takes two fixed types.
    // Entries without info are skipped and leave no gap.
    for (Currency* currency : CurrencyManager::Currencies()) {
        if (!currency || !currency->Info()) continue;
        GameObject* widget = stand_in::Box(std::string("UICurrency_") + currency->Info()->Id(), screenList->transform(), left, 0, 170, 28);
        engine::ui::Image* icon = stand_in::Fill("_currencyIcon", widget->transform(), 0, 2, 24, 24, {0.9f, 0.8f, 0.3f, 1});
        engine::ui::Text* amount = stand_in::Label("_amountText", widget->transform(), 30, 2, 140, 26, {}, 18);
        widget->AddComponent<UICurrency>(currency->Info(), icon, amount);
        left += 180;
    }
    hud->screenCurrencies_ = screenList->AddComponent<UIScreenCurrencyList>(&UIManager::ScreenStack());
    // Switched on only now that the widgets and the list component are attached, as with the home
    // bar.
    screenList->SetActive(true);
    return hud;
}

}  // namespace airport
