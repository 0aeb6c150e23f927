#pragma once
// The plane hangar's screen, over its scene: the haul-type filters (one per passenger haul; a haul
// is unlocked once the first placed hangar's level for it is bought, unlockable when the airport
// could serve it, else locked) with their unlock popup, the list of the selected hauls' aircraft
// models (unlocked ones choosable), the banner (name, haul, the livery's airline logo), the
// details, and the livery tab (the default livery, then the available ones; locked ones dimmed).
// Opened by the HUD's hangar button or key H, by a placed hangar's selection panel and by
// --open-screen hangar; its back button (or the back key) leaves it and the scene unloads.
// Stand-in shapes until the designers' artwork exists. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "game/data/core/HaulType.h"
#include "game/screens/hangar/KeyTabs.h"
#include "game/screens/kit/ReactiveListVariable.h"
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
namespace Orvelle {
class ScreenElement;
}
}  // namespace airport
namespace QuenbyRV {
class RecyclerView;
}
namespace airport {

class AircraftModel;
class Livery;
class PlaneHangar;
class PlaneHangarCameraInfo;
class PlaneHangarAircraftSelectionAdapter;
class PlaneHangarHaulTypeFilterGroup;

enum class LockState { Undefined = 0, Unlocked = 1, Unlockable = 2, Locked = 3 };

class HaulTypeReactiveListVariable : public ReactiveListVariable<HaulType> {};

class PlaneHangarHaulTypeFilter : public engine::MonoBehaviour {
public:
    HaulType _haulType = HaulType::ShortHaul;
    engine::ui::Toggle* _toggle = nullptr;
    rx::ReactiveProperty<LockState> _state{LockState::Undefined};

    LockState State() const { return _state.Value(); }
    void SetState(LockState state) { _state.SetValue(state); }
    void Initialize() { SetState(GetInitialState()); }
    LockState GetInitialState() const { return InitialStateFor(_haulType); }
    // Unlocked below the first placed hangar's level; else unlockable when the airport is eligible.
    static LockState InitialStateFor(HaulType haulType);
    // The first placed plane hangar, or null.
    static PlaneHangar* FirstPlacedHangar();

protected:
    void OnEnable() override;
    void OnDisable() override { _following.Dispose(); }

private:
    rx::Disposable _following;
};

class PlaneHangarHaulTypeFilterGroup : public engine::MonoBehaviour {
public:
    HaulTypeReactiveListVariable* _selectedHaulTypes = nullptr;
    std::vector<PlaneHangarHaulTypeFilter*> _filters;
    std::set<HaulType> _activeFilters;

    void Initialize();
    void InitializeFilters();
    void OnFilterSelected(bool isOn, HaulType haulType);
    void UpdateSelectedHaulTypes();
    std::vector<HaulType> GetUnlockedHaulTypes() const;

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    bool _subscribed = false;
    rx::CompositeDisposable _subscriptions;
};

// The unlock confirmation: one shared requester callback, answered Success or Failure (then
// Failure once more as it closes: requesters act on Success only).
class PlaneHangarHaulTypeFilterUnlockPopup : public engine::MonoBehaviour {
public:
    enum class Result { Success = 0, Failure = 1 };
    Orvelle::ScreenElement* _screenElement = nullptr;
    engine::ui::Canvas* _canvas = nullptr;
    engine::ui::Text* _textMesh = nullptr;

    static void SetCallback(std::function<void(Result)> callback);
    static bool HasCallback();
    void OnOpen();
    static void OnClose();
    void OnConfirm();
    void OnCancel();
    void Close();
    // "UI/PlaneHangar/UpgradePopup/Content" with the next level's price and haul; empty without one.
    static std::string ContentText();

protected:
    void Awake() override;
    void OnDestroy() override { _following.Dispose(); }

private:
    rx::Disposable _following;
};

// A tap on a filter that is unlockable (and a level remains to buy) asks the popup.
class PlaneHangarHaulTypeFilterUnlock : public engine::MonoBehaviour {
public:
    PlaneHangarHaulTypeFilter* _filter = nullptr;
    PlaneHangarHaulTypeFilterGroup* _group = nullptr;
    PlaneHangarHaulTypeFilterUnlockPopup* _popup = nullptr;
    // Whether the popup opened.
    bool OnPointerClick();
    void OnResult(PlaneHangarHaulTypeFilterUnlockPopup::Result result);
};

// Fills the recycled list with the models of the selected hauls, keeps a valid selection (the
// chosen model while it is listed, else the first unlocked one) and, after the list's next
// update, scrolls down to the chosen model when it lies below the last visible cell.
class PlaneHangarHaulTypeFilterSetter : public engine::MonoBehaviour {
public:
    PlaneHangarAircraftSelectionAdapter* _adapter = nullptr;
    QuenbyRV::RecyclerView* _recyclerView = nullptr;
    HaulTypeReactiveListVariable* _selectedHaulTypes = nullptr;

    void FilterList(const std::vector<HaulType>& haulTypes);
    static std::vector<const AircraftModel*> GetAircraftModels(const std::vector<HaulType>& haulTypes);
    static const AircraftModel* GetFirstSelectedAircraft(const std::vector<const AircraftModel*>& models);
    void SetScrollAfterApplyFilter(const std::vector<const AircraftModel*>& models);
    const std::vector<const AircraftModel*>& Listed() const { return _listed; }
    // The button of a listed model's cell while it is laid out (null otherwise, or when locked).
    engine::ui::Button* ButtonOf(const AircraftModel& model) const;

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Dispose(); }

private:
    void Refresh();
    std::vector<const AircraftModel*> _listed;
    rx::CompositeDisposable _subscriptions;
};

namespace plane_hangar_list {
// The recycled list with its adapter and setter under `parent` (top left at `at`), built
// inactive: the caller activates it.
PlaneHangarHaulTypeFilterSetter* Create(engine::Transform* parent, engine::Vector2 at, float height, HaulTypeReactiveListVariable* selectedHaulTypes);
}  // namespace plane_hangar_list

// The banner and the details of the chosen model; the airline's logo of the chosen livery.
class PlaneHangarAircraftInfo : public engine::MonoBehaviour {
public:
    engine::ui::Text* _modelName = nullptr;
    engine::ui::Text* _haulType = nullptr;
    engine::ui::Image* _logoBanner = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _speedText = nullptr;
    engine::ui::Text* _rangeText = nullptr;
    engine::ui::Text* _altitudeText = nullptr;
    engine::ui::Text* _capacityText = nullptr;

    void OnAircraftModelSelected(const AircraftModel& model);
    void OnAircraftSkinSelected(const Livery* livery);
    // "{0} {1}": the value with group separators, then the localized unit.
    static std::string WithUnit(int64_t value, const char* unitKey);

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    rx::CompositeDisposable _subscriptions;
};

// The livery tab: the chosen model's liveries, the choice remembered per model for the visit.
class PlaneHangarSkinSelection : public engine::MonoBehaviour {
public:
    static constexpr const char* kTabKey = "plane_hangar_liveries";
    engine::Transform* _itemContainer = nullptr;
    engine::ui::Canvas* _canvas = nullptr;
    StringReactiveVariable* _activeTabKey = nullptr;

    void OnAircraftModelSelected(const AircraftModel* model);
    static std::vector<const Livery*> GetAircraftSkins(const AircraftModel& model);
    static constexpr const char* kDefaultLiveryKey = "UI/PlaneHangar/DefaultLivery";
    // An item's caption: the livery's own name, else its airline's, else the default livery's.
    static std::string ItemName(const Livery& livery);
    const std::vector<const Livery*>& Skins() const { return _skins; }
    // The item of a listed livery (null when not listed).
    engine::ui::Button* ButtonOf(const Livery& livery) const;

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void CreateItems();
    void SelectInitialSkin();
    void PaintSelection();
    std::vector<const Livery*> _skins;
    std::vector<engine::GameObject*> _items;
    std::map<const AircraftModel*, const Livery*> _selectedSkinByModel;
    rx::CompositeDisposable _subscriptions;
};

// Opens the hangar in a new flow on the background layer after closing every popup; its first
// exit from the stack unloads the scene (on the next frame: the notification comes from the
// element the unload destroys). The airport's HUD bars (top bar, progression strip) belong to the
// home page, which the new flow covers: their canvases are off while the hangar is up.
class PlaneHangarScreenElementHandler : public engine::MonoBehaviour {
public:
    static constexpr const char* kHudBars[] = {"GameHud", "ProgressionHud"};
    std::unique_ptr<Orvelle::ScreenElement> _planeHangar;
    engine::ui::Canvas* _canvas = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideHudBars();
    void ShowHudBars();
    rx::CompositeDisposable _subscriptions;
    std::vector<engine::Ref<engine::ui::Canvas>> _hiddenHud;
    bool _unloadRequested = false;
    bool _unloadDone = false;
};

// The HUD's hangar button and key H: one load however often pressed, not pressable again until
// 1 s after the load.
class OpenPlaneHangarButton : public engine::MonoBehaviour {
public:
    engine::ui::Button* _button = nullptr;
    engine::ui::Canvas* _canvas = nullptr;
    void OnClick();
    bool IsRunning() const { return _running; }

protected:
    void Update() override;

private:
    bool _running = false;
    double _readyAt = -1;
};

class PlaneHangarUi {
public:
    // Registers the scene and its screen, and makes the HUD button (main, once).
    static void CreateInScene(const PlaneHangarCameraInfo* cameraInfo);
    // Loads the hangar (what the building's action does); false when it was already loaded.
    static bool Open();
};

}  // namespace airport
