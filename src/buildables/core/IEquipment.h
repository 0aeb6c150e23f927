#pragma once
// An operated piece of equipment as the screens, missions and the save reach it without knowing
// its kind. This holds what the equipment's save row reads; the scene equipment implements it.
#include <cstdint>

#include "buildables/core/IBuildable.h"
#include "foundation/Ranking.h"
#include "simulation/IEngineBuildable.h"

namespace airport {

class IEquipment : public virtual IBuildable {
public:
    // The simulation twin; present for every placed equipment.
    virtual const IEngineBuildable& EngineEquipment() const = 0;
    // The number that tells the equipment apart from the others of its kind (below 0: none yet).
    virtual int32_t Index() const = 0;
    virtual bool CanWearOut() const = 0;
    // The twin's wear and wear resistance; only for equipment that can wear out.
    virtual float WearPercentage() const = 0;
    virtual int32_t WearResistance() const = 0;
    virtual bool HasPerformanceRating() const = 0;
    // Only for equipment with a performance rating.
    virtual Ranking GetPerformanceRating() const = 0;
};

}  // namespace airport
