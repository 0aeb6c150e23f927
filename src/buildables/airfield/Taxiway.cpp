/*
 * Ties the placed taxiway to its twin: set-up from the template fills the links and expansions
 * owned here, and adding it to the game engine installs the base links and then lets the runways
 * connect. Links are looked up by id, either on one taxiway or through the first registered one.
 */
#include "buildables/airfield/Taxiway.h"

#include "buildables/PlacedKinds.h"
#include "buildables/airfield/Runway.h"

namespace airport {

std::vector<IEquipment*> Taxiway::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Taxiways()) : std::vector<IEquipment*>{};
}

void Taxiway::InitializeFromSave(BuilderStatus status) {
    // Only the first call sets up the twin and fills links_ and expansions_; later calls just pass
    // the status on.
    if (!twinSetUp_) {
        StartingAirside::SetUpTaxiway(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), links_, expansions_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void Taxiway::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // A new airport has bought no expansion: their links wait until one is unlocked.
    StartingAirside::InstallBaseLinks(Twin(), links_);
    // Runs after the base links are installed, so each runway searches a taxiway that already has
    // them.
    if (GameEngineBuildableManager* registry = placed_kinds::Registry())
        for (Runway* runway : registry->Runways()) runway->LinkToTaxiway();
}

TaxiwayLink* Taxiway::FindLink(std::string_view id) const {
    for (const auto& link : links_)
        if (link->TaxiwayLinkId() == id) return link.get();
    return nullptr;
}

StartingAirside::LinkLookup Taxiway::FirstLinkLookup() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry || registry->Taxiways().empty()) return nullptr;
    // The returned lookup keeps this raw pointer, so it must not outlive the taxiway; an unknown
    // id gives null.
    const Taxiway* taxiway = registry->Taxiways().front();
    return [taxiway](std::string_view id) { return taxiway->FindLink(id); };
}

template class BuildableWithEngineEquivalent<EngineTaxiway>;
template class Equipment<EngineTaxiway>;

}  // namespace airport
