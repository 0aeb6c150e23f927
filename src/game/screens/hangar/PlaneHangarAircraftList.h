#pragma once
// The hangar's aircraft list as a recycled list: one row per model of the selected hauls, an
// unlocked model in a cell with a button that chooses it (its name in the selected colour while
// chosen), a locked one in a cell that cannot be chosen. Rows are (view type, model) pairs; each
// cell follows the model bound to it. Main thread.
#include <vector>

#include "engine/Prefab.h"
#include "game/screens/kit/recycler/MultiViewTypeAdapter.h"
#include "game/screens/kit/recycler/ZelReactiveViewHolder.h"
#include "rx/CompositeDisposable.h"

namespace airport {
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class AircraftModel;
class AircraftModelReactiveVariable;

class PlaneHangarAircraftSelectionAdapter : public QuenbyRV::MultiViewTypeAdapter {
public:
    engine::Prefab _unlockedView;
    engine::Prefab _lockedView;
    QuenbyRV::ViewType _lockedViewType{0};
    QuenbyRV::ViewType _unlockedViewType{1};

    // The rows anew: one per model in order, unlocked ones of the unlocked cell type.
    void RefreshWithFilterList(const std::vector<const AircraftModel*>& models);
    uint32_t GetItemViewType(const AircraftModel& model) const;
    using QuenbyRV::MultiViewTypeAdapter::GetItemViewType;
    std::string TypeName() const override { return "PlaneHangarAircraftSelectionAdapter"; }

protected:
    std::vector<QuenbyRV::ViewHolderBinding> GetViewHoldersAndTypes() override;
};

// A cell: it follows the model bound to it (empty skipped) and shows its name.
class PlaneHangarAircraftSelectionItem : public QuenbyRV::MultiViewReactiveViewHolder {
public:
    engine::ui::Text* _modelName = nullptr;
    const AircraftModel* Model() const { return _aircraftModel; }
    virtual void BindData(const AircraftModel& model);

protected:
    using QuenbyRV::MultiViewReactiveViewHolder::BindData;
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }
    rx::CompositeDisposable _subscriptions;

private:
    const AircraftModel* _aircraftModel = nullptr;
};

class PlaneHangarAircraftSelectionItemUnlocked : public PlaneHangarAircraftSelectionItem {
public:
    engine::ui::Button* _button = nullptr;
    AircraftModelReactiveVariable* _selectedAircraft = nullptr;
    void BindData(const AircraftModel& model) override;
    // The name white, or in the selected colour while this cell's model is the chosen one.
    void UpdateSelectedState();
    void SetSelected(bool selected);
    void OnClick();
    std::string TypeName() const override { return "PlaneHangarAircraftSelectionItemUnlocked"; }

protected:
    using PlaneHangarAircraftSelectionItem::BindData;
    void Awake() override;
};

class PlaneHangarAircraftSelectionItemLocked : public PlaneHangarAircraftSelectionItem {
public:
    std::string TypeName() const override { return "PlaneHangarAircraftSelectionItemLocked"; }
};

namespace plane_hangar_list {
constexpr float kCellWidth = 300, kCellHeight = 40, kSpacing = 6;
// The two cell templates (stand-in shapes until the designers' artwork exists).
engine::Prefab UnlockedTemplate(QuenbyRV::ViewType type, AircraftModelReactiveVariable* selected);
engine::Prefab LockedTemplate(QuenbyRV::ViewType type);
}  // namespace plane_hangar_list

}  // namespace airport
