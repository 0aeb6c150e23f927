/*
 * Decides whether the player's airport meets the prerequisites of an offer, and loads and clones
 * those prerequisites. Read fills a prerequisite's conditions, Clone makes the copy for an offer,
 * and InitVariable gives that copy its required value. IsPrerequisiteFilled then hands the value
 * to the conditions, which query the one installed ContractPrerequisiteAirport. Set has to be
 * called before such a test, or the conditions see an empty airport.
 */
#include "game/data/config/ContractPrerequisite.h"

#include <algorithm>
#include <functional>
#include <set>

#include "base/Rounding.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {
namespace {

// Returns a reference to the pointer itself, so Set can assign through it and later calls see the
// change. The airport is not owned: whoever installs it must keep it alive until another one, or
// null, is set.
const ContractPrerequisiteAirport*& InstalledAirport() {
    static const ContractPrerequisiteAirport* airport = nullptr;
    return airport;
}

// Asks the airport for a fresh list on each call. Without an airport the list is empty, so the
// loops over it need no null check.
std::vector<ContractPrerequisiteAirport::PlacedBuildable> Placed() {
    const ContractPrerequisiteAirport* airport = InstalledAirport();
    return airport ? airport->PlacedBuildables() : std::vector<ContractPrerequisiteAirport::PlacedBuildable>{};
}

// Exact, case-sensitive comparison with the configurations' ids.
bool Matches(const std::string& buildableId, const std::vector<BuildableConfiguration*>& configurations) {
    // Null entries are skipped, and an empty configuration list matches no building.
    return std::any_of(configurations.begin(), configurations.end(),
                       [&buildableId](const BuildableConfiguration* configuration) { return configuration && configuration->Id() == buildableId; });
}

// A passenger speed × 60 in single precision, rounded half to even.
int32_t PerMinute(float speed) { return Rounding::SaturateToInt32(static_cast<double>(Rounding::Round(speed * 60.0f))); }

// Shared loader for kinds whose conditions all have one fixed type; readOne takes the fields of a
// single condition. Callers name Condition explicitly because it cannot be deduced from a lambda
// passed as a std::function.
template <class Condition>
void ReadConditions(ConfigReader& reader, std::vector<std::shared_ptr<Condition>>& conditions,
                    const std::function<void(ConfigReader&, Condition&)>& readOne) {
    // Clearing first makes a second Read replace the conditions instead of appending to them. With
    // no "conditions" key the list stays empty, and such a prerequisite counts as filled.
    conditions.clear();
    if (!reader.Has("conditions")) return;
    for (ConfigReader& child : reader.Children("conditions")) {
        auto condition = std::make_shared<Condition>();
        readOne(child, *condition);
        // Comes after readOne, so a new key of a condition has to be read in that callback.
        child.CheckNoUnknownFields();
        conditions.push_back(std::move(condition));
    }
}

void ReadBuildables(ConfigReader& reader, const char* key, std::vector<BuildableConfiguration*>& target) {
    if (reader.Has(key)) reader.ReferenceList(key, target);
}

}  // namespace

const ContractPrerequisiteAirport* ContractPrerequisiteAirport::Current() { return InstalledAirport(); }
void ContractPrerequisiteAirport::Set(const ContractPrerequisiteAirport* airport) { InstalledAirport() = airport; }

// Rounding happens per machine, before adding: two matching machines of speed 0.51 give 30.6 each,
// so 31 + 31 = 62, where rounding the total of 61.2 would give 61.
int32_t ContractPrerequisiteCapacityCondition::GetCapacity() const {
    int32_t capacity = 0;
    for (const auto& buildable : Placed())
        if (buildable.isPaxEquipment && Matches(buildable.buildableId, _possibleEquipments)) capacity += PerMinute(buildable.paxSpeed);
    return capacity;
}

// Takes the best single ramp, not the airport's total, and rounds only after summing a ramp's
// desks. Ramps with desk speeds {0.5, 0.5} and {0.7} give 60 and 42, so the capacity is 60.
int32_t ContractPrerequisiteCheckInCapacityCondition::GetCapacity() const {
    const ContractPrerequisiteAirport* airport = InstalledAirport();
    if (!airport) return 0;
    int32_t capacity = 0;
    for (const std::vector<float>& desks : airport->RampBoardingDeskSpeeds()) {
        float sum = 0.0f;
        for (float speed : desks) sum += speed * 60.0f;
        capacity = std::max(capacity, Rounding::SaturateToInt32(static_cast<double>(Rounding::Round(sum))));
    }
    return capacity;
}

// One matching building of sufficient level is enough. At least one match must exist, so even a
// variable of 0 fails when nothing matches.
bool ContractPrerequisiteOwnBuildableOfLevelCondition::IsConditionFilled(int32_t variable) const {
    for (const auto& buildable : Placed())
        if (Matches(buildable.buildableId, _possibleBuildables) && buildable.level >= variable) return true;
    return false;
}

// Counts placed buildings, not distinct kinds: two buildings with the same id count as 2. A
// variable of 0 passes without any match.
bool ContractPrerequisiteOwnBuildablesInAreaCondition::IsConditionFilled(int32_t variable) const {
    int32_t count = 0;
    for (const auto& buildable : Placed())
        if (Matches(buildable.buildableId, _possibleBuildables)) ++count;
    return count >= variable;
}

bool ContractPrerequisiteOwnStairTrucksCondition::IsConditionFilled(int32_t variable) const {
    const ContractPrerequisiteAirport* airport = InstalledAirport();
    return (airport ? airport->UsableStairTruckCount() : 0) >= variable;
}

// Here the variable is the minimum upgrade level, while _buildableCount is the number of pairs
// needed. Two different upgrades on building A and one on building B make 3; a pair returned twice
// counts once.
bool ContractPrerequisiteUpgradeCondition::IsConditionFilled(int32_t variable) const {
    std::vector<std::string> ids;
    for (const UpgradeInfo* upgrade : _possibleUpgrades)
        if (upgrade) ids.push_back(upgrade->Id());
    const ContractPrerequisiteAirport* airport = InstalledAirport();
    std::set<std::pair<std::string, std::string>> distinct;
    // With no ids nothing could count, so the blocking read of the save is skipped.
    if (airport && !ids.empty())
        for (auto& pair : airport->EquipmentUpgrades(variable, ids)) distinct.insert(std::move(pair));
    // The signed cast keeps a negative _buildableCount from turning into a huge unsigned number in
    // the comparison.
    return static_cast<int64_t>(distinct.size()) >= _buildableCount;
}

std::string ContractPrerequisite::GetDescription() const {
    std::string text = Lingwell::LocalizedString::FromKey(_descriptionKey).ToString();
    const std::string placeholder = kVariablePlaceholder;
    const std::string value = std::to_string(_variable);
    // The search resumes behind the inserted digits. With a variable of 12, "#VARIABLE desks"
    // becomes "12 desks" and the next search starts at index 2.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

void ContractPrerequisite::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _descriptionKey = reader.String("descriptionKey", std::string());
    _iconName = reader.String("iconName", std::string());
}

// Copies what all kinds share; a new field of the base class has to be added here to reach the
// clones. _variable is left out, so the copy needs its own InitVariable.
void ContractPrerequisite::CopyTo(ContractPrerequisite& copy) const {
    copy._id = _id;
    copy.SetPath(Path());
    copy._descriptionKey = _descriptionKey;
    copy._iconName = _iconName;
}

// Generates Clone for one kind; extra is the statement that copies the member CopyTo does not know
// about.
#define AIRPORT_PREREQUISITE_CLONE(Kind, extra)                                  \
    std::unique_ptr<ContractPrerequisite> Kind::Clone() const {                 \
        auto copy = engine::ScriptableObject::CreateInstance<Kind>();           \
        CopyTo(*copy);                                                          \
        extra;                                                                  \
        return copy;                                                            \
    }

// Copying the vector copies shared pointers, so a change to a condition shows in the original and
// all its clones. The stair truck kind holds its condition by value instead.
AIRPORT_PREREQUISITE_CLONE(CheckInCapacityContractPrerequisite, copy->_conditions = _conditions)
AIRPORT_PREREQUISITE_CLONE(EquipmentCapacityContractPrerequisite, copy->_conditions = _conditions)
AIRPORT_PREREQUISITE_CLONE(HaveBuildableWithUpgradePrerequisite, copy->_conditions = _conditions)
AIRPORT_PREREQUISITE_CLONE(OwnBuildableOfLevelContractPrerequisite, copy->_conditions = _conditions)
AIRPORT_PREREQUISITE_CLONE(OwnBuildablesInAreaContractPrerequisite, copy->_conditions = _conditions)
AIRPORT_PREREQUISITE_CLONE(OwnStairTrucksContractPrerequisite, copy->_condition = _condition)
#undef AIRPORT_PREREQUISITE_CLONE

void CheckInCapacityContractPrerequisite::Read(ConfigReader& reader) {
    ContractPrerequisite::Read(reader);
    ReadConditions<ContractPrerequisiteCheckInCapacityCondition>(
        reader, _conditions, [](ConfigReader& child, ContractPrerequisiteCheckInCapacityCondition& condition) {
            ReadBuildables(child, "possibleEquipments", condition._possibleEquipments);
        });
}

// Has its own loop because the type of each condition depends on its "kind", whereas
// ReadConditions creates one fixed type.
void EquipmentCapacityContractPrerequisite::Read(ConfigReader& reader) {
    ContractPrerequisite::Read(reader);
    _conditions.clear();
    if (!reader.Has("conditions")) return;
    for (ConfigReader& child : reader.Children("conditions")) {
        const std::string kind = child.String("kind", std::string("Capacity"));
        std::shared_ptr<ContractPrerequisiteCapacityCondition> condition;
        // The type picked here selects the GetCapacity that runs later: CheckInCapacity uses the
        // best ramp, the other two sum the matching equipment.
        if (kind == "Capacity") condition = std::make_shared<ContractPrerequisiteCapacityCondition>();
        else if (kind == "CheckInCapacity") condition = std::make_shared<ContractPrerequisiteCheckInCapacityCondition>();
        else if (kind == "SecurityCapacity") condition = std::make_shared<ContractPrerequisiteSecurityCapacityCondition>();
        else child.Fail("kind", "unknown capacity condition '" + kind + "' (Capacity, CheckInCapacity or SecurityCapacity)");
        // Relies on Fail not returning, since condition is still null after an unknown kind.
        ReadBuildables(child, "possibleEquipments", condition->_possibleEquipments);
        child.CheckNoUnknownFields();
        _conditions.push_back(std::move(condition));
    }
}

void HaveBuildableWithUpgradePrerequisite::Read(ConfigReader& reader) {
    ContractPrerequisite::Read(reader);
    ReadConditions<ContractPrerequisiteUpgradeCondition>(reader, _conditions,
                                                         [](ConfigReader& child, ContractPrerequisiteUpgradeCondition& condition) {
                                                             if (child.Has("possibleUpgrades"))
                                                                 child.ReferenceList("possibleUpgrades", condition._possibleUpgrades);
                                                             // The default of 0 is met by any airport, even with
                                                             // no upgrades listed.
                                                             condition._buildableCount = child.Int("buildableCount", 0, Bound::NonNegative);
                                                         });
}

void OwnBuildableOfLevelContractPrerequisite::Read(ConfigReader& reader) {
    ContractPrerequisite::Read(reader);
    ReadConditions<ContractPrerequisiteOwnBuildableOfLevelCondition>(
        reader, _conditions, [](ConfigReader& child, ContractPrerequisiteOwnBuildableOfLevelCondition& condition) {
            // The required level is not stored here; it arrives as Variable during the test, so
            // one shared condition serves offers that ask for different levels.
            ReadBuildables(child, "possibleBuildables", condition._possibleBuildables);
        });
}

void OwnBuildablesInAreaContractPrerequisite::Read(ConfigReader& reader) {
    ContractPrerequisite::Read(reader);
    ReadConditions<ContractPrerequisiteOwnBuildablesInAreaCondition>(
        reader, _conditions, [](ConfigReader& child, ContractPrerequisiteOwnBuildablesInAreaCondition& condition) {
            // Without this list the count stays 0, so a positive Variable cannot be met.
            ReadBuildables(child, "possibleBuildables", condition._possibleBuildables);
        });
}

}  // namespace airport
