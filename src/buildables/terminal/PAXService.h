#pragma once
// A passenger service of the terminal. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include <memory>
#include <vector>
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EnginePAXService.h"

namespace airport {

class EnginePoint;

class PAXService : public Equipment<EnginePAXService> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(PAXServiceRow, DatabaseUserSave::PAXServiceTable, PAXServiceRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // Registered, its twin computes its queue averages.
    void AddToGameEngine() override;

private:
    // The points its twin holds by address.
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
