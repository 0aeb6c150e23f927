/*
 * Holds the parameters of each mission kind, while the counting itself is done elsewhere. Read
 * fills a definition's fields, after which other code consults the getters; the setters let code
 * build the same definition without a reader. Kinds without parameters are empty classes, so their
 * concrete type is the information they carry. Four kinds that can name an airline share
 * AirlineMissionDataBase, which stores the pointer and adapts the description. Airlines,
 * equipment, shops and services are held as plain pointers that no destructor here releases, so
 * those objects must outlive the missions that point to them.
 */
#pragma once
// The definitions of the mission kinds that count how the airport is run and played: equipment,
// services and stock; airlines and contracts; flights and passengers; revenue; taps and features.
// One class a "$type"; what each kind counts in the scene, and its starting value, is its
// behaviour (scene/buildables/missions/), registered for the class (MissionKind).
//
// Content-pack fields, besides MissionData's (each optional unless said):
// - AssignedTruckCountMissionData "acceptedTrucks" (VehicleType names); UpgradeEquipmentMissionData
//   "possibleUpgrades" (upgrade ids); RepairEquipmentMissionData "possibleEquipments" (equipment
//   ids; none: any).
// - UseFeatureMissionData "featureId".
// - SignContractsMissionData "contractType" (HaulType); SignPartnershipMissionData "airline" (none:
//   any); PlaceContractMissionData "slotTime"; CompleteContractsMissionData "airline" and
//   "contractType" (each absent: any); RelationshipWithAirlineMissionData "airline" (none: every
//   airline) and "missionRelationshipType" (Earn, Reach); AirlineRelationshipCountMissionData
//   "relationshipThreshold"; AirlinePassRankReachedCountMissionData "useMaxRank", "rank";
//   FlightLicenseMissionData "haulType"; AirlineFlightsCompletedMissionData "airline" (required).
// - GetFlightThroughAirportMissionData "aircraftTypes" (GenericAircraftType ids);
//   GetPaxThroughAirportMissionData "acceptedPaxStages" (PaxStage names);
//   FlightsAverageMoodMissionData "minimumMood"; PAXPerHourMissionData "acceptedBuildables"
//   (equipment ids; absent: every passenger equipment, empty: none);
//   MoodFeedbackCountMissionData and PaxHappiness*MissionData "minimumSatisfaction", the latter
//   "airline" (none: any), "buildable" (EngineBuildableInfo id) or "service" (PaxServiceConfig id);
//   PaxGeneralSatisfactionMissionData "satisfactionGoal"; PaxUsedServiceBuildableMissionData
//   "buildables" (EngineBuildableInfo ids).
// - ReachRevenueFromBuildableMissionData "acceptedBuildables" (ShopInfo ids);
//   ReachRevenueFromServiceMissionData "service" (PaxServiceConfig id).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/MissionData.h"
#include "game/data/core/ContractType.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/PaxStage.h"
#include "game/data/core/SlotTime.h"
#include "game/data/core/VehicleType.h"

namespace airport {

// Forward declarations are enough because the classes below hold these types by pointer only; code
// that follows such a pointer has to include the full definition itself.
class Airline;
class EngineBuildableInfo;
class EquipmentInfo;
class GenericAircraftType;
class PaxServiceConfig;
class ShopInfo;
class UpgradeInfo;

// ---- Equipment, services and stock ----
class AssignedTruckCountMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    // Returns the member itself, not a copy: a later SetAcceptedTrucks changes what a kept
    // reference shows and invalidates iterators into it. The other list getters here work the same
    // way.
    const std::vector<VehicleType>& AcceptedTrucks() const { return _acceptedTrucks; }
    // Takes the list by value and moves it in, so a caller that passes a temporary or uses
    // std::move pays for no copy of the elements. The old list is replaced, not extended.
    void SetAcceptedTrucks(std::vector<VehicleType> trucks) { _acceptedTrucks = std::move(trucks); }

private:
    std::vector<VehicleType> _acceptedTrucks;
};
class UpgradeEquipmentMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<UpgradeInfo*>& PossibleUpgrades() const { return _possibleUpgrades; }
    void SetPossibleUpgrades(std::vector<UpgradeInfo*> upgrades) { _possibleUpgrades = std::move(upgrades); }

private:
    // Plain pointers: destroying or replacing the list leaves the upgrades themselves alone, so
    // whoever owns them must keep them alive as long as this mission.
    std::vector<UpgradeInfo*> _possibleUpgrades;
};
class RepairEquipmentMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<EquipmentInfo*>& PossibleEquipments() const { return _possibleEquipments; }
    void SetPossibleEquipments(std::vector<EquipmentInfo*> equipments) { _possibleEquipments = std::move(equipments); }

private:
    // A plain vector cannot tell an absent field from an empty one: either way the list is empty,
    // which here stands for any equipment. PAXPerHourMissionData needs that difference and wraps
    // its list in std::optional.
    std::vector<EquipmentInfo*> _possibleEquipments;
};
// This kind and the other empty ones add no field, and only the C++ type tells them apart. Folding
// two of them into one class would leave them sharing one behaviour, as behaviours are registered
// by class.
class GetFuelCapacityMissionData : public MissionData {};
class MealCapacityMissionData : public MissionData {};
class HaveFuelMissionData : public MissionData {};
class HaveStockMissionData : public MissionData {};
class MealProductionMissionData : public MissionData {};
class BuyFuelMissionData : public MissionData {};
class MinimumHygieneMissionData : public MissionData {};
class SeatsOccupiedMissionData : public MissionData {};

// ---- Taps and features ----
class TapOnGAMissionData : public MissionData {};
class TapOnShopMissionData : public MissionData {};
class TapOnShopGainsMissionData : public MissionData {};
class UseFeatureMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::string& FeatureId() const { return _featureId; }
    void SetFeatureId(std::string featureId) { _featureId = std::move(featureId); }

private:
    std::string _featureId;
};

// ---- Airlines and contracts ----
// "#AIRLINE" in the description is the named airline's name; left as it is without one.
class AirlineMissionDataBase : public MissionData {
public:
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
    // Const on the way out though the setter takes a mutable pointer: users of the mission can
    // look at the airline but not alter it through this getter. Null means that no airline is
    // named, so test before following it.
    const Airline* GetAirline() const { return _airline; }
    void SetAirline(Airline* airline) { _airline = airline; }

protected:
    // Protected rather than private so that derived kinds can reach it directly, as
    // CompleteContractsMissionData::HasAirline does.
    Airline* _airline = nullptr;
};
class SignContractsMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    // Despite its name this returns a HaulType, not the airport::ContractType that
    // CompleteContractsMissionData stores. Inside this class the method also hides that type's
    // unqualified name.
    HaulType ContractType() const { return _contractType; }
    void SetContractType(HaulType type) { _contractType = type; }

private:
    // There is no "any" state here, unlike in CompleteContractsMissionData: a mission whose type
    // was not set reports short haul.
    HaulType _contractType = HaulType::ShortHaul;
};
class SignPartnershipMissionData : public AirlineMissionDataBase {
public:
    void Read(ConfigReader& reader) override;
};
class PlaceContractMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    // The return type is qualified because the method has the same name as the type: within this
    // class a bare SlotTime means the method, so the setter and the field need the prefix as well.
    airport::SlotTime SlotTime() const { return _slotTime; }
    void SetSlotTime(airport::SlotTime slot) { _slotTime = slot; }

private:
    airport::SlotTime _slotTime = airport::SlotTime::AM;
};
class CompleteContractsMissionData : public AirlineMissionDataBase {
public:
    void Read(ConfigReader& reader) override;
    // Replaces the airline base's version for this kind, so "#AIRLINE" is handled here only as far
    // as this override does it or calls the base.
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
    // Independent of HasContractType: airline and contract type can each be set or absent, which
    // gives four combinations for the counting code to handle.
    bool HasAirline() const { return _airline != nullptr; }
    bool HasContractType() const { return _hasContractType; }
    airport::ContractType GetContractType() const { return _contractType; }
    // Splits the optional into a flag and a value. SetContractType(std::nullopt) gives false and
    // Charter, the same as a fresh object, so Charter from GetContractType means a real filter
    // only while HasContractType is true.
    void SetContractType(std::optional<airport::ContractType> type) {
        _hasContractType = type.has_value();
        _contractType = type.value_or(airport::ContractType::Charter);
    }

private:
    bool _hasContractType = false;
    airport::ContractType _contractType = airport::ContractType::Charter;
};
class RelationshipWithAirlineMissionData : public AirlineMissionDataBase {
public:
    enum class RelationshipMissionType { Earn = 0, Reach = 1 };
    void Read(ConfigReader& reader) override;
    RelationshipMissionType MissionRelationshipType() const { return _missionRelationshipType; }
    void SetMissionRelationshipType(RelationshipMissionType type) { _missionRelationshipType = type; }

private:
    RelationshipMissionType _missionRelationshipType = RelationshipMissionType::Earn;
};
class AirlineRelationshipCountMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    int32_t RelationshipThreshold() const { return _relationshipThreshold; }
    void SetRelationshipThreshold(int32_t threshold) { _relationshipThreshold = threshold; }

protected:
    // This kind varies the localisation key rather than overriding Description as the airline
    // kinds do. It is protected, so outside code gets at the result only through the base's public
    // methods.
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;

private:
    int32_t _relationshipThreshold = 0;
};
class AirlineUnlockedCountMissionData : public MissionData {};
class AirlinePassRankReachedCountMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    bool UseMaxRank() const { return _useMaxRank; }
    int32_t Rank() const { return _rank; }
    // Sets both fields at once. SetRank(3) also switches a previously set maximum flag off through
    // the default argument, while SetRank(3, true) keeps the 3 beside the flag, so readers should
    // look at UseMaxRank before they rely on Rank.
    void SetRank(int32_t rank, bool useMaxRank = false) {
        _rank = rank;
        _useMaxRank = useMaxRank;
    }

protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;

private:
    bool _useMaxRank = false;
    int32_t _rank = 0;
};
class FlightLicenseMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    // Qualified for the same reason as SlotTime above: the method hides the type of the same name
    // inside the class.
    airport::HaulType HaulType() const { return _haulType; }
    void SetHaulType(airport::HaulType haulType) { _haulType = haulType; }

private:
    airport::HaulType _haulType = airport::HaulType::ShortHaul;
};
class GetWearLevelOnContractMissionData : public MissionData {};
// The airline is required: a definition without one is refused by the pack.
class AirlineFlightsCompletedMissionData : public AirlineMissionDataBase {
public:
    void Read(ConfigReader& reader) override;
    // No other class in this header overrides this check, because the remaining airline kinds give
    // a null airline a meaning of its own. A new kind with a mandatory reference needs an override
    // like this one.
    void CheckReferences() const override;
};

// ---- Flights and passengers ----
class GetFlightThroughAirportMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<GenericAircraftType*>& AircraftTypes() const { return _aircraftTypes; }
    void SetAircraftTypes(std::vector<GenericAircraftType*> types) { _aircraftTypes = std::move(types); }

private:
    std::vector<GenericAircraftType*> _aircraftTypes;
};
class FullyBoardedFlightCountMissionData : public MissionData {};
class GetPaxThroughAirportMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<PaxStage>& AcceptedPaxStages() const { return _acceptedPaxStages; }
    void SetAcceptedPaxStages(std::vector<PaxStage> stages) { _acceptedPaxStages = std::move(stages); }

private:
    std::vector<PaxStage> _acceptedPaxStages;
};
class FlightsAverageMoodMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    float MinimumMood() const { return _minimumMood; }
    // Stored as given, without clamping or a check; the same holds for the other number setters in
    // this header.
    void SetMinimumMood(float mood) { _minimumMood = mood; }

private:
    float _minimumMood = 0.0f;
};
class CheckSpeedMissionData : public MissionData {};
class PAXPerHourMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    // None: every passenger equipment is accepted; an empty list accepts none.
    const std::optional<std::vector<EquipmentInfo*>>& AcceptedBuildables() const { return _acceptedBuildables; }
    // Pass std::nullopt to accept every passenger equipment. A bare {} argument also builds an
    // empty optional and so means every equipment, not none; to accept none, pass
    // std::vector<EquipmentInfo*>{} explicitly.
    void SetAcceptedBuildables(std::optional<std::vector<EquipmentInfo*>> list) { _acceptedBuildables = std::move(list); }

private:
    // Test has_value() before looking at the list, since dereferencing an empty optional is
    // undefined behaviour.
    std::optional<std::vector<EquipmentInfo*>> _acceptedBuildables;
};
class MoodFeedbackCountMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    float MinimumSatisfaction() const { return _minimumSatisfaction; }
    void SetMinimumSatisfaction(float value) { _minimumSatisfaction = value; }

private:
    float _minimumSatisfaction = 0.0f;
};
class PaxHappinessMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    float MinimumSatisfaction() const { return _minimumSatisfaction; }
    const Airline* GetAirline() const { return _airline; }
    void SetMinimumSatisfaction(float value) { _minimumSatisfaction = value; }
    void SetAirline(Airline* airline) { _airline = airline; }

private:
    float _minimumSatisfaction = 0.0f;
    // A separate field, as this class derives from MissionData directly and not from
    // AirlineMissionDataBase. It therefore does not inherit that base's "#AIRLINE" replacement,
    // and a cast to that base will not find this kind.
    Airline* _airline = nullptr;
};
// Is also a PaxHappinessMissionData, so a dynamic_cast to that base matches it too; code that
// sorts missions by type has to test for the derived kinds first. The base keeps its fields
// private, so the threshold and airline are reached through its accessors.
class PaxHappinessAboutEquipmentMissionData : public PaxHappinessMissionData {
public:
    void Read(ConfigReader& reader) override;
    const EngineBuildableInfo* Buildable() const { return _buildable; }
    void SetBuildable(EngineBuildableInfo* buildable) { _buildable = buildable; }

private:
    EngineBuildableInfo* _buildable = nullptr;
};
class PaxHappinessForSpecificServiceMissionData : public PaxHappinessMissionData {
public:
    void Read(ConfigReader& reader) override;
    const PaxServiceConfig* Service() const { return _service; }
    void SetService(PaxServiceConfig* service) { _service = service; }

private:
    PaxServiceConfig* _service = nullptr;
};
class PaxGeneralSatisfactionMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    float SatisfactionGoal() const { return _satisfactionGoal; }
    void SetSatisfactionGoal(float goal) { _satisfactionGoal = goal; }

private:
    float _satisfactionGoal = 0.0f;
};
class PaxUsedServiceBuildableMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<EngineBuildableInfo*>& Buildables() const { return _buildables; }
    void SetBuildables(std::vector<EngineBuildableInfo*> buildables) { _buildables = std::move(buildables); }

private:
    std::vector<EngineBuildableInfo*> _buildables;
};

// ---- Revenue ----
class DailyIncomeMissionData : public MissionData {};
class DutyFreeRentMissionData : public MissionData {};
class GatePaxRevenueEarnedMissionData : public MissionData {};
class ShopMoneyMissionData : public MissionData {};
// Derives from the otherwise empty ShopMoneyMissionData, so whatever accepts that type by
// reference or cast accepts this kind and the service kind below. Changing the base would silently
// change such matches.
class ReachRevenueFromBuildableMissionData : public ShopMoneyMissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<ShopInfo*>& AcceptedBuildables() const { return _acceptedBuildables; }
    void SetAcceptedBuildables(std::vector<ShopInfo*> shops) { _acceptedBuildables = std::move(shops); }

private:
    std::vector<ShopInfo*> _acceptedBuildables;
};
class ReachRevenueFromServiceMissionData : public ShopMoneyMissionData {
public:
    void Read(ConfigReader& reader) override;
    // Null until a service has been set, so test before following it.
    const PaxServiceConfig* Service() const { return _service; }
    void SetService(PaxServiceConfig* service) { _service = service; }

private:
    PaxServiceConfig* _service = nullptr;
};
class AirportWorthMissionData : public MissionData {};

// Registers the "$type" of every class above (called by the catalogue's built-in types).
void RegisterPlayMissionKindTypes();

}  // namespace airport
