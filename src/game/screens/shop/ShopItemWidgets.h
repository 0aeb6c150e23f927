#pragma once
// The shop's bundle widgets. UIPurchasableBase is a cell of a section's grid (a recycled-list
// cell bound to one bundle): once the in-app store is initialised and the widget is on screen it
// sets up its purchase button for the bundle's price (the store's purchase for real money, the
// in-game-currency purchase for dollars or gems, both through its "UIBuyButton"; for an ad price
// the ad button "UIPurchaseWithAdButton" in its place), shows the price, the picture (through the
// image store), the condition message and the button state (again every second and at each
// purchase), the first-purchase badge of a hard-currency bundle never bought, and records the
// bundle's first view. Its kinds add what their bundles need: UIPurchasableItem (the amount, with
// the first-purchase strike-through), UIPurchasablePack (one reward line per item,
// UIPackAdditionalReward, and the details popup), UIPurchasableWorkerItem (workers and deliverers,
// the temporary ones' duration and the time left of a minimum delay) and UIHighlightedItem (the
// highlighted offer, whose button leads to its section instead of selling it).
#include <memory>
#include <string>
#include <vector>

#include "game/data/orvelle/BaseButton.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "game/services/shop/BundlesList.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RawImage;
class Slider;
class Text;
class Button;
}  // namespace ui
}  // namespace engine
class InGamePurchaseButton;

// The highlighted offer's button: opens the shop on the bundle's section.
class HighlightedPackButton : public Orvelle::BaseButton {
public:
    void Init(std::shared_ptr<PurchasableBundle> bundle) { _bundle = std::move(bundle); }
    // The button control enabled and interactable, or neither.
    void SetEnabled(bool enable);
    const std::shared_ptr<PurchasableBundle>& Bundle() const { return _bundle; }
    std::string TypeName() const override { return "HighlightedPackButton"; }

protected:
    void OnClick() override;

private:
    std::shared_ptr<PurchasableBundle> _bundle;
};

// One reward line of a pack's widget: a skin (whose buildable it is for), a blueprint, a buildable,
// a currency, workers or deliverers, each with its count and icon; any other item leaves the line
// as it is. A skin, blueprint or buildable the game data does not know is logged and left so.
class UIPackAdditionalReward : public engine::MonoBehaviour {
public:
    static constexpr const char* DeliveryPath = "Icons/SP_Icon_Delivery";
    static constexpr const char* WorkerPath = "Icons/SP_Icon_Worker1";
    UIPackAdditionalReward(engine::ui::Image* image, engine::ui::Text* description) : _image(image), _description(description) {}
    void Init(const BundleItem& item);
    engine::ui::Image* Image() const { return _image; }
    engine::ui::Text* Description() const { return _description; }
    std::string TypeName() const override { return "UIPackAdditionalReward"; }

private:
    engine::ui::Image* _image;
    engine::ui::Text* _description;
};

class UIPurchasableBase : public QuenbyRV::ViewHolder {
public:
    struct Parts {
        engine::ui::Text* itemName = nullptr;
        engine::ui::Text* itemValue = nullptr;
        engine::ui::Text* itemPrice = nullptr;
        engine::ui::Text* conditionsText = nullptr;
        engine::GameObject* firstPurchase = nullptr;         // optional badge
        engine::GameObject* purchaseButton = nullptr;        // carries the UIBuyButton (or the redirect)
        InGamePurchaseButton* purchaseWithAdButton = nullptr;  // optional: for ad prices
        engine::ui::RawImage* image = nullptr;
    };
    explicit UIPurchasableBase(Parts parts) : parts_(parts) {}
    ~UIPurchasableBase() override;

    uint32_t ViewType() const override { return 0; }
    const std::shared_ptr<PurchasableBundle>& Item() const { return _item; }
    // The badge path of the bound bundle ("<BundleType>/<id>").
    virtual const rx::ReactiveProperty<std::string>& Path() const { return _path; }
    virtual std::string ItemImageUrl() const;
    bool Initialized() const { return _initialized; }
    const Parts& Elements() const { return parts_; }

    void SetImage();
    void Init();
    virtual void Refresh();
    void TogglePurchaseButton(bool enable);
    void ShowConditionsText(const std::string& text);

protected:
    void BindData(const std::any& data) override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The highlighted offer sets up no price and no purchase.
    virtual bool SellsItsBundle() const { return true; }
    void InitPurchaseButton(const std::shared_ptr<PurchasableBundle>& bundle);
    HighlightedPackButton* _highlightedRedirectButton = nullptr;
    std::shared_ptr<PurchasableBundle> _item;

private:
    Parts parts_;
    rx::ReactiveProperty<std::string> _path{std::string()};
    rx::Disposable _lastPurchase;
    rx::Disposable _picture;
    bool _waitingForInit = false;
    bool _initialized = false;
    float _sinceRefresh = 0;
};

class UIPurchasableItem : public UIPurchasableBase {
public:
    using UIPurchasableBase::UIPurchasableBase;
    // Optional: the summed rewards with their sprites ("10<sprite=33>"), for items whose amount
    // has no currency sprite of its own (tokens).
    UIPurchasableItem(Parts parts, engine::ui::Text* rewardText) : UIPurchasableBase(parts), _rewardText(rewardText) {}
    void Refresh() override;
    void SetValueText();
    std::string TypeName() const override { return "UIPurchasableItem"; }

protected:
    void BindData(const std::any& data) override;

private:
    engine::ui::Text* _rewardText = nullptr;
};

class UIPurchasablePack : public UIPurchasableBase {
public:
    struct PackParts {
        engine::ui::Text* mainReward = nullptr;
        engine::Transform* additionalRewardsParent = nullptr;
        engine::ui::Button* button = nullptr;  // the details (optional)
    };
    UIPurchasablePack(Parts parts, PackParts pack) : UIPurchasableBase(parts), pack_(pack) {}
    const rx::ReactiveProperty<std::string>& Path() const override { return _packPath; }
    const std::vector<UIPackAdditionalReward*>& AdditionalRewards() const { return _additionalRewards; }
    void OpenDetails();
    std::string TypeName() const override { return "UIPurchasablePack"; }

protected:
    void BindData(const std::any& data) override;

private:
    PackParts pack_;
    std::vector<UIPackAdditionalReward*> _additionalRewards;
    rx::ReactiveProperty<std::string> _packPath{std::string()};
    int _detailsListener = -1;
};

class UIPurchasableWorkerItem : public UIPurchasableBase {
public:
    struct WorkerParts {
        engine::ui::Text* details = nullptr;
        engine::ui::Text* duration = nullptr;
        engine::GameObject* durationParent = nullptr;
        engine::ui::Text* rewardText = nullptr;
        engine::GameObject* timeLeftParent = nullptr;
        engine::ui::Text* timeLeftText = nullptr;
        engine::ui::Slider* timeLeftSlider = nullptr;
    };
    UIPurchasableWorkerItem(Parts parts, WorkerParts workers) : UIPurchasableBase(parts), workers_(workers) {}
    void Refresh() override;
    const WorkerParts& WorkerElements() const { return workers_; }
    std::string TypeName() const override { return "UIPurchasableWorkerItem"; }

protected:
    void BindData(const std::any& data) override;

private:
    WorkerParts workers_;
};

class UIHighlightedItem : public UIPurchasableBase {
public:
    using UIPurchasableBase::UIPurchasableBase;
    std::string ItemImageUrl() const override;
    void Refresh() override;
    void InitRedirectButton(const std::shared_ptr<PurchasableBundle>& bundle);
    HighlightedPackButton* RedirectButton() const { return _highlightedRedirectButton; }
    std::string TypeName() const override { return "UIHighlightedItem"; }

protected:
    void BindData(const std::any& data) override;
    bool SellsItsBundle() const override { return false; }
};

}  // namespace airport
