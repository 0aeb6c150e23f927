#pragma once
// The pack-details popup: one shop bundle in full, its name, one row per item (PackDetailsRows),
// the one purchase button that fits how it is paid (the store's button with its local price when
// the store sells the bundle's id, else the ad button for an ad price, else the in-game button
// with the currency's sprite and the grouped amount), and the condition message with its timer
// mark, refreshed every second while it is open, and the bundle's picture through the image store.
// Opened from a pack's cell through UIManager::OpenPackDetailsPopup: an entry of the screen stack
// on the popup layer, so the back key (or its X) closes it; it fades in and out
// (PackDetailsAnimations) and clears its rows once faded out. A purchase started from it closes it
// first (ShopHooks).
#include <memory>
#include <string>
#include <vector>

#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopup.h"
#include "rx/Disposable.h"
#include "game/screens/shop/PackDetailsRows.h"
#include "game/services/shop/BundlesList.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Image;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine
class IAPPurchaseButton;
class InGamePurchaseButton;
class PackDetailsAnimations;

class UIPackDetails : public UIPopup, public IPackDetailsPopup {
public:
    enum class ButtonKind { RealMoney, Ads, InGame };
    struct RowTexts {
        std::string title;
        std::string description;
    };
    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Image* timer = nullptr;
        engine::ui::Text* conditions = nullptr;
        engine::ui::Text* price = nullptr;        // on the real-money button
        engine::ui::Text* priceInGame = nullptr;  // on the in-game button
        IAPPurchaseButton* realMoneyButton = nullptr;
        InGamePurchaseButton* adButton = nullptr;
        InGamePurchaseButton* inGameButton = nullptr;
        engine::Transform* details = nullptr;
        engine::ui::RawImage* packImage = nullptr;
        PackDetailsAnimations* animations = nullptr;
    };
    UIPackDetails(Orvelle::ScreenElement* element, Parts parts) : UIPopup(element, ScreenLayer::Popup, ShowMethod::Open), parts_(parts) {}
    ~UIPackDetails() override { picture_.Dispose(); }

    // The popup, closed, under the parent; registered with the UI manager.
    static UIPackDetails* CreateInScene(engine::Transform* parent);

    // The store's button when the store sells the bundle's id, whatever its price type.
    static ButtonKind ChooseButton(const PurchasableBundle& bundle);
    // A row's title and description (translated, counts grouped).
    static RowTexts TextsOf(const PackDetailsRow& row);

    void SetContent(std::shared_ptr<PurchasableBundle> bundle) override;
    void Open() override;
    void Close() override;
    bool IsOpen() const override { return IsInStack(); }
    void Refresh();
    void Clear();

    const std::shared_ptr<PurchasableBundle>& Bundle() const { return bundle_; }
    ButtonKind Shown() const { return shown_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const Parts& Elements() const { return parts_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    void TogglePurchaseButton(bool enable);
    Parts parts_;
    std::shared_ptr<PurchasableBundle> bundle_;
    std::vector<engine::GameObject*> rows_;
    ButtonKind shown_ = ButtonKind::InGame;
    rx::Disposable picture_;
    float sinceRefresh_ = 0;
};

}  // namespace airport
