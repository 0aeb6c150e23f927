#pragma once
// The sibling component of a buildable that shows its current look: one view (the model of the
// applied skin) under the controller at a time. SwitchView puts the model of another skin in
// place; SkinReady tells when the current one is loaded, and is false while a switch runs.
//
// A skin's model is its view template (a prefab keyed by the skin id, set on the kind's template).
// The model's BuildableView announces itself through OnViewLoaded when it wakes, which happens
// while the template is instantiated; a model without one leaves View() null.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class Buildable;
class BuildableSkin;
class BuildableView;

class BuildableViewController : public engine::MonoBehaviour {
public:
    // True once the model of the current skin is loaded.
    rx::ReactiveProperty<bool> SkinReady{false};

    // The current view; null before the first switch and for a model that carries none.
    BuildableView* View() const { return _viewObject ? _view : nullptr; }
    // The object of the current model; null before the first switch.
    engine::GameObject* ViewObject() const { return _viewObject.Get(); }
    Buildable* GetBuildable() const { return _buildable; }
    void SetBuildable(Buildable* buildable) { _buildable = buildable; }

    // Designer data: the model of each skin, by skin id.
    void SetViewTemplate(const std::string& skinId, engine::Prefab viewTemplate);

    // SkinReady false; instantiates the skin's view template under the controller, waits until it
    // is loaded, destroys the old model, initialises the new view and sets SkinReady true. A null
    // skin changes nothing; a skin without a template shows an empty model (warned once per skin:
    // the headless game has no models yet).
    void SwitchView(BuildableSkin* skin);

    // Adopts a view that already exists (its object becomes the current model): initialised,
    // SkinReady true. A null view changes nothing.
    void SetView(BuildableView* view);
    // Releases the current model, if there is one; the view is then none.
    void DestroyCurrentView();

    // Called by the BuildableView of a model being instantiated under this controller.
    void OnViewLoaded(BuildableView* view);

    // Wires a new view to its buildable: its grey-scale renderer follows the buildable's status;
    // for equipment (the only kinds that close), the state manager collects its meshes and then
    // shows the twin's Closed flag, current value first; the view follows grey mode. Every
    // subscription ends with the view's object.
    void InitializeView(BuildableView* view);
    // While a buildable of this one's kind is being moved, this one stays in colour in grey mode.
    void OnGreyModeChanged(bool isGreyMode);
    // Sets the wear on every wear view of the current view; a missing view, or a wear view without
    // renderer or material, is reported (that wear view is skipped).
    void UpdateWearViews(float wearPercentage);

private:
    Buildable* _buildable = nullptr;
    BuildableView* _view = nullptr;
    engine::Ref<engine::GameObject> _viewObject;  // the view lives on it
    BuildableView* _loadingView = nullptr;
    bool _loading = false;
    std::unordered_map<std::string, engine::Prefab> _viewTemplates;
    std::unordered_set<std::string> _warnedSkins;
};

}  // namespace airport
