#pragma once
// The contract-generation settings: how often and how many offers are drawn, the payment factors
// of each contract type and time slot, the chance that an airline asks for a service, and what the
// simulation reads: the meal and fuel prices charged to the airlines and paid by the airport, the
// share of a model's fuel capacity a flight takes on and the meals per passenger, each at the
// lowest and the highest relationship. They are a designer asset of the content pack
// ("ContractGenerationConfig.json"); the contract generation publishes them (SetConfig) when it
// starts; until then Config() is null and the readers count no meal or fuel price and no fuel or
// meal requirement.
//
// The designer's testing contract is not read yet: a contract asset is a services type that the
// content pack cannot name; it joins with the debug command that puts it first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/core/SlotTime.h"

#include "base/DateTime.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class AircraftModel;
class Airline;
class ContractInfo;
namespace engine {
class RandomGenerator;
}

// The longest refresh timer the pack may give, in minutes (a hundred years): the timers are added
// to the game's dates, and a span beyond the calendar's would stop the game at the first refresh.
inline constexpr float kLongestContractTimerInMinutes = 100.0f * 365.25f * 24.0f * 60.0f;

struct ContractGenerationConfig : public ServerUpdatableConfig {
    static constexpr const char* kHaulTypeNotFound = "Could not find haultype!";
    static constexpr const char* kSlotTimeNotFound = "Could not find slottime!";

    // Prices, counts and payment factors are non-negative, the timer positive; the refuel factors
    // and the base service chance are shares (0..1) and each minimum at most its maximum.
    void Read(ConfigReader& reader) override;

    float _contractGenerationTimerInMinutes = 0.0f;  // real-time minutes between two refreshes
    int32_t _contractsToGenerateOnGameStart = 0;
    int32_t _contractsToGenerate = 0;
    int32_t _contractsToGenerateOnAirlineUnlock = 0;
    int32_t _contractsToGenerateOnAircraftUnlock = 0;
    double _regularFactorOnTakeoffAndPax = 0.0;
    double _regularFactorOnSigningReward = 0.0;
    double _charterFactorOnTakeoffAndPax = 0.0;
    double _charterFactorOnSigningReward = 0.0;
    double _eamFactorOnTakeoffAndPax = 0.0;
    double _amFactorOnTakeoffAndPax = 0.0;
    double _anFactorOnTakeoffAndPax = 0.0;
    double _pmFactorOnTakeoffAndPax = 0.0;
    double _allFactorOnTakeoffAndPax = 0.0;
    double _baseServiceChance = 0.0;  // at the service's minimum relationship
    double _serviceChanceIncreasePerRelationship = 0.0;

    float ContractsGenerationTimerInMinutes() const { return _contractGenerationTimerInMinutes; }
    int32_t ContractsToGenerateOnGameStart() const { return _contractsToGenerateOnGameStart; }
    int32_t ContractsToGenerate() const { return _contractsToGenerate; }
    int32_t ContractsToGenerateOnAirlineUnlock() const { return _contractsToGenerateOnAirlineUnlock; }
    int32_t ContractsToGenerateOnAircraftUnlock() const { return _contractsToGenerateOnAircraftUnlock; }
    double RefuelPriceFactor() const { return _refuelPriceFactor; }
    double MinCateringCountFactor() const { return _minimumCateringFactor; }
    double MaxCateringCountFactor() const { return _maximumCateringFactor; }
    int32_t MealBuyPrice() const { return _mealBuyPrice; }
    int32_t MealSellPrice() const { return _mealSellPrice; }
    int32_t CateringBenefitsPerMeal() const { return _mealSellPrice - _mealBuyPrice; }
    double BaseServiceChance() const { return _baseServiceChance; }
    double ServiceChanceIncreasePerRelationship() const { return _serviceChanceIncreasePerRelationship; }

    // The Regular factor when isRegular, else the Charter one.
    double GetContractTypeFactorOnTakeoffAndPax(bool isRegular) const {
        return isRegular ? _regularFactorOnTakeoffAndPax : _charterFactorOnTakeoffAndPax;
    }
    double GetContractTypeFactorOnSigningReward(bool isRegular) const {
        return isRegular ? _regularFactorOnSigningReward : _charterFactorOnSigningReward;
    }
    // The slot's factor; any other value logs kSlotTimeNotFound and gives 0.
    double GetSlotTimeFactorOnTakeoffAndPax(airport::SlotTime slotTime) const;
    // The short, medium or long-haul value; any other haul type logs kHaulTypeNotFound and gives 0.
    double GetMinimumRefuelFactorForHaulType(HaulType haulType) const;
    double GetMaximumRefuelFactorForHaulType(HaulType haulType) const;

    int32_t _mealSellPrice = 0;  // dollars a meal charged to the airline
    int32_t _mealBuyPrice = 0;   // dollars a meal
    double _refuelPriceFactor = 0.0;
    double _shortHaulMinimumRefuelFactor = 0.0;
    double _shortHaulMaximumRefuelFactor = 0.0;
    double _mediumHaulMinimumRefuelFactor = 0.0;
    double _mediumHaulMaximumRefuelFactor = 0.0;
    double _longHaulMinimumRefuelFactor = 0.0;
    double _longHaulMaximumRefuelFactor = 0.0;
    double _minimumCateringFactor = 0.0;  // meals per passenger at the lowest relationship
    double _maximumCateringFactor = 0.0;  // ... and at the highest

    // By the haul type of the model's aircraft type; any other (or no type) logs kHaulTypeNotFound
    // and gives 0.
    double GetAircraftMinimumRefuelFactor(const AircraftModel& aircraft) const;
    double GetAircraftMaximumRefuelFactor(const AircraftModel& aircraft) const;
};

class ContractGeneration {
public:
    static const ContractGenerationConfig* Config();
    static void SetConfig(const ContractGenerationConfig* config);

    // ---- The generation's run time: number pool, counts, refresh date and timer, batches
    // (defined in simulation/ContractGenerationRuntime.cpp; the simulation and above call it).
    static constexpr const char* kNoAirlineLog = "[ContractGeneration] error: no available airline.";
    static constexpr const char* kBaseAddend = "base";
    static constexpr const char* kAdministrativeBuildingAddend = "administrativeBuilding";
    static constexpr const char* kAirlineUnlockAddend = "airlineUnlock";
    static constexpr const char* kAircraftUnlockAddend = "aircraftUnlock";
    // The batch sizes and the refresh period (minutes) that the settings asset gives.
    struct Counts {
        int32_t contractsToGenerateOnGameStart = 0;
        int32_t contractsToGenerate = 0;
        int32_t contractsToGenerateOnAirlineUnlock = 0;
        int32_t contractsToGenerateOnAircraftUnlock = 0;
        double contractsGenerationTimerInMinutes = 60.0;
    };
    // Draws one offer for the airline (and model, or any of the airline's when null); null when none.
    using OfferDraw = std::function<std::shared_ptr<ContractInfo>(Airline& airline, AircraftModel* model)>;
    // The airlines offers may be drawn for: the player's active records among the farmable airlines.
    using EligibleAirlines = std::function<std::vector<Airline*>()>;

    static void SetCounts(const Counts& counts);
    static void SetOfferDraw(OfferDraw draw);
    static void SetEligibleAirlines(EligibleAirlines airlines);
    // The refresh period in minutes: the administrative building's, else the settings'.
    static void SetGenerationTimerSource(std::function<double()> minutes);
    // Uniform picks; the executable seeds it with --seed.
    static void SetRandomSeed(uint32_t seed);

    static rx::Subject<rx::Unit>& OnRefresh();
    static rx::ReactiveProperty<bool>& CanGenerate();
    static DateTime NextContractsGenDate();
    static void SetNextContractsGenDate(const DateTime& date);
    static bool IsFirstContractGeneration();
    static void SetIsFirstContractGeneration(bool first);

    // The pool (AvailableContractIds, below): the numbers 1000 to 9998 in which no digit occurs
    // three times (1001 to 9988), ascending.
    static void GenerateContractIds();
    // Removes the number of a game id ("<short id>-<number>") and refills the pool when empty.
    static void RemoveAvailableId(const std::string& contractId);
    static void RefillContractIdsIfNeeded();
    // At load: the full pool without the numbers the registered offers use most often.
    static void InitializeAvailableContractIds();
    // The generation's random generator (offers, airlines and numbers), seeded by SetRandomSeed.
    static engine::RandomGenerator& Random();

    static void InitializeContractsToGenerateCount(int32_t administrativeBuildingAddend);
    static void AddToContractsToGenerate(const std::string& id, int32_t value);
    static void AddToContractsToGenerateOnAirlineUnlocked(const std::string& id, int32_t value);
    static void AddToContractsToGenerateOnAircraftUnlocked(const std::string& id, int32_t value);
    static int32_t ContractsToGenerate();
    static int32_t ContractsToGenerateOnAirlineUnlock();
    static int32_t ContractsToGenerateOnAircraftUnlock();

    static double GetContractGenTimer();
    static void RefreshNextContractsGenDate();
    static void UpdateNextContractsGenDate();
    static TimeSpan NextRefreshRemainingTime();
    static std::string GetNexRefreshRemainingTimeText();
    // The real-time wait: when it ends a refresh is due (unless the date moved later: wait again).
    static void LaunchTimerForNextGeneration();
    static void CheckTimer();
    // An object of the scene that checks the wait every frame (real time, whatever the game speed).
    static void CreateTimerInScene();

    // A new game's first batch (when no saved date was restored), the number pool and the timer.
    static void StartAfterSaveLoaded();
    // The saved next-refresh date (Unix seconds): due when passed; not a new game any more.
    static void RestoreNextContractsGenDate(int64_t unixSeconds);
    static void RefreshContracts();
    // A refresh that is not due is paid (ContractShopRefresh, once); false when it cannot be.
    static bool TryRefreshContracts(const std::function<bool()>& payRefreshPrice);
    static void ReduceContractRefreshCooldown(float timeReductionMinutes);
    static void ResetContractRefreshCooldown();
    static void GenerateContracts();
    static std::vector<ContractInfo*> GenerateContracts(int32_t contractsCount);
    static ContractInfo* GenerateContract(Airline& airline, AircraftModel* aircraftModel);
    // contractsCount offers for the airline and model (new-model offers), saved as one batch.
    static std::vector<ContractInfo*> GenerateContracts(int32_t contractsCount, Airline& airline, AircraftModel& aircraftModel);
    // A batch of the aircraft-unlock count for the airline and model (an aircraft reward collected).
    static std::vector<ContractInfo*> GenerateContractsForAircraft(Airline& airline, AircraftModel& aircraftModel);
    // For each model of the airline's model table that is unlocked for it, in order: a batch of the
    // airline-unlock count, each saved by itself. An unknown airline id draws nothing.
    static void OnAirlineUnlocked(const std::string& airlineId);
    // A copy of a designer-made contract (a new id and number) at that forced list position,
    // saved as a batch of one; null (logged) when the premade contract names no airline.
    static ContractInfo* GeneratePremadeContract(const ContractInfo& contractInfo, int32_t positionInList);
    // The three "Add to Contracts to Generate…" messages set their counts' addends; called by
    // InitializeContractsToGenerateCount. "New Airline Unlocked" draws the airline's batches;
    // called by StartAfterSaveLoaded. Each listener is added once, however often these run.
    static void ListenToCountMessages();
    static void ListenToAirlineUnlocks();
    // The listeners go (the generation's object is gone).
    static void StopListening();
    // Logs "Duplicate airline short ID: <short id>" for each configured airline whose short id an
    // earlier one has (their offers' numbers could then look alike); nothing else changes.
    static constexpr const char* kDuplicateShortIdLog = "Duplicate airline short ID: ";
    static void DebugCheckDuplicate();

    // The four-digit contract numbers still free; an offer's game id takes a random one of them
    // (the caller removes it). Filled and refilled by the contract generation's number pool.
    static std::vector<int32_t>& AvailableContractIds();
};

}  // namespace airport
