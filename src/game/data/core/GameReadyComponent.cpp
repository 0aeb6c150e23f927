#include "game/data/core/GameReadyComponent.h"

#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"

namespace airport {

void GameReadyComponent::Awake() {
    // The subscription is tied to the object's lifetime, so a destroyed component never runs its
    // work; the handle also guards against this component being destroyed on its own.
    engine::Ref<GameReadyComponent> self(this);
    Tinkerholt::AddTo(GameInitializationStatus::GameReady()
                          .Where([](bool ready) { return ready; })
                          .Take(1)
                          .Subscribe([self](const bool&) {
                              if (GameReadyComponent* component = self.Get()) component->OnGameReady();
                          }),
                      this);
}

}  // namespace airport
