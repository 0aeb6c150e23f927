#pragma once
// The static registry where every subsystem looks configuration up at run time. The lists start
// empty; LoadConfiguration fills them once from the loaded content pack, and from then on they
// only grow (downloadable content appends). Lists are handed out by reference, so a holder sees
// later additions; where the list is a registry's own (contract prerequisites and objectives,
// blueprints, passenger services), additions also change that registry's list in memory.
//
// Lookups are linear searches in list order with ordinal id comparison; the first match wins.
// Main thread only. A runtime reset empties everything (the lists, not the assets they point to).
// Declared here with the pack's types only named, so that the foundation may ask it; defined in
// data/config/GameData.cpp, beside the types it reads.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/core/MissionType.h"

namespace airport {

class Airline;
class AircraftModel;
class AirlinePassConfig;
class Blueprint;
class BuildableConfiguration;
class BuildableSkin;
class ContentPack;
class ContractObjectiveData;
class ContractPrerequisite;
class Livery;
class MissionData;
class PaxServiceConfig;
class Service;

class GameData {
public:
    static std::vector<Airline*>& AllAirlines();
    static std::vector<Service*>& AllServices();
    static std::vector<ContractPrerequisite*>& AllContractPrerequisites();
    static std::vector<ContractObjectiveData*>& AllContractObjectives();
    static std::vector<AircraftModel*>& AllAircraftModels();
    static std::vector<AirlinePassConfig*>& AllAirlinePasses();
    static std::vector<Blueprint*>& AllBlueprints();
    static std::vector<BuildableSkin*>& AllBuildableSkins();
    // The loaded buildable templates: every catalogue entry of the pack, which carries its kind and
    // authored points (there are no scene templates to load).
    static std::vector<BuildableConfiguration*>& AllBuildableTemplates();
    static std::vector<PaxServiceConfig*>& AllPaxServices();
    static std::vector<MissionData*>& AllMissions();
    static std::vector<std::string>& AllFeatureIds();
    // Absent (null) until set by the initializer; the list is the initializer's own.
    static const std::vector<std::string>* AllFunnelIds();
    static void SetAllFunnelIds(const std::vector<std::string>* funnelIds);
    // Absent (null) until the configuration is loaded.
    static const std::map<HaulType, std::vector<std::string>>* AllDestinationTablesByHaulType();

    // The loaded buildable templates (GameAssetCache) not marked uneditable, evaluated on each call.
    static std::vector<BuildableConfiguration*> AllBuildables();

    // Filters of AllAirlines by the initializer's current id lists, evaluated on each call.
    static std::vector<Airline*> UnlockableAirlines();
    static std::vector<Airline*> FarmableAirlines();

    static Airline* GetAirline(std::string_view airlineId);
    static MissionData* GetMission(std::string_view missionId);
    static std::vector<MissionData*> GetMissionsOfType(MissionType type);
    // An unknown id logs a warning and gives null: a saved contract that names an objective that
    // no longer exists keeps its other objectives.
    static ContractObjectiveData* GetContractObjective(std::string_view objectiveId);
    static AirlinePassConfig* GetAirlinePass(std::string_view airlineId);
    static Blueprint* GetBlueprint(std::string_view id);
    static BuildableSkin* GetBuildableSkin(std::string_view id);
    // The loaded template of that buildable id; null for an id the loaded templates do not include.
    static BuildableConfiguration* GetBuildableTemplate(std::string_view buildableId);
    static AircraftModel* GetAircraft(std::string_view id);

    // Registers a downloaded livery with its aircraft model (and the model of its airline's
    // probability entry); logs an error and changes nothing when either is missing.
    static void AddRemoteLivery(Livery* livery);

    // Copies the registries of the pack into the lists, as the game-data initializer does.
    static void LoadConfiguration(const ContentPack& pack);

    static constexpr const char* kNotFoundInGameData = " not found in game data!";
    static constexpr const char* kNotFoundInProbabilities = " not found in airline model probabilities!";
};

}  // namespace airport
