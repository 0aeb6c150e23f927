#pragma once
// What the placed terminal kinds that serve passengers at their action points (check-in desks,
// security gates, police controls, passenger services, shops) share today: their twin takes its
// settings and authored points from the kind's template where the buildable stands, once, and
// computes its queue averages when it is registered.
#include <memory>
#include <vector>

#include "buildables/PlacedKinds.h"
#include "buildables/core/Equipment.h"
#include "simulation/equipment/StartingTerminal.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

template <class TTwin>
class QueuedTerminalEquipment : public Equipment<TTwin> {
public:
    void InitializeFromSave(BuilderStatus status) override {
        if (!twinSetUp_)
            twinSetUp_ = StartingTerminal::SetUpQueued(this->Twin(), placed_kinds::PlacedTemplate(*this),
                                                       placed_kinds::SetUpUid(*this), points_);
        Equipment<TTwin>::InitializeFromSave(status);
    }
    void AddToGameEngine() override {
        Equipment<TTwin>::AddToGameEngine();
        this->Twin().SetAverageValues();
    }

private:
    // The points its twin holds by address.
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
