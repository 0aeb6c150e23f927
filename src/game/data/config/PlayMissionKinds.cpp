/*
 * Reads the fields that the mission kinds add to the common mission data, puts values into some of
 * their description texts, and registers the kinds by class name. A Read calls its base first and
 * then takes its own keys. Optional keys fall back to a default, null or an empty list when
 * absent, so that reading an object twice keeps nothing optional from the first pass. Placeholders
 * are filled at one of two stages: the airline's name in Description, the threshold and the rank
 * already in LocalizedDescriptionKey.
 */
#include "game/data/config/PlayMissionKinds.h"

#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/UpgradeInfo.h"

// The names by which a pack can give this nested enum. The specialisation must stand before any
// code that instantiates the template for this enum, hence its place above
// RelationshipWithAirlineMissionData::Read.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::RelationshipWithAirlineMissionData::RelationshipMissionType> {
    using E = airport::RelationshipWithAirlineMissionData::RelationshipMissionType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Earn", E::Earn}, {"Reach", E::Reach}};
};

namespace airport {
namespace {

// Reads a reference that may be missing. The target is set to null first, so a second read without
// the key drops the earlier object, and null reliably means that the key was not given.
template <class T>
void OptionalReference(ConfigReader& reader, std::string_view key, T*& target) {
    target = nullptr;
    if (reader.Has(key)) reader.Reference(key, target);
}

std::optional<std::string> Replace(std::optional<std::string> text, std::string_view placeholder, const std::string& value) {
    if (!text) return text;
    // The search goes on behind the inserted value, so a value that contains the placeholder
    // itself is not expanded again and the loop ends. "#RANK of #RANK" with "12" first becomes "12
    // of #RANK", the next search starts at index 2, and the result is "12 of 12".
    for (auto at = text->find(placeholder); at != std::string::npos; at = text->find(placeholder, at + value.size()))
        text->replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void AssignedTruckCountMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    // An absent key empties the list instead of leaving the trucks of an earlier read.
    _acceptedTrucks = reader.Has("acceptedTrucks") ? reader.EnumList<VehicleType>("acceptedTrucks") : std::vector<VehicleType>{};
}

void UpgradeEquipmentMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    // Needed because ReferenceList does not run when the key is absent, and the upgrades of an
    // earlier read would then stay. The other reference lists below are cleared for the same
    // reason.
    _possibleUpgrades.clear();
    if (reader.Has("possibleUpgrades")) reader.ReferenceList("possibleUpgrades", _possibleUpgrades);
}

void RepairEquipmentMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _possibleEquipments.clear();
    if (reader.Has("possibleEquipments")) reader.ReferenceList("possibleEquipments", _possibleEquipments);
}

void UseFeatureMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _featureId = reader.String("featureId", std::string());
}

// The base class builds the text, and the airline's name then replaces every #AIRLINE in it.
// Without an airline the base's text is returned as it is.
std::optional<std::string> AirlineMissionDataBase::Description(const std::string& variableReplacement) const {
    std::optional<std::string> text = MissionData::Description(variableReplacement);
    return _airline ? Replace(std::move(text), "#AIRLINE", _airline->ToString()) : text;
}

void SignContractsMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _contractType = reader.Has("contractType") ? reader.Enum<HaulType>("contractType") : HaulType::ShortHaul;
}

void SignPartnershipMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    OptionalReference(reader, "airline", _airline);
}

void PlaceContractMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _slotTime = reader.Has("slotTime") ? reader.Enum<airport::SlotTime>("slotTime") : airport::SlotTime::AM;
}

void CompleteContractsMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    OptionalReference(reader, "airline", _airline);
    // Kept apart from the type because Charter is stored when the key is absent; only this flag
    // tells a mission that asks for charters from one that names no type.
    _hasContractType = reader.Has("contractType");
    _contractType = _hasContractType ? reader.Enum<airport::ContractType>("contractType") : airport::ContractType::Charter;
}

// Only the airline is filled in at this level; the contract type is not put into the text.
std::optional<std::string> CompleteContractsMissionData::Description(const std::string& variableReplacement) const {
    return AirlineMissionDataBase::Description(variableReplacement);
}

void RelationshipWithAirlineMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    OptionalReference(reader, "airline", _airline);
    _missionRelationshipType = reader.Has("missionRelationshipType") ? reader.Enum<RelationshipMissionType>("missionRelationshipType")
                                                                     : RelationshipMissionType::Earn;
}

void AirlineRelationshipCountMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _relationshipThreshold = reader.Int("relationshipThreshold", 0);
}

// Works on what the base returns for the key, a stage before the one where #AIRLINE is filled. A
// threshold of 50 turns "#RELATIONSHIP" into "50"; an absent text stays absent.
std::optional<std::string> AirlineRelationshipCountMissionData::LocalizedDescriptionKey(const std::string& variableReplacement) const {
    return Replace(MissionData::LocalizedDescriptionKey(variableReplacement), "#RELATIONSHIP", std::to_string(_relationshipThreshold));
}

void AirlinePassRankReachedCountMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _useMaxRank = reader.Bool("useMaxRank", false);
    _rank = reader.Int("rank", 0);
}

// As with the threshold above, the number is written in plain digits without separators: rank 5
// turns "Reach #RANK" into "Reach 5".
std::optional<std::string> AirlinePassRankReachedCountMissionData::LocalizedDescriptionKey(const std::string& variableReplacement) const {
    return Replace(MissionData::LocalizedDescriptionKey(variableReplacement), "#RANK", std::to_string(_rank));
}

void FlightLicenseMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _haulType = reader.Has("haulType") ? reader.Enum<airport::HaulType>("haulType") : airport::HaulType::ShortHaul;
}

void AirlineFlightsCompletedMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    // Asked for without a test for the key, unlike the optional airlines above, because this
    // mission counts the flights of one given airline.
    reader.Reference("airline", _airline);
}

// Throws when the airline is still null. The check is apart from Read, so Read itself does not
// depend on the pointer being set by the time it returns. The error carries the path, the key and
// the mission's id, which lead to the entry to correct.
void AirlineFlightsCompletedMissionData::CheckReferences() const {
    if (!_airline) throw ContentPackError(Path(), "airline", "mission '" + Id() + "' needs the airline whose flights count");
}

void GetFlightThroughAirportMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _aircraftTypes.clear();
    if (reader.Has("aircraftTypes")) reader.ReferenceList("aircraftTypes", _aircraftTypes);
}

void GetPaxThroughAirportMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _acceptedPaxStages = reader.Has("acceptedPaxStages") ? reader.EnumList<PaxStage>("acceptedPaxStages") : std::vector<PaxStage>{};
}

void FlightsAverageMoodMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _minimumMood = reader.Float("minimumMood", 0.0f);
}

void PAXPerHourMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    // Here an absent key is a state of its own: no value means that the pack gave no list, which
    // stays distinct from a list that was given. The revenue mission below uses a plain list and
    // does not make that difference.
    _acceptedBuildables.reset();
    if (reader.Has("acceptedBuildables")) {
        // Creates the empty list that the next line fills; dereferencing an optional without a
        // value is undefined behaviour.
        _acceptedBuildables.emplace();
        reader.ReferenceList("acceptedBuildables", *_acceptedBuildables);
    }
}

void MoodFeedbackCountMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _minimumSatisfaction = reader.Float("minimumSatisfaction", 0.0f);
}

void PaxHappinessMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _minimumSatisfaction = reader.Float("minimumSatisfaction", 0.0f);
    OptionalReference(reader, "airline", _airline);
}

void PaxHappinessAboutEquipmentMissionData::Read(ConfigReader& reader) {
    // Goes through PaxHappinessMissionData so that the minimum satisfaction and the optional
    // airline are read too; calling MissionData::Read directly would leave them out.
    PaxHappinessMissionData::Read(reader);
    reader.Reference("buildable", _buildable);
}

void PaxHappinessForSpecificServiceMissionData::Read(ConfigReader& reader) {
    PaxHappinessMissionData::Read(reader);
    reader.Reference("service", _service);
}

void PaxGeneralSatisfactionMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _satisfactionGoal = reader.Float("satisfactionGoal", 0.0f);
}

void PaxUsedServiceBuildableMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _buildables.clear();
    if (reader.Has("buildables")) reader.ReferenceList("buildables", _buildables);
}

void ReachRevenueFromBuildableMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _acceptedBuildables.clear();
    if (reader.Has("acceptedBuildables")) reader.ReferenceList("acceptedBuildables", _acceptedBuildables);
}

void ReachRevenueFromServiceMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    reader.Reference("service", _service);
}

// Makes the mission kinds known by name. A new kind needs its own line here, whether or not it
// adds a Read.
void RegisterPlayMissionKindTypes() {
// The name is made from the class's spelling, so renaming a class also changes the name it is
// registered under, and content that uses the old name no longer matches.
#define AIRPORT_MISSION_TYPE(T) ConfigTypes::Add<T>(#T)
    AIRPORT_MISSION_TYPE(AssignedTruckCountMissionData);
    AIRPORT_MISSION_TYPE(UpgradeEquipmentMissionData);
    AIRPORT_MISSION_TYPE(RepairEquipmentMissionData);
    AIRPORT_MISSION_TYPE(GetFuelCapacityMissionData);
    AIRPORT_MISSION_TYPE(MealCapacityMissionData);
    AIRPORT_MISSION_TYPE(HaveFuelMissionData);
    AIRPORT_MISSION_TYPE(HaveStockMissionData);
    AIRPORT_MISSION_TYPE(MealProductionMissionData);
    AIRPORT_MISSION_TYPE(BuyFuelMissionData);
    AIRPORT_MISSION_TYPE(MinimumHygieneMissionData);
    AIRPORT_MISSION_TYPE(SeatsOccupiedMissionData);
    AIRPORT_MISSION_TYPE(TapOnGAMissionData);
    AIRPORT_MISSION_TYPE(TapOnShopMissionData);
    AIRPORT_MISSION_TYPE(TapOnShopGainsMissionData);
    AIRPORT_MISSION_TYPE(UseFeatureMissionData);
    AIRPORT_MISSION_TYPE(SignContractsMissionData);
    AIRPORT_MISSION_TYPE(SignPartnershipMissionData);
    AIRPORT_MISSION_TYPE(PlaceContractMissionData);
    AIRPORT_MISSION_TYPE(CompleteContractsMissionData);
    AIRPORT_MISSION_TYPE(RelationshipWithAirlineMissionData);
    AIRPORT_MISSION_TYPE(AirlineRelationshipCountMissionData);
    AIRPORT_MISSION_TYPE(AirlineUnlockedCountMissionData);
    AIRPORT_MISSION_TYPE(AirlinePassRankReachedCountMissionData);
    AIRPORT_MISSION_TYPE(FlightLicenseMissionData);
    AIRPORT_MISSION_TYPE(GetWearLevelOnContractMissionData);
    AIRPORT_MISSION_TYPE(AirlineFlightsCompletedMissionData);
    AIRPORT_MISSION_TYPE(GetFlightThroughAirportMissionData);
    AIRPORT_MISSION_TYPE(FullyBoardedFlightCountMissionData);
    AIRPORT_MISSION_TYPE(GetPaxThroughAirportMissionData);
    AIRPORT_MISSION_TYPE(FlightsAverageMoodMissionData);
    AIRPORT_MISSION_TYPE(CheckSpeedMissionData);
    AIRPORT_MISSION_TYPE(PAXPerHourMissionData);
    AIRPORT_MISSION_TYPE(MoodFeedbackCountMissionData);
    AIRPORT_MISSION_TYPE(PaxHappinessMissionData);
    AIRPORT_MISSION_TYPE(PaxHappinessAboutEquipmentMissionData);
    AIRPORT_MISSION_TYPE(PaxHappinessForSpecificServiceMissionData);
    AIRPORT_MISSION_TYPE(PaxGeneralSatisfactionMissionData);
    AIRPORT_MISSION_TYPE(PaxUsedServiceBuildableMissionData);
    AIRPORT_MISSION_TYPE(DailyIncomeMissionData);
    AIRPORT_MISSION_TYPE(DutyFreeRentMissionData);
    AIRPORT_MISSION_TYPE(GatePaxRevenueEarnedMissionData);
    AIRPORT_MISSION_TYPE(ShopMoneyMissionData);
    AIRPORT_MISSION_TYPE(ReachRevenueFromBuildableMissionData);
    AIRPORT_MISSION_TYPE(ReachRevenueFromServiceMissionData);
    AIRPORT_MISSION_TYPE(AirportWorthMissionData);
#undef AIRPORT_MISSION_TYPE
}

}  // namespace airport
