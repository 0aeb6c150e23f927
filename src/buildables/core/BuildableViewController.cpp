#include "buildables/core/BuildableViewController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "foundation/config/BuildableSkin.h"

namespace airport {

void BuildableViewController::SetViewTemplate(const std::string& skinId, engine::Prefab viewTemplate) {
    _viewTemplates[skinId] = std::move(viewTemplate);
}

void BuildableViewController::SwitchView(BuildableSkin* skin) {
    if (!skin) return;
    SkinReady.SetValue(false);
    _loading = true;
    _loadingView = nullptr;
    engine::GameObject* model = nullptr;
    const auto found = _viewTemplates.find(skin->Id());
    if (found == _viewTemplates.end() || !found->second.IsValid()) {
        engine::Debug::LogError("No view template for the skin " + skin->Id() + " of " + Name());
        model = engine::GameObject::Create(skin->Id(), transform());
    } else {
        // The headless engine builds the whole model during Instantiate, so it is loaded here.
        model = engine::Instantiate(found->second, transform());
    }
    _loading = false;
    if (_viewObject) engine::Object::Destroy(_viewObject.Get());
    _viewObject = model;
    _view = _loadingView;
    _loadingView = nullptr;
    // The new view's grey-scale renderer and state display are set up by InitializeView, which
    // comes with the view classes.
    SkinReady.SetValue(true);
}

void BuildableViewController::OnViewLoaded(BuildableView* view) {
    if (_loading) _loadingView = view;
}

}  // namespace airport
