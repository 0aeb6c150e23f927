#pragma once
// The model of one skin of a buildable, as the view controller instantiates it: the skin it
// shows, its grey-scale renderer, its equipment state manager (none for kinds without one) and
// its wear views. All designer data, set when the skin's template is built.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace airport {

class BuildableSkin;
class BuildableWearView;
class EquipmentStateManager;
class GreyScaleRenderer;

class BuildableView : public engine::MonoBehaviour {
public:
    BuildableView() = default;

    const BuildableSkin* Skin() const { return _buildableSkin; }
    airport::GreyScaleRenderer* GreyScaleRenderer() const { return _greyScaleRenderer.Get(); }
    airport::EquipmentStateManager* EquipmentStateManager() const { return _equipmentStateManager.Get(); }
    // The live wear views, in list order.
    std::vector<BuildableWearView*> WearViews() const;

    // Replaces the wear views with every wear view of the loaded scenes (the taxiway's pieces
    // carry theirs outside its view).
    void FindObjectWearViews();

    // Designer data.
    void SetSkin(const BuildableSkin* skin) { _buildableSkin = skin; }
    void SetGreyScaleRenderer(airport::GreyScaleRenderer* renderer);
    void SetEquipmentStateManager(airport::EquipmentStateManager* manager);
    void SetWearViews(const std::vector<BuildableWearView*>& wearViews);

    std::string TypeName() const override { return "BuildableView"; }

protected:
    // Announces itself to the view controller that is instantiating this model.
    void Awake() override;

private:
    const BuildableSkin* _buildableSkin = nullptr;
    engine::Ref<airport::GreyScaleRenderer> _greyScaleRenderer;
    engine::Ref<airport::EquipmentStateManager> _equipmentStateManager;
    std::vector<engine::Ref<BuildableWearView>> _wearViews;
};

}  // namespace airport
