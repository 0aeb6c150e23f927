#pragma once
// One contract offer and, once the player signs it, the terms of that contract: the airline, the
// aircraft model, the time slot, the number of flights, the payments, the services the airline
// asks for, the prerequisites the airport must meet before signing and the objectives scored on
// every flight. Designer-made contracts are assets of this type; every other offer is drawn at
// run time (Generate), copied from a designer-made one (GenerateFromPremadeContract) or rebuilt
// from the save (LoadFromSerializer).
//
// Ownership: an offer owns its objective and prerequisite copies. A copy of a designer-made
// contract shares its service-id and prerequisite lists with it (the same list objects).
//
// The draws take their random numbers from the generator they are given (the engine's shared one
// by default), so a batch of offers is reproducible from a seed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/core/ContractType.h"
#include "game/data/core/SlotTime.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "rx/ReactiveProperty.h"
#include "game/services/analytics/Analytics.h"

namespace airport {

namespace engine {
class RandomGenerator;
}
class AircraftModel;
class Airline;
class ContractGenerationConfig;
class ContractInfoRow;
class ContractObjectiveData;
class ContractPrerequisite;
class PlayerAirlineRow;
enum class ServiceType;

class ContractInfo : public ServerUpdatableConfig {
public:
    // Analytics parameter names.
    static constexpr const char* AirlineIdParam = "airline_id";
    static constexpr const char* FlightTypeParam = "flight_type";
    static constexpr const char* SlotTimeParam = "slot_time";
    static constexpr const char* FlightAmountParam = "flight_amount";
    static constexpr const char* BonusPrimeParam = "bonus_prime";
    static constexpr const char* AircraftTypeParam = "aircraft_type";
    static constexpr const char* AircraftNameParam = "aircraft_name";
    static constexpr const char* RelationshipLevelParam = "relationship_level";
    static constexpr const char* ServicesParam = "services";
    static constexpr const char* ObjectivesName = "objectives_name";
    static constexpr const char* kContractTypeNotFound = "Could not find this contract type!";
    static constexpr const char* kRegularKey = "BaseTranslation/Regular";
    static constexpr const char* kCharterKey = "BaseTranslation/Charter";

    using Prerequisites = std::vector<std::shared_ptr<ContractPrerequisite>>;
    using Objectives = std::vector<std::shared_ptr<ContractObjectiveData>>;

    // A new instance: empty objective and service lists, no prerequisite list, tooltip false,
    // positions -1, flight count and duration 0.
    ContractInfo();
    // The terms the simulation's flights read, for contracts made in code: a Charter of
    // totalFlightCount flights (duration 1).
    ContractInfo(std::string id, AircraftModel* aircraftModel, std::string airlineName, int32_t paymentPerTakeOff,
                 double paymentPerPax, int32_t totalFlightCount, Airline* airline = nullptr);
    ~ContractInfo() override;

    // ---- Creation ----
    // The draw of a new offer (airline null: one of the player's unlocked airlines; model null:
    // one drawn, and the offer is not a new-model offer).
    static std::unique_ptr<ContractInfo> Generate(const ContractGenerationConfig& config, Airline* airline, AircraftModel* aircraftModel);
    static std::unique_ptr<ContractInfo> Generate(const ContractGenerationConfig& config, Airline* airline, AircraftModel* aircraftModel,
                                                  engine::RandomGenerator& random);
    // A new offer copied from a designer-made contract: its objectives get the goal of the
    // airline's parameters at the current relationship; std::invalid_argument when the airline has
    // no parameters for one of them.
    static std::unique_ptr<ContractInfo> GenerateFromPremadeContract(const ContractInfo& premadeContract);
    static std::unique_ptr<ContractInfo> GenerateFromPremadeContract(const ContractInfo& premadeContract, engine::RandomGenerator& random);
    // A saved offer; an airline or model the game data do not know stays null, a prerequisite or
    // objective id they do not know is skipped.
    static std::unique_ptr<ContractInfo> LoadFromSerializer(const ContractInfoRow& contractInfoSerializer);
    // The airline's short id, "-" and a random number of the contract generation's pool of free
    // numbers (not removed: the caller does that); the short id and "-" alone without a pool or
    // with an empty one.
    static std::string GenerateContractGameId(const Airline& airline, engine::RandomGenerator& random);
    // The pool GenerateContractGameId draws from, held and refilled by the contract generation's
    // run time, which sets it here; null (the default, and after a runtime reset) for none.
    static void SetAvailableContractIds(const std::vector<int32_t>* pool);
    static std::shared_ptr<ContractObjectiveData> CreateObjective(const ContractObjectiveData& baseObjective, float variable);
    static std::shared_ptr<ContractPrerequisite> CreatePrerequisite(const ContractPrerequisite& basePrerequisite, int32_t variable);

    // ---- Draw steps and money (ContractInfoDraw.cpp) ----
    static AircraftModel* GetContractAircraftModel(const Airline& airline, engine::RandomGenerator& random);
    static void GenerateObjectives(const Airline& airline, const PlayerAirlineRow* airlineData, ContractInfo& contract,
                                   engine::RandomGenerator& random);
    static double GetServiceChance(const Airline& airline, int32_t relationship, const std::string& serviceId, const ContractGenerationConfig& config);
    static float GetRelationshipLerp(int32_t currentRelationship);
    static int32_t GetContractDuration(int32_t maxFlights, int32_t minFlights, int32_t currentRelationship, int32_t durationDelta);
    static double GetPAXReward(const AircraftModel& aircraft, int32_t relationship, double airlineFactor, double flightTypeFactor,
                               double slotTimeFactor);
    static int32_t GetFlightReward(const AircraftModel& aircraft, int32_t relationship, double airlineFactor, double flightTypeFactor,
                                   double slotTimeFactor);
    static int32_t GetPaymentAtContractSigning(int32_t flightCount, const AircraftModel& aircraft, int32_t paymentPerTakeoff,
                                               double paymentPerPax, double airlineFactor, double flightTypeFactor);
    static int32_t GetFuelPricePerFlight(const AircraftModel& aircraft, int32_t relationship, const ContractGenerationConfig& config);
    static int32_t GetCateringPricePerFlight(const AircraftModel& aircraft, int32_t relationship, const ContractGenerationConfig& config);
    static int32_t GetInspectionPricePerFlight(const AircraftModel& aircraft);
    // (take-off payment + passenger payment × seats + the required services' prices) × total
    // flights, cut to the hundred toward zero; prices at the current relationship and settings.
    int32_t GetTotalProfitRounded() const;

    // ---- Texts ----
    static std::string ContractTypeToString(airport::ContractType contractType);

    // ---- Terms ----
    void SetId(std::string id) { _id = std::move(id); }
    Airline* GetAirline() const { return _airline; }
    void SetAirline(Airline* airline);
    // The airline's name text (its ToString), or the name given with the terms.
    const std::string& AirlineName() const { return _airlineName; }
    int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(int32_t difficulty) { _difficulty = difficulty; }
    AircraftModel* GetAircraftModel() const { return _aircraftModel; }
    void SetAircraftModel(AircraftModel* model) { _aircraftModel = model; }
    int32_t PaymentPerTakeOff() const { return _paymentPerTakeOff; }
    void SetPaymentPerTakeOff(int32_t payment) { _paymentPerTakeOff = payment; }
    double PaymentPerPax() const { return _paymentPerPax; }
    void SetPaymentPerPax(double payment) { _paymentPerPax = payment; }
    int64_t PaymentAtContractSigning() const { return _paymentAtContractSigning; }
    void SetPaymentAtContractSigning(int64_t payment) { _paymentAtContractSigning = payment; }
    airport::ContractType ContractType() const { return _contractType; }
    void SetContractType(airport::ContractType type) { _contractType = type; }
    const Objectives& GetObjectives() const { return _objectives; }
    Objectives& GetObjectives() { return _objectives; }
    airport::SlotTime SlotTime() const { return _slotTime; }
    void SetSlotTime(airport::SlotTime slotTime) { _slotTime = slotTime; }
    // The ids of the services the contract's flights need, in draw order.
    const std::vector<std::string>& NecessaryServicesIds() const { return *_necessaryServicesIds; }
    void SetNecessaryServicesIds(std::vector<std::string> ids);
    // Empty while the offer has no prerequisite list.
    const Prerequisites& ContractPrerequisites() const;
    bool HasPrerequisiteList() const { return _contractPrerequisites != nullptr; }
    void SetContractPrerequisites(Prerequisites prerequisites);
    // Flights per day (Regular) or in all (Charter), and a Regular contract's days (1 for a Charter).
    int32_t FlightCount() const { return _flightCount; }
    void SetFlightCount(int32_t count) { _flightCount = count; }
    int32_t RegularContractDurationInDays() const { return _duration; }
    void SetRegularContractDurationInDays(int32_t days) { _duration = days; }
    // Older names of the duration, kept for callers not yet renamed; it counts days.
    int32_t RegularContractDurationInWeeks() const { return _duration; }
    void SetRegularContractDurationInWeeks(int32_t days) { _duration = days; }
    bool IsNewModel() const { return _isNewModel; }
    void SetIsNewModel(bool isNewModel) { _isNewModel = isNewModel; }
    rx::ReactiveProperty<bool>& ShowToolTip() { return _showToolTip; }
    const rx::ReactiveProperty<bool>& ShowToolTip() const { return _showToolTip; }
    const std::string& GameId() const { return _gameId; }
    void SetGameId(std::string gameId) { _gameId = std::move(gameId); }
    int32_t ForcedPosition() const { return _forcedPosition; }
    void SetForcedPosition(int32_t forcedPosition) { _forcedPosition = forcedPosition; }
    int32_t PreferredPosition() const { return _preferredPosition; }
    void SetPreferredPosition(int32_t preferredPosition) { _preferredPosition = preferredPosition; }

    // ---- Queries ----
    bool ContractIsRegular() const { return _contractType == airport::ContractType::Regular; }
    // FlightCount × duration for a Regular contract, FlightCount for a Charter.
    int32_t GetTotalFlightCount() const;
    int32_t GetTotalPotentialPax() const;
    bool HasAtLeastOneObjective() const { return !_objectives.empty(); }
    bool HasServices() const { return !_necessaryServicesIds->empty(); }
    bool HasService(ServiceType serviceType) const;
    // Every required service is available at the airport (true for none).
    bool AreServicesAvailable() const;
    // Every prerequisite is met (true for none).
    bool ArePrerequisitesFilled() const;
    // Hides the new-model tooltip once and saves the flag. It writes the save, so it is defined
    // with the contract tables (save/ContractTables.cpp): the save tier and above call it.
    void HideToolTip();

    // ---- Analytics ----
    std::vector<AnalyticsParameter> GetBaseAnalyticsParameters(int32_t parametersCount) const;
    std::vector<AnalyticsParameter> GetAnalyticsParametersContractOpened() const;
    std::vector<AnalyticsParameter> GetAnalyticsParametersContractSigned() const;

private:
    Airline* _airline = nullptr;
    std::string _airlineName;
    int32_t _difficulty = 0;
    AircraftModel* _aircraftModel = nullptr;
    int32_t _paymentPerTakeOff = 0;
    double _paymentPerPax = 0.0;
    int64_t _paymentAtContractSigning = 0;
    airport::ContractType _contractType = airport::ContractType::Charter;
    Objectives _objectives;
    airport::SlotTime _slotTime = airport::SlotTime::EAM;
    std::shared_ptr<std::vector<std::string>> _necessaryServicesIds;
    std::shared_ptr<Prerequisites> _contractPrerequisites;
    int32_t _flightCount = 0;
    int32_t _duration = 0;
    bool _isNewModel = false;
    rx::ReactiveProperty<bool> _showToolTip{false};
    std::string _gameId;
    int32_t _forcedPosition = -1;
    int32_t _preferredPosition = -1;
};

// ContractTypeMethods.ToLocalizedString: the same texts; any other value throws std::out_of_range.
namespace ContractTypeMethods {
std::string ToLocalizedString(ContractType contractType);
}

}  // namespace airport
