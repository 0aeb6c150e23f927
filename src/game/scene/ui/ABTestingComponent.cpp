/*
 * Watches the backend's variable list from Start on and passes on additions whose key equals the
 * component's id, until OnDestroy or the destructor ends the subscription.
 */
#include "game/scene/ui/ABTestingComponent.h"

#include "engine/Object.h"
#include "game/services/startup/PlayFabClientUtils.h"

namespace airport {

ABTestingComponent::~ABTestingComponent() { _watching.Dispose(); }

void ABTestingComponent::Start() {
    // The callback holds a Ref, not this, and checks it before touching any member.
    engine::Ref<ABTestingComponent> self(this);
    _watching = PlayFabClientUtils::ABTestingVariables().ObserveAdd().Subscribe(
        [self](const rx::CollectionAddEvent<std::pair<std::string, std::string>>& added) {
            ABTestingComponent* component = self.Get();
            if (!component || added.Value.first != component->_abTestingId) return;
            component->OnABTestingInitialized({added.Value.first, added.Value.second});
        });
}

void ABTestingComponent::OnDestroy() { _watching.Dispose(); }

}  // namespace airport
