/*
 * Holds the loaded game catalogues in one process-wide Lists object and answers lookups on them by
 * id, type or airline. LoadConfiguration fills it from the registries of a content pack; until
 * then the lists are empty and lookups by id give null. Some lists are copies of a registry's
 * list, while others are reached through a pointer to the registry's own vector, so an edit
 * through an accessor reaches the registry only for the latter. AddRemoteLivery attaches further
 * liveries to models that are already loaded. The lists hold raw pointers and do not own the
 * assets.
 */
#include "game/data/core/GameData.h"

#include <algorithm>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/GameAircraftModels.h"
#include "game/data/config/GameAirlinePasses.h"
#include "game/data/config/GameAirlines.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/GameBlueprints.h"
#include "game/data/config/GameContractObjectives.h"
#include "game/data/config/GameContractPrerequisites.h"
#include "game/data/config/GameFeatureIds.h"
#include "game/data/config/GameFlightDestinations.h"
#include "game/data/config/GameMissions.h"
#include "game/data/config/GamePaxServices.h"
#include "game/data/config/GameServices.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/Service.h"

namespace airport {
namespace {

// The list pointers below refer to members of the same object, so a copied or moved Lists would
// still point at the old object's vectors. State replaces the owning pointer instead, which leaves
// the object's address alone.
struct Lists {
    std::vector<Airline*> airlines;
    std::vector<Service*> services;
    std::vector<AircraftModel*> aircraftModels;
    std::vector<AirlinePassConfig*> airlinePasses;
    std::vector<BuildableSkin*> buildableSkins;
    std::vector<BuildableConfiguration*> buildableTemplates;
    std::vector<MissionData*> missions;
    std::vector<std::string> featureIds;
    // Until loaded these point at the empty lists below; then at the registries' own lists.
    std::vector<ContractPrerequisite*> ownContractPrerequisites;
    std::vector<ContractObjectiveData*> ownContractObjectives;
    std::vector<Blueprint*> ownBlueprints;
    std::vector<PaxServiceConfig*> ownPaxServices;
    std::vector<ContractPrerequisite*>* contractPrerequisites = &ownContractPrerequisites;
    std::vector<ContractObjectiveData*>* contractObjectives = &ownContractObjectives;
    std::vector<Blueprint*>* blueprints = &ownBlueprints;
    std::vector<PaxServiceConfig*>* paxServices = &ownPaxServices;
    // Not owned: the list given to SetAllFunnelIds must outlive its use here. Null means that none
    // was set, and LoadConfiguration does not touch it.
    const std::vector<std::string>* funnelIds = nullptr;
    // Tells tables that were never loaded from tables that were loaded empty.
    bool hasDestinations = false;
    std::map<HaulType, std::vector<std::string>> destinations;
};

// Built on the first call, so static initialisers in other source files can use it whatever order
// they run in.
std::unique_ptr<Lists>& State() {
    static auto lists = std::make_unique<Lists>();
    return lists;
}
// Swaps in a fresh Lists, which also clears the funnel ids and the destination flag. References
// taken earlier to vectors inside the old object dangle afterwards.
const RuntimeReset kReset("foundation.GameData", [] { State() = std::make_unique<Lists>(); });

// Linear search that skips null entries. With duplicate ids the first in list order wins; no match
// gives null.
template <class T>
T* FirstWithId(const std::vector<T*>& list, std::string_view id) {
    for (T* item : list)
        if (item && item->Id() == id) return item;
    return nullptr;
}

// The result follows the order of the loaded airlines, not of the ids: with A, B, C loaded, the
// ids {C, X, A} give A, C. Unknown ids drop out and a repeated id adds nothing.
std::vector<Airline*> AirlinesIn(const std::vector<std::string>& ids) {
    std::vector<Airline*> out;
    for (Airline* airline : State()->airlines)
        if (airline && std::find(ids.begin(), ids.end(), airline->Id()) != ids.end()) out.push_back(airline);
    return out;
}

}  // namespace

std::vector<Airline*>& GameData::AllAirlines() { return State()->airlines; }
std::vector<Service*>& GameData::AllServices() { return State()->services; }
std::vector<ContractPrerequisite*>& GameData::AllContractPrerequisites() { return *State()->contractPrerequisites; }
std::vector<ContractObjectiveData*>& GameData::AllContractObjectives() { return *State()->contractObjectives; }
std::vector<AircraftModel*>& GameData::AllAircraftModels() { return State()->aircraftModels; }
std::vector<AirlinePassConfig*>& GameData::AllAirlinePasses() { return State()->airlinePasses; }
std::vector<Blueprint*>& GameData::AllBlueprints() { return *State()->blueprints; }
std::vector<BuildableSkin*>& GameData::AllBuildableSkins() { return State()->buildableSkins; }
std::vector<BuildableConfiguration*>& GameData::AllBuildableTemplates() { return State()->buildableTemplates; }
std::vector<PaxServiceConfig*>& GameData::AllPaxServices() { return *State()->paxServices; }
std::vector<MissionData*>& GameData::AllMissions() { return State()->missions; }
std::vector<std::string>& GameData::AllFeatureIds() { return State()->featureIds; }
const std::vector<std::string>* GameData::AllFunnelIds() { return State()->funnelIds; }
void GameData::SetAllFunnelIds(const std::vector<std::string>* funnelIds) { State()->funnelIds = funnelIds; }

// Null until a destinations registry has been loaded. The pointer leads to the map inside State,
// so a later load changes what it shows.
const std::map<HaulType, std::vector<std::string>>* GameData::AllDestinationTablesByHaulType() {
    return State()->hasDestinations ? &State()->destinations : nullptr;
}

// Asks the asset cache, unlike AllBuildableTemplates, which gives the list that LoadConfiguration
// filled.
std::vector<BuildableConfiguration*> GameData::AllBuildables() { return GameAssetCache::GetBuildables(); }

// The ids are fetched again at each call and the result is a new vector, so callers may change it
// freely.
std::vector<Airline*> GameData::UnlockableAirlines() { return AirlinesIn(GameDataLists::Unlockable().Items()); }
std::vector<Airline*> GameData::FarmableAirlines() { return AirlinesIn(GameDataLists::Farmable().Items()); }

Airline* GameData::GetAirline(std::string_view airlineId) { return FirstWithId(State()->airlines, airlineId); }
MissionData* GameData::GetMission(std::string_view missionId) { return FirstWithId(State()->missions, missionId); }

std::vector<MissionData*> GameData::GetMissionsOfType(MissionType type) {
    std::vector<MissionData*> out;
    for (MissionData* mission : State()->missions)
        if (mission && mission->Type() == type) out.push_back(mission);
    return out;
}

// A miss is logged here, while the other lookups return null silently.
ContractObjectiveData* GameData::GetContractObjective(std::string_view objectiveId) {
    ContractObjectiveData* found = FirstWithId(*State()->contractObjectives, objectiveId);
    if (!found) engine::Debug::LogWarning("[GameData] No contract objective with id " + std::string(objectiveId));
    return found;
}

// Matches the id of the pass's airline, not the pass's own id. A pass without an airline is
// skipped.
AirlinePassConfig* GameData::GetAirlinePass(std::string_view airlineId) {
    for (AirlinePassConfig* pass : State()->airlinePasses)
        if (pass && pass->GetAirline() && pass->GetAirline()->Id() == airlineId) return pass;
    return nullptr;
}

Blueprint* GameData::GetBlueprint(std::string_view id) { return FirstWithId(*State()->blueprints, id); }
BuildableSkin* GameData::GetBuildableSkin(std::string_view id) { return FirstWithId(State()->buildableSkins, id); }
BuildableConfiguration* GameData::GetBuildableTemplate(std::string_view buildableId) {
    return FirstWithId(State()->buildableTemplates, buildableId);
}
AircraftModel* GameData::GetAircraft(std::string_view id) { return FirstWithId(State()->aircraftModels, id); }

// Needs a loaded model and an airline that lists this model in its probabilities. Both are checked
// before the first AddLivery, so a refused livery is logged and never half added.
void GameData::AddRemoteLivery(Livery* livery) {
    if (!livery || !livery->GetAircraftModel()) {
        engine::Debug::LogError("[GameData] A remote livery without an aircraft model was ignored");
        return;
    }
    const std::string& modelId = livery->GetAircraftModel()->Id();
    // Looked up by id rather than taken from the livery, so the loaded model gets the livery even
    // if the livery refers to another object with that id.
    AircraftModel* model = GetAircraft(modelId);
    if (!model) {
        engine::Debug::LogError(modelId + kNotFoundInGameData);
        return;
    }
    const PAXAircraftModelProbability* entry = nullptr;
    // A livery without an airline leaves entry null and is refused below, just like one whose
    // airline does not list the model.
    if (Airline* airline = livery->GetAirline()) {
        for (const PAXAircraftModelProbability& probability : airline->AircraftModelProbabilities()) {
            if (probability.Model() && probability.Model()->Id() == model->Id()) {
                entry = &probability;
                break;
            }
        }
    }
    if (!entry) {
        engine::Debug::LogError(model->Id() + kNotFoundInProbabilities);
        return;
    }
    // The probability entry may hold a different object with the same id, so both get the livery.
    // GenericAircraftModel::AddLivery ignores an id it already added, so the second call changes
    // nothing where both are one object.
    model->AddLivery(livery);
    entry->Model()->AddLivery(livery);
}

// A registry found in the pack replaces its list whole, without merging; one that the pack lacks
// leaves the list as it was. The buildable templates are the exception, set anew on every call.
void GameData::LoadConfiguration(const ContentPack& pack) {
    Lists& lists = *State();
    if (auto* registry = pack.Get<GameAirlines>()) lists.airlines = registry->Airlines();
    if (auto* registry = pack.Get<GameServices>()) lists.services = registry->Services();
    // Contract prerequisites, contract objectives, blueprints and pax services keep the address of
    // the registry's vector instead of a copy. Later edits show on both sides, and the registry
    // must outlive its use here.
    if (auto* registry = pack.Get<GameContractPrerequisites>()) lists.contractPrerequisites = &registry->ContractPrerequisites();
    if (auto* registry = pack.Get<GameContractObjectives>()) lists.contractObjectives = &registry->ContractObjectives();
    if (auto* registry = pack.Get<GameAircraftModels>()) lists.aircraftModels = registry->AircraftModels();
    if (auto* registry = pack.Get<GameAirlinePasses>()) lists.airlinePasses = registry->AirlinePassConfigs();
    if (auto* registry = pack.Get<GameBlueprints>()) lists.blueprints = &registry->Blueprints();
    if (auto* registry = pack.Get<GamePaxServices>()) lists.paxServices = &registry->PaxServices();
    if (auto* registry = pack.Get<GameMissions>()) lists.missions = registry->Missions();
    if (auto* registry = pack.Get<GameFeatureIds>()) lists.featureIds = registry->FeatureIds();
    // Every catalogue entry carries its template (its kind and authored points): the loaded templates.
    lists.buildableTemplates = pack.All<BuildableConfiguration>();
    if (auto* registry = pack.Get<GameFlightDestinations>()) {
        lists.destinations = {{HaulType::ShortHaul, registry->ShortHaulDestinations()},
                              {HaulType::MediumHaul, registry->MediumHaulDestinations()},
                              {HaulType::LongHaul, registry->LongHaulDestinations()},
                              {HaulType::GeneralAviation, registry->GeneralAviationDestinations()}};
        // No load sets this back to false: a later pack without the registry keeps the earlier
        // tables.
        lists.hasDestinations = true;
    }
}

}  // namespace airport
