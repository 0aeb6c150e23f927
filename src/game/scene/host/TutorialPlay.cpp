#include "game/scene/host/TutorialPlay.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/save/loading/LoadSave.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

void TutorialPlay::CreateInScene(const ContentPack& pack) {
    // What the step kinds do, before any funnel is armed (start-up installs them with the pack).
    TutorialKindsPlay::Install();
    const MandatoryFunnels* mandatory = pack.Get<MandatoryFunnels>();
    std::vector<std::string> mandatoryIds = mandatory ? mandatory->FunnelIds() : std::vector<std::string>();
    LoadSave::SetMandatoryCompletedFunnels(mandatoryIds);
    FunnelManager* funnels = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    funnels->SetGameFunnels(pack.Get<GameFunnels>());
    if (mandatoryIds.empty()) return;
    // The loader pauses a game whose mandatory funnels are not done. A list whose last funnel
    // plays an unpause step brings the speed back itself; without one it comes back here once the
    // last of them completes (nothing then when it already has).
    funnels->CompletedFunnelIds().ObserveAdd().Subscribe([funnels, mandatoryIds](const auto&) {
        for (const std::string& id : mandatoryIds)
            if (!funnels->CompletedFunnelIds().Contains(id)) return;
        if (funnels->MandatoryFunnelsDone()) return;
        funnels->SetMandatoryFunnelsDone(true);
        if (GameEngine::Speed() == 0) {
            GameEngine::UpdateGameSpeed(GameEngine::PlaySpeed());
            engine::Debug::Log("[Funnel] Mandatory funnels done: the game speed is back to " + std::to_string(GameEngine::PlaySpeed()));
        }
    });
}

}  // namespace airport
