#pragma once
// The contract shop window, so far as the refresh of the offers needs it: the number of offers on
// display, the six sorts of the offer list (reset by each refresh) and, at its edge, the refresh
// panel: the free refresh while one is due; during the cooldown the remaining time, a paid
// speed-up and a rewarded ad, either of which ends the cooldown at once. Opened by the HUD's
// contract button or key C. Signing stays with the contract play's stand-in until the contract
// cards exist. Stand-in shapes until the designers' artwork exists.
#include <array>
#include <cstdint>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/kit/ShowRewardedAdButton.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

class AdData;
class Ad;
class BooleanButton;

enum class SortDirection { None = 0, Ascending = 1, Descending = 2 };

// The shop's six sorts: company, reward, slot time, aircraft, flight, requirements.
class ContractShopSortGroupHolder : public engine::MonoBehaviour {
public:
    enum Sort { Company, Reward, SlotTime, Aircraft, Flight, Requirements, kSortCount };
    SortDirection Direction(Sort sort) const { return _directions[sort]; }
    void SetDirection(Sort sort, SortDirection direction) { _directions[sort] = direction; }
    void ResetSorts() { _directions.fill(SortDirection::None); }

private:
    std::array<SortDirection, kSortCount> _directions{};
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
                   ContractShopSortGroupHolder* sorts, engine::ui::Text* offersText)
        : TypedUIWindow<WindowConfig>(element, config), _panel(panel), _sorts(sorts), _offersText(offersText) {}

    UIContractShopRefreshPanel* Panel() const { return _panel; }
    ContractShopSortGroupHolder* Sorts() const { return _sorts; }
    // "Offers: N", the offers on display now.
    void RefreshOffers();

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
};

}  // namespace airport
