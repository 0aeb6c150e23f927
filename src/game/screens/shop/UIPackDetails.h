#pragma once
// The pack-details popup: one shop bundle in full, its name, one row per item (PackDetailsRows),
// the one purchase button that fits how it is paid (the store's button with its local price when
// the store sells the bundle's id, else the ad button for an ad price, else the in-game button
// with the currency's sprite and the grouped amount), and the condition message with its timer
// mark, refreshed every second while it is open. Opened from a pack's cell through
// UIManager::OpenPackDetailsPopup; a purchase started from it closes it first (ShopHooks).
#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/shop/PackDetailsRows.h"
#include "game/services/shop/BundlesList.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class IAPPurchaseButton;
class InGamePurchaseButton;

class UIPackDetails : public engine::MonoBehaviour, public IPackDetailsPopup {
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
    };
    explicit UIPackDetails(Parts parts) : parts_(parts) {}

    // The popup, closed, under the parent; registered with the UI manager.
    static UIPackDetails* CreateInScene(engine::Transform* parent);

    // The store's button when the store sells the bundle's id, whatever its price type.
    static ButtonKind ChooseButton(const PurchasableBundle& bundle);
    // A row's title and description (translated, counts grouped).
    static RowTexts TextsOf(const PackDetailsRow& row);

    void SetContent(std::shared_ptr<PurchasableBundle> bundle) override;
    void Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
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

private:
    void TogglePurchaseButton(bool enable);
    Parts parts_;
    std::shared_ptr<PurchasableBundle> bundle_;
    std::vector<engine::GameObject*> rows_;
    ButtonKind shown_ = ButtonKind::InGame;
    float sinceRefresh_ = 0;
    bool open_ = false;
};

}  // namespace airport
