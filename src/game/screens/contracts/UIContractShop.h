#pragma once
// The contract shop window: the offers on display as cards in a recycled list (airline, aircraft
// model and haul type, contract type with its days, slot time and its hours, flights, payment per
// take-off, signing bonus, each required service met or missing, the prerequisites), the six sorts
// of the offer list (reset by each refresh) and, at its edge, the refresh panel: the free refresh
// while one is due; during the cooldown the remaining time, a paid speed-up and a rewarded ad,
// either of which ends the cooldown at once. A card's tap opens the contract popup. Opened by the
// HUD's contract button or key C. Stand-in shapes until the designers' artwork exists.
#include <array>
#include <cstdint>
#include <string>
#include <functional>
#include <vector>

#include "rx/Disposable.h"

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/kit/ShowRewardedAdButton.h"
#include "game/screens/kit/recycler/TypedAdapter.h"
#include "game/screens/kit/recycler/ZelReactiveViewHolder.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui

class AdData;
class Ad;
class BooleanButton;
class ContractInfo;

enum class SortDirection { None = 0, Ascending = 1, Descending = 2 };

// The shop's six sorts: company, reward, slot time, aircraft, flight, requirements.
class ContractShopSortGroupHolder : public engine::MonoBehaviour {
public:
    enum Sort { Company, Reward, SlotTime, Aircraft, Flight, Requirements, kSortCount };
    SortDirection Direction(Sort sort) const { return _directions[sort]; }
    void SetDirection(Sort sort, SortDirection direction) { _directions[sort] = direction; }
    void ResetSorts() { _directions.fill(SortDirection::None); }
    // The sort button's tap: that sort goes None, Descending, Ascending, None; the others to None.
    void Cycle(Sort sort);
    // The sort in use (the first not None), kSortCount for none.
    Sort Active() const;
    // The offers in the order the sorts say; as given (the shop's order) with no sort.
    static std::vector<ContractInfo*> Sorted(std::vector<ContractInfo*> offers, Sort sort, SortDirection direction);
    static const char* Name(Sort sort);
    // The sort buttons follow the tutorial's contract-sort switch (not interactable while it is
    // off), and the sorts are reset, then onReset runs, each time it turns off.
    void FollowAuthorization(std::vector<engine::ui::Button*> buttons, std::function<void()> onReset);
    ~ContractShopSortGroupHolder() override { _authorization.Dispose(); }

protected:
    void OnDestroy() override { _authorization.Dispose(); }

private:
    std::array<SortDirection, kSortCount> _directions{};
    rx::Disposable _authorization;
};

// What one offer's card shows, line by line.
struct ContractCardTexts {
    std::string airline;
    std::string aircraft;      // model and haul type
    std::string contractType;  // "Regular (N days)" or "Charter"
    std::string slotTime;      // the slot's hours
    std::string flights;
    std::string payment;       // per take-off
    std::string bonus;         // at signing
    std::string services;      // each marked met or missing
    std::string prerequisites; // each marked met or missing; "-" for none
    bool allMet = true;        // services and prerequisites all met
    static ContractCardTexts Of(const ContractInfo& contract);
};

// The offers by contract id (an offer refreshed away is looked up no more).
class UIContractShopAdapter : public QuenbyRV::SingleViewTypeAdapter<std::string> {
public:
    rx::ReactiveCollection<std::string>& Items() override { return _items; }
    void SetItems(const std::vector<std::string>& ids);
    std::vector<std::string> Ids() const;
    std::string TypeName() const override { return "UIContractShopAdapter"; }

private:
    rx::ReactiveCollection<std::string> _items;
};

// One offer's card; its tap opens the contract popup on it.
class UIContractShopItem : public QuenbyRV::ZelReactiveViewHolder {
public:
    engine::ui::Text* _airline = nullptr;
    engine::ui::Text* _aircraft = nullptr;
    engine::ui::Text* _terms = nullptr;
    engine::ui::Text* _money = nullptr;
    engine::ui::Text* _services = nullptr;
    engine::ui::Text* _prerequisites = nullptr;
    engine::ui::Button* _open = nullptr;
    ~UIContractShopItem() override { _binding.Dispose(); }
    const std::string& ContractId() const { return _contractId; }
    uint32_t ViewType() const override { return 0; }
    std::string TypeName() const override { return "UIContractShopItem"; }
    void Open() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _contractId;
    rx::Disposable _binding;
};

class UIContractShopRefreshButton : public Orvelle::BaseButton {
protected:
    // Draws new offers while a refresh is due (the contract generation refuses otherwise).
    void OnClick() override;
};

class UIContractShopRefreshCooldownTimer : public engine::MonoBehaviour {
public:
    // "{h}h {m}m {s}s" of the wait, hours below 24 (the hours component of the time left).
    void Refresh();
    engine::ui::Text* Text() const { return _cooldownText; }

protected:
    void Awake() override;

private:
    engine::ui::Text* _cooldownText = nullptr;
};

class UIContractShopRefreshSpeedUpButton : public engine::MonoBehaviour {
public:
    explicit UIContractShopRefreshSpeedUpButton(engine::ui::Text* priceText) : _priceText(priceText) {}
    // The contract settings' refresh price, abbreviated, its currency's sprite first.
    void Refresh();
    // Pays the refresh price as ContractShopRefresh; paid, the cooldown ends (no offers are drawn).
    bool OnClick();

protected:
    void Awake() override;

private:
    engine::ui::Text* _priceText;
    BooleanButton* _button = nullptr;
};

class UIContractShopRefreshWatchAdButton : public ShowRewardedAdButton {
public:
    UIContractShopRefreshWatchAdButton(const AdData* adConfig, engine::ui::Text* adCount, engine::GameObject* adCountParent)
        : _adConfig(adConfig), _adCount(adCount), _adCountParent(adCountParent) {}
    // A scene freed without OnDisable still ends the once-a-second refresh.
    ~UIContractShopRefreshWatchAdButton() override { _selfRefresh.Dispose(); }
    // Counts the watch as the ad starts; false (nothing played) with no ad left.
    bool OnClick() override;
    // The count shown and the button interactable exactly while ads remain.
    void Refresh();
    Ad* GetAd() const { return _ad; }

protected:
    void Initialize() override;
    void GrantReward() override;
    void Start() override;
    void OnDisable() override;

private:
    const AdData* _adConfig;
    AdOrigin _origin = AdOrigin::ContractShopRefresh;
    Ad* _ad = nullptr;
    engine::ui::Text* _adCount;
    engine::GameObject* _adCountParent;
    rx::Disposable _selfRefresh;
    bool _selfRefreshEnded = false;
};

class UIContractShopRefreshPanel : public engine::MonoBehaviour {
public:
    struct Parts {
        UIContractShopRefreshButton* refreshButton = nullptr;
        UIContractShopRefreshSpeedUpButton* speedUpButton = nullptr;
        UIContractShopRefreshWatchAdButton* watchAdButton = nullptr;
        UIContractShopRefreshCooldownTimer* cooldownTimer = nullptr;
    };
    explicit UIContractShopRefreshPanel(Parts parts) : _parts(parts) {}
    ~UIContractShopRefreshPanel() override { _subscriptions.Dispose(); }

    void Show();
    void Hide();
    void OnCanGenerateChanged(bool canGenerate);
    void Refresh();
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Parts _parts;
    ContractShopSortGroupHolder* _sortGroupHolder = nullptr;
    rx::CompositeDisposable _subscriptions;
};

class UIContractShop : public TypedUIWindow<WindowConfig> {
public:
    UIContractShop(Orvelle::ScreenElement* element, const WindowConfig* config, UIContractShopRefreshPanel* panel,
                   ContractShopSortGroupHolder* sorts, engine::ui::Text* offersText, UIContractShopAdapter* adapter)
        : TypedUIWindow<WindowConfig>(element, config), _panel(panel), _sorts(sorts), _offersText(offersText), _adapter(adapter) {}

    UIContractShopRefreshPanel* Panel() const { return _panel; }
    ContractShopSortGroupHolder* Sorts() const { return _sorts; }
    UIContractShopAdapter* Adapter() const { return _adapter; }
    // "Offers: N", the offers on display now, and the cards in the sorts' order (rebuilt only
    // when the offers or the sort changed).
    void RefreshOffers();
    // The sort button's tap.
    void OnSortClicked(ContractShopSortGroupHolder::Sort sort);
    // The offers drawn again in the order of the sorts.
    void RefreshSortedOffers();

    // The window, its HUD button (shown with the homepage) and key C.
    static UIContractShop* CreateInScene(engine::Transform* parent);
    static UIContractShop* Instance();

protected:
    void OpenActions() override;
    void CloseActions() override;
    void Update() override;

private:
    UIContractShopRefreshPanel* _panel;
    ContractShopSortGroupHolder* _sorts;
    engine::ui::Text* _offersText;
    UIContractShopAdapter* _adapter;
    std::vector<std::string> _shownIds;
};

}  // namespace airport
