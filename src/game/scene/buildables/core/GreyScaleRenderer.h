#pragma once
// Drives three material parameters of a view's meshes: "_GreyscaleMultiplier" (a buildable of
// the kind being moved stays in colour while the scene is grey), "_SelectionMultiplier" (the
// highlight while the buildable is being placed, following its builder status) and "_Validate"
// (the flash of validation and sale, a tween).
#include <string>
#include <vector>

#include "game/data/core/BuilderStatus.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class Buildable;

class GreyScaleRenderer : public engine::MonoBehaviour {
public:
    static constexpr const char* kGreyscaleMultiplierName = "_GreyscaleMultiplier";
    static constexpr const char* kSelectionMultiplierName = "_SelectionMultiplier";
    static constexpr const char* kValidatePropertyName = "_Validate";
    static constexpr const char* kNotSetWarning = "greyscale renderer not set for ";
    static constexpr float ZeroFloat = 0.0f;
    static constexpr float OneFloat = 1.0f;
    // The shader parameter ids, computed once.
    static int GreyscaleMultiplier();
    static int SelectionMultiplier();
    static int ValidateProperty();

    GreyScaleRenderer() = default;
    ~GreyScaleRenderer() override;

    // The live mesh renderers of the list, in order.
    std::vector<engine::MeshRenderer*> MeshRenderers() const;
    // Designer data.
    void SetMeshRenderers(const std::vector<engine::MeshRenderer*>& renderers);

    // Keeps the buildable and follows its builder status (current value first) for as long as
    // this renderer's object lives.
    void Initialize(Buildable* buildable);
    void OnBuilderStatusUpdated(BuilderStatus status);
    void SetSelectionMaterialAnimation(float selectionValue);
    // counter true (grey mode on): this buildable stays in colour.
    void CounterGreyMode(bool counter);
    // "_Validate" at `start` at once, then tweened to `target` over `duration` after `delay` seconds.
    void SetValidate(float start, float target, float duration, float delay);

    std::string TypeName() const override { return "GreyScaleRenderer"; }

protected:
    void OnDestroy() override;

private:
    void SetOnEveryMaterial(int id, float value) const;

    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    engine::Ref<Buildable> _buildable;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
