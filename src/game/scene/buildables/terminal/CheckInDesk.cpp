#include "game/scene/buildables/terminal/CheckInDesk.h"

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/terminal/SelfCheckInKiosk.h"
#include "game/data/core/GameData.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

std::vector<IEquipment*> CheckInDesk::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CheckInDesks()) : std::vector<IEquipment*>{};
}

bool CheckInDesk::IsLast(bool includeClosed) const {
    // Every desk model of the loaded templates counts together, by the engine's active count of
    // each; the kiosks never count (the content has no kiosk kind yet: a template that makes one
    // joins the exclusion when it comes).
    int32_t count = 0;
    for (const BuildableConfiguration* configuration : GameData::AllBuildables())
        if (configuration && configuration->Kind() == BuildableTemplateKind::CheckInDesk)
            count += GameEngine::GetActiveBuildableCount(configuration->Id(), includeClosed);
    return count == 1;
}

template class BuildableWithEngineEquivalent<EngineCheckInDesk>;
template class Equipment<EngineCheckInDesk>;
template class QueuedTerminalEquipment<EngineCheckInDesk>;

}  // namespace airport
