#pragma once
// The shop on screen: the window with its section bar (special packs, hard currency, dollars,
// workers, tokens), one grid of bundle cells per section filled from its section list, the
// highlighted offer at the top with its button to the offer's section, the shop's badges, the
// HUD's shop button and the currency bars' shortcuts (GoToShopButton). Every way in goes through
// ShopOpenner, which this window gives its section screens.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/core/BundleType.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/services/shop/BundleConditions.h"
#include "game/services/shop/BundlesList.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
class Button;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}
namespace Pipwhistle {
class NotificationBadgeTreeElement;
}
class ReactiveBundleListVariable;
class UIPurchasableBase;
class ShopScreen;

// The cells of one section (the shop's bundle widgets, ShopItemWidgets): one bundle per cell, in
// the section list's order, shown while the section is in the screen stack; rebound once a frame
// at most, after the list changed.
class ShopGridView : public engine::MonoBehaviour {
public:
    ShopGridView(ReactiveBundleListVariable* list, Orvelle::ScreenElement* section, engine::GameObject* content, std::vector<UIPurchasableBase*> cells)
        : list_(list), section_(section), content_(content), cells_(std::move(cells)) {}
    ~ShopGridView() override { following_.Dispose(); }
    void Bind();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { following_.Dispose(); }

private:
    ReactiveBundleListVariable* list_;
    Orvelle::ScreenElement* section_;
    engine::GameObject* content_;
    std::vector<UIPurchasableBase*> cells_;
    rx::CompositeDisposable following_;
    bool dirty_ = true;
};

// The shop entry: opens the shop on its section and logs "iap_shop_opened" with "entry_button"
// (the main entry) or "currency_button" (a currency shortcut) and the section's button name.
// Before the backend store is ready it waits for it and the in-app store, then opens once.
class GoToShopButton : public Orvelle::BaseButton {
public:
    static constexpr const char* ShopOpenedEvent = "iap_shop_opened";
    static constexpr const char* MainEntryButtonParam = "entry_button";
    static constexpr const char* CurrencyEntryButtonParam = "currency_button";
    GoToShopButton(BundleType section, bool mainShopAccess) : _sectionToOpen(section), _mainShopAccess(mainShopAccess) {}
    ~GoToShopButton() override {
        waiting_.Dispose();
        loginError_.Dispose();
    }

    void OpenShopScreen();
    // "packs", "hc", "sc", "workers", "tokens"; "" for any other section.
    static std::string GetButtonName(BundleType section);
    std::string GetEntryButtonParam() const { return _mainShopAccess ? MainEntryButtonParam : CurrencyEntryButtonParam; }

protected:
    void OnClick() override;
    void OnDestroy() override;

private:
    BundleType _sectionToOpen;
    bool _mainShopAccess;
    rx::Disposable waiting_;
    rx::Disposable loginError_;
};

// The shop's badges: from the player's level 3, a leaf of 1 per bundle that may carry one
// ("<BundleType>/<id>"), mirrored from the bundle list for the rest of the run.
class ShopNotificationManager {
public:
    static constexpr int kLevelRequiredToSeeNotification = 3;
    static Pipwhistle::NotificationBadgeTreeElement& ShopTree();
    // Starts the mirror (once the store is ready); once.
    static void Start(int levelRequired = kLevelRequiredToSeeNotification);
    static void Stop();
};

class ShopWindow {
public:
    static constexpr const char* kHudButtonName = "GoToShopButton";
    static constexpr const char* kDollarShortcutName = "GoToShopButtonSC";
    static constexpr const char* kHardCurrencyShortcutName = "GoToShopButtonHC";
    // The window, its sections, the HUD's shop button; registered as UIWindowId::Shop.
    static ShopScreen* CreateInScene(engine::Transform* parent);
    // A currency shortcut ("+") on a currency widget of the HUD.
    static GoToShopButton* AddCurrencyShortcut(engine::Transform* parent, const std::string& name, BundleType section, float left, float top);
    // Opens the shop on the section once the in-app store is initialised (at once when it is).
    static void OpenWhenStoreReady(BundleType section);
    // The section lists (started with the store); none before the window exists.
    static ReactiveBundleListVariable* SectionList(BundleType section);
};

}  // namespace airport
