#pragma once
// The airline-unlock screen: the airlines the player works with or may unlock, live-event airlines
// first, then the favourites, in the records' order; five filters (favourites, all, short, medium
// and long haul); locked cells with their price, objectives and an unlock panel, unlocked cells
// with the relationship (an arrow when it moved since the screen was last closed) and the pass
// rank; the showcase of what an airline's pass offers. Two badge trees (pass rewards waiting, an
// airline to unlock) and the path holder that gives a cell's badge its airline. Opened by the
// HUD's airline button or key A. Stand-in shapes until the designers' artwork exists.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Prefab.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/screens/kit/recycler/TypedAdapter.h"
#include "game/screens/kit/recycler/ZelReactiveViewHolder.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui
namespace platform {
class Tween;
}

class Airline;
class BooleanButton;
class PlayerAirlineRow;
class UIAirlineUnlockRequirement;
using Pipwhistle::NotificationBadgeTreeElement;
using AirlineRowPtr = std::shared_ptr<PlayerAirlineRow>;

// Keeps the two badge trees of the farmable airlines' records made by game ready.
class AirlineNotificationManager : public GameReadyComponent {
public:
    AirlineNotificationManager(NotificationBadgeTreeElement* airlinePassMap, NotificationBadgeTreeElement* airlineUnlockMap)
        : _airlinePassMap(airlinePassMap), _airlineUnlockMap(airlineUnlockMap) {}
    ~AirlineNotificationManager() override { _subscriptions.Dispose(); }
    // The pass badge: ranks reached minus the rewards collected (the save's rows of the pass, which
    // the airline profile's pass tab writes), never below 0. Counted again at each change of the
    // record's pass experience.
    static int PassBadgeCount(const PlayerAirlineRow& row);
    static int UnlockBadgeCount(const PlayerAirlineRow& row);
    NotificationBadgeTreeElement* PassMap() const { return _airlinePassMap; }
    NotificationBadgeTreeElement* UnlockMap() const { return _airlineUnlockMap; }

protected:
    void OnGameReady() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    NotificationBadgeTreeElement* _airlinePassMap;
    NotificationBadgeTreeElement* _airlineUnlockMap;
    rx::CompositeDisposable _subscriptions;
};

class UIAirlineUnlockItem;

// On a list cell: the badge path is the id of the airline bound to the cell.
class AirlineUnlockPathHolder : public engine::MonoBehaviour {
public:
    const rx::IReadOnlyReactiveProperty<std::string>& Path() const { return _path; }
    void SetPath(const std::string& airlineId) { _path.SetValue(airlineId); }

private:
    rx::ReactiveProperty<std::string> _path{std::string()};
};

class UIAirlineUnlockAdapter : public QuenbyRV::TypedAdapter<AirlineRowPtr> {
public:
    rx::ReactiveCollection<AirlineRowPtr>& Items() override { return _items; }
    const engine::Prefab& GetPrefabForType(uint32_t viewType) override { return viewType == kLockedViewType ? _lockedItem : _unlockedItem; }
    uint32_t GetItemViewType(int position) override;
    // During a tutorial funnel only, with items: the airline's row first.
    void PutAirlineFirst(const std::string& airlineId);
    void SetItems(const std::vector<AirlineRowPtr>& airlines);

    static constexpr uint32_t kLockedViewType = 0;
    static constexpr uint32_t kUnlockedViewType = 1;
    engine::Prefab _lockedItem;
    engine::Prefab _unlockedItem;

private:
    rx::ReactiveCollection<AirlineRowPtr> _items;
};

// The cells: each binds a record and shows its airline.
class UIAirlineUnlockItem : public QuenbyRV::ZelReactiveViewHolder {
public:
    engine::ui::Text* _name = nullptr;
    engine::ui::Toggle* _favorite = nullptr;
    engine::ui::Image* _haulType = nullptr;
    const PlayerAirlineRow* Row() const { return _playerAirline.get(); }
    UIAirlineUnlockAdapter* Adapter() const { return _adapter; }
    ~UIAirlineUnlockItem() override { _binding.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Init(const AirlineRowPtr& row, const Airline& airline) = 0;

    AirlineRowPtr _playerAirline;
    UIAirlineUnlockAdapter* _adapter = nullptr;
    rx::Disposable _binding;
};

class UIAirlineUnlockItemLocked : public UIAirlineUnlockItem {
public:
    uint32_t ViewType() const override { return UIAirlineUnlockAdapter::kLockedViewType; }
    ~UIAirlineUnlockItemLocked() override { _unlockableDisposable.Dispose(); }
    engine::ui::Button* _openUnlockPanelButton = nullptr;
    BooleanButton* _confirmUnlockButton = nullptr;
    engine::ui::Button* _cancelUnlockButton = nullptr;
    engine::GameObject* _lockIcon = nullptr;
    engine::GameObject* _trailImage = nullptr;
    engine::GameObject* _mainPanel = nullptr;
    engine::GameObject* _unlockPanel = nullptr;
    engine::GameObject* _unlockPanelBackground = nullptr;
    engine::ui::Text* _unlockCost = nullptr;
    engine::ui::Text* _unlockConfirmationCost = nullptr;
    std::vector<UIAirlineUnlockRequirement*> _objectiveItems;

    bool IsUnlockPanelOpen() const { return _isUnlockPanelOpen; }
    void OpenUnlockPanel();
    void CloseUnlockPanel();
    // Pays and unlocks; true rebuilds the cell as an unlocked one.
    bool Unlock();
    void OnIsUnlockableChanged(bool isUnlockable);
    // The open animation's length (its steps end by 0.5 s).
    static constexpr double kOpenAnimationSeconds = 0.5;
    const std::shared_ptr<platform::Tween>& OpenSequence() const { return _openSequence; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Init(const AirlineRowPtr& row, const Airline& airline) override;

private:
    void UpdatePanels();
    bool _isUnlockPanelOpen = false;
    rx::Disposable _unlockableDisposable;
    std::shared_ptr<platform::Tween> _openSequence;
};

class UIAirlineUnlockItemUnlocked : public UIAirlineUnlockItem {
public:
    uint32_t ViewType() const override { return UIAirlineUnlockAdapter::kUnlockedViewType; }
    engine::ui::Text* _relationship = nullptr;
    engine::ui::Text* _rank = nullptr;
    engine::ui::Image* _relationshipArrow = nullptr;

    // Hidden when equal to the current relationship; else green pointing up after a rise, red
    // turned half round after a fall.
    void CheckForNotifications(int32_t lastRelationshipSeenInUI);

protected:
    void Init(const AirlineRowPtr& row, const Airline& airline) override;
};

// What an airline's pass offers, one item a reward: each buildable once, each aircraft model
// every rank that rewards it.
struct ShowcaseItem {
    std::string name;
    std::string category;
    bool operator==(const ShowcaseItem&) const = default;
};

class UIBuildableShowcasePopup : public engine::MonoBehaviour {
public:
    UIBuildableShowcasePopup(engine::ui::Canvas* canvas, engine::Transform* parent) : _canvas(canvas), _parent(parent) {}
    static std::vector<ShowcaseItem> ItemsOf(const Airline& airline);
    void SetAirline(const PlayerAirlineRow& row);
    void Close();
    bool IsOpen() const;
    static UIBuildableShowcasePopup* Instance();

protected:
    void Awake() override;

private:
    engine::ui::Canvas* _canvas;
    engine::Transform* _parent;
};

class UIAirlineUnlockList : public TypedUIWindow<WindowConfig> {
public:
    struct Parts {
        UIAirlineUnlockAdapter* adapter = nullptr;
        engine::ui::Toggle* favoriteToggle = nullptr;
        engine::ui::Toggle* allToggle = nullptr;
        engine::ui::Toggle* shToggle = nullptr;
        engine::ui::Toggle* mhToggle = nullptr;
        engine::ui::Toggle* lhToggle = nullptr;
    };
    UIAirlineUnlockList(Orvelle::ScreenElement* element, const WindowConfig* config, Parts parts)
        : TypedUIWindow<WindowConfig>(element, config), _parts(parts) {}
    ~UIAirlineUnlockList() override { _subscriptions.Dispose(); }

    // The records whose airline is available, live-event airlines first, then the favourites;
    // ties keep the records' order.
    static std::vector<AirlineRowPtr> CreateViewList();
    void SelectAll(bool);
    void SelectFavorites(bool);
    void SelectShortHaul(bool);
    void SelectMediumHaul(bool);
    void SelectLongHaul(bool);
    void SetToggleEnabled();
    void PutAirlineFirst(const std::string& airlineId);
    const Parts& GetParts() const { return _parts; }

    static UIAirlineUnlockList* CreateInScene(engine::Transform* parent);
    static UIAirlineUnlockList* Instance();
    static constexpr const char* kFeatureId = "unlock_airline_window";

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;
    void OnDestroy() override;

private:
    void SetToggleSubscribes();
    void OnFavoriteChanged();
    Parts _parts;
    std::vector<AirlineRowPtr> _viewList;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport
