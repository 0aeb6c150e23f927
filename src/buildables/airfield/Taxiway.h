#pragma once
// The airfield's taxiway. The least of the kind: its twin with the links authored on its template
// (the taxiway owns them), its row hooks on its table and its place among the equipment of its
// kind; its expansions and their purchase come with the kind.
#include <memory>
#include <string_view>
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/airside/EngineTaxiway.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/airside/TaxiwayLink.h"

namespace airport {

// Instantiated once, in Taxiway.cpp.
extern template class BuildableWithEngineEquivalent<EngineTaxiway>;
extern template class Equipment<EngineTaxiway>;

class Taxiway : public Equipment<EngineTaxiway> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(TaxiwayRow, DatabaseUserSave::TaxiwayTable, TaxiwayRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings, links and expansions from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // Registered, its base links are installed and the runways placed before it find their links.
    void AddToGameEngine() override;

    // Every link the taxiway has, installed or waiting for its expansion, in authored order.
    const std::vector<std::unique_ptr<TaxiwayLink>>& Links() const { return links_; }
    TaxiwayLink* FindLink(std::string_view id) const;
    // The links of the airfield's taxiway (the first registered one); none while there is none.
    static StartingAirside::LinkLookup FirstLinkLookup();

private:
    std::vector<std::unique_ptr<TaxiwayLink>> links_;
    std::vector<std::unique_ptr<TaxiwayEngineExpansion>> expansions_;
    bool twinSetUp_ = false;
};

}  // namespace airport
