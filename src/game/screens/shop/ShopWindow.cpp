/*
 * Builds the shop window, its tabs, bundle grids, highlighted offer and HUD button in code, and
 * runs the shop's badges. Once the in-app store is initialised, each section list is started; a
 * change in a list marks its grid dirty, and the grid rebinds its cells in the next LateUpdate.
 * Buttons lead through ShopOpenner to the section elements that CreateInScene hands over, so that
 * method has to run before a section can be opened. The lists, the badge tree and the pending
 * subscriptions sit in two function-local statics outside the scene, and the runtime reset
 * releases them.
 */
#include "game/screens/shop/ShopWindow.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ScreenLayer.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/ShopScreen.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/screens/kit/TabLight.h"
#include "game/screens/kit/IAPBuyBehaviour.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/screens/kit/InGameCurrencyBuyBehaviour.h"
#include "game/screens/kit/InGamePurchaseButton.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIBuyButton.h"
#include "game/screens/shop/ShopCellTexts.h"
#include "game/screens/shop/ShopIconABTesting.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ShopIconABTestingInfo.h"
#include "game/screens/shop/ShopItemWidgets.h"
#include "game/screens/shop/ShopPurchaseFailure.h"
#include "game/screens/shop/UIPackDetails.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/ShopOpenner.h"
#include "game/services/shop/ShopSectionLists.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/PlayFabStore.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;

// The position here is the index shared by kTabKeys, the section elements, the lists, the tabs and
// the grids. Index 1, for instance, is HardCurrency for all of them. A new order needs the same
// change in kTabKeys and in the indices passed to SetScreens.
constexpr BundleType kSections[] = {BundleType::SpecialPack, BundleType::HardCurrency, BundleType::SoftCurrency, BundleType::Workers,
                                    BundleType::Tokens};
constexpr const char* kTabKeys[] = {"IAP/Tabs/Packs", "IAP/Tabs/HardCurrency", "IAP/Tabs/SoftCurrency", "IAP/Tabs/WorkersDeliverers", "IAP/Tabs/Tokens"};
// A fixed capacity: two rows of three, 2 * 190 + 14 = 394 high. Bundles past the sixth are not
// shown, and Bind logs a warning about them.
constexpr int kCellsPerSection = 6;
constexpr float kWindowWidth = 1160;
// Three columns fit the window: the last one starts at 20 + 2 * (356 + 16) = 764 and ends at 1120,
// inside the width of 1160.
constexpr float kCellWidth = 356, kCellHeight = 190;
const engine::Color kCellColour{0.15f, 0.18f, 0.25f, 1};
const engine::Color kBuyColour{0.17f, 0.62f, 0.20f, 1};
const engine::Color kHighlightColour{0.42f, 0.26f, 0.12f, 1};
const engine::Color kAdColour{0.45f, 0.30f, 0.80f, 1};

std::string T(const std::string& key) { return platform::Localization::Translate(key); }

// State that is not tied to a scene object. The grids keep raw pointers to these lists, so a list
// has to outlive the grid that shows it; the unique_ptr keeps its address fixed while the vector
// grows.
struct Live {
    std::vector<std::unique_ptr<ReactiveBundleListVariable>> lists;
    rx::Disposable storeReady;
    // The one pending request to open the shop. A newer request replaces it, so a late store start
    // opens one section, not several.
    rx::Disposable openWhenReady;
};
// Constructed on first use, so it does not depend on the order in which the globals of other
// source files are set up.
Live& L() {
    static Live live;
    return live;
}

// The tree is built on a raw pointer to the storage. The storage is declared first so that it is
// destroyed after the tree.
struct Badges {
    std::unique_ptr<Pipwhistle::NotificationBadgeDatabaseStorage> storage;
    std::unique_ptr<Pipwhistle::NotificationBadgeTreeElement> tree;
    rx::CompositeDisposable following;
    bool started = false;
};
Badges& B() {
    static Badges badges;
    return badges;
}

// The order matters: subscriptions go first, so no callback can reach a list or the tree while
// they are being released, and the tree goes before the storage it points to. The disposed
// composite is replaced with a fresh one so that a later Start can collect subscriptions again.
const RuntimeReset kReset("screens.ShopWindow", [] {
    L().storeReady.Dispose();
    L().openWhenReady.Dispose();
    L().lists.clear();
    B().following.Dispose();
    B().following = rx::CompositeDisposable();
    B().started = false;
    B().tree.reset();
    B().storage.reset();
});

// The highlighted offer: the first bundle that can be bought and is marked "highlighted", bound to
// its widget at the shop's top. Chosen again when the bundle list changes and when a tutorial funnel
// ends; hidden while one runs (no notification scheduled or cancelled then). Its widget leaves by
// itself when its bundle can no longer be bought.
class HighlightShopItemManager : public engine::MonoBehaviour {
public:
    explicit HighlightShopItemManager(UIHighlightedItem* item) : _highlightedStoreItem(item) {}

    void UpdateHighlightedStoreItem() {
        // Tested before a bundle is chosen, so that a running funnel leaves the notification as it
        // was. Only the branch without any bundle cancels it.
        if (InFunnel()) {
            HideHighlightedStoreItem();
            return;
        }
        std::shared_ptr<PurchasableBundle> chosen = ShopHighlight::Choose();
        if (!chosen) {
            HideHighlightedStoreItem();
            ShopHighlight::CancelBundleExpiringNotification();
            return;
        }
        // The widget may be off from an earlier funnel or an empty choice, so it is switched on
        // again with every new binding.
        _highlightedStoreItem->gameObject()->SetActive(true);
        // The std::any holds a shared_ptr, which keeps the bundle alive while it is held. Whoever
        // reads it has to ask for exactly that shared_ptr type, since any_cast does not convert.
        _highlightedStoreItem->Bind(std::any(chosen));
        ShopHighlight::ScheduleBundleExpiringNotification(*chosen);
    }
    void HideHighlightedStoreItem() { _highlightedStoreItem->gameObject()->SetActive(false); }

protected:
    // The handlers only set a flag, so ten changes to the bundle list in one frame still lead to a
    // single choice in LateUpdate.
    void Awake() override {
        auto& all = BundlesList::Bundles();
        following_.Add(all.ObserveCountChanged().Subscribe([this](const int&) { dirty_ = true; }));
        following_.Add(all.ObserveReplace().Subscribe([this](const auto&) { dirty_ = true; }));
    }
    void OnDestroy() override { following_.Dispose(); }
    // The funnel state is polled and compared with the last frame's, so both its start and its end
    // cause an update. The flag starts out true, which makes the first frame choose an offer even
    // if nothing has changed.
    void LateUpdate() override {
        const bool inFunnel = InFunnel();
        if (inFunnel != lastInFunnel_) {
            lastInFunnel_ = inFunnel;
            dirty_ = true;
        }
        if (!dirty_) return;
        // Cleared before the update, so a change raised while it runs is kept for the next frame
        // instead of being lost.
        dirty_ = false;
        UpdateHighlightedStoreItem();
    }

private:
    static bool InFunnel() {
        const FunnelManager* funnels = FunnelManager::Instance();
        // Without a manager no funnel counts as running, and the offer can show.
        return funnels && funnels->AFunnelIsInProgress().Value();
    }
    UIHighlightedItem* _highlightedStoreItem;
    rx::CompositeDisposable following_;
    bool dirty_ = true;
    bool lastInFunnel_ = false;
};

// What every widget of a cell shows: its name, value, condition message, buy button with its
// price, the ad button in its place (ad prices) and the picture.
UIPurchasableBase::Parts CellParts(GameObject* cell) {
    UIPurchasableBase::Parts parts;
    // Name and value are 356 - 140 = 216 wide and end at 228. The picture starts at 356 - 112 =
    // 244, so the texts stop 16 short of it.
    parts.itemName = stand_in::Label("Name", cell->transform(), 12, 8, kCellWidth - 140, 26, {}, 19);
    parts.itemValue = stand_in::Label("Value", cell->transform(), 12, 40, kCellWidth - 140, 26, {}, 18);
    parts.conditionsText = stand_in::Label("Conditions", cell->transform(), 12, 108, kCellWidth - 24, 24, {}, 15);
    GameObject* picture = stand_in::Box("Image", cell->transform(), kCellWidth - 112, 8, 100, 70);
    parts.image = picture->AddComponent<engine::ui::RawImage>();
    // Off from the start, as there is no picture to draw until a bundle is bound.
    parts.image->SetEnabled(false);
    // Bottom right with a margin of 12: the left edge is 356 - 172 = 184 and the right edge 344;
    // the top is 190 - 56 = 134 and the bottom 178.
    engine::ui::Button* buy = stand_in::MakeButton("UIBuyButton", cell->transform(), kCellWidth - 172, kCellHeight - 56, 160, 44, "", kBuyColour);
    parts.itemPrice = stand_in::Label("Price", buy->transform(), 10, 8, 140, 28, {}, 18);
    buy->gameObject()->AddComponent<BooleanButton>();
    buy->gameObject()->AddComponent<UIBuyButton>();
    parts.purchaseButton = buy->gameObject();
    engine::ui::Button* ad =
        stand_in::MakeButton("UIPurchaseWithAdButton", cell->transform(), kCellWidth - 172, kCellHeight - 56, 160, 44, T("IAP/Info/WatchAd"), kAdColour);
    ad->gameObject()->AddComponent<BooleanButton>();
    parts.purchaseWithAdButton = ad->gameObject()->AddComponent<InGamePurchaseButton>();
    // The ad button covers the same rectangle as the buy button, so the two must not be on show
    // together. A cell starts with the buy button.
    ad->gameObject()->SetActive(false);
    return parts;
}

// A section's cell: the widget kind of its bundles (packs, workers, or amounts of a currency).
UIPurchasableBase* MakeCell(engine::Transform* parent, BundleType section, int index) {
    // Cells fill row by row, three to a row. Index 4 gives column 1 and row 1, so left is 20 + 372
    // = 392 and top is 190 + 14 = 204.
    GameObject* cell = stand_in::Box("ShopCell" + std::to_string(index), parent, 20 + static_cast<float>(index % 3) * (kCellWidth + 16),
                                     static_cast<float>(index / 3) * (kCellHeight + 14), kCellWidth, kCellHeight);
    cell->AddComponent<engine::ui::Image>()->color = kCellColour;
    UIPurchasableBase::Parts parts = CellParts(cell);
    UIPurchasableBase* widget = nullptr;
    if (section == BundleType::SpecialPack) {
        // The pack's name, then a reward line per item under it.
        UIPurchasablePack::PackParts pack;
        // The pack's main reward is written into the same label the other cells use for the name,
        // so both pointers refer to one text.
        pack.mainReward = parts.itemName;
        pack.additionalRewardsParent = stand_in::Box("AdditionalRewards", cell->transform(), 12, 36, kCellWidth - 130, 72)->transform();
        pack.button = stand_in::MakeButton("UIPackDetailsButton", cell->transform(), 12, kCellHeight - 56, 150, 44, T("IAP/Info/Details"));
        // The reward lines run from 36 to 108 and would overlap the value label at 40 to 66. The
        // label is therefore switched off, and the widget gets a null value text.
        parts.itemValue->gameObject()->SetActive(false);
        parts.itemValue = nullptr;
        widget = cell->AddComponent<UIPurchasablePack>(parts, pack);
    } else if (section == BundleType::Workers) {
        UIPurchasableWorkerItem::WorkerParts workers;
        // The value label changes its role to the reward text. The pointer in the common parts is
        // cleared so that the label is not handed over twice and written from two places.
        workers.rewardText = parts.itemValue;
        parts.itemValue = nullptr;
        workers.details = stand_in::Label("Details", cell->transform(), 12, 72, 110, 24, {}, 15);
        GameObject* duration = stand_in::Box("DurationParent", cell->transform(), 124, 72, 220, 24);
        workers.durationParent = duration;
        workers.duration = stand_in::Label("Duration", duration->transform(), 0, 0, 220, 24, {}, 15);
        // The time left of a delay, in the rewards' place: its text over a bar.
        GameObject* timeLeft = stand_in::Box("TimeLeftParent", cell->transform(), 12, 40, kCellWidth - 140, 28);
        timeLeft->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.14f, 1};
        GameObject* fill = stand_in::Box("Fill", timeLeft->transform(), 0, 0, kCellWidth - 140, 28);
        fill->AddComponent<engine::ui::Image>()->color = {0.35f, 0.62f, 0.95f, 0.6f};
        workers.timeLeftSlider = timeLeft->AddComponent<engine::ui::Slider>();
        workers.timeLeftSlider->fillRect = fill->GetComponent<engine::ui::RectTransform>();
        // The slider only displays the time left; the player must not be able to drag it.
        workers.timeLeftSlider->interactable = false;
        workers.timeLeftText = stand_in::Label("TimeLeftText", timeLeft->transform(), 8, 2, kCellWidth - 156, 24, {}, 15);
        workers.timeLeftParent = timeLeft;
        timeLeft->SetActive(false);
        // The widget component is added after its children, because its constructor takes the
        // finished parts.
        widget = cell->AddComponent<UIPurchasableWorkerItem>(parts, workers);
    } else if (section == BundleType::Tokens) {
        // Tokens have no currency sprite of their own: their summed rewards show with theirs.
        engine::ui::Text* rewards = stand_in::Label("Rewards", cell->transform(), 12, 72, kCellWidth - 140, 26, {}, 18);
        widget = cell->AddComponent<UIPurchasableItem>(parts, rewards);
    } else {
        widget = cell->AddComponent<UIPurchasableItem>(parts);
    }
    // Cells start hidden. ShopGridView::Bind switches on as many as there are bundles.
    cell->SetActive(false);
    return widget;
}

}  // namespace

// ---- the grid ----

void ShopGridView::Start() {
    // Two subscriptions are needed: the count changes when a bundle is added or removed, but a
    // bundle swapped for another leaves it the same and is reported only as a replacement.
    following_.Add(list_->Bundles().ObserveCountChanged().Subscribe([this](const int&) { dirty_ = true; }));
    following_.Add(list_->Bundles().ObserveReplace().Subscribe([this](const auto&) { dirty_ = true; }));
    // This shows and hides the panel only. The grid component sits on another object, so it goes
    // on rebinding while its section is closed and the cells are current when it opens.
    following_.Add(section_->IsInStack().Subscribe([this](const bool& inStack) { content_->SetActive(inStack); }));
}

// The flag starts out true, so the first frame binds whatever the list already holds, including
// bundles that arrived before Start subscribed.
void ShopGridView::LateUpdate() {
    if (!dirty_) return;
    dirty_ = false;
    Bind();
}

// With 2 bundles, cells 0 and 1 are bound and 2 to 5 are switched off. With 8, the six cells show
// the first six and the log says "6 of its 8". A cell past the end is only hidden here, not
// unbound.
void ShopGridView::Bind() {
    const int count = list_->Bundles().Count();
    if (count > static_cast<int>(cells_.size()))
        engine::Debug::LogWarning("[Shop] The " + std::string(airport::ToString(list_->Type())) + " section shows " + std::to_string(cells_.size()) + " of its " +
                                  std::to_string(count) + " bundles");
    for (size_t i = 0; i < cells_.size(); ++i) {
        const bool shown = static_cast<int>(i) < count;
        cells_[i]->gameObject()->SetActive(shown);
        // The bundle is read only for cells below the count, which keeps the index within the
        // list.
        if (shown) cells_[i]->Bind(std::any(list_->Bundles().Get(static_cast<int>(i))));
    }
}

// ---- the entry button ----

std::string GoToShopButton::GetButtonName(BundleType section) {
    // These strings are logged as parameter values by OpenShopScreen. Renaming one splits the
    // figures for that section into two series.
    switch (section) {
        case BundleType::SpecialPack: return "packs";
        case BundleType::HardCurrency: return "hc";
        case BundleType::SoftCurrency: return "sc";
        case BundleType::Workers: return "workers";
        case BundleType::Tokens: return "tokens";
        default: return "";
    }
}

// With the backend store ready the shop opens at once. Otherwise the click starts a login and
// leaves a wait behind that opens the shop later. A second click replaces both subscriptions, so
// impatient tapping neither stacks up popups nor opens the shop several times.
void GoToShopButton::OnClick() {
    if (PlayFabStore::Ready().Value()) {
        OpenShopScreen();
        return;
    }
    // Log in again; open once both stores have been ready.
    if (PlayFabManager* manager = PlayFabManager::Instance()) {
        loginError_.Dispose();
        // Subscribed before Login is called, so an error raised during that very call is still
        // caught. First limits it to one popup per click.
        loginError_ = rx::Observable<rx::Unit>(manager->LoginErrorSubject()).First().Subscribe([](const rx::Unit&) {
            UIManager::OpenGenericFeedbackPopup(T("Error/NoInternet"));
        });
        manager->Login();
    }
    waiting_.Dispose();
    // Each source is cut down to its first true, and CombineLatest emits only when both have
    // delivered one. If the backend store is ready first and the in-app store five seconds later,
    // the shop opens at that later moment. A source that turns false again afterwards does not
    // undo its part.
    waiting_ = rx::Observable<bool>(PlayFabStore::Ready())
                   .Where([](const bool& ready) { return ready; })
                   .First()
                   .CombineLatest(rx::Observable<bool>(QuenbyIAP::IAPManager::IsInitialized()).Where([](const bool& ready) { return ready; }).First(),
                                  [](const bool&, const bool&) { return true; })
                   .First()
                   .Subscribe([this](const bool&) { OpenShopScreen(); });
}

// The waiting callback captures this button, so it must not outlive it. The subscriptions are
// dropped before the base class does its own teardown.
void GoToShopButton::OnDestroy() {
    waiting_.Dispose();
    loginError_.Dispose();
    Orvelle::BaseButton::OnDestroy();
}

// The event is logged after the attempt, whatever came of it. The HUD button logs "entry_button"
// with "packs"; a hard currency shortcut logs "currency_button" with "hc".
void GoToShopButton::OpenShopScreen() {
    ShopOpenner::Instance()->TryOpenShopScreen(_sectionToOpen);
    Analytics::LogEvent(ShopOpenedEvent, true, true, {{GetEntryButtonParam(), GetButtonName(_sectionToOpen)}});
}

// ---- the badges ----

Pipwhistle::NotificationBadgeTreeElement& ShopNotificationManager::ShopTree() {
    // Created on first request, so the tree can be asked for before Start has run or the level is
    // reached; it just has no leaves from the mirror yet. The runtime reset destroys it, so a
    // reference must not be kept across one.
    Badges& b = B();
    if (!b.tree) {
        b.storage = std::make_unique<Pipwhistle::NotificationBadgeDatabaseStorage>("shop_badges");
        b.tree = std::make_unique<Pipwhistle::NotificationBadgeTreeElement>(b.storage.get());
    }
    return *b.tree;
}

void ShopNotificationManager::Start(int levelRequired) {
    Badges& b = B();
    // CreateInScene leads here each time a window is made. Without this guard a second window
    // would subscribe the mirror twice.
    if (b.started) return;
    b.started = true;
    // Where and First together run the setup once, at the first level that is high enough. With a
    // requirement of 3, levels 1 and 2 pass by and 3 starts it; later level-ups do nothing more.
    b.following.Add(rx::Observable<int>(PlayerLevelManager::CurrentLevel())
                        .Where([levelRequired](const int& level) { return level >= levelRequired; })
                        .First()
                        .Subscribe([](const int&) {
                            Pipwhistle::NotificationBadgeTreeElement& tree = ShopTree();
                            auto& all = BundlesList::Bundles();
                            // Adding and removing go through the same filter and the same path
                            // function, so a removal finds the leaf its bundle was given. Change
                            // them together.
                            const auto add = [&tree](const std::shared_ptr<PurchasableBundle>& bundle) {
                                if (bundle && ShopBadgePaths::FilterMethod(*bundle)) tree.AddOrUpdate(ShopBadgePaths::GetPathFromBundle(*bundle), 1);
                            };
                            const auto remove = [&tree](const std::shared_ptr<PurchasableBundle>& bundle) {
                                if (bundle && ShopBadgePaths::FilterMethod(*bundle)) tree.Remove(ShopBadgePaths::GetPathFromBundle(*bundle));
                            };
                            // The bundles already present are added by hand, because ObserveAdd
                            // reports only those that come later.
                            for (const auto& bundle : all) add(bundle);
                            Badges& badges = B();
                            // The local lambdas end with this callback, so each subscription holds
                            // its own copy. What they refer to is the tree itself, which stays in
                            // the static until the reset.
                            badges.following.Add(all.ObserveAdd().Subscribe([add](const auto& e) { add(e.Value); }));
                            badges.following.Add(all.ObserveRemove().Subscribe([remove](const auto& e) { remove(e.Value); }));
                            badges.following.Add(all.ObserveReplace().Subscribe([add, remove](const auto& e) {
                                // The old leaf goes first. When a bundle is replaced by a newer
                                // version with the same type and id, both have the same path, and
                                // the reverse order would delete the leaf just added.
                                remove(e.OldValue);
                                add(e.NewValue);
                            }));
                            badges.following.Add(all.ObserveReset().Subscribe([&tree](const rx::Unit&) { tree.Clear(); }));
                        }));
}

// Ends the mirror but leaves the tree and its leaves in place. Clearing the started flag lets a
// later Start subscribe again.
void ShopNotificationManager::Stop() {
    Badges& b = B();
    b.following.Dispose();
    b.following = rx::CompositeDisposable();
    b.started = false;
}

// ---- the window ----

void ShopWindow::OpenWhenStoreReady(BundleType section) {
    L().openWhenReady.Dispose();
    // After the sections' own fill (subscribed when the window was made): they hold their bundles when shown.
    L().openWhenReady = rx::Observable<bool>(QuenbyIAP::IAPManager::IsInitialized())
                            .Where([](const bool& ready) { return ready; })
                            .First()
                            .Subscribe([section](const bool&) { ShopOpenner::TryOpenShopScreen(section); });
}

// The pointer stays owned by the static list. It is valid until the next CreateInScene or the
// runtime reset clears the lists, so fetch it anew instead of storing it. A type without a section
// gives null.
ReactiveBundleListVariable* ShopWindow::SectionList(BundleType section) {
    for (const auto& list : L().lists)
        if (list->Type() == section) return list.get();
    return nullptr;
}

GoToShopButton* ShopWindow::AddCurrencyShortcut(engine::Transform* parent, const std::string& name, BundleType section, float left, float top) {
    engine::ui::Button* button = stand_in::MakeButton(name, parent, left, top, 26, 26, "+");
    // The false marks a currency shortcut rather than the main entry, which decides the parameter
    // name in the log.
    return button->gameObject()->AddComponent<GoToShopButton>(section, false);
}

ShopScreen* ShopWindow::CreateInScene(engine::Transform* parent) {
    // The screen stack may still point at the elements while the scene goes down: they and the
    // window's configuration are kept for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    static auto* config = new WindowConfig();
    Orvelle::ScreenStack* stack = &UIManager::ScreenStack();
    // Each call adds seven elements: one for the window, five for the sections and one composite.
    // The raw pointers taken from them stay valid while the vector grows, since only the
    // unique_ptrs move.
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(stack, "Shop"));
    Orvelle::ScreenElement* element = kept->back().get();
    std::array<Orvelle::ScreenElement*, 5> sections{};
    for (size_t i = 0; i < sections.size(); ++i) {
        kept->push_back(std::make_unique<Orvelle::ScreenElement>(stack, std::string("Shop") + ToString(kSections[i])));
        sections[i] = kept->back().get();
    }
    kept->push_back(std::make_unique<Orvelle::CompositeScreenElement>(stack, std::vector<Orvelle::ScreenElement*>(sections.begin(), sections.end()),
                                                                      "ShopTabs"));
    auto* tabs = static_cast<Orvelle::CompositeScreenElement*>(kept->back().get());

    Live& live = L();
    // Rebuilt in the order of kSections, so that lists[i] belongs to sections[i] when the grids
    // are made below.
    live.lists.clear();
    for (BundleType type : kSections) live.lists.push_back(std::make_unique<ReactiveBundleListVariable>(type));
    // The sections fill, and the badges follow, once the in-app store is initialised.
    live.storeReady.Dispose();
    // If the store is already initialised, this can run right here, before any grid exists. That
    // does no harm, as the grids start dirty and read the lists on their first frame. Disposing
    // the earlier subscription keeps a previous window's wait from starting the new lists as well.
    live.storeReady = rx::Observable<bool>(QuenbyIAP::IAPManager::IsInitialized())
                          .Where([](const bool& ready) { return ready; })
                          .First()
                          .Subscribe([](const bool&) {
                              for (const auto& list : L().lists) list->Start();
                              ShopNotificationManager::Start();
                          });

    GameObject* root = GameObject::Create("ShopWindow", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Above the HUD's shop button at 11 and below the pack details popup at 26.
    canvas->sortingOrder = 24;
    canvas->SetEnabled(false);
    GameObject* window = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(window, kWindowWidth, window_layout::kContentHeight);
    window->AddComponent<engine::ui::Image>()->color = stand_in::kPanel;
    stand_in::Label("Title", window->transform(), 20, 12, 400, 30, T("IAP/Title"), 22);

    // The section bar.
    for (size_t i = 0; i < sections.size(); ++i) {
        // Tabs are 180 wide at steps of 190. The fifth starts at 20 + 4 * 190 = 780 and ends at
        // 960.
        engine::ui::Button* tab = stand_in::MakeButton(std::string("ShopTab_") + ToString(kSections[i]), window->transform(),
                                                       20 + static_cast<float>(i) * 190, 52, 180, 40, T(kTabKeys[i]));
        Orvelle::ScreenElement* section = sections[i];
        // Lit exactly while its section is in the screen stack.
        if (auto* image = tab->gameObject()->GetComponent<engine::ui::Image>())
            tab->gameObject()->AddComponent<TabLight>(image, rx::Observable<bool>(section->IsInStack()));
        tab->onClick.AddListener([section] {
            // A tab whose section is already in the stack does nothing, so the section is not
            // replaced with itself. The captured element is kept for the process, so the pointer
            // outlives the tab.
            if (!section->IsInStack().Value()) section->ReplaceInFlow(ScreenLayer::Subwindow, nullptr, false);
        });
    }

    // The highlighted offer.
    GameObject* highlight = stand_in::Box("UIHighlightedItem", window->transform(), 20, 102, kWindowWidth - 40, 56);
    highlight->AddComponent<engine::ui::Image>()->color = kHighlightColour;
    // The banner has no value, price or ad button; those parts are left unset. Its button leads to
    // the offer instead of buying it.
    UIPurchasableBase::Parts highlightParts;
    highlightParts.itemName = stand_in::Label("Name", highlight->transform(), 12, 6, 500, 26, {}, 20);
    highlightParts.conditionsText = stand_in::Label("Conditions", highlight->transform(), 12, 32, 500, 22, {}, 15);
    GameObject* wide = stand_in::Box("Image", highlight->transform(), kWindowWidth - 400, 4, 120, 48);
    highlightParts.image = wide->AddComponent<engine::ui::RawImage>();
    highlightParts.image->SetEnabled(false);
    highlightParts.purchaseButton =
        stand_in::MakeButton("HighlightedPackButton", highlight->transform(), kWindowWidth - 260, 8, 200, 40, T("IAP/Info/SeeOffer"), kBuyColour)->gameObject();
    highlight->SetActive(false);
    auto* highlighted = highlight->AddComponent<UIHighlightedItem>(highlightParts);
    // The manager sits on the window panel, not on the banner. An inactive object gets no
    // LateUpdate, so a manager on the hidden banner could never bring it back.
    window->AddComponent<HighlightShopItemManager>(highlighted);

    // A grid of cells per section.
    for (size_t i = 0; i < sections.size(); ++i) {
        GameObject* panel = stand_in::Box(std::string("ShopSection_") + ToString(kSections[i]), window->transform(), 0, 170, kWindowWidth,
                                          window_layout::kContentHeight - 180);
        panel->SetActive(false);
        std::vector<UIPurchasableBase*> cells;
        for (int c = 0; c < kCellsPerSection; ++c) cells.push_back(MakeCell(panel->transform(), kSections[i], c));
        // The grid stays awake beside its panel, which it shows while the section is in the stack.
        GameObject* grid = GameObject::Create(std::string("ShopGridView_") + ToString(kSections[i]), window->transform());
        grid->AddComponent<ShopGridView>(live.lists[i].get(), sections[i], panel, cells);
    }

    root->AddComponent<ElementCanvas>(element, canvas, "ShopWindowCanvas");
    auto* shop = root->AddComponent<ShopScreen>(element, config, element, tabs);
    shop->RegisterAs(UIWindowId::Shop);
    // The fields are filled by position, in the order hard currency, soft currency, packs,
    // workers, tokens. That differs from kSections, which starts with the packs, hence the indices
    // 1, 2, 0, 3, 4.
    ShopOpenner::SetScreens({sections[1], sections[2], sections[0], sections[3], sections[4],
                             [] { UIManager::OpenWindow(UIWindowId::Shop, true); }});

    // The HUD's shop button, bottom right, right of the contracts' button.
    GameObject* buttonRoot = GameObject::Create("GoToShopButtonCanvas", parent);
    stand_in::Stretch(buttonRoot);
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    // A part of the homepage: it goes with it when a window or the builder covers the screen.
    buttonRoot->AddComponent<ElementCanvas>(&UIManager::HomePageElement(), buttonCanvas, "GoToShopButtonCanvas");
    GameObject* hudButton = GameObject::Create(kHudButtonName, buttonRoot->transform());
    // Anchored to the bottom right corner of the screen, so the offsets are measured from there: 8
    // in from the right and 76 up.
    ui_shapes::Place(hudButton, {1, 0}, {-8, 76}, {150, 56});
    ui_shapes::AddImage(hudButton, kBuyColour, true);
    hudButton->AddComponent<engine::ui::Button>();
    ui_shapes::AddLabel(hudButton->transform(), "Label", {8, -6}, {134, 46}, T("Menus/Homepage/Shop"), 15);
    hudButton->AddComponent<GoToShopButton>(BundleType::SpecialPack, true);
    // Its icon follows the shop-icon experiment.
    ShopIconABTesting::AddTo(hudButton, ContentPack::Current() ? ContentPack::Current()->Get<ShopIconABTestingInfo>() : nullptr);
    // Created beside the window, not under its root, so the popup has its own canvas and is not
    // switched off with the window's.
    UIPackDetails::CreateInScene(parent);
    return shop;
}

}  // namespace airport
