/*
 * Fills the hangar's recycled list and draws its two kinds of cell. RefreshWithFilterList turns
 * models into rows whose view type picks the unlocked or the locked prefab; a cell then gets its
 * row's model, stores the pointer and shows the name. Unlocked cells share one selected-model
 * variable: a click just writes it, and the cells' own subscriptions recolour the names. Models
 * are held by plain pointer, so they must outlive the rows and cells.
 */
#include "game/screens/hangar/PlaneHangarAircraftList.h"

#include <typeindex>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/core/Colors.h"
#include "game/scene/views/hangar/PlaneHangarScene.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/AircraftModelExtensions.h"

namespace airport {

using engine::GameObject;
using ui_shapes::AddImage;
using ui_shapes::AddLabel;

// The cell type is fixed when the row is made, so a model unlocked later keeps its locked cell
// until the next refresh. Null models get no row.
void PlaneHangarAircraftSelectionAdapter::RefreshWithFilterList(const std::vector<const AircraftModel*>& models) {
    Clear();
    for (const AircraftModel* model : models)
        if (model) Add(QuenbyRV::MultiViewItem::Of(GetItemViewType(*model), model));
}

uint32_t PlaneHangarAircraftSelectionAdapter::GetItemViewType(const AircraftModel& model) const {
    return AircraftModelExtensions::IsUnlocked(model) ? _unlockedViewType : _lockedViewType;
}

std::vector<QuenbyRV::ViewHolderBinding> PlaneHangarAircraftSelectionAdapter::GetViewHoldersAndTypes() {
    // Both bindings name the same payload type, so the view type alone tells the cells apart. It
    // has to be the pointer type that the cells pass to ObserveBindData.
    const std::type_index modelType(typeid(const AircraftModel*));
    return {QuenbyRV::ViewHolderBinding{_unlockedView, modelType}, QuenbyRV::ViewHolderBinding{_lockedView, modelType}};
}

void PlaneHangarAircraftSelectionItem::Awake() {
    _subscriptions.Add(ObserveBindData<const AircraftModel*>().Subscribe([this](const AircraftModel* const& model) {
        if (model) BindData(*model);
    }));
}

void PlaneHangarAircraftSelectionItem::BindData(const AircraftModel& model) {
    _aircraftModel = &model;
    if (_modelName) _modelName->SetText(model.Name());
}

void PlaneHangarAircraftSelectionItemUnlocked::Awake() {
    PlaneHangarAircraftSelectionItem::Awake();
    if (_selectedAircraft)
        _subscriptions.Add(_selectedAircraft->Property.Subscribe([this](const AircraftModel* const&) {
            // A change of choice can arrive before this cell has a model; the bind that follows
            // paints it then.
            if (Model()) UpdateSelectedState();
        }));
    if (_button) _button->onClick.AddListener([this] { OnClick(); });
}

void PlaneHangarAircraftSelectionItemUnlocked::BindData(const AircraftModel& model) {
    PlaneHangarAircraftSelectionItem::BindData(model);
    // A recycled cell still has the colour of its former model, so a bind repaints it.
    UpdateSelectedState();
}

void PlaneHangarAircraftSelectionItemUnlocked::UpdateSelectedState() {
    const AircraftModel* selected = _selectedAircraft ? _selectedAircraft->Value() : nullptr;
    SetSelected(selected && Model() && selected->Id() == Model()->Id());
}

void PlaneHangarAircraftSelectionItemUnlocked::SetSelected(bool selected) {
    if (_modelName) _modelName->color = selected ? Colors::SelectedColor : engine::Color::white;
}

void PlaneHangarAircraftSelectionItemUnlocked::OnClick() {
    if (_selectedAircraft && Model()) _selectedAircraft->SetValue(Model());
}

namespace plane_hangar_list {
namespace {

void CellRoot(GameObject& root, engine::Color color) {
    auto* rect = root.AddComponent<engine::ui::RectTransform>();
    rect->sizeDelta = {kCellWidth, kCellHeight};
    AddImage(&root, color, true);
}

}  // namespace

// The cells keep the raw pointer to the selection, which must outlive them. The label is 300 - 16
// = 284 wide and starts at 8, which leaves 8 clear at either side.
engine::Prefab UnlockedTemplate(QuenbyRV::ViewType type, AircraftModelReactiveVariable* selected) {
    return engine::Prefab("AircraftUnlockedCell", [type, selected](GameObject& root) {
        CellRoot(root, {0.2f, 0.32f, 0.5f, 1});
        auto* cell = root.AddComponent<PlaneHangarAircraftSelectionItemUnlocked>();
        cell->_viewType = type;
        cell->_modelName = AddLabel(root.transform(), "Label", {8, -6}, {kCellWidth - 16, kCellHeight - 10}, "", 14);
        cell->_button = root.AddComponent<engine::ui::Button>();
        cell->_selectedAircraft = selected;
    });
}

engine::Prefab LockedTemplate(QuenbyRV::ViewType type) {
    return engine::Prefab("AircraftLockedCell", [type](GameObject& root) {
        CellRoot(root, {0.25f, 0.22f, 0.22f, 1});
        auto* cell = root.AddComponent<PlaneHangarAircraftSelectionItemLocked>();
        cell->_viewType = type;
        cell->_modelName = AddLabel(root.transform(), "Label", {8, -6}, {kCellWidth - 16, kCellHeight - 10}, "", 14);
        GameObject* lock = GameObject::Create("Lock", root.transform());
        ui_shapes::Place(lock, {1, 0.5f}, {-10, 0}, {18, 18});
        AddImage(lock, {0.7f, 0.7f, 0.7f, 1}, false);
    });
}

}  // namespace plane_hangar_list
}  // namespace airport
