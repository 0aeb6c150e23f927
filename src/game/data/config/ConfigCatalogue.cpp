// Every configuration class the content pack can name, registered in one place so that the
// linker keeps classes that only data refers to.
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineObjectiveData.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/AdData.h"
#include "game/data/config/AdUnit.h"
#include "game/data/config/QuenbyAdsConfig.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableActionButtonInfo.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableParticlesInfo.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/BuildableLevelRewardTable.h"
#include "game/data/config/AirportLayout.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/CateringService.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractObjectiveKinds.h"
#include "game/data/config/AirlineObjectiveKinds.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/CronConfig.h"
#include "game/data/config/FinanceArrayConfiguration.h"
#include "game/data/config/DateInfo.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/FuelService.h"
#include "game/data/config/FuelServiceGlobalInfo.h"
#include "game/data/config/GameAircraftModels.h"
#include "game/data/config/GameAirlinePasses.h"
#include "game/data/config/GameAirlines.h"
#include "game/data/config/GameBlueprints.h"
#include "game/data/config/GameBuildables.h"
#include "game/data/config/GameContractObjectives.h"
#include "game/data/config/GameContractPrerequisites.h"
#include "game/data/config/GameDataInitializerInfo.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/config/GameEngineSpeedValues.h"
#include "game/data/config/GameFeatureIds.h"
#include "game/data/config/GameFlightDestinations.h"
#include "game/data/config/GameMissions.h"
#include "game/data/config/ReconnectionPopupAnimationInfo.h"
#include "game/data/config/tutorial/GameInteraction.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/data/config/tutorial/TutorialActionKinds.h"
#include "game/data/config/tutorial/TutorialWatchKinds.h"
#include "game/data/config/tutorial/TutorialDialogKinds.h"
#include "game/data/config/tutorial/FTUEAnimationHandle.h"
#include "game/data/config/tutorial/TutorialUIElementActions.h"
#include "game/data/config/GamePaxServices.h"
#include "game/data/config/GameServices.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/MicroUIConfig.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/GridInfo.h"
#include "game/data/config/InspectionService.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MaterialInfo.h"
#include "game/data/config/AnimationTextureInfo.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/MissionKinds.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/config/PlayMissionKinds.h"
#include "game/data/config/AirportWorthInfo.h"
#include "game/data/config/PushNotificationInfo.h"
#include "game/data/config/IconTable.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/SnowInfo.h"
#include "game/data/config/NotificationChannels.h"
#include "game/data/config/ImageHost.h"
#include "game/data/config/AirlinePassRewardUIConfig.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/PassengerVisualInfo.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/PAXServiceInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/PlayFabSaveUploadCronConfig.h"
#include "game/data/config/StoreInfo.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/data/config/PlaneHangarCameraInfo.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/PlayerInfo.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/data/config/SpeedByWear.h"
#include "game/data/config/SunConfig.h"
#include "game/data/config/PlayerExperienceAnimationConfig.h"
#include "game/data/config/LevelUpPopupConfiguration.h"
#include "game/data/config/AppRatingTriggerSettings.h"
#include "game/data/config/HygieneHeatMapInfo.h"
#include "game/data/config/PreloadingConfig.h"
#include "game/data/config/ContentWindowTemplate.h"
#include "game/data/config/TruckLineRendererInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/config/WearType.h"
#include "game/data/config/AoEInfo.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/EngineRunwayInfo.h"
#include "game/data/config/TaxiwayInfo.h"
#include "game/data/config/GeneralAviationRampInfo.h"
#include "game/data/config/RampInfo.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "game/data/config/SupplyLimitInfo.h"
#include "game/data/config/TimerUpgradeInfo.h"
#include "game/data/config/TruckCountUpgradeInfo.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/data/config/AdministrativeBuildingInfo.h"
#include "game/data/config/EngineWorksiteInfo.h"
#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/PlaneHangarInfo.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
// The contract scoring's configuration.
#include "game/data/config/ContractScoreInfo.h"
// The contract settings and the planning slots.
#include "game/data/config/ContractSettings.h"

namespace airport {

// Registers the built-in configuration classes under their names. A static library's object file
// is linked only when something refers to it, and each Add below refers to its class through the
// template argument, so the list itself does the keeping. Including a header is not enough: a
// class that has neither a line here nor a place in RegisterPlayMissionKindTypes is not registered
// by this function. A new configuration class therefore needs two edits in this file, the include
// and the Add.
void ConfigTypes::RegisterBuiltInTypes() {
    // A function-local static is initialised once, on the first call, so the lambda runs then and
    // later calls skip the whole list. Threads that arrive during the first run wait for it to
    // finish. If an Add throws, the static stays uninitialised and the next call starts again from
    // the first line. Nothing called from inside the lambda may call RegisterBuiltInTypes again,
    // because re-entering the initialiser of a local static is undefined behaviour. The lambda
    // captures nothing, so the functions it calls need no object.
    static const bool registered = [] {
        // The template argument picks the C++ class and the string is the name it is registered
        // under. The compiler does not compare the two: a line with one class and another class's
        // name still builds, so check both halves after copying a line. Renaming a class in code
        // leaves the string as it was; changing the string as well changes the name that content
        // has to use.
        Add<GameEngineInfo>("GameEngineInfo");
        Add<DateInfo>("DateInfo");
        Add<GameEngineSpeedValues>("GameEngineSpeedValues");
        Add<SimulationEngineInfo>("SimulationEngineInfo");
        Add<CronConfig>("CronConfig");
        Add<FinanceArrayConfiguration>("FinanceArrayConfiguration");
        Add<PlayFabSaveUploadCronConfig>("PlayFabSaveUploadCronConfig");
        Add<StoreInfo>("StoreInfo");
        Add<PlayerLevelSettings>("PlayerLevelSettings");
        Add<GridInfo>("GridInfo");
        Add<SunConfig>("SunConfig");
        Add<PlayerExperienceAnimationConfig>("PlayerExperienceAnimationConfig");
        Add<LevelUpPopupConfiguration>("LevelUpPopupConfiguration");
        Add<AppRatingTriggerSettings>("AppRatingTriggerSettings");
        Add<HygieneHeatMapInfo>("HygieneHeatMapInfo");
        Add<PreloadingConfig>("PreloadingConfig");
        Add<ContentWindowTemplate>("ContentWindowTemplate");
        Add<FuelServiceGlobalInfo>("FuelServiceGlobalInfo");
        // The type is ContractGenerationConfig while the include is ContractGeneration.h. The
        // registered name follows the class and not the header, so search this list by class name.
        Add<ContractGenerationConfig>("ContractGenerationConfig");
        Add<ContractSettings>("ContractSettings");
        Add<ContractBonusRewardSettings>("ContractBonusRewardSettings");
        Add<PlanningSlotsConfig>("PlanningSlotsConfig");
        // The advertising types are registered as separate concrete classes. AdUnit.h is included
        // above, but there is no entry named AdUnit, so content has to name RewardedAdUnit or
        // InterstitialAdUnit and cannot ask this list for a general unit.
        Add<AdData>("AdData");
        Add<AdConfig>("AdConfig");
        Add<RewardedAdUnit>("RewardedAdUnit");
        Add<InterstitialAdUnit>("InterstitialAdUnit");
        Add<QuenbyAdsConfig>("QuenbyAdsConfig");
        Add<SpeedByWear>("SpeedByWear");
        Add<TruckLineRendererInfo>("TruckLineRendererInfo");
        // The services are registered by concrete kind. CateringService, for example, derives from
        // Service and its Read calls Service::Read before reading its own two fields, so the base
        // fields arrive through the concrete class. Service itself has no entry, and a new kind of
        // service needs a line of its own here.
        Add<FuelService>("FuelService");
        Add<CateringService>("CateringService");
        Add<InspectionService>("InspectionService");
        // No include bears the name of any of these five vehicle types, and VehicleInfo has no
        // entry although VehicleInfo.h is included. Each vehicle kind is registered under its own
        // name, so adding a kind means adding a line and not only extending the header.
        Add<FuelTruckInfo>("FuelTruckInfo");
        Add<CateringTruckInfo>("CateringTruckInfo");
        Add<InspectionCarInfo>("InspectionCarInfo");
        Add<PushBackTruckInfo>("PushBackTruckInfo");
        Add<StairTruckInfo>("StairTruckInfo");
        // The Game-prefixed names from here to GameBlueprints are types of their own, separate
        // from the similarly named single items further down: GameAirlines and Airline are two
        // entries, as are GameBlueprints and Blueprint. Registering one does not register the
        // other, so both lines are needed.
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
        Add<Airline>("Airline");
        Add<AircraftModel>("AircraftModel");
        Add<Livery>("Livery");
        Add<MaterialInfo>("MaterialInfo");
        Add<GenericAircraftType>("GenericAircraftType");
        // This name has PAX in capitals while PaxDensityInfo on the next line does not. The class
        // names differ in this way throughout the list, and each string repeats the capitals of
        // its class, so copy the spelling from the class declaration.
        Add<PAXAircraftType>("PAXAircraftType");
        Add<PaxDensityInfo>("PaxDensityInfo");
        Add<PassengerInfo>("PassengerInfo");
        Add<PassengerVisualInfo>("PassengerVisualInfo");
        Add<AnimationTextureInfo>("AnimationTextureInfo");
        Add<PlayerInfo>("PlayerInfo");
        Add<PlayerCameraInfo>("PlayerCameraInfo");
        Add<PlaneHangarCameraInfo>("PlaneHangarCameraInfo");
        Add<AirlinePaxSatisfaction>("AirlinePaxSatisfaction");
        Add<PaxSatisfactionConfig>("PaxSatisfactionConfig");
        Add<GeneralAviationAircraftModel>("GeneralAviationAircraftModel");
        Add<AircraftSpeedInfo>("AircraftSpeedInfo");
        Add<AircraftFlowInfo>("AircraftFlowInfo");
        Add<GeneralAviationInfo>("GeneralAviationInfo");
        Add<MicroUIConfig>("MicroUIConfig");
        Add<AirlinePassConfig>("AirlinePassConfig");
        // The general ContractObjectiveData is registered as well as its specific kinds, so the
        // plain name is also a valid entry. The contract prerequisites below differ:
        // ContractPrerequisite.h is included, but only the specific prerequisites have lines.
        Add<ContractObjectiveData>("ContractObjectiveData");
        // The contract objective kinds.
        Add<LandingDelayObjectiveData>("LandingDelayObjectiveData");
        // Landing and take-off delays are two classes with two names. Content that names one kind
        // does not get the other, so a change to how either is read has to be checked in both
        // classes.
        Add<TakeOffDelayObjectiveData>("TakeOffDelayObjectiveData");
        Add<DisembarkationDurationObjectiveData>("DisembarkationDurationObjectiveData");
        Add<BoardingRateObjectiveData>("BoardingRateObjectiveData");
        Add<CheckInRateObjectiveData>("CheckInRateObjectiveData");
        Add<FlightCompletionObjectiveData>("FlightCompletionObjectiveData");
        Add<WearObjectiveData>("WearObjectiveData");
        // The three PaxCountPer names and PaxCountOverSatisfactionObjectiveData differ only in the
        // middle of long identifiers. As a mismatch between class and string compiles, compare the
        // whole name when editing one of these lines.
        Add<PaxCountOverSatisfactionObjectiveData>("PaxCountOverSatisfactionObjectiveData");
        Add<PaxCountPerAreaDensityObjectiveData>("PaxCountPerAreaDensityObjectiveData");
        Add<PaxCountPerAreaSpeedObjectiveData>("PaxCountPerAreaSpeedObjectiveData");
        Add<PaxCountPerServiceObjectiveData>("PaxCountPerServiceObjectiveData");
        Add<PaxThroughPreferredBuildableObjectiveData>("PaxThroughPreferredBuildableObjectiveData");
        // The doubled S in PAXSS is part of the class name and of the registered name. Correcting
        // the spelling in the string alone would register the class under a name that existing
        // content does not use.
        Add<GeneralPAXSSatisfactionObjectiveData>("GeneralPAXSSatisfactionObjectiveData");
        // The density and speed averages per area are separate from the PaxCountPerArea kinds
        // above, although they share the words area, density and speed. Pick the entry by its full
        // name when tracing a content item to its class.
        Add<DensityAveragePerAreaObjectiveData>("DensityAveragePerAreaObjectiveData");
        Add<SpeedAveragePerAreaObjectiveData>("SpeedAveragePerAreaObjectiveData");
        // The contract prerequisites, one type per kind.
        Add<CheckInCapacityContractPrerequisite>("CheckInCapacityContractPrerequisite");
        Add<EquipmentCapacityContractPrerequisite>("EquipmentCapacityContractPrerequisite");
        // This name ends in UpgradePrerequisite, without the word Contract that the other
        // prerequisites carry before Prerequisite. Content has to use the shorter form, and a
        // search for ContractPrerequisite will pass over this line.
        Add<HaveBuildableWithUpgradePrerequisite>("HaveBuildableWithUpgradePrerequisite");
        Add<OwnBuildableOfLevelContractPrerequisite>("OwnBuildableOfLevelContractPrerequisite");
        Add<OwnBuildablesInAreaContractPrerequisite>("OwnBuildablesInAreaContractPrerequisite");
        Add<OwnStairTrucksContractPrerequisite>("OwnStairTrucksContractPrerequisite");
        // As with the contract objectives, the general AirlineObjectiveData has its own entry next
        // to the specific kinds. The kinds that follow end in UnlockData instead of ObjectiveData,
        // so the shared ending cannot be used to find the whole family.
        Add<AirlineObjectiveData>("AirlineObjectiveData");
        // The airline-unlock condition kinds.
        Add<AircraftTypeCertifiedUnlockData>("AircraftTypeCertifiedUnlockData");
        // CompleteContractsWithOtherAirlineUnlockData and SignContractsWithOtherAirlineUnlockData
        // are distinct conditions with almost the same name. The first word is what separates
        // them, both in the class and in the string.
        Add<CompleteContractsWithOtherAirlineUnlockData>("CompleteContractsWithOtherAirlineUnlockData");
        Add<GlobalSatisfactionUnlockData>("GlobalSatisfactionUnlockData");
        Add<PlacedBuildableUnlockData>("PlacedBuildableUnlockData");
        Add<RelationshipWithOtherAirlineUnlockData>("RelationshipWithOtherAirlineUnlockData");
        Add<SignContractsWithOtherAirlineUnlockData>("SignContractsWithOtherAirlineUnlockData");
        Add<AirlineRelationshipInfo>("AirlineRelationshipInfo");
        // The mission types start here with the general MissionData. The specific ones come in
        // parallel sets: building and owning each have an Element, an ElementCategory and an
        // ElementSubCategory class. A change to one set often has a counterpart in the other, and
        // each class needs its own line because nothing here registers a family at once.
        Add<MissionData>("MissionData");
        Add<BuildElementMissionData>("BuildElementMissionData");
        Add<BuildElementCategoryMissionData>("BuildElementCategoryMissionData");
        Add<BuildElementSubCategoryMissionData>("BuildElementSubCategoryMissionData");
        Add<PlaceBuildableMissionData>("PlaceBuildableMissionData");
        Add<OwnElementMissionData>("OwnElementMissionData");
        Add<OwnElementCategoryMissionData>("OwnElementCategoryMissionData");
        Add<OwnElementSubCategoryMissionData>("OwnElementSubCategoryMissionData");
        Add<OwnItemTypeCountMissionData>("OwnItemTypeCountMissionData");
        Add<RemoveWorksiteMissionData>("RemoveWorksiteMissionData");
        Add<BuildOperationalRampMissionData>("BuildOperationalRampMissionData");
        Add<ExpandTaxiwayMissionData>("ExpandTaxiwayMissionData");
        Add<AsphaltMaximumLevelRampCountMissionData>("AsphaltMaximumLevelRampCountMissionData");
        // Adds a further group of types that are not named in this function. The call sits inside
        // the lambda so that it shares the run-once guard; moved outside, it would run on every
        // call of RegisterBuiltInTypes. If a mission type cannot be found in this list, look in
        // RegisterPlayMissionKindTypes before adding a line, or the same type may end up
        // registered from two places.
        RegisterPlayMissionKindTypes();
        Add<AirportWorthInfo>("AirportWorthInfo");
        Add<PushNotificationInfo>("PushNotificationInfo");
        // The list is not sorted by name or by header. UIPlanningInfo, AircraftTimeSpreadConfig,
        // MicroMessageConfig, UISelectInfo, AircraftPopupTimerStyle and AnalyticsInfo have no
        // include of their own name above, so their declarations come through headers named
        // otherwise. Removing an include because its name appears unused in this function can
        // therefore break the build.
        Add<UIPlanningInfo>("UIPlanningInfo");
        Add<AircraftTimeSpreadConfig>("AircraftTimeSpreadConfig");
        Add<MicroMessageConfig>("MicroMessageConfig");
        Add<UISelectInfo>("UISelectInfo");
        Add<IconTable>("IconTable");
        Add<AircraftPopupTimerStyle>("AircraftPopupTimerStyle");
        Add<DailyRewardsInfo>("DailyRewardsInfo");
        Add<AnalyticsInfo>("AnalyticsInfo");
        Add<SnowInfo>("SnowInfo");
        Add<NotificationChannelsInfo>("NotificationChannelsInfo");
        Add<ImageHostSettings>("ImageHostSettings");
        Add<AirlinePassRewardUIConfig>("AirlinePassRewardUIConfig");
        Add<AirlinePassCurrencyRewardUIConfig>("AirlinePassCurrencyRewardUIConfig");
        Add<AirlinePassRewardUIList>("AirlinePassRewardUIList");
        // MissionSettings stands apart from the mission types above. Position in the list carries
        // no grouping that the code relies on; only the pair of class and name matters.
        Add<MissionSettings>("MissionSettings");
        Add<PaxServiceConfig>("PaxServiceConfig");
        Add<Blueprint>("Blueprint");
        Add<BuildableSkin>("BuildableSkin");
        Add<BuildableActionButtonInfo>("BuildableActionButtonInfo");
        Add<BuildableSelectionActionButtonInfoTable>("BuildableSelectionActionButtonInfoTable");
        Add<BuildableViewInfo>("BuildableViewInfo");
        // BuildableParticlesInfo and BuildableParticlesStateInfo are two registrations, and only
        // the first has an include of the same name. Both lines have to stay if content names both
        // types.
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
        // PAXServiceInfo is not the PaxServiceConfig registered earlier. The two differ in
        // capitals as well as in the ending, so check which one a content item names before
        // following it to a class.
        Add<PAXServiceInfo>("PAXServiceInfo");
        Add<ShopInfo>("ShopInfo");
        Add<EngineSeatPackageInfo>("EngineSeatPackageInfo");
        Add<QueueInfo>("QueueInfo");
        Add<CurrencyInfo>("CurrencyInfo");
        Add<CurrencySettings>("CurrencySettings");
        // The single LiveEventData and the LiveEventDataList are registered separately. The list
        // type has no include of its own name.
        Add<LiveEventData>("LiveEventData");
        Add<LiveEventDataList>("LiveEventDataList");
        Add<AoEInfo>("AoEInfo");
        Add<AsphaltInfo>("AsphaltInfo");
        // CapacityInfo is an UpgradeInfoT over CapacityUpgradeLevel. Only the info class has an
        // entry: the level class, whose Read takes the capacity and its cost coefficient, is not
        // registered by name in this list. A new field on a level therefore belongs in the level's
        // Read and needs no change here, while a new info class does need a line.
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
        Add<BuildableConfiguration>("BuildableConfiguration");
        // BuilderConfigInfo refers to a DefaultBuildables by id, so this class has to be
        // registered for that reference to have a type. The field is not marked optional in the
        // content form, unlike the airport layout and the leveling data.
        Add<DefaultBuildables>("DefaultBuildables");
        Add<AirportLayout>("AirportLayout");
        // The builder's settings point by id at three other registered types: DefaultBuildables
        // and AirportLayout just above, and BuildableLevelRewardTable two lines below. The last
        // one shows that a type may be registered after a type that refers to it, so the lines are
        // not arranged by dependency.
        Add<BuilderConfigInfo>("BuilderConfigInfo");
        Add<GameDataInitializerInfo>("GameDataInitializerInfo");
        Add<BuildableLevelRewardTable>("BuildableLevelRewardTable");
        // The contract scoring's configuration.
        Add<ObjectiveComputerInfo>("ObjectiveComputerInfo");
        // The four ComputerInfo classes, the flight penalty and the two ScoreInfo classes are each
        // registered under a full name of their own. MasterContractScoreInfo and FlightScoreInfo
        // share an ending but are separate types.
        Add<ServiceComputerInfo>("ServiceComputerInfo");
        Add<ComfortComputerInfo>("ComfortComputerInfo");
        Add<TimelinessComputerInfo>("TimelinessComputerInfo");
        Add<FlightPenaltyInfo>("FlightPenaltyInfo");
        Add<MasterContractScoreInfo>("MasterContractScoreInfo");
        Add<FlightScoreInfo>("FlightScoreInfo");
        // The tutorial's content, its interaction switches and the step kinds played so far.
        Add<GameFunnels>("GameFunnels");
        // From here on the tutorial types use several prefixes, among them FTUE, Funnel and none
        // at all. The prefix is part of the registered name, so FTUEFunnelInfo cannot be shortened
        // to FunnelInfo in content.
        Add<FTUEFunnelInfo>("FTUEFunnelInfo");
        Add<FTUEBlockInfo>("FTUEBlockInfo");
        Add<MandatoryFunnels>("MandatoryFunnels");
        Add<FunnelDialogInfo>("FunnelDialogInfo");
        Add<CharacterInfo>("CharacterInfo");
        Add<FunnelGameScreenReference>("FunnelGameScreenReference");
        // FunnelUIComponentReference and FunnelDeactivatableUIComponentReference are different
        // entries. Content has to name the one whose class it means, as the shorter name does not
        // stand in for the longer one.
        Add<FunnelUIComponentReference>("FunnelUIComponentReference");
        Add<FunnelDeactivatableUIComponentReference>("FunnelDeactivatableUIComponentReference");
        Add<FunnelUIListReference>("FunnelUIListReference");
        Add<FunnelUISelectableReference>("FunnelUISelectableReference");
        // The interaction types are registered one by one, each under a name ending in
        // Interaction. GameInteraction has no entry even though GameInteraction.h is included, so
        // a new interaction switch needs its own line.
        Add<CameraControlInteraction>("CameraControlInteraction");
        Add<EquipmentDeselectionInteraction>("EquipmentDeselectionInteraction");
        Add<BuildableSelectionInteraction>("BuildableSelectionInteraction");
        Add<AircraftSelectionInteraction>("AircraftSelectionInteraction");
        Add<TruckSelectionInteraction>("TruckSelectionInteraction");
        Add<PlanningHoldFlightInteraction>("PlanningHoldFlightInteraction");
        Add<ContractSortInteraction>("ContractSortInteraction");
        Add<SaveLoadedTrigger>("SaveLoadedTrigger");
        Add<FTUEOnTimerOverEvent>("FTUEOnTimerOverEvent");
        Add<CheckpointAction>("CheckpointAction");
        // Showing and hiding are separate action classes and not one class with a flag. The pair
        // for the bottom HUD is here and the pair for the top HUD is further down, so a change
        // meant for all HUD actions has four classes to visit.
        Add<FTUEHideBottomHUDAction>("FTUEHideBottomHUDAction");
        Add<FTUEShowBottomHUDAction>("FTUEShowBottomHUDAction");
        Add<FTUEShowHomepageAction>("FTUEShowHomepageAction");
        Add<FTUEOpenContractShopAction>("FTUEOpenContractShopAction");
        Add<FTUEOpenManagementListAction>("FTUEOpenManagementListAction");
        Add<FTUEOpenMissionScreenAction>("FTUEOpenMissionScreenAction");
        Add<FTUEOpenPlanningAction>("FTUEOpenPlanningAction");
        Add<FTUECloseBuilderAction>("FTUECloseBuilderAction");
        Add<FTUECloseSkipTimeAction>("FTUECloseSkipTimeAction");
        Add<FTUEDontOpenBuilderAction>("FTUEDontOpenBuilderAction");
        Add<FTUEGoToExteriorAction>("FTUEGoToExteriorAction");
        Add<FTUEGoToInteriorAction>("FTUEGoToInteriorAction");
        // Three actions share the start FTUEMoveToLast: one for the last buildable, one for the
        // last active and one for the last inactive. Active and Inactive differ by two letters,
        // which makes these lines easy to mix up when editing.
        Add<FTUEMoveToLastBuildableAction>("FTUEMoveToLastBuildableAction");
        Add<FTUEMoveToLastActiveBuildableAction>("FTUEMoveToLastActiveBuildableAction");
        Add<FTUEMoveToLastInactiveBuildableAction>("FTUEMoveToLastInactiveBuildableAction");
        Add<FTUEShowBuildableFocusCameraHintAction>("FTUEShowBuildableFocusCameraHintAction");
        Add<FTUEShowBuildableHintAction>("FTUEShowBuildableHintAction");
        Add<FTUESelectBuildableAction>("FTUESelectBuildableAction");
        // This action has no Action at the end of its name, and neither do FTUEFreeInsideWorker,
        // FTUEFreeOutsideWorker, FTUEGiveCurrencyReward, FTUEGrantAirlineRelationship and
        // FTUEForceCollectMission below. A search for names ending in Action misses them.
        Add<FTUEDeselectAllBuildable>("FTUEDeselectAllBuildable");
        Add<FTUEPutAirlineFirstInAirlineUnlockAction>("FTUEPutAirlineFirstInAirlineUnlockAction");
        Add<FTUEPauseAction>("FTUEPauseAction");
        Add<FTUEUnpauseAction>("FTUEUnpauseAction");
        Add<FTUESkipTimeAction>("FTUESkipTimeAction");
        Add<FTUEForceSpeedUpAction>("FTUEForceSpeedUpAction");
        Add<FTUEFreeInsideWorker>("FTUEFreeInsideWorker");
        Add<FTUEFreeOutsideWorker>("FTUEFreeOutsideWorker");
        Add<FTUEGiveCurrencyReward>("FTUEGiveCurrencyReward");
        Add<FTUEGrantAirlineRelationship>("FTUEGrantAirlineRelationship");
        Add<FTUEForceCollectMission>("FTUEForceCollectMission");
        Add<FTUEHideTopHUDAction>("FTUEHideTopHUDAction");
        Add<FTUEShowTopHUDAction>("FTUEShowTopHUDAction");
        Add<FTUEEnablePlanningSidePanelAction>("FTUEEnablePlanningSidePanelAction");
        Add<FTUEForceOpenPlanningSidePanelAction>("FTUEForceOpenPlanningSidePanelAction");
        Add<FTUEForceClosePlanningSidePanelAction>("FTUEForceClosePlanningSidePanelAction");
        Add<FTUEForceKeepPlanningSidePanelOpenAction>("FTUEForceKeepPlanningSidePanelOpenAction");
        Add<FTUEShowPlanningGhostAction>("FTUEShowPlanningGhostAction");
        Add<FTUEHidePlanningGhostAction>("FTUEHidePlanningGhostAction");
        Add<FTUEForcePlanFlightAction>("FTUEForcePlanFlightAction");
        Add<FTUEShowBuildableConstructionZoneAction>("FTUEShowBuildableConstructionZoneAction");
        Add<FTUEGenerateContractAction>("FTUEGenerateContractAction");
        Add<FTUERefreshAdAction>("FTUERefreshAdAction");
        // The opened and closed triggers have near namesakes below: FTUEGameScreenIsOpenEvent,
        // FTUEGameScreenIsClosedEvent and GameScreenIsOpenUnlockCondition. They are different
        // classes, so a screen condition may have to be changed in more than one place.
        Add<GameScreenOpenedTrigger>("GameScreenOpenedTrigger");
        Add<GameScreenClosedTrigger>("GameScreenClosedTrigger");
        Add<ExteriorBuilderOpenedTrigger>("ExteriorBuilderOpenedTrigger");
        Add<InteriorBuilderOpenedTrigger>("InteriorBuilderOpenedTrigger");
        Add<FunnelCompletedTrigger>("FunnelCompletedTrigger");
        Add<MissionCompletedTrigger>("MissionCompletedTrigger");
        Add<AirlineRelationshipReachedTrigger>("AirlineRelationshipReachedTrigger");
        Add<ContractCompletedTrigger>("ContractCompletedTrigger");
        Add<AirlineUnlockableTrigger>("AirlineUnlockableTrigger");
        Add<SwitchToExteriorTrigger>("SwitchToExteriorTrigger");
        Add<SwitchToInteriorTrigger>("SwitchToInteriorTrigger");
        Add<HygieneModeEnabledTrigger>("HygieneModeEnabledTrigger");
        Add<SimulationEndedTrigger>("SimulationEndedTrigger");
        Add<NotEnoughWorkersTrigger>("NotEnoughWorkersTrigger");
        Add<ContractCompletedWithoutIncidentTrigger>("ContractCompletedWithoutIncidentTrigger");
        Add<TestTrigger>("TestTrigger");
        Add<CheckInDesksSaturatedTrigger>("CheckInDesksSaturatedTrigger");
        Add<SecurityGatesSaturatedTrigger>("SecurityGatesSaturatedTrigger");
        Add<PoliceControlsSaturatedTrigger>("PoliceControlsSaturatedTrigger");
        Add<WearValueReachedTrigger>("WearValueReachedTrigger");
        Add<VehicleBoughtTrigger>("VehicleBoughtTrigger");
        Add<FTUEGameScreenIsOpenEvent>("FTUEGameScreenIsOpenEvent");
        Add<FTUEGameScreenIsClosedEvent>("FTUEGameScreenIsClosedEvent");
        Add<FTUEIsInExteriorEvent>("FTUEIsInExteriorEvent");
        Add<FTUEIsInInteriorEvent>("FTUEIsInInteriorEvent");
        Add<FTUEIsOnHomePageEvent>("FTUEIsOnHomePageEvent");
        Add<FTUEManagementListIsOpenedEvent>("FTUEManagementListIsOpenedEvent");
        Add<FTUEOnBuildableSelectedEvent>("FTUEOnBuildableSelectedEvent");
        Add<FTUEOnGameLoadedEvent>("FTUEOnGameLoadedEvent");
        Add<FTUESimulationEndEvent>("FTUESimulationEndEvent");
        // HygieneModeEnabledCompletionEvent is registered next to, and not instead of,
        // HygieneModeEnabledTrigger. The same holds for other subjects in this list, where the
        // ending tells which class is meant.
        Add<HygieneModeEnabledCompletionEvent>("HygieneModeEnabledCompletionEvent");
        Add<InactiveBuildableAddedEvent>("InactiveBuildableAddedEvent");
        Add<FTUEOnAirlineUnlockedEvent>("FTUEOnAirlineUnlockedEvent");
        Add<FTUEOnBuilderCategoryChanged>("FTUEOnBuilderCategoryChanged");
        // Completing a funnel appears twice in the list, as FunnelCompletedTrigger and as this
        // autocompletion event. Missions, vehicles and built elements are likewise spread over
        // several endings, so follow the full name to the class.
        Add<FunnelCompletedAutocompletionEvent>("FunnelCompletedAutocompletionEvent");
        Add<PlayerLevelTooHighAutocompletionEvent>("PlayerLevelTooHighAutocompletionEvent");
        Add<AirlineUnlockedAutocompletionEvent>("AirlineUnlockedAutocompletionEvent");
        Add<BuildableIsBuiltAutocompletionEvent>("BuildableIsBuiltAutocompletionEvent");
        Add<VehicleBoughtAutocompletionEvent>("VehicleBoughtAutocompletionEvent");
        Add<MinLevelUnlockCondition>("MinLevelUnlockCondition");
        Add<MissionCompletedUnlockCondition>("MissionCompletedUnlockCondition");
        Add<GameScreenIsOpenUnlockCondition>("GameScreenIsOpenUnlockCondition");
        // IsInsideTerminal and ScreenStackIsHomepageOnly stand among the unlock conditions but do
        // not carry that ending. Content has to use these short names as they are.
        Add<IsInsideTerminal>("IsInsideTerminal");
        Add<RefreshContractAvailableUnlockCondition>("RefreshContractAvailableUnlockCondition");
        Add<ScreenStackIsHomepageOnly>("ScreenStackIsHomepageOnly");
        Add<BuildableIsBuiltUnlockCondition>("BuildableIsBuiltUnlockCondition");
        Add<AirlinePassRankReachedTrigger>("AirlinePassRankReachedTrigger");
        Add<AirlinePartnershipAvailableTrigger>("AirlinePartnershipAvailableTrigger");
        Add<AirlinesContractWithServiceTrigger>("AirlinesContractWithServiceTrigger");
        Add<BlueprintCollectedTrigger>("BlueprintCollectedTrigger");
        Add<ContractTypeInShopTrigger>("ContractTypeInShopTrigger");
        Add<ContractSignedTrigger>("ContractSignedTrigger");
        Add<ContractSlotsAllFilledTrigger>("ContractSlotsAllFilledTrigger");
        Add<BuilderHygieneElementSelectedTrigger>("BuilderHygieneElementSelectedTrigger");
        Add<FlightCompletedTrigger>("FlightCompletedTrigger");
        Add<InteriorWorkerAvailableTrigger>("InteriorWorkerAvailableTrigger");
        Add<ExteriorWorkerAvailableTrigger>("ExteriorWorkerAvailableTrigger");
        Add<BuildableValidatedTrigger>("BuildableValidatedTrigger");
        Add<ScreenElementVisibleTrigger>("ScreenElementVisibleTrigger");
        Add<PaxSatisfactionEventTrigger>("PaxSatisfactionEventTrigger");
        Add<FTUEOnScrollViewFinishedEvent>("FTUEOnScrollViewFinishedEvent");
        Add<FTUEDragAnimationEndedEvent>("FTUEDragAnimationEndedEvent");
        Add<FTUEOnPlanningSidePanelOpened>("FTUEOnPlanningSidePanelOpened");
        Add<FTUEOnPlanningSidePanelClosed>("FTUEOnPlanningSidePanelClosed");
        Add<FTUEOnFlightPlannedEvent>("FTUEOnFlightPlannedEvent");
        Add<FTUEScreenElementVisibleEvent>("FTUEScreenElementVisibleEvent");
        // ServiceVehicleLevelCompletionEvent ends in CompletionEvent, while its neighbour for
        // upgrade levels ends in AutocompletionEvent. The two endings are not interchangeable in
        // the registered names.
        Add<ServiceVehicleLevelCompletionEvent>("ServiceVehicleLevelCompletionEvent");
        Add<BuildableUpgradeLevelAutocompletionEvent>("BuildableUpgradeLevelAutocompletionEvent");
        Add<BuildableUpgradeLevelUnlockCondition>("BuildableUpgradeLevelUnlockCondition");
        Add<ServiceVehicleLevelUnlockCondition>("ServiceVehicleLevelUnlockCondition");
        Add<FTUEShowDialogAction>("FTUEShowDialogAction");
        Add<FTUEHideDialogAction>("FTUEHideDialogAction");
        Add<OnDialogEndEvent>("OnDialogEndEvent");
        Add<FTUEOnButtonClickedEvent>("FTUEOnButtonClickedEvent");
        Add<ButtonClickedTrigger>("ButtonClickedTrigger");
        Add<FTUEAutoScrollScrollView>("FTUEAutoScrollScrollView");
        Add<FTUEEnableButtonAction>("FTUEEnableButtonAction");
        Add<FTUEDisableComponentAction>("FTUEDisableComponentAction");
        Add<FTUEEnableComponentAction>("FTUEEnableComponentAction");
        Add<FTUEShowHintAction>("FTUEShowHintAction");
        Add<FTUEDisableInteractionAction>("FTUEDisableInteractionAction");
        Add<FTUEEnableInteractionAction>("FTUEEnableInteractionAction");
        Add<FTUEMoveHintBetweenComponents>("FTUEMoveHintBetweenComponents");
        // FTUEAnimationHandle is registered between the actions and has an include of its own. It
        // is neither named as an action nor as an event, so it is easy to overlook when the
        // surrounding lines are moved.
        Add<FTUEAnimationHandle>("FTUEAnimationHandle");
        Add<FTUEStartDragAnimationAction>("FTUEStartDragAnimationAction");
        Add<FTUEEndDragAnimationAction>("FTUEEndDragAnimationAction");
        Add<ReconnectionPopupAnimationInfo>("ReconnectionPopupAnimationInfo");
        // The value only gives the static something to hold; what counts is that the initialiser
        // has run to the end. On the first call control reaches this line after every registration
        // above, and on the second call the lambda is not entered at all. New registrations must
        // go above this line, since code after the return would never run.
        return true;
    }();
    (void)registered;
}

}  // namespace airport
