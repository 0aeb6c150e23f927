/*
 * Maps each kind of financial operation to its analytics type and title key, and picks the
 * operations of a time window out of a list. Both text lookups go through one bounds-checked
 * access to a constant table, so they agree on which kinds are known and share one fallback. The
 * views they return point to string literals and stay valid for the whole run. The window filter
 * is independent of the table and copies what it keeps.
 */
#include "game/services/progression/FinancialOperationMethods.h"

#include <utility>

#include "game/services/progression/FinancialOperation.h"

namespace airport {
namespace {

// One row of the table. The two texts are independent: rows 28, 29 and 30 share the mission reward
// title but report three different event types, while rows 34 to 36 share "in-app_purchase" under
// three titles.
struct Names {
    std::string_view eventType;
    std::string_view titleKey;
};

// Indexed by the kind's number (0..55).
constexpr Names kNames[] = {
        {"business_angel", "FinancialOperations/BusinessAngelBank"},  // 0
        {"contract_signing", "FinancialOperations/ContractSigningBonus"},  // 1
        {"take-off_charge", "BaseTranslation/AircraftCharges"},  // 2
        {"pax_charge", "FinancialOperations/PaxCharges"},  // 3
        {"service", "FinancialOperations/FuelService"},  // 4
        {"service", "FinancialOperations/CateringService"},  // 5
        {"duty_free", "FinancialOperations/ShopRevenues"},  // 6
        {"take-off_charge", "BaseTranslation/GeneralAviation"},  // 7
        {"dismantle", "FinancialOperations/Dismantling"},  // 8
        {"operations", "FinancialOperations/Operations"},  // 9
        {"reparation", "FinancialOperations/Repairs"},  // 10
        {"daily_costs", "Config/Buildables/Runway"},  // 11
        {"daily_costs", "Config/Buildables/Taxiway"},  // 12
        {"daily_costs", "Config/Buildables/RampSH"},  // 13
        {"daily_costs", "Config/Buildables/RampMH"},  // 14
        {"daily_costs", "Config/Buildables/RampLH"},  // 15
        {"daily_costs", "Config/Buildables/GeneralAviationRamp"},  // 16
        {"daily_costs", "FinancialOperations/ShopCosts"},  // 17
        {"daily_costs", "Config/Buildables/CheckInDesk"},  // 18
        {"daily_costs", "Config/Buildables/SecurityGate"},  // 19
        {"daily_costs", "Config/Buildables/PoliceControl"},  // 20
        {"daily_costs", "Config/Buildables/BoardingDesk"},  // 21
        {"element_from_builder", "FinancialOperations/DecorationPurchase"},  // 22
        {"service", "FinancialOperations/FuelService"},  // 23
        {"service", "FinancialOperations/CateringService"},  // 24
        {"contract_break", "FinancialOperations/ContractBreak"},  // 25
        {"daily_costs", "Config/Buildables/ATC"},  // 26
        {"service_order", "FinancialOperations/FuelOrder"},  // 27
        {"missions", "FinancialOperations/MissionReward"},  // 28
        {"daily_missions", "FinancialOperations/MissionReward"},  // 29
        {"big_reward_daily", "FinancialOperations/MissionReward"},  // 30
        {"level_reward", "FinancialOperations/LevelReward"},  // 31
        {"daily_costs", "Config/Buildables/AdministrativeBuilding"},  // 32
        {"unlock_partnership", "FinancialOperations/AirlineUnlock"},  // 33
        {"in-app_purchase", "FinancialOperations/PackShopPurchase"},  // 34
        {"in-app_purchase", "FinancialOperations/SoftCurrencyShopPurchase"},  // 35
        {"in-app_purchase", "FinancialOperations/HardCurrencyShopPurchase"},  // 36
        {"element_from_builder", "FinancialOperations/BuildablePurchase"},  // 37
        {"speed_up", "FinancialOperations/SpeedUp"},  // 38
        {"upgrade", "FinancialOperations/Upgrade"},  // 39
        {"contract_slot_unlock", "FinancialOperations/ContractSlotUnlock"},  // 40
        {"perfect_contract_reward", "FinancialOperations/Operations"},  // 41
        {"duty_free", "FinancialOperations/ShopRents"},  // 42
        {"operations", "FinancialOperations/Upgrade"},  // 43
        {"service", "FinancialOperations/Operations"},  // 44
        {"service", "FinancialOperations/Operations"},  // 45
        {"service", "FinancialOperations/Operations"},  // 46
        {"service", "FinancialOperations/InspectionService"},  // 47
        {"service", "FinancialOperations/InspectionService"},  // 48
        {"operations", "FinancialOperations/Operations"},  // 49
        {"operations", "FinancialOperations/Operations"},  // 50
        {"operations", "FinancialOperations/Operations"},  // 51
        {"operations", "FinancialOperations/Operations"},  // 52
        {"operations", "BaseTranslation/GeneralAviation"},  // 53
        {"operations", "FinancialOperations/Operations"},  // 54
        {"daily_costs", "Config/Buildables/PlaneHangar"},  // 55
};
// Stands in for numbers outside the table, so a lookup gives usable text instead of failing.
constexpr Names kOther{"operations", "FinancialOperations/Operations"};

// The row's position is the key, so a row inserted or removed in the middle shifts the texts of
// all kinds after it. A new kind needs its row at the index equal to its number. With 56 rows, 55
// is the last index read from the table; 56 and -1 both give kOther.
const Names& NamesOf(FinancialOperationId id) {
    const int index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(std::size(kNames))) return kOther;
    return kNames[index];
}

}  // namespace

// SendAnalytics copies this text into its "_type" parameter, so a change to an event type in the
// table changes the reported data.
std::string_view FinancialOperationMethods::GetEventType(FinancialOperationId id) { return NamesOf(id).eventType; }

// Gives the key and not the translated text; translating it is left to the caller.
std::string_view FinancialOperationMethods::IdToTitleKey(FinancialOperationId id) { return NamesOf(id).titleKey; }

// The list need not be sorted by date, since each operation is tested on its own. With a start of
// 100 and an interval of 50, dates 100 and 149 are kept and 150 is not, so adjoining windows never
// count an operation twice. An interval of 0 keeps nothing.
std::vector<FinancialOperation> FinancialOperationMethods::DuringInterval(const std::vector<FinancialOperation>& allOperations,
                                                                          int64_t startTime, int64_t timeInterval) {
    int64_t end = 0;
    // The builtin returns true when the sum does not fit in int64_t. A caller can thus pass a huge
    // interval to mean "from startTime on": the end is then ignored instead of wrapping round to a
    // wrong date.
    const bool endless = __builtin_add_overflow(startTime, timeInterval, &end);
    std::vector<FinancialOperation> during;
    for (const FinancialOperation& operation : allOperations)
        if (operation.Date() >= startTime && (endless || operation.Date() < end)) during.push_back(operation);
    // The copies are separate records, so changing the value of one leaves the input list as it
    // was.
    return during;
}

}  // namespace airport
