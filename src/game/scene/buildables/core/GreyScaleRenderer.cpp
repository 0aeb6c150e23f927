/*
 * Writes shader floats to every material of the listed meshes, resolving the references anew on
 * each write so that destroyed renderers drop out. Initialize ties the highlight to the
 * buildable's builder status, while CounterGreyMode and SetValidate act when called. All of them
 * reach only the meshes listed at that moment, so SetMeshRenderers has to come first.
 */
#include "game/scene/buildables/core/GreyScaleRenderer.h"

#include "game/scene/buildables/core/Buildable.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Shader.h"
#include "platform/tweening/Tweening.h"

namespace airport {

int GreyScaleRenderer::GreyscaleMultiplier() {
    static const int id = engine::Shader::PropertyToID(kGreyscaleMultiplierName);
    return id;
}
int GreyScaleRenderer::SelectionMultiplier() {
    static const int id = engine::Shader::PropertyToID(kSelectionMultiplierName);
    return id;
}
int GreyScaleRenderer::ValidateProperty() {
    static const int id = engine::Shader::PropertyToID(kValidatePropertyName);
    return id;
}

// The status callback captures this, so the subscription must end here too if OnDestroy has not
// run before deletion.
GreyScaleRenderer::~GreyScaleRenderer() { subscriptions_.Dispose(); }

void GreyScaleRenderer::OnDestroy() { subscriptions_.Dispose(); }

std::vector<engine::MeshRenderer*> GreyScaleRenderer::MeshRenderers() const {
    std::vector<engine::MeshRenderer*> out;
    for (const auto& r : _meshRenderers)
        if (engine::MeshRenderer* renderer = r.Get()) out.push_back(renderer);
    return out;
}

void GreyScaleRenderer::SetMeshRenderers(const std::vector<engine::MeshRenderer*>& renderers) {
    _meshRenderers.clear();
    for (engine::MeshRenderer* r : renderers) _meshRenderers.emplace_back(r);
}

void GreyScaleRenderer::Initialize(Buildable* buildable) {
    _buildable = buildable;
    if (!buildable) return;
    // The current status arrives with the subscription, so the meshes must be listed by now to get
    // their first highlight value.
    buildable->ObserveCurrentBuilderStatus().Subscribe([this](BuilderStatus status) { OnBuilderStatusUpdated(status); })
        .AddTo(subscriptions_);
}

void GreyScaleRenderer::OnBuilderStatusUpdated(BuilderStatus status) {
    switch (status) {
        case BuilderStatus::Active:
        case BuilderStatus::BeingConstructed: SetSelectionMaterialAnimation(ZeroFloat); break;
        case BuilderStatus::BeingPlaced: SetSelectionMaterialAnimation(OneFloat); break;
        default: break;  // the highlight stays as it was
    }
}

void GreyScaleRenderer::SetOnEveryMaterial(int id, float value) const {
    for (engine::MeshRenderer* renderer : MeshRenderers())
        for (engine::Material* material : renderer->Materials()) material->SetFloat(id, value);
}

void GreyScaleRenderer::SetSelectionMaterialAnimation(float selectionValue) {
    SetOnEveryMaterial(SelectionMultiplier(), selectionValue);
}

void GreyScaleRenderer::CounterGreyMode(bool counter) {
    // With no live mesh nothing could change, so a warning names the buildable, or this object
    // when no buildable is kept.
    if (MeshRenderers().empty()) {
        const Buildable* buildable = _buildable.Get();
        engine::Debug::LogWarning(std::string(kNotSetWarning) + (buildable ? buildable->gameObject()->Name() : gameObject()->Name()),
                                  this);
        return;
    }
    // The value is inverted: counter true writes 0, which takes the grey away, and false writes 1.
    SetOnEveryMaterial(GreyscaleMultiplier(), counter ? ZeroFloat : OneFloat);
}

void GreyScaleRenderer::SetValidate(float start, float target, float duration, float delay) {
    for (engine::MeshRenderer* renderer : MeshRenderers()) {
        for (engine::Material* material : renderer->Materials()) {
            // Writing start first makes it show during the delay: Sell's call holds 0 for 0.1
            // seconds, then climbs for 0.2 and reaches 0.75 at 0.3.
            material->SetFloat(ValidateProperty(), start);
            platform::Tweening::Float(material, ValidateProperty(), target, duration)->SetDelay(delay);
        }
    }
}

}  // namespace airport
