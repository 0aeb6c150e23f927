// Every configuration class the content pack can name, registered in one place so that the
// linker keeps classes that only data refers to.
#include "foundation/config/AircraftFlowInfo.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/AircraftSpeedInfo.h"
#include "foundation/config/Airline.h"
#include "foundation/config/AirlineObjectiveData.h"
#include "foundation/config/AirlinePassConfig.h"
#include "foundation/config/AirlinePaxSatisfaction.h"
#include "foundation/config/AirlineRelationshipInfo.h"
#include "foundation/config/Blueprint.h"
#include "foundation/config/BuildableConfiguration.h"
#include "foundation/config/BuildableParticlesInfo.h"
#include "foundation/config/BuildableSkin.h"
#include "foundation/config/BuildableViewInfo.h"
#include "foundation/config/BuildableLevelRewardTable.h"
#include "foundation/config/AirportLayout.h"
#include "foundation/config/BuilderConfigInfo.h"
#include "foundation/config/CateringService.h"
#include "foundation/config/ContractObjectiveData.h"
#include "foundation/config/ContractPrerequisite.h"
#include "foundation/config/CronConfig.h"
#include "foundation/config/FinanceArrayConfiguration.h"
#include "foundation/config/DateInfo.h"
#include "foundation/config/DefaultBuildables.h"
#include "foundation/config/ContractGeneration.h"
#include "foundation/config/FuelService.h"
#include "foundation/config/FuelServiceGlobalInfo.h"
#include "foundation/config/GameAircraftModels.h"
#include "foundation/config/GameAirlinePasses.h"
#include "foundation/config/GameAirlines.h"
#include "foundation/config/GameBlueprints.h"
#include "foundation/config/GameBuildables.h"
#include "foundation/config/GameContractObjectives.h"
#include "foundation/config/GameContractPrerequisites.h"
#include "foundation/config/GameDataInitializerInfo.h"
#include "foundation/config/GameEngineInfo.h"
#include "foundation/config/GameEngineSpeedValues.h"
#include "foundation/config/GameFeatureIds.h"
#include "foundation/config/GameFlightDestinations.h"
#include "foundation/config/GameMissions.h"
#include "foundation/config/GamePaxServices.h"
#include "foundation/config/GameServices.h"
#include "foundation/config/GeneralAviationAircraftModel.h"
#include "foundation/config/GeneralAviationInfo.h"
#include "foundation/config/GenericAircraftType.h"
#include "foundation/config/GridInfo.h"
#include "foundation/config/InspectionService.h"
#include "foundation/config/Livery.h"
#include "foundation/config/MissionData.h"
#include "foundation/config/MissionSettings.h"
#include "foundation/config/PAXAircraftType.h"
#include "foundation/config/PassengerInfo.h"
#include "foundation/config/PassengerVisualInfo.h"
#include "foundation/config/PaxDensityInfo.h"
#include "foundation/config/PaxSatisfactionConfig.h"
#include "foundation/config/PaxServiceConfig.h"
#include "foundation/config/EngineSeatPackageInfo.h"
#include "foundation/config/PAXServiceInfo.h"
#include "foundation/config/QueueInfo.h"
#include "foundation/config/ShopInfo.h"
#include "foundation/config/PlayFabSaveUploadCronConfig.h"
#include "foundation/config/PlayerLevelSettings.h"
#include "foundation/config/PlayerInfo.h"
#include "foundation/config/ServerUpdatableConfig.h"
#include "foundation/config/SimulationEngineInfo.h"
#include "foundation/config/SpeedByWear.h"
#include "foundation/config/SunConfig.h"
#include "foundation/config/TruckLineRendererInfo.h"
#include "foundation/config/VehicleInfo.h"
#include "foundation/config/WearType.h"
#include "foundation/config/AoEInfo.h"
#include "foundation/config/AsphaltInfo.h"
#include "foundation/config/CapacityInfo.h"
#include "foundation/config/ContractRefreshInfo.h"
#include "foundation/config/ContractsToGenerateInfo.h"
#include "foundation/config/ContractsToSignLimitInfo.h"
#include "foundation/config/FlowUpgradeInfo.h"
#include "foundation/config/HaulTypeCompatibilityInfo.h"
#include "foundation/config/ItemProductionInfo.h"
#include "foundation/config/RoadMarkingsInfo.h"
#include "foundation/config/SpeedInfo.h"
#include "foundation/config/EquipmentInfo.h"
#include "foundation/config/EngineRunwayInfo.h"
#include "foundation/config/TaxiwayInfo.h"
#include "foundation/config/GeneralAviationRampInfo.h"
#include "foundation/config/RampInfo.h"
#include "foundation/config/EngineFuelDepotInfo.h"
#include "foundation/config/ServiceInfo.h"
#include "foundation/config/VehicleDepotInfo.h"
#include "foundation/config/SupplyLimitInfo.h"
#include "foundation/config/TimerUpgradeInfo.h"
#include "foundation/config/TruckCountUpgradeInfo.h"
#include "foundation/config/TruckLevelUpgradeInfo.h"
#include "foundation/config/WearReductionInfo.h"
#include "foundation/config/AdministrativeBuildingInfo.h"
#include "foundation/config/EngineWorksiteInfo.h"
#include "foundation/config/MaintenanceAgentCountInfo.h"
#include "foundation/config/MaintenanceAgentLevelInfo.h"
#include "foundation/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "foundation/config/PlaneHangarInfo.h"
#include "foundation/config/LiveEventData.h"
#include "foundation/config/CurrencyInfo.h"
#include "foundation/config/CurrencySettings.h"
// The contract scoring's configuration.
#include "foundation/config/ContractScoreInfo.h"
// The contract settings and the planning slots.
#include "foundation/config/ContractSettings.h"

namespace airport {

// Fills the table from which ConfigTypes::Create builds an asset by its class name.
// ContentPack::Load calls this before it reads the first file, and a name that Create does not
// find stops the load with "unknown configuration class". A new configuration class needs its
// header included above and one line here before a file can name it.
void ConfigTypes::RegisterBuiltInTypes() {
    // The lambda initialises a static local, so it runs on the first call and later calls skip it;
    // that lets each Load call this function without adding the types again. The language makes
    // other threads wait while the first run is in progress. Should an Add throw, the static stays
    // uninitialised and the next call starts over from the first type.
    static const bool registered = [] {
        // The template argument is the class that is built, the string is the name a file gives in
        // "$type". The two are separate, so a class can be renamed in C++ without touching the
        // content files as long as its string stays. For a type listed in
        // ContentPack::RequiredFiles the string must also equal the typeName there, because that
        // is what Load passes to Create when the file has no "$type".
        Add<GameEngineInfo>("GameEngineInfo");
        Add<DateInfo>("DateInfo");
        Add<GameEngineSpeedValues>("GameEngineSpeedValues");
        Add<SimulationEngineInfo>("SimulationEngineInfo");
        Add<CronConfig>("CronConfig");
        // Unlike the types just before and after it, this one has no fixed file in
        // ContentPack::RequiredFiles, so a file in an asset folder that holds it has to name the
        // class in "$type".
        Add<FinanceArrayConfiguration>("FinanceArrayConfiguration");
        Add<PlayFabSaveUploadCronConfig>("PlayFabSaveUploadCronConfig");
        Add<PlayerLevelSettings>("PlayerLevelSettings");
        Add<GridInfo>("GridInfo");
        Add<SunConfig>("SunConfig");
        Add<FuelServiceGlobalInfo>("FuelServiceGlobalInfo");
        Add<ContractGenerationConfig>("ContractGenerationConfig");
        Add<ContractSettings>("ContractSettings");
        Add<PlanningSlotsConfig>("PlanningSlotsConfig");
        Add<SpeedByWear>("SpeedByWear");
        Add<TruckLineRendererInfo>("TruckLineRendererInfo");
        // Registering a class puts no limit on how many files use it: each file becomes its own
        // object. Load tells them apart by id, which must be unique over the whole pack and not
        // just within a class, so a FuelService and a CateringService with the same id are refused
        // as duplicates.
        Add<FuelService>("FuelService");
        Add<CateringService>("CateringService");
        Add<InspectionService>("InspectionService");
        Add<FuelTruckInfo>("FuelTruckInfo");
        Add<CateringTruckInfo>("CateringTruckInfo");
        Add<InspectionCarInfo>("InspectionCarInfo");
        Add<PushBackTruckInfo>("PushBackTruckInfo");
        Add<StairTruckInfo>("StairTruckInfo");
        // The types from here to GameBlueprints each have a fixed file in
        // ContentPack::RequiredFiles, such as GameServices.json. Without its line here such a file
        // cannot be turned into an asset, and the load stops there even if the asset folders are
        // in order.
        Add<GameServices>("GameServices");
        Add<GameAirlines>("GameAirlines");
        Add<GameAircraftModels>("GameAircraftModels");
        Add<GameAirlinePasses>("GameAirlinePasses");
        Add<GameBuildables>("GameBuildables");
        Add<GameContractObjectives>("GameContractObjectives");
        Add<GameContractPrerequisites>("GameContractPrerequisites");
        Add<GameFeatureIds>("GameFeatureIds");
        Add<GameFlightDestinations>("GameFlightDestinations");
        Add<GameMissions>("GameMissions");
        Add<GamePaxServices>("GamePaxServices");
        Add<GameBlueprints>("GameBlueprints");
        // The order of the lines does not matter for references between assets. All these classes
        // are known before the first file is read, and ids are looked up after the last one, so an
        // asset may refer to one whose class is added further down.
        Add<Airline>("Airline");
        Add<AircraftModel>("AircraftModel");
        Add<Livery>("Livery");
        Add<GenericAircraftType>("GenericAircraftType");
        Add<PAXAircraftType>("PAXAircraftType");
        Add<PaxDensityInfo>("PaxDensityInfo");
        Add<PassengerInfo>("PassengerInfo");
        Add<PassengerVisualInfo>("PassengerVisualInfo");
        Add<PlayerInfo>("PlayerInfo");
        Add<AirlinePaxSatisfaction>("AirlinePaxSatisfaction");
        Add<PaxSatisfactionConfig>("PaxSatisfactionConfig");
        Add<GeneralAviationAircraftModel>("GeneralAviationAircraftModel");
        Add<AircraftSpeedInfo>("AircraftSpeedInfo");
        Add<AircraftFlowInfo>("AircraftFlowInfo");
        Add<GeneralAviationInfo>("GeneralAviationInfo");
        // A pass links to assets of other classes in this list, among them Airline, Livery,
        // Blueprint and BuildableSkin. If one of those lines goes, its files can no longer be
        // loaded and the passes that name them lose their targets.
        Add<AirlinePassConfig>("AirlinePassConfig");
        Add<ContractObjectiveData>("ContractObjectiveData");
        // The contract prerequisites, one type per kind.
        Add<CheckInCapacityContractPrerequisite>("CheckInCapacityContractPrerequisite");
        Add<EquipmentCapacityContractPrerequisite>("EquipmentCapacityContractPrerequisite");
        Add<HaveBuildableWithUpgradePrerequisite>("HaveBuildableWithUpgradePrerequisite");
        Add<OwnBuildableOfLevelContractPrerequisite>("OwnBuildableOfLevelContractPrerequisite");
        Add<OwnBuildablesInAreaContractPrerequisite>("OwnBuildablesInAreaContractPrerequisite");
        Add<OwnStairTrucksContractPrerequisite>("OwnStairTrucksContractPrerequisite");
        Add<AirlineObjectiveData>("AirlineObjectiveData");
        Add<AirlineRelationshipInfo>("AirlineRelationshipInfo");
        Add<MissionData>("MissionData");
        Add<MissionSettings>("MissionSettings");
        Add<PaxServiceConfig>("PaxServiceConfig");
        // Blueprint and BuildableSkin add no fields of their own, yet each needs its own class
        // name: a resolved reference is checked against the type it expects, so the id of a
        // Blueprint is not accepted where a BuildableSkin is wanted. Their files may hold just
        // "$type" and what the base class reads; another field is reported as unknown.
        Add<Blueprint>("Blueprint");
        Add<BuildableSkin>("BuildableSkin");
        Add<BuildableViewInfo>("BuildableViewInfo");
        Add<BuildableParticlesInfo>("BuildableParticlesInfo");
        Add<BuildableParticlesStateInfo>("BuildableParticlesStateInfo");
        Add<WearType>("WearType");
        Add<EquipmentInfo>("EquipmentInfo");
        Add<TaxiwayInfo>("TaxiwayInfo");
        Add<EngineRunwayInfo>("EngineRunwayInfo");
        Add<RampInfo>("RampInfo");
        Add<GeneralAviationRampInfo>("GeneralAviationRampInfo");
        Add<ServiceInfo>("ServiceInfo");
        Add<EngineFuelDepotInfo>("EngineFuelDepotInfo");
        Add<VehicleDepotInfo>("VehicleDepotInfo");
        Add<PAXServiceInfo>("PAXServiceInfo");
        Add<ShopInfo>("ShopInfo");
        Add<EngineSeatPackageInfo>("EngineSeatPackageInfo");
        Add<QueueInfo>("QueueInfo");
        Add<CurrencyInfo>("CurrencyInfo");
        Add<CurrencySettings>("CurrencySettings");
        Add<LiveEventData>("LiveEventData");
        Add<AoEInfo>("AoEInfo");
        Add<AsphaltInfo>("AsphaltInfo");
        Add<CapacityInfo>("CapacityInfo");
        Add<ContractRefreshInfo>("ContractRefreshInfo");
        Add<ContractsToGenerateInfo>("ContractsToGenerateInfo");
        Add<ContractsToSignLimitInfo>("ContractsToSignLimitInfo");
        Add<FlowUpgradeInfo>("FlowUpgradeInfo");
        Add<HaulTypeCompatibilityInfo>("HaulTypeCompatibilityInfo");
        Add<ItemProductionInfo>("ItemProductionInfo");
        Add<RoadMarkingsInfo>("RoadMarkingsInfo");
        Add<SpeedInfo>("SpeedInfo");
        Add<SupplyLimitInfo>("SupplyLimitInfo");
        Add<TimerUpgradeInfo>("TimerUpgradeInfo");
        Add<TruckCountUpgradeInfo>("TruckCountUpgradeInfo");
        Add<TruckLevelUpgradeInfo>("TruckLevelUpgradeInfo");
        Add<WearReductionInfo>("WearReductionInfo");
        Add<MaintenanceAgentLevelInfo>("MaintenanceAgentLevelInfo");
        Add<MaintenanceAgentCountInfo>("MaintenanceAgentCountInfo");
        Add<PlaneHangarHaulTypeUpgradeInfo>("PlaneHangarHaulTypeUpgradeInfo");
        Add<AdministrativeBuildingInfo>("AdministrativeBuildingInfo");
        Add<EngineWorksiteInfo>("EngineWorksiteInfo");
        Add<PlaneHangarInfo>("PlaneHangarInfo");
        // The kind of a buildable comes from the template inside its entry and not from the class
        // name, so the different kinds share this one line.
        Add<BuildableConfiguration>("BuildableConfiguration");
        Add<DefaultBuildables>("DefaultBuildables");
        Add<AirportLayout>("AirportLayout");
        Add<BuilderConfigInfo>("BuilderConfigInfo");
        Add<GameDataInitializerInfo>("GameDataInitializerInfo");
        Add<BuildableLevelRewardTable>("BuildableLevelRewardTable");
        // The contract scoring's configuration.
        Add<ObjectiveComputerInfo>("ObjectiveComputerInfo");
        Add<ServiceComputerInfo>("ServiceComputerInfo");
        Add<ComfortComputerInfo>("ComfortComputerInfo");
        Add<TimelinessComputerInfo>("TimelinessComputerInfo");
        Add<FlightPenaltyInfo>("FlightPenaltyInfo");
        Add<MasterContractScoreInfo>("MasterContractScoreInfo");
        Add<FlightScoreInfo>("FlightScoreInfo");
        // The value has no meaning of its own; it gives the static something to be initialised
        // with, and the cast to void below keeps the compiler from warning about an unused
        // variable.
        return true;
    }();
    (void)registered;
}

}  // namespace airport
