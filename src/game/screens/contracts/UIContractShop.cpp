#include "game/screens/contracts/UIContractShop.h"

#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdData.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/host/ContractPlay.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"
#include "game/screens/kit/UiShapes.h"
#include "game/save/usersave/ContractRegistry.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

constexpr const char* kAdDataId = "contract_shop_refresh_ad";
const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.94f};
const engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
constexpr float kWindowWidth = 720, kWindowHeight = 420;

UIContractShop*& Live() {
    static UIContractShop* live = nullptr;
    return live;
}
const RuntimeReset kReset("screens.UIContractShop", [] { Live() = nullptr; });

using ui_shapes::AddImage;
using ui_shapes::Place;
using ui_shapes::AddLabel;

GameObject* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                      const std::string& text) {
    GameObject* object = GameObject::Create(name, parent);
    Place(object, anchor, at, size);
    AddImage(object, kButton, true);
    object->AddComponent<engine::ui::Button>();
    AddLabel(object->transform(), "Label", {8, -6}, {size.x - 16, size.y - 10}, text, 15);
    return object;
}

bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// The window's canvas follows its element.
class ShopCanvas : public engine::MonoBehaviour {
public:
    ShopCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}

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

// Key C opens the shop; the HUD's button shows with the homepage.
class ContractShopKeys : public engine::MonoBehaviour {
public:
    explicit ContractShopKeys(engine::ui::Canvas* hudButton) : hudButton_(hudButton) {}

protected:
    void Update() override {
        UIContractShop* shop = UIContractShop::Instance();
        const bool open = shop && shop->IsVisible();
        if (engine::Input::GetKeyDown(engine::KeyCode::C) && !open) {
            engine::Debug::Log("[Window] Key C: opening the contract shop");
            UIManager::OpenContractScreen(false);
        }
        const bool shown = UIManager::HomePageElement().IsVisible().Value() && !open;
        if (hudButton_ && hudButton_->Enabled() != shown) hudButton_->SetEnabled(shown);
        // It stands above the homepage's bar: it slides down and back with the bar's buttons, out
        // of the way of a buildable's selection panel.
        if (hudButton_)
            if (auto* rect = hudButton_->gameObject()->GetComponent<RectTransform>())
                rect->anchoredPosition.y = -UIManager::BottomHomepageButtonsOffset() * static_cast<float>(engine::ui::Screen::height());
    }

private:
    engine::ui::Canvas* hudButton_;
};

}  // namespace

// ---- the refresh panel's parts ----

void UIContractShopRefreshButton::OnClick() {
    if (!ContractGeneration::CanGenerate().Value()) return;
    ContractGeneration::RefreshContracts();
    engine::Debug::Log("[ContractShop] Offers refreshed: " + std::to_string(ContractRegistry::GetAvailableContracts().size()) + " on display");
}

void UIContractShopRefreshCooldownTimer::Awake() { _cooldownText = GetComponent<engine::ui::Text>(); }

void UIContractShopRefreshCooldownTimer::Refresh() {
    if (!_cooldownText) return;
    _cooldownText->SetText(ContractGeneration::GetNexRefreshRemainingTimeText());
    _cooldownText->SetEnabled(true);
}

void UIContractShopRefreshSpeedUpButton::Awake() {
    _button = GetComponent<BooleanButton>();
    if (!_button) _button = gameObject()->AddComponent<BooleanButton>();
    _button->SetCallback([this] { return OnClick(); });
}

void UIContractShopRefreshSpeedUpButton::Refresh() {
    const ContractSettings* settings = ContractManager::Settings();
    if (_priceText && settings) _priceText->SetText(settings->RefreshPrice().Format(AbbreviationMode::Short));
}

bool UIContractShopRefreshSpeedUpButton::OnClick() {
    const ContractSettings* settings = ContractManager::Settings();
    if (!settings) return false;
    FinancialOperation operation =
        FinancialOperation::FromCurrencyOperation(settings->RefreshPrice(), FinancialOperationId::ContractShopRefresh, FinancialOperationCategory::Default);
    if (!FinancialOperationUtils::TryExecute(operation)) return false;
    ContractGeneration::ResetContractRefreshCooldown();
    engine::Debug::Log("[ContractShop] The refresh cooldown was ended by payment");
    return true;
}

void UIContractShopRefreshWatchAdButton::Initialize() {
    SetOrigin(_origin);
    if (_adConfig) _ad = &VeilmarkAdManager::Register(*_adConfig, _origin);
}

bool UIContractShopRefreshWatchAdButton::OnClick() {
    if (!_ad || !_ad->CanPlay()) return false;
    VeilmarkAdManager::Watch(_origin);
    return ShowRewardedAdButton::OnClick();
}

void UIContractShopRefreshWatchAdButton::GrantReward() {
    ShowRewardedAdButton::GrantReward();
    ContractGeneration::ResetContractRefreshCooldown();
}

void UIContractShopRefreshWatchAdButton::Refresh() {
    const int32_t remaining = _ad ? _ad->RemainingCount() : 0;
    if (_adCountParent && _adCountParent->ActiveSelf() != (remaining > 0)) _adCountParent->SetActive(remaining > 0);
    if (_adCount) _adCount->SetText(std::to_string(remaining));
    // While an ad plays the base keeps the button off.
    if (Button() && Button()->Button() && !VeilmarkAdManager::AdPlaying().Value()) Button()->Button()->interactable = remaining > 0;
}

void UIContractShopRefreshWatchAdButton::Start() {
    // Once a second of its own, from its first start until it is first disabled.
    if (_selfRefreshEnded) return;
    engine::Ref<UIContractShopRefreshWatchAdButton> self(this);
    _selfRefresh = rx::Interval(TimeSpan::FromSeconds(1), rx::Scheduler::MainThreadIgnoreTimeScale()).Subscribe([self](const int64_t&) {
        if (UIContractShopRefreshWatchAdButton* button = self.Get()) button->Refresh();
    });
    Refresh();
}

void UIContractShopRefreshWatchAdButton::OnDisable() {
    _selfRefresh.Dispose();
    _selfRefreshEnded = true;
}

// ---- the refresh panel ----

void UIContractShopRefreshPanel::Awake() { _sortGroupHolder = GetComponentInParent<ContractShopSortGroupHolder>(true); }

void UIContractShopRefreshPanel::Show() { gameObject()->SetActive(true); }
void UIContractShopRefreshPanel::Hide() { gameObject()->SetActive(false); }

void UIContractShopRefreshPanel::OnEnable() {
    _subscriptions.Clear();
    engine::Ref<UIContractShopRefreshPanel> self(this);
    // The property gives its current value at once and then each change.
    _subscriptions.Add(ContractGeneration::CanGenerate().Subscribe([self](const bool& canGenerate) {
        if (UIContractShopRefreshPanel* panel = self.Get()) panel->OnCanGenerateChanged(canGenerate);
    }));
    _subscriptions.Add(rx::Interval(TimeSpan::FromSeconds(1), rx::Scheduler::MainThreadIgnoreTimeScale()).Subscribe([self](const int64_t&) {
        if (UIContractShopRefreshPanel* panel = self.Get()) panel->Refresh();
    }));
    _subscriptions.Add(ContractGeneration::OnRefresh().Subscribe([self](const rx::Unit&) {
        UIContractShopRefreshPanel* panel = self.Get();
        if (panel && panel->_sortGroupHolder) panel->_sortGroupHolder->ResetSorts();
    }));
    // Opened during a tutorial funnel: its end draws the offers it held back, once, at the end of
    // that frame.
    if (FunnelInProgress()) {
        _subscriptions.Add(rx::Observable<bool>(FunnelManager::Instance()->AFunnelIsInProgress())
                               .Where([](const bool& inProgress) { return !inProgress; })
                               .First()
                               .ObserveOn(rx::Scheduler::MainThreadEndOfFrame())
                               .Subscribe([](const bool&) { ContractPlay::TryRefreshContracts(); }));
    }
    Refresh();
}

void UIContractShopRefreshPanel::OnDisable() { _subscriptions.Clear(); }

void UIContractShopRefreshPanel::OnCanGenerateChanged(bool canGenerate) {
    if (_parts.refreshButton) _parts.refreshButton->gameObject()->SetActive(canGenerate);
    if (_parts.speedUpButton) _parts.speedUpButton->gameObject()->SetActive(!canGenerate);
    if (_parts.watchAdButton) _parts.watchAdButton->gameObject()->SetActive(!canGenerate);
    if (_parts.cooldownTimer) _parts.cooldownTimer->gameObject()->SetActive(!canGenerate);
}

void UIContractShopRefreshPanel::Refresh() {
    if (_parts.speedUpButton) _parts.speedUpButton->Refresh();
    if (_parts.watchAdButton) _parts.watchAdButton->Refresh();
    if (_parts.cooldownTimer) _parts.cooldownTimer->Refresh();
}

// ---- the window ----

UIContractShop* UIContractShop::Instance() { return Live(); }

void UIContractShop::OpenActions() {
    if (_panel) _panel->Show();
    RefreshOffers();
}

void UIContractShop::CloseActions() {
    if (_panel) _panel->Hide();
}

void UIContractShop::Update() {
    if (IsVisible()) RefreshOffers();
}

void UIContractShop::RefreshOffers() {
    if (!_offersText) return;
    const std::string text = "Offers: " + std::to_string(ContractRegistry::GetAvailableContracts().size());
    if (_offersText->text() != text) _offersText->SetText(text);
}

UIContractShop* UIContractShop::CreateInScene(engine::Transform* parent) {
    // The screen stack may still point at the element while the scene goes down: elements and
    // the window's configuration are kept for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    static auto* config = new WindowConfig();
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "ContractShop"));
    Orvelle::ScreenElement* element = kept->back().get();

    GameObject* root = GameObject::Create("ContractShopWindow", parent);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 24;
    canvas->SetEnabled(false);
    GameObject* window = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(window, kWindowWidth, kWindowHeight);
    AddImage(window, kPanel, true);
    auto* sorts = window->AddComponent<ContractShopSortGroupHolder>();
    AddLabel(window->transform(), "Title", {20, -16}, {400, 28}, "Contract offers", 20);
    engine::ui::Text* offers = AddLabel(window->transform(), "Offers", {20, -56}, {400, 26}, "");
    // No close of its own: the window header's X leaves for the airport.

    // The refresh panel at the window's bottom edge; shown by the window's open actions.
    GameObject* panelObject = GameObject::Create("RefreshPanel", window->transform());
    Place(panelObject, {0, 0}, {0, 0}, {kWindowWidth, 90});
    panelObject->SetActive(false);
    UIContractShopRefreshPanel::Parts parts;
    parts.refreshButton = AddButton(panelObject->transform(), "Refresh", {0, 0}, {20, 20}, {200, 50}, "Refresh offers")
                              ->AddComponent<UIContractShopRefreshButton>();
    engine::ui::Text* timer = AddLabel(panelObject->transform(), "CooldownTimer", {20, -20}, {180, 50}, "", 18);
    parts.cooldownTimer = timer->gameObject()->AddComponent<UIContractShopRefreshCooldownTimer>();
    GameObject* speedUp = AddButton(panelObject->transform(), "SpeedUp", {0, 0}, {220, 20}, {220, 50}, "Refresh now");
    engine::ui::Text* price = AddLabel(speedUp->transform(), "Price", {130, -10}, {84, 30}, "", 15);
    parts.speedUpButton = speedUp->AddComponent<UIContractShopRefreshSpeedUpButton>(price);
    GameObject* watchAd = AddButton(panelObject->transform(), "WatchAd", {0, 0}, {460, 20}, {220, 50}, "Watch an ad");
    GameObject* countParent = GameObject::Create("AdCount", watchAd->transform());
    Place(countParent, {1, 1}, {-8, -8}, {34, 34});
    AddImage(countParent, {0.85f, 0.3f, 0.25f, 1}, false);
    engine::ui::Text* count = AddLabel(countParent->transform(), "Count", {8, -4}, {24, 26}, "", 15);
    const ContentPack* pack = ContentPack::Current();
    const AdData* adData = pack ? dynamic_cast<const AdData*>(pack->Find(kAdDataId)) : nullptr;
    if (!adData) engine::Debug::LogWarning(std::string("[ContractShop] The content pack has no AdData \"") + kAdDataId + "\": no refresh ad is offered");
    parts.watchAdButton = watchAd->AddComponent<UIContractShopRefreshWatchAdButton>(adData, count, countParent);
    auto* panel = panelObject->AddComponent<UIContractShopRefreshPanel>(parts);

    root->AddComponent<ShopCanvas>(element, canvas);
    auto* shop = root->AddComponent<UIContractShop>(element, config, panel, sorts, offers);
    shop->RegisterAs(UIWindowId::ContractShop);
    Live() = shop;

    // The HUD's contract button, bottom right beside the builder's.
    GameObject* buttonRoot = GameObject::Create("OpenContractShopButtonCanvas", parent);
    auto* buttonRect = buttonRoot->AddComponent<RectTransform>();
    buttonRect->anchorMin = {0, 0};
    buttonRect->anchorMax = {1, 1};
    buttonRect->sizeDelta = {0, 0};
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    AddButton(buttonRoot->transform(), "OpenContractShopButton", {1, 0}, {-174, 76}, {150, 56}, "Contracts")
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([] { UIManager::OpenContractScreen(false); });
    root->AddComponent<ContractShopKeys>(buttonCanvas);
    return shop;
}

}  // namespace airport
