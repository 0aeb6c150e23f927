#include "game/screens/shop/ShopWindow.h"

#include <algorithm>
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
#include "game/screens/kit/IAPBuyBehaviour.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/screens/kit/InGameCurrencyBuyBehaviour.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIBuyButton.h"
#include "game/screens/shop/ShopCellTexts.h"
#include "game/screens/shop/ShopIconABTesting.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ShopIconABTestingInfo.h"
#include "game/screens/shop/ShopPurchaseFailure.h"
#include "game/screens/shop/UIPackDetails.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/ShopOpenner.h"
#include "game/services/shop/ShopSectionLists.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/PlayFabStore.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;

constexpr BundleType kSections[] = {BundleType::SpecialPack, BundleType::HardCurrency, BundleType::SoftCurrency, BundleType::Workers,
                                    BundleType::Tokens};
constexpr const char* kTabKeys[] = {"IAP/Tabs/Packs", "IAP/Tabs/HardCurrency", "IAP/Tabs/SoftCurrency", "IAP/Tabs/WorkersDeliverers", "IAP/Tabs/Tokens"};
constexpr int kCellsPerSection = 6;
constexpr float kWindowWidth = 1160;
constexpr float kCellWidth = 356, kCellHeight = 190;
const engine::Color kCellColour{0.15f, 0.18f, 0.25f, 1};
const engine::Color kBuyColour{0.17f, 0.62f, 0.20f, 1};
const engine::Color kHighlightColour{0.42f, 0.26f, 0.12f, 1};

std::string T(const std::string& key) { return platform::Localization::Translate(key); }

struct Live {
    std::vector<std::unique_ptr<ReactiveBundleListVariable>> lists;
    rx::Disposable storeReady;
    rx::Disposable openWhenReady;
};
Live& L() {
    static Live live;
    return live;
}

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

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
}

void SetShown(engine::ui::Text* text, bool shown) {
    if (text && text->gameObject()->ActiveSelf() != shown) text->gameObject()->SetActive(shown);
}

// A section's tab is lit exactly while its section is in the screen stack.
class ShopTabSelection : public engine::MonoBehaviour {
public:
    ShopTabSelection(Orvelle::ScreenElement* section, engine::ui::Image* image) : section_(section), image_(image) {}

protected:
    void Awake() override {
        following_ = section_->IsInStack().Subscribe([this](const bool& inStack) { image_->color = inStack ? kSelectedTab : stand_in::kButton; });
    }
    void OnDestroy() override { following_.Dispose(); }

private:
    static constexpr engine::Color kSelectedTab{0.32f, 0.5f, 0.78f, 1};
    Orvelle::ScreenElement* section_;
    engine::ui::Image* image_;
    rx::Disposable following_;
};

// The window's canvas follows its element.
class ShopWindowCanvas : public engine::MonoBehaviour {
public:
    ShopWindowCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}

protected:
    void Awake() override {
        following_ = element_->IsVisible().Subscribe([this](const bool& visible) { canvas_->SetEnabled(visible); });
    }
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    rx::Disposable following_;
};

// The highlighted offer: the chosen bundle's name and picture text, its condition message, and a
// button to its section. Chosen again when the bundle list changes and when a tutorial funnel
// ends; hidden while one runs, and when its bundle can no longer be bought (checked each second).
class UIHighlightedItem : public engine::MonoBehaviour {
public:
    UIHighlightedItem(GameObject* panel, engine::ui::Text* name, engine::ui::Text* conditions, engine::ui::Button* redirect)
        : panel_(panel), name_(name), conditions_(conditions), redirect_(redirect) {}

    void UpdateHighlightedStoreItem() {
        std::shared_ptr<PurchasableBundle> chosen = ShopHighlight::Choose();
        bundle_ = chosen;
        panel_->SetActive(chosen != nullptr);
        if (!chosen) {
            const FunnelManagerView funnel;
            if (!funnel.InProgress()) ShopHighlight::CancelBundleExpiringNotification();
            return;
        }
        SetText(name_, chosen->Name);
        ShopHighlight::ScheduleBundleExpiringNotification(*chosen);
        Refresh();
    }

protected:
    void Awake() override {
        redirect_->onClick.AddListener([this] {
            if (bundle_) ShopOpenner::Instance()->TryOpenShopScreen(bundle_->Type);
        });
        auto& all = BundlesList::Bundles();
        following_.Add(all.ObserveCountChanged().Subscribe([this](const int&) { dirty_ = true; }));
        following_.Add(all.ObserveReplace().Subscribe([this](const auto&) { dirty_ = true; }));
    }
    void OnDestroy() override { following_.Dispose(); }
    void LateUpdate() override {
        const FunnelManagerView funnel;
        const bool inFunnel = funnel.InProgress();
        if (inFunnel != lastInFunnel_) {
            lastInFunnel_ = inFunnel;
            dirty_ = true;
        }
        if (dirty_) {
            dirty_ = false;
            UpdateHighlightedStoreItem();
        }
        sinceRefresh_ += engine::Time::UnscaledDeltaTime();
        if (sinceRefresh_ >= 1.0f) {
            sinceRefresh_ = 0;
            Refresh();
        }
    }

private:
    struct FunnelManagerView {
        bool InProgress() const {
            const FunnelManager* funnels = FunnelManager::Instance();
            return funnels && funnels->AFunnelIsInProgress().Value();
        }
    };
    void Refresh() {
        if (!bundle_) return;
        const BundleConditions::Result result = BundleConditions::Evaluate(*bundle_);
        SetText(conditions_, result.message.value_or(std::string()));
        SetShown(conditions_, result.message.has_value());
        redirect_->interactable = result.purchasable;
        if (!result.purchasable) panel_->SetActive(false);
    }

    GameObject* panel_;
    engine::ui::Text* name_;
    engine::ui::Text* conditions_;
    engine::ui::Button* redirect_;
    std::shared_ptr<PurchasableBundle> bundle_;
    rx::CompositeDisposable following_;
    bool dirty_ = true;
    bool lastInFunnel_ = false;
    float sinceRefresh_ = 0;
};

// The cells' buy button for an ad price, which they do not sell: a tap buys nothing and says so
// (the ad price comes with the ad button).
class NotSoldHereBehaviour final : public IUIShopBehaviourButton {
public:
    explicit NotSoldHereBehaviour(std::string id) : id_(std::move(id)) {}
    bool OnClick() override {
        engine::Debug::LogWarning("[Shop] Bundle " + id_ + " is not sold from its cell yet: nothing bought");
        return false;
    }

private:
    std::string id_;
};

UIShopCell* MakeCell(engine::Transform* parent, int index) {
    GameObject* cell = stand_in::Box("ShopCell" + std::to_string(index), parent, 20 + static_cast<float>(index % 3) * (kCellWidth + 16),
                                     static_cast<float>(index / 3) * (kCellHeight + 14), kCellWidth, kCellHeight);
    cell->AddComponent<engine::ui::Image>()->color = kCellColour;
    UIShopCell::Parts parts;
    parts.name = stand_in::Label("Name", cell->transform(), 12, 8, kCellWidth - 24, 26, {}, 19);
    parts.value = stand_in::Label("Value", cell->transform(), 12, 40, kCellWidth - 24, 26, {}, 18);
    parts.details = stand_in::Label("Details", cell->transform(), 12, 70, kCellWidth - 24, 24, {}, 15);
    parts.conditions = stand_in::Label("Conditions", cell->transform(), 12, 98, kCellWidth - 24, 24, {}, 15);
    engine::ui::Button* buy = stand_in::MakeButton("UIBuyButton", cell->transform(), kCellWidth - 172, kCellHeight - 56, 160, 44, "", kBuyColour);
    parts.price = stand_in::Label("Price", buy->transform(), 10, 8, 140, 28, {}, 18);
    parts.detailsButton = stand_in::MakeButton("UIPackDetailsButton", cell->transform(), 12, kCellHeight - 56, 150, 44, T("IAP/Info/Details"));
    parts.detailsButton->gameObject()->SetActive(false);
    buy->gameObject()->AddComponent<BooleanButton>();
    buy->gameObject()->AddComponent<UIBuyButton>();
    parts.buyButton = buy->gameObject();
    cell->SetActive(false);
    return cell->AddComponent<UIShopCell>(parts);
}

}  // namespace

// ---- the cell ----

void UIShopCell::Awake() {
    if (parts_.detailsButton)
        parts_.detailsButton->onClick.AddListener([this] {
            if (bundle_) UIManager::OpenPackDetailsPopup(bundle_);
        });
}

void UIShopCell::Unbind() {
    lastPurchase_.Dispose();
    bundle_.reset();
}

void UIShopCell::Bind(std::shared_ptr<PurchasableBundle> bundle) {
    if (bundle == bundle_) return;
    Unbind();
    bundle_ = std::move(bundle);
    firstViewRecorded_ = false;
    if (!bundle_) return;
    const PurchasableBundle& b = *bundle_;
    std::string name = b.Name, value = ShopCellTexts::ValueText(b), details;
    if (b.Type == BundleType::Workers) {
        if (const auto workers = ShopCellTexts::WorkerTexts(b)) {
            name = T(workers->nameKey);
            value = workers->rewardText;
        }
        if (const auto duration = ShopCellTexts::DurationText(b)) details = *duration + "  " + T("IAP/Info/Temporary");
    } else if (b.Type == BundleType::SpecialPack || b.Type == BundleType::Tokens) {
        const std::string rewards = ShopCellTexts::RewardText(b);
        if (!rewards.empty()) details = rewards;
    }
    SetText(parts_.name, name);
    SetText(parts_.value, value);
    SetText(parts_.details, details);
    SetText(parts_.price, ShopCellTexts::PriceText(b));
    if (parts_.detailsButton) parts_.detailsButton->gameObject()->SetActive(b.Type == BundleType::SpecialPack);
    behaviourSet_ = false;
    lastPurchase_ = b.LastPurchaseTimestamp.AsObservable().Subscribe([this](const int64_t&) { Refresh(); });
}

void UIShopCell::SetBehaviour() {
    // Given once the cell is awake (its button then holds its BooleanButton).
    UIBuyButton* buy = parts_.buyButton ? parts_.buyButton->GetComponent<UIBuyButton>() : nullptr;
    if (!buy || !bundle_ || behaviourSet_) return;
    behaviourSet_ = true;
    if (bundle_->PriceType == PurchasableBundle::PriceTypeEnum::IngameCurrency)
        buy->Set(std::make_shared<InGameCurrencyBuyBehaviour>(bundle_));
    else if (bundle_->PriceType == PurchasableBundle::PriceTypeEnum::RealMoney)
        // The store's purchase; its completion grants the bundle (ShopUtils), a failure says why.
        buy->Set(std::make_shared<IAPBuyBehaviour>(
            *bundle_, [](const QuenbyIAP::Purchase& purchase) { ShopUtils::OnIAPPurchaseFinished(purchase.Transaction); },
            [](std::exception_ptr error) { ShopPurchaseFailure::OnIAPPurchaseFailed(error); }));
    else
        buy->Set(std::make_shared<NotSoldHereBehaviour>(bundle_->Id));
    Refresh();
}

void UIShopCell::SetBuyEnabled(bool enable) {
    if (UIBuyButton* buy = parts_.buyButton ? parts_.buyButton->GetComponent<UIBuyButton>() : nullptr) {
        buy->SetEnable(enable);
        return;
    }
    auto* button = parts_.buyButton ? parts_.buyButton->GetComponent<engine::ui::Button>() : nullptr;
    if (button) button->interactable = enable;
}

void UIShopCell::Refresh() {
    if (!bundle_) return;
    const BundleConditions::Result result = BundleConditions::Evaluate(*bundle_);
    SetText(parts_.conditions, result.message.value_or(std::string()));
    SetShown(parts_.conditions, result.message.has_value());
    SetBuyEnabled(result.purchasable);
    // The value of a first purchase changes once it is bought.
    SetText(parts_.value, bundle_->Type == BundleType::Workers ? parts_.value->text() : ShopCellTexts::ValueText(*bundle_));
}

void UIShopCell::Update() {
    if (!bundle_) return;
    SetBehaviour();
    if (!firstViewRecorded_ && QuenbyIAP::IAPManager::IsInitialized().Value() && !LightSimulation::SimulationIsRunning().Value()) {
        firstViewRecorded_ = true;
        StoreEventHistoryData::RecordStoreFirstViewItem(bundle_->Id);
    }
    sinceRefresh_ += engine::Time::UnscaledDeltaTime();
    if (sinceRefresh_ >= 1.0f) {
        sinceRefresh_ = 0;
        Refresh();
    }
}

// ---- the grid ----

void ShopGridView::Start() {
    following_.Add(list_->Bundles().ObserveCountChanged().Subscribe([this](const int&) { dirty_ = true; }));
    following_.Add(list_->Bundles().ObserveReplace().Subscribe([this](const auto&) { dirty_ = true; }));
    following_.Add(section_->IsInStack().Subscribe([this](const bool& inStack) { content_->SetActive(inStack); }));
}

void ShopGridView::LateUpdate() {
    if (!dirty_) return;
    dirty_ = false;
    Bind();
}

void ShopGridView::Bind() {
    const int count = list_->Bundles().Count();
    if (count > static_cast<int>(cells_.size()))
        engine::Debug::LogWarning("[Shop] The " + std::string(airport::ToString(list_->Type())) + " section shows " + std::to_string(cells_.size()) + " of its " +
                                  std::to_string(count) + " bundles");
    for (size_t i = 0; i < cells_.size(); ++i) {
        const bool shown = static_cast<int>(i) < count;
        cells_[i]->gameObject()->SetActive(shown);
        cells_[i]->Bind(shown ? list_->Bundles().Get(static_cast<int>(i)) : nullptr);
        if (shown) cells_[i]->Refresh();
    }
}

// ---- the entry button ----

std::string GoToShopButton::GetButtonName(BundleType section) {
    switch (section) {
        case BundleType::SpecialPack: return "packs";
        case BundleType::HardCurrency: return "hc";
        case BundleType::SoftCurrency: return "sc";
        case BundleType::Workers: return "workers";
        case BundleType::Tokens: return "tokens";
        default: return "";
    }
}

void GoToShopButton::OnClick() {
    if (PlayFabStore::Ready().Value()) {
        OpenShopScreen();
        return;
    }
    // Log in again; open once both stores have been ready.
    if (PlayFabManager* manager = PlayFabManager::Instance()) {
        loginError_.Dispose();
        loginError_ = rx::Observable<rx::Unit>(manager->LoginErrorSubject()).First().Subscribe([](const rx::Unit&) {
            UIManager::OpenGenericFeedbackPopup(T("Error/NoInternet"));
        });
        manager->Login();
    }
    waiting_.Dispose();
    waiting_ = rx::Observable<bool>(PlayFabStore::Ready())
                   .Where([](const bool& ready) { return ready; })
                   .First()
                   .CombineLatest(rx::Observable<bool>(QuenbyIAP::IAPManager::IsInitialized()).Where([](const bool& ready) { return ready; }).First(),
                                  [](const bool&, const bool&) { return true; })
                   .First()
                   .Subscribe([this](const bool&) { OpenShopScreen(); });
}

void GoToShopButton::OnDestroy() {
    waiting_.Dispose();
    loginError_.Dispose();
    Orvelle::BaseButton::OnDestroy();
}

void GoToShopButton::OpenShopScreen() {
    ShopOpenner::Instance()->TryOpenShopScreen(_sectionToOpen);
    Analytics::LogEvent(ShopOpenedEvent, true, true, {{GetEntryButtonParam(), GetButtonName(_sectionToOpen)}});
}

// ---- the badges ----

Pipwhistle::NotificationBadgeTreeElement& ShopNotificationManager::ShopTree() {
    Badges& b = B();
    if (!b.tree) {
        b.storage = std::make_unique<Pipwhistle::NotificationBadgeDatabaseStorage>("shop_badges");
        b.tree = std::make_unique<Pipwhistle::NotificationBadgeTreeElement>(b.storage.get());
    }
    return *b.tree;
}

void ShopNotificationManager::Start(int levelRequired) {
    Badges& b = B();
    if (b.started) return;
    b.started = true;
    b.following.Add(rx::Observable<int>(PlayerLevelManager::CurrentLevel())
                        .Where([levelRequired](const int& level) { return level >= levelRequired; })
                        .First()
                        .Subscribe([](const int&) {
                            Pipwhistle::NotificationBadgeTreeElement& tree = ShopTree();
                            auto& all = BundlesList::Bundles();
                            const auto add = [&tree](const std::shared_ptr<PurchasableBundle>& bundle) {
                                if (bundle && ShopBadgePaths::FilterMethod(*bundle)) tree.AddOrUpdate(ShopBadgePaths::GetPathFromBundle(*bundle), 1);
                            };
                            const auto remove = [&tree](const std::shared_ptr<PurchasableBundle>& bundle) {
                                if (bundle && ShopBadgePaths::FilterMethod(*bundle)) tree.Remove(ShopBadgePaths::GetPathFromBundle(*bundle));
                            };
                            for (const auto& bundle : all) add(bundle);
                            Badges& badges = B();
                            badges.following.Add(all.ObserveAdd().Subscribe([add](const auto& e) { add(e.Value); }));
                            badges.following.Add(all.ObserveRemove().Subscribe([remove](const auto& e) { remove(e.Value); }));
                            badges.following.Add(all.ObserveReplace().Subscribe([add, remove](const auto& e) {
                                remove(e.OldValue);
                                add(e.NewValue);
                            }));
                            badges.following.Add(all.ObserveReset().Subscribe([&tree](const rx::Unit&) { tree.Clear(); }));
                        }));
}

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

ReactiveBundleListVariable* ShopWindow::SectionList(BundleType section) {
    for (const auto& list : L().lists)
        if (list->Type() == section) return list.get();
    return nullptr;
}

GoToShopButton* ShopWindow::AddCurrencyShortcut(engine::Transform* parent, const std::string& name, BundleType section, float left, float top) {
    engine::ui::Button* button = stand_in::MakeButton(name, parent, left, top, 26, 26, "+");
    return button->gameObject()->AddComponent<GoToShopButton>(section, false);
}

ShopScreen* ShopWindow::CreateInScene(engine::Transform* parent) {
    // The screen stack may still point at the elements while the scene goes down: they and the
    // window's configuration are kept for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    static auto* config = new WindowConfig();
    Orvelle::ScreenStack* stack = &UIManager::ScreenStack();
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
    live.lists.clear();
    for (BundleType type : kSections) live.lists.push_back(std::make_unique<ReactiveBundleListVariable>(type));
    // The sections fill, and the badges follow, once the in-app store is initialised.
    live.storeReady.Dispose();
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
    canvas->sortingOrder = 24;
    canvas->SetEnabled(false);
    GameObject* window = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(window, kWindowWidth, window_layout::kContentHeight);
    window->AddComponent<engine::ui::Image>()->color = stand_in::kPanel;
    stand_in::Label("Title", window->transform(), 20, 12, 400, 30, T("IAP/Title"), 22);

    // The section bar.
    for (size_t i = 0; i < sections.size(); ++i) {
        engine::ui::Button* tab = stand_in::MakeButton(std::string("ShopTab_") + ToString(kSections[i]), window->transform(),
                                                       20 + static_cast<float>(i) * 190, 52, 180, 40, T(kTabKeys[i]));
        Orvelle::ScreenElement* section = sections[i];
        if (auto* image = tab->gameObject()->GetComponent<engine::ui::Image>()) tab->gameObject()->AddComponent<ShopTabSelection>(section, image);
        tab->onClick.AddListener([section] {
            if (!section->IsInStack().Value()) section->ReplaceInFlow(ScreenLayer::Subwindow, nullptr, false);
        });
    }

    // The highlighted offer.
    GameObject* highlight = stand_in::Box("UIHighlightedItem", window->transform(), 20, 102, kWindowWidth - 40, 56);
    highlight->AddComponent<engine::ui::Image>()->color = kHighlightColour;
    engine::ui::Text* highlightName = stand_in::Label("Name", highlight->transform(), 12, 6, 500, 26, {}, 20);
    engine::ui::Text* highlightConditions = stand_in::Label("Conditions", highlight->transform(), 12, 32, 500, 22, {}, 15);
    engine::ui::Button* redirect =
        stand_in::MakeButton("HighlightedPackButton", highlight->transform(), kWindowWidth - 260, 8, 200, 40, T("IAP/Info/SeeOffer"), kBuyColour);
    highlight->SetActive(false);
    window->AddComponent<UIHighlightedItem>(highlight, highlightName, highlightConditions, redirect);

    // A grid of cells per section.
    for (size_t i = 0; i < sections.size(); ++i) {
        GameObject* panel = stand_in::Box(std::string("ShopSection_") + ToString(kSections[i]), window->transform(), 0, 170, kWindowWidth,
                                          window_layout::kContentHeight - 180);
        panel->SetActive(false);
        std::vector<UIShopCell*> cells;
        for (int c = 0; c < kCellsPerSection; ++c) cells.push_back(MakeCell(panel->transform(), c));
        // The grid stays awake beside its panel, which it shows while the section is in the stack.
        GameObject* grid = GameObject::Create(std::string("ShopGridView_") + ToString(kSections[i]), window->transform());
        grid->AddComponent<ShopGridView>(live.lists[i].get(), sections[i], panel, cells);
    }

    root->AddComponent<ShopWindowCanvas>(element, canvas);
    auto* shop = root->AddComponent<ShopScreen>(element, config, element, tabs);
    shop->RegisterAs(UIWindowId::Shop);
    ShopOpenner::SetScreens({sections[1], sections[2], sections[0], sections[3], sections[4],
                             [] { UIManager::OpenWindow(UIWindowId::Shop, true); }});

    // The HUD's shop button, bottom right beside the contracts'.
    GameObject* buttonRoot = GameObject::Create("GoToShopButtonCanvas", parent);
    stand_in::Stretch(buttonRoot);
    buttonRoot->AddComponent<engine::ui::Canvas>()->sortingOrder = 11;
    GameObject* hudButton = GameObject::Create(kHudButtonName, buttonRoot->transform());
    ui_shapes::Place(hudButton, {1, 0}, {-338, 76}, {150, 56});
    ui_shapes::AddImage(hudButton, kBuyColour, true);
    hudButton->AddComponent<engine::ui::Button>();
    ui_shapes::AddLabel(hudButton->transform(), "Label", {8, -6}, {134, 46}, T("Menus/Homepage/Shop"), 15);
    hudButton->AddComponent<GoToShopButton>(BundleType::SpecialPack, true);
    // Its icon follows the shop-icon experiment.
    ShopIconABTesting::AddTo(hudButton, ContentPack::Current() ? ContentPack::Current()->Get<ShopIconABTestingInfo>() : nullptr);
    UIPackDetails::CreateInScene(parent);
    return shop;
}

}  // namespace airport
