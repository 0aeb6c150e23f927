/*
 * Builds the contract shop window and keeps its list of offers, sort buttons and refresh panel up
 * to date. While the window is visible, every frame reads the offers from ContractRegistry, sorts
 * them, reduces them to ids and hands those to the list's adapter only when ids or order changed.
 * A card gets just an id, looks the contract up again when it is bound and when it is opened, and
 * passes the contract on to the popup. The refresh panel follows ContractGeneration::CanGenerate:
 * either the refresh button shows, or the cooldown text with the two ways to end the wait, paying
 * or watching an ad. CreateInScene builds and connects everything, and the order of its steps
 * matters because parts must have their fields before they wake.
 */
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
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/Service.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/core/StateOfTheDayMethods.h"
#include "game/data/core/Utils.h"
#include "engine/ui/Layout.h"
#include "game/scene/host/ContractPlay.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "platform/localization/Localization.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/AdRefreshViews.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/screens/kit/TabLight.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/GameInteractions.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/save/usersave/ContractRegistry.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

constexpr const char* kAdDataId = "contract_shop_refresh_ad";
const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.94f};
const engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
constexpr float kWindowWidth = 1160, kWindowHeight = window_layout::kContentHeight;
// The card list gets the window's height less these two values. The refresh panel is placed with a
// 90 of its own in CreateInScene, so a change here has to be made there too.
constexpr float kListTop = 92, kRefreshPanelHeight = 90;
// 1160 - 40 = 1120: the list starts at x = 20, which leaves the same margin of 20 on the right.
constexpr float kCardWidth = kWindowWidth - 40, kCardHeight = 112;
const engine::Color kCard{0.15f, 0.18f, 0.25f, 1};
const engine::Color kCardMissing{0.22f, 0.15f, 0.16f, 1};
constexpr const char* kMet = "<color=#6CE06C>";
constexpr const char* kMissing = "<color=#FF6A6A>";

std::string T(const char* key) { return platform::Localization::Translate(key); }

// Only the met or missing word is coloured; the name keeps the label's own colour. Both colour
// constants just open a tag, so the closing tag is added here.
std::string Marked(const std::string& name, bool met) {
    return name + " " + (met ? kMet : kMissing) + T(met ? "Menus/Contracts/Met" : "Menus/Contracts/Missing") + "</color>";
}

// Returns a reference to the pointer, so callers assign through it. Being local to the function,
// the pointer exists from the first call, whatever the order in which file-level objects are set
// up. It does not own the window.
UIContractShop*& Live() {
    static UIContractShop* live = nullptr;
    return live;
}
// After this reset Instance() gives null until CreateInScene sets the pointer again.
const RuntimeReset kReset("screens.UIContractShop", [] { Live() = nullptr; });

using ui_shapes::AddImage;
using ui_shapes::Place;
using ui_shapes::AddLabel;

// The screen's buttons: the kit's, at the screen's label size.
GameObject* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                      const std::string& text, engine::Color color = kButton) {
    return ui_shapes::AddButton(parent, name, anchor, at, size, text, color, 15)->gameObject();
}

// No manager counts as no funnel. A true result therefore also proves that
// FunnelManager::Instance() is not null, which the refresh panel's OnEnable relies on.
bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// Key C opens the shop; the HUD's button shows with the homepage.
class ContractShopKeys : public engine::MonoBehaviour {
public:
    explicit ContractShopKeys(engine::ui::Canvas* hudButton) : hudButton_(hudButton) {}

protected:
    // The state of the shop is read once, before the key is handled, so both the key and the HUD
    // button use the value from the start of this call. The bar's offset is a fraction of the
    // screen height: 0.1 on a screen 1080 high puts the button's canvas at y = -108.
    void Update() override {
        UIContractShop* shop = UIContractShop::Instance();
        const bool open = shop && shop->IsVisible();
        if (engine::Input::GetKeyDown(engine::KeyCode::C) && !open) {
            engine::Debug::Log("[Window] Key C: opening the contract shop");
            UIManager::OpenContractScreen(false);
        }
        const bool shown = UIManager::HomePageElement().IsVisible().Value() && !open;
        // Touches the canvas only when the wanted state differs from the present one, as this runs
        // every frame.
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

// A card of the list: built inactive by the list, its fields set before it wakes.
engine::Prefab CardTemplate() {
    return engine::Prefab("ContractCard", [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->sizeDelta = {kCardWidth, kCardHeight};
        // UIContractShopItem looks for an Image on its own object and recolours it on each
        // successful binding, so this colour holds only until the first one.
        AddImage(&root, kCard, true);
        auto* item = root.AddComponent<UIContractShopItem>();
        // The left column spans x = 12 to 552 and the right one 570 to 970, which leaves 150 of
        // the card's 1120 for the button.
        item->_airline = AddLabel(root.transform(), "Airline", {12, -8}, {540, 26}, "", 19);
        item->_aircraft = AddLabel(root.transform(), "Aircraft", {12, -36}, {540, 22}, "", 15);
        item->_terms = AddLabel(root.transform(), "Terms", {12, -60}, {540, 22}, "", 15);
        item->_money = AddLabel(root.transform(), "Money", {12, -84}, {540, 22}, "", 15);
        item->_services = AddLabel(root.transform(), "Services", {570, -10}, {400, 44}, "", 15);
        item->_prerequisites = AddLabel(root.transform(), "Prerequisites", {570, -60}, {400, 44}, "", 15);
        item->_open = AddButton(root.transform(), "OpenContract", {1, 0.5f}, {-12, 0}, {120, 44}, T("Menus/Contracts/Details"))
                          ->GetComponent<engine::ui::Button>();
    });
}

// With no direction the label has no arrow, so the same call both marks the active sort and clears
// the others.
std::string SortLabel(ContractShopSortGroupHolder::Sort sort, SortDirection direction) {
    std::string label = T(ContractShopSortGroupHolder::Name(sort));
    if (direction == SortDirection::Descending) label += " v";
    if (direction == SortDirection::Ascending) label += " ^";
    return label;
}

}  // namespace

// ---- the sorts ----

const char* ContractShopSortGroupHolder::Name(Sort sort) {
    // Gives a localization key, not display text; SortLabel translates it.
    switch (sort) {
        case Company: return "Menus/Contracts/Sort/Company";
        case Reward: return "Menus/Contracts/Sort/Reward";
        case SlotTime: return "Menus/Contracts/Sort/SlotTime";
        case Aircraft: return "Menus/Contracts/Sort/Aircraft";
        case Flight: return "Menus/Contracts/Sort/Flight";
        case Requirements: return "Menus/Contracts/Sort/Requirements";
        // Listed by name instead of through a default, so a compiler can warn when a sort is added
        // to the enum but not here.
        case kSortCount: break;
    }
    return "";
}

// Repeated clicks on one sort go none, descending, ascending, none. The old direction has to be
// read before ResetSorts wipes it. Example: with Reward descending, a click on Company finds
// Company at none, clears Reward and sets Company to descending, so at most one sort is in use
// afterwards.
void ContractShopSortGroupHolder::Cycle(Sort sort) {
    const SortDirection current = _directions[sort];
    ResetSorts();
    _directions[sort] = current == SortDirection::None ? SortDirection::Descending
                        : current == SortDirection::Descending ? SortDirection::Ascending
                                                               : SortDirection::None;
}

// Ties the sort buttons to the tutorial's permission to sort. Disposing first means a second call
// replaces the earlier subscription instead of adding to it. The buttons are kept as plain
// pointers, so they must live as long as the subscription.
void ContractShopSortGroupHolder::FollowAuthorization(std::vector<engine::ui::Button*> buttons, std::function<void()> onReset) {
    _authorization.Dispose();
    ContractShopSortGroupHolder* self = this;
    _authorization = GameInteractions::ContractSortAuthorizedObservable().Subscribe([self, buttons, onReset](const bool& authorized) {
        for (engine::ui::Button* button : buttons)
            if (button) button->interactable = authorized;
        // Gaining permission changes nothing but the buttons. Losing it also drops the current
        // sort, and onReset runs after ResetSorts so that it sees the cleared directions.
        if (authorized) return;
        self->ResetSorts();
        if (onReset) onReset();
    });
}

// Returns the first sort with a direction, or kSortCount when there is none. Sorted and
// RefreshOffers both take kSortCount to mean the shop's own order.
ContractShopSortGroupHolder::Sort ContractShopSortGroupHolder::Active() const {
    for (int i = 0; i < kSortCount; ++i)
        if (_directions[i] != SortDirection::None) return static_cast<Sort>(i);
    return kSortCount;
}

namespace {
// The unmet services and prerequisites of an offer.
int32_t Unmet(const ContractInfo& contract) {
    // Services and prerequisites weigh the same: one unavailable service and two unfilled
    // prerequisites give 3. A null prerequisite entry counts as unmet.
    int32_t unmet = 0;
    for (const std::string& id : contract.NecessaryServicesIds()) unmet += PlayerServiceData::IsServiceAvailable(id) ? 0 : 1;
    for (const auto& prerequisite : contract.ContractPrerequisites()) unmet += prerequisite && prerequisite->IsPrerequisiteFilled() ? 0 : 1;
    return unmet;
}
}  // namespace

// Works on its own copy of the vector, so the caller's order is untouched. Ascending or descending
// applies to the raw key: Requirements descending, the first click's result, puts the offers with
// the most unmet conditions on top.
std::vector<ContractInfo*> ContractShopSortGroupHolder::Sorted(std::vector<ContractInfo*> offers, Sort sort, SortDirection direction) {
    // Nulls go before the early return, so the comparison below and the caller can dereference
    // each result even when nothing is sorted.
    offers.erase(std::remove(offers.begin(), offers.end(), nullptr), offers.end());
    if (sort == kSortCount || direction == SortDirection::None) return offers;
    // Each sort's key as a number, or the airline's name for the company; ties keep the shop's order.
    auto less = [sort](const ContractInfo* a, const ContractInfo* b) {
        switch (sort) {
            case Company: return a->AirlineName() < b->AirlineName();
            case Reward: return a->GetTotalProfitRounded() < b->GetTotalProfitRounded();
            // Slot times compare by their enum values, so the order of the enum's members decides
            // the order of the list.
            case SlotTime: return static_cast<int>(a->SlotTime()) < static_cast<int>(b->SlotTime());
            case Aircraft: {
                // An offer without an aircraft model counts as 0 passengers and so comes first
                // when ascending.
                const int pa = a->GetAircraftModel() ? a->GetAircraftModel()->Pax() : 0;
                const int pb = b->GetAircraftModel() ? b->GetAircraftModel()->Pax() : 0;
                return pa < pb;
            }
            case Flight: return a->GetTotalFlightCount() < b->GetTotalFlightCount();
            case Requirements: return Unmet(*a) < Unmet(*b);
            case kSortCount: break;
        }
        return false;
    };
    // None has already returned, so the other branch is descending. It swaps the arguments instead
    // of reversing an ascending result, which keeps ties in the shop's order: rewards A 500, B
    // 900, C 500 give B, A, C, where a reversal would give B, C, A.
    if (direction == SortDirection::Ascending)
        std::stable_sort(offers.begin(), offers.end(), less);
    else
        std::stable_sort(offers.begin(), offers.end(), [&less](const ContractInfo* a, const ContractInfo* b) { return less(b, a); });
    return offers;
}

// ---- the cards ----

ContractCardTexts ContractCardTexts::Of(const ContractInfo& contract) {
    // allMet is combined with each service and each prerequisite in turn, so a single missing one
    // leaves it false whatever follows. The card uses it to choose its background.
    ContractCardTexts texts;
    texts.airline = contract.AirlineName();
    const AircraftModel* model = contract.GetAircraftModel();
    // The type is only asked of an existing model. Without a model both halves of the text are
    // dashes; with a model but no type only the haul part is.
    const PAXAircraftType* type = model ? model->AircraftType() : nullptr;
    texts.aircraft = (model ? model->Name() : std::string("-")) + " - " + (type ? HaulTypeExtensions::HaulTypeToString(type->GetHaulType()) : "-");
    // Anything that is not Regular is shown as a charter, without a duration.
    if (contract.ContractType() == ContractType::Regular) {
        texts.contractType = ContractTypeMethods::ToLocalizedString(ContractType::Regular) + " (" +
                             std::to_string(contract.RegularContractDurationInDays()) + " " + T("Menus/Contracts/Days") + ")";
    } else {
        texts.contractType = ContractTypeMethods::ToLocalizedString(ContractType::Charter);
    }
    texts.slotTime = StateOfTheDayMethods::GetHours(contract.SlotTime());
    texts.flights = T("Menus/Contracts/Flights") + " " + std::to_string(contract.GetTotalFlightCount());
    texts.payment = T("Menus/Contracts/PerTakeOff") + " " + Utils::DisplayDollarValue(static_cast<int64_t>(contract.PaymentPerTakeOff()), AbbreviationMode::None);
    texts.bonus = T("Menus/Contracts/Bonus") + " " + Utils::DisplayDollarValue(contract.PaymentAtContractSigning(), AbbreviationMode::None);
    std::string services;
    for (const std::string& id : contract.NecessaryServicesIds()) {
        const Service* service = Service::GetServiceById(id);
        // A service that is unknown or has no name key appears under its raw id, so the
        // requirement is still listed.
        const std::string name = service && !service->NameKey().empty() ? platform::Localization::Translate(service->NameKey()) : id;
        const bool met = PlayerServiceData::IsServiceAvailable(id);
        texts.allMet = texts.allMet && met;
        // The separator goes in front of each entry but the first, so the list has no trailing
        // comma. The same pattern is used for the prerequisites.
        services += (services.empty() ? "" : ", ") + Marked(name, met);
    }
    texts.services = T("Menus/Contracts/Services") + " " + (services.empty() ? std::string("-") : services);
    std::string prerequisites;
    for (const auto& prerequisite : contract.ContractPrerequisites()) {
        // A null entry adds no text and leaves allMet as it is.
        if (!prerequisite) continue;
        const bool met = prerequisite->IsPrerequisiteFilled();
        texts.allMet = texts.allMet && met;
        prerequisites += (prerequisites.empty() ? "" : ", ") + Marked(prerequisite->GetDescription(), met);
    }
    texts.prerequisites = T("Menus/Contracts/Prerequisites") + " " + (prerequisites.empty() ? std::string("-") : prerequisites);
    return texts;
}

// Replaces the whole content and does no comparison of its own; RefreshOffers makes sure it is not
// called each frame with the same list.
void UIContractShopAdapter::SetItems(const std::vector<std::string>& ids) {
    _items.Clear();
    for (const std::string& id : ids) _items.Add(id);
}

std::vector<std::string> UIContractShopAdapter::Ids() const {
    std::vector<std::string> ids;
    for (int i = 0; i < _items.Count(); ++i) ids.push_back(_items.Get(i));
    return ids;
}

// Runs after the card template has set the fields, so _open is already there to listen to. The
// callbacks hold a Ref instead of this and check it on every call, since they may be invoked after
// the card is gone.
void UIContractShopItem::Awake() {
    engine::Ref<UIContractShopItem> self(this);
    if (auto* card = GetComponent<engine::ui::Button>()) card->onClick.AddListener([self] {
            if (UIContractShopItem* item = self.Get()) item->Open();
        });
    if (_open) _open->onClick.AddListener([self] {
            if (UIContractShopItem* item = self.Get()) item->Open();
        });
    // Cards are recycled, so one card can be bound to many offers in its life. Each binding
    // rewrites all the texts and stores the id that Open will use.
    _binding = ObserveBindData<std::string>().Subscribe([self](const std::string& id) {
        UIContractShopItem* item = self.Get();
        const ContractInfo* contract = ContractManager::FindContract(id);
        // If the offer has gone since the ids were collected, the card keeps its previous id and
        // texts.
        if (!item || !contract) return;
        item->_contractId = id;
        const ContractCardTexts texts = ContractCardTexts::Of(*contract);
        if (item->_airline) item->_airline->SetText(texts.airline);
        if (item->_aircraft) item->_aircraft->SetText(texts.aircraft);
        if (item->_terms) item->_terms->SetText(texts.contractType + " - " + texts.slotTime + " - " + texts.flights);
        if (item->_money) item->_money->SetText(texts.payment + " - " + texts.bonus);
        if (item->_services) item->_services->SetText(texts.services);
        if (item->_prerequisites) item->_prerequisites->SetText(texts.prerequisites);
        // Both colours have to be assigned: a card last used for an offer with something missing
        // must turn back to normal for one with everything met.
        if (auto* image = item->GetComponent<engine::ui::Image>()) image->color = texts.allMet ? kCard : kCardMissing;
    });
}

void UIContractShopItem::OnDestroy() { _binding.Dispose(); }

// Looks the offer up again by id, because it may have been signed or replaced since the card was
// bound. In that case the click does nothing.
void UIContractShopItem::Open() const {
    ContractInfo* contract = ContractManager::FindContract(_contractId);
    if (!contract) return;
    engine::Debug::Log("[ContractShop] Offer " + _contractId + " of " + contract->AirlineName() + " opened");
    UIManager::OpenContractPopup(contract);
}

// ---- the refresh panel's parts ----

void UIContractShopRefreshButton::OnClick() {
    // Checked again at the click, although the panel shows this button only while CanGenerate is
    // true.
    if (!ContractGeneration::CanGenerate().Value()) return;
    ContractGeneration::RefreshContracts();
    engine::Debug::Log("[ContractShop] Offers refreshed: " + std::to_string(ContractRegistry::GetAvailableContracts().size()) + " on display");
}

void UIContractShopRefreshCooldownTimer::Awake() { _cooldownText = GetComponent<engine::ui::Text>(); }

// Called by the panel when it is enabled and then once a second, which is what makes the remaining
// time count down on screen.
void UIContractShopRefreshCooldownTimer::Refresh() {
    if (!_cooldownText) return;
    _cooldownText->SetText(ContractGeneration::GetNexRefreshRemainingTimeText());
    _cooldownText->SetEnabled(true);
}

void UIContractShopRefreshSpeedUpButton::Awake() {
    _button = GetComponent<BooleanButton>();
    // Adds the component if the object has none, so the callback has something to attach to. The
    // callback may capture this directly, since button and component sit on the same object. Its
    // bool tells whether the payment went through.
    if (!_button) _button = gameObject()->AddComponent<BooleanButton>();
    _button->SetCallback([this] { return OnClick(); });
}

void UIContractShopRefreshSpeedUpButton::Refresh() {
    const ContractSettings* settings = ContractManager::Settings();
    if (_priceText && settings) _priceText->SetText(settings->RefreshPrice().Format(AbbreviationMode::Short));
}

// The price is charged first and the cooldown ends only if that succeeds, so a refused payment
// leaves the wait as it was. No refresh is called here; the panel swaps its buttons when
// CanGenerate changes.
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

// Without an ad configuration nothing is registered and _ad stays unset, in which case OnClick
// refuses and Refresh treats the remaining count as 0. Otherwise _ad points at the object Register
// returns, which this button does not own.
void UIContractShopRefreshWatchAdButton::Initialize() {
    SetOrigin(_origin);
    if (_adConfig) _ad = &VeilmarkAdManager::Register(*_adConfig, _origin);
}

bool UIContractShopRefreshWatchAdButton::OnClick() {
    // Tested before Watch, so a refused click reaches neither the ad manager nor the base class.
    if (!_ad || !_ad->CanPlay()) return false;
    VeilmarkAdManager::Watch(_origin);
    return ShowRewardedAdButton::OnClick();
}

// The base grants first, then the cooldown is reset, the same effect as paying.
void UIContractShopRefreshWatchAdButton::GrantReward() {
    ShowRewardedAdButton::GrantReward();
    ContractGeneration::ResetContractRefreshCooldown();
}

// With 2 ads left the badge shows 2 and the button can be pressed. With 0, or with no ad
// registered, the badge is hidden and the button is off.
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
    // The interval's first tick comes only after a second, so the count is filled in now.
    Refresh();
}

// The flag is what makes the end final: Start checks it and creates no new timer. The count still
// stays current later, because the panel's own one-second tick calls Refresh on this button too.
void UIContractShopRefreshWatchAdButton::OnDisable() {
    _selfRefresh.Dispose();
    _selfRefreshEnded = true;
}

// ---- the refresh panel ----

void UIContractShopRefreshPanel::Awake() { _sortGroupHolder = GetComponentInParent<ContractShopSortGroupHolder>(true); }

// Switching the object on and off is what starts and ends the panel's subscriptions, through
// OnEnable and OnDisable.
void UIContractShopRefreshPanel::Show() { gameObject()->SetActive(true); }
void UIContractShopRefreshPanel::Hide() { gameObject()->SetActive(false); }

void UIContractShopRefreshPanel::OnEnable() {
    // Emptied before anything is added, so enabling the panel again cannot leave two timers or two
    // listeners running.
    _subscriptions.Clear();
    engine::Ref<UIContractShopRefreshPanel> self(this);
    // The property gives its current value at once and then each change.
    _subscriptions.Add(ContractGeneration::CanGenerate().Subscribe([self](const bool& canGenerate) {
        if (UIContractShopRefreshPanel* panel = self.Get()) panel->OnCanGenerateChanged(canGenerate);
    }));
    // Runs on a clock that ignores the time scale, so the cooldown text keeps moving while game
    // time is paused or sped up.
    _subscriptions.Add(rx::Interval(TimeSpan::FromSeconds(1), rx::Scheduler::MainThreadIgnoreTimeScale()).Subscribe([self](const int64_t&) {
        if (UIContractShopRefreshPanel* panel = self.Get()) panel->Refresh();
    }));
    // A fresh set of offers starts in the shop's own order. Only the sorts are reset here; the
    // window's next Update while visible rebuilds the list from them.
    _subscriptions.Add(ContractGeneration::OnRefresh().Subscribe([self](const rx::Unit&) {
        UIContractShopRefreshPanel* panel = self.Get();
        if (panel && panel->_sortGroupHolder) panel->_sortGroupHolder->ResetSorts();
    }));
    // Opened during a tutorial funnel: its end draws the offers it held back, once, at the end of
    // that frame.
    if (FunnelInProgress()) {
        // The current value, true, is filtered out by the Where, and First ends the subscription
        // after the first false. Being in _subscriptions, it is also cancelled when the panel is
        // hidden before the funnel ends. The check is made only on enabling, so a funnel that
        // starts while the panel is open is not followed.
        _subscriptions.Add(rx::Observable<bool>(FunnelManager::Instance()->AFunnelIsInProgress())
                               .Where([](const bool& inProgress) { return !inProgress; })
                               .First()
                               .ObserveOn(rx::Scheduler::MainThreadEndOfFrame())
                               .Subscribe([](const bool&) { ContractPlay::TryRefreshContracts(); }));
    }
    Refresh();
}

// Cleared and not discarded, since OnEnable adds to the same container the next time.
void UIContractShopRefreshPanel::OnDisable() { _subscriptions.Clear(); }

// The refresh button and the other three parts are opposites: with canGenerate false the price
// button, the ad button and the timer show and the refresh button is hidden. Hiding the ad button
// also ends that button's own timer.
void UIContractShopRefreshPanel::OnCanGenerateChanged(bool canGenerate) {
    if (_parts.refreshButton) _parts.refreshButton->gameObject()->SetActive(canGenerate);
    if (_parts.speedUpButton) _parts.speedUpButton->gameObject()->SetActive(!canGenerate);
    if (_parts.watchAdButton) _parts.watchAdButton->gameObject()->SetActive(!canGenerate);
    if (_parts.cooldownTimer) _parts.cooldownTimer->gameObject()->SetActive(!canGenerate);
}

// Hidden parts are refreshed as well, so they have current values when they next appear.
void UIContractShopRefreshPanel::Refresh() {
    if (_parts.speedUpButton) _parts.speedUpButton->Refresh();
    if (_parts.watchAdButton) _parts.watchAdButton->Refresh();
    if (_parts.cooldownTimer) _parts.cooldownTimer->Refresh();
}

// ---- the window ----

UIContractShop* UIContractShop::Instance() { return Live(); }

// Fills the list at once instead of waiting for the next Update.
void UIContractShop::OpenActions() {
    if (_panel) _panel->Show();
    RefreshOffers();
}

// Hiding the panel drops its subscriptions, so its one-second tick does not run while the shop is
// closed.
void UIContractShop::CloseActions() {
    if (_panel) _panel->Hide();
}

// Asks the registry each frame, so offers that are added, signed or removed by whatever route show
// up without a separate event.
void UIContractShop::Update() {
    if (IsVisible()) RefreshOffers();
}

void UIContractShop::RefreshOffers() {
    const std::vector<ContractInfo*> offers = ContractRegistry::GetAvailableContracts();
    if (_offersText) {
        const std::string text = "Offers: " + std::to_string(offers.size());
        // Compared first, so the label is not set again every frame with the same text.
        if (_offersText->text() != text) _offersText->SetText(text);
    }
    if (!_adapter) return;
    const ContractShopSortGroupHolder::Sort sort = _sorts ? _sorts->Active() : ContractShopSortGroupHolder::kSortCount;
    // kSortCount stands for no sort and has no direction of its own, so it is not passed to
    // Direction.
    const SortDirection direction = _sorts && sort != ContractShopSortGroupHolder::kSortCount ? _sorts->Direction(sort) : SortDirection::None;
    std::vector<std::string> ids;
    // Ids are kept instead of pointers, because a contract may be gone by the time a card uses it.
    for (const ContractInfo* offer : ContractShopSortGroupHolder::Sorted(offers, sort, direction)) ids.push_back(offer->Id());
    // Same ids in the same order means no work for the list. The cards then keep the texts and
    // colour of their last binding, even if a service has become available meanwhile.
    if (ids == _shownIds) return;
    _shownIds = ids;
    _adapter->SetItems(ids);
}

void UIContractShop::OnSortClicked(ContractShopSortGroupHolder::Sort sort) {
    if (!_sorts) return;
    _sorts->Cycle(sort);
    RefreshSortedOffers();
}

// Forgetting the shown ids makes a list with offers in it count as changed, so its cards are bound
// again even when the new order equals the old one.
void UIContractShop::RefreshSortedOffers() {
    _shownIds.clear();
    RefreshOffers();
}

UIContractShop* UIContractShop::CreateInScene(engine::Transform* parent) {
    // The screen stack may still point at the element while the scene goes down: elements and
    // the window's configuration are kept for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    static auto* config = new WindowConfig();
    // Each call adds another element to the kept list, while the configuration is shared by the
    // windows of all calls.
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "ContractShop"));
    Orvelle::ScreenElement* element = kept->back().get();

    GameObject* root = GameObject::Create("ContractShopWindow", parent);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Above the HUD button's canvas, which uses 11, so the window covers the button.
    canvas->sortingOrder = 24;
    // Starts off, so building the window shows nothing; ElementCanvas below receives this canvas
    // together with the element.
    canvas->SetEnabled(false);
    GameObject* window = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(window, kWindowWidth, kWindowHeight);
    AddImage(window, kPanel, true);
    auto* sorts = window->AddComponent<ContractShopSortGroupHolder>();
    AddLabel(window->transform(), "Title", {20, -16}, {400, 28}, "Contract offers", 20);
    engine::ui::Text* offers = AddLabel(window->transform(), "Offers", {20, -56}, {200, 26}, "");
    // No close of its own: the window header's X leaves for the airport.

    // The six sorts, one button each along the top.
    std::array<engine::ui::Text*, ContractShopSortGroupHolder::kSortCount> sortLabels{};
    std::array<TabLight*, ContractShopSortGroupHolder::kSortCount> sortLights{};
    for (int i = 0; i < ContractShopSortGroupHolder::kSortCount; ++i) {
        const auto sort = static_cast<ContractShopSortGroupHolder::Sort>(i);
        // The buttons stand 150 apart and are 140 wide: the first starts at 230, the sixth at 230
        // + 5 * 150 = 980 and ends at 1120, inside the window's 1160.
        GameObject* button = AddButton(window->transform(), std::string("Sort") + std::to_string(i), {0, 1},
                                       {230.0f + 150.0f * static_cast<float>(i), -50}, {140, 36}, SortLabel(sort, SortDirection::None));
        // Found by its name and used without a null check, so the kit's button must keep a child
        // called Label that carries a Text.
        sortLabels[static_cast<size_t>(i)] = button->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
        // Lit while its sort is the one in use, as the shop's tabs are.
        sortLights[static_cast<size_t>(i)] = button->AddComponent<TabLight>(button->GetComponent<engine::ui::Image>());
    }

    // The offers' cards, a recycled list built inactive so that its parts are set before they wake.
    GameObject* list = GameObject::Create("OfferList", window->transform());
    list->SetActive(false);
    auto* listRect = list->AddComponent<RectTransform>();
    listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0, 1};
    listRect->anchoredPosition = {20, -kListTop};
    listRect->sizeDelta = {kCardWidth, kWindowHeight - kListTop - kRefreshPanelHeight};
    // Clips the cards that scroll past the list's edges, which would otherwise cover the sort
    // buttons and the refresh panel.
    list->AddComponent<engine::ui::RectMask2D>();
    GameObject* content = GameObject::Create("Content", list->transform());
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content->AddComponent<RectTransform>();
    scroll->inertia = false;
    auto* adapter = list->AddComponent<UIContractShopAdapter>();
    adapter->_itemViewHolder = CardTemplate();
    auto* layout = list->AddComponent<QuenbyRV::LinearLayout>();
    layout->_spacing = 8;
    layout->_orientation = QuenbyRV::Axis::Vertical;
    layout->_expandingDirection = QuenbyRV::Direction::End;
    list->AddComponent<QuenbyRV::RecyclerView>();
    list->SetActive(true);

    // The refresh panel at the window's bottom edge; shown by the window's open actions.
    GameObject* panelObject = GameObject::Create("RefreshPanel", window->transform());
    Place(panelObject, {0, 0}, {0, 0}, {kWindowWidth, 90});
    // Kept inactive while it is built, so the panel and its children wake only at the first Show,
    // with their fields set, and OnEnable does not subscribe before the shop is opened.
    panelObject->SetActive(false);
    UIContractShopRefreshPanel::Parts parts;
    parts.refreshButton = AddButton(panelObject->transform(), "Refresh", {0, 0}, {20, 20}, {200, 50}, "Refresh offers")
                              ->AddComponent<UIContractShopRefreshButton>();
    // Takes the same spot as the refresh button, which works because the panel shows just one of
    // the two at a time.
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
    // A missing pack, a missing entry and an entry of another type all end as null. The ad button
    // is still built, but with nothing registered it stays off.
    const AdData* adData = pack ? dynamic_cast<const AdData*>(pack->Find(kAdDataId)) : nullptr;
    if (!adData) engine::Debug::LogWarning(std::string("[ContractShop] The content pack has no AdData \"") + kAdDataId + "\": no refresh ad is offered");
    parts.watchAdButton = watchAd->AddComponent<UIContractShopRefreshWatchAdButton>(adData, count, countParent);
    auto* adCooldown = AddLabel(watchAd->transform(), "AdRefreshCooldown", {8, -32}, {150, 16}, "", 12)->gameObject()->AddComponent<AdRefreshCooldownView>();
    adCooldown->_origin = AdOrigin::ContractShopRefresh;
    adCooldown->_textMesh = adCooldown->GetComponent<engine::ui::Text>();
    auto* panel = panelObject->AddComponent<UIContractShopRefreshPanel>(parts);

    root->AddComponent<ElementCanvas>(element, canvas, "ShopCanvas");
    auto* shop = root->AddComponent<UIContractShop>(element, config, panel, sorts, offers, adapter);
    shop->RegisterAs(UIWindowId::ContractShop);
    // Set once the window is complete, so whoever gets it from Instance() finds its parts in
    // place.
    Live() = shop;
    for (int i = 0; i < ContractShopSortGroupHolder::kSortCount; ++i) {
        const auto sort = static_cast<ContractShopSortGroupHolder::Sort>(i);
        engine::ui::Button* button = sortLabels[static_cast<size_t>(i)]->transform()->Parent()->gameObject()->GetComponent<engine::ui::Button>();
        // The label and light arrays are locals of this function, so the listener copies them; a
        // reference would dangle after the return. The click has to be handled before the loop,
        // which reads the directions it has just changed.
        button->onClick.AddListener([shop, sorts, sort, sortLabels, sortLights] {
            shop->OnSortClicked(sort);
            // Every label shows its sort's direction now (the others went back to none).
            for (int k = 0; k < ContractShopSortGroupHolder::kSortCount; ++k) {
                const auto each = static_cast<ContractShopSortGroupHolder::Sort>(k);
                sortLabels[static_cast<size_t>(k)]->SetText(SortLabel(each, sorts->Direction(each)));
                sortLights[static_cast<size_t>(k)]->SetLit(sorts->Direction(each) != SortDirection::None);
            }
        });
    }
    std::vector<engine::ui::Button*> sortButtons;
    for (engine::ui::Text* label : sortLabels) sortButtons.push_back(label->transform()->Parent()->gameObject()->GetComponent<engine::ui::Button>());
    // Runs only when permission to sort is withdrawn, after the holder has reset its sorts. The
    // list returns to the shop's order, and the loop removes the arrows and turns the lights off.
    sorts->FollowAuthorization(sortButtons, [shop, sorts, sortLabels, sortLights] {
        shop->RefreshSortedOffers();
        for (int k = 0; k < ContractShopSortGroupHolder::kSortCount; ++k) {
            const auto each = static_cast<ContractShopSortGroupHolder::Sort>(k);
            sortLabels[static_cast<size_t>(k)]->SetText(SortLabel(each, sorts->Direction(each)));
            sortLights[static_cast<size_t>(k)]->SetLit(sorts->Direction(each) != SortDirection::None);
        }
    });

    // The HUD's contract button, bottom right beside the builder's.
    GameObject* buttonRoot = GameObject::Create("OpenContractShopButtonCanvas", parent);
    auto* buttonRect = buttonRoot->AddComponent<RectTransform>();
    buttonRect->anchorMin = {0, 0};
    buttonRect->anchorMax = {1, 1};
    buttonRect->sizeDelta = {0, 0};
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    ui_shapes::AddButton(buttonRoot->transform(), "OpenContractShopButton", {1, 0}, {-174, 76}, {150, 56}, "Contracts", kButton,
                         ui_shapes::kHomepageFontSize)
        ->gameObject()
        ->GetComponent<engine::ui::Button>()
        ->onClick.AddListener([] { UIManager::OpenContractScreen(false); });
    // Sits on the window's root and not on the button's canvas. Only the root's canvas is switched
    // off here, not the object, so key C is still heard while the shop is closed.
    root->AddComponent<ContractShopKeys>(buttonCanvas);
    return shop;
}

}  // namespace airport
