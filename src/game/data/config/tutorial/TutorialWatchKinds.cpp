/*
 * Holds the field reading and the decision rules of tutorial steps that watch the game. The
 * saturation triggers get their passenger data through two function slots that another part of the
 * program fills; while a slot is empty they answer with a threshold of 0 or with false. Small
 * functions without state decide whether a list is at its end, whether enough buildings stand and
 * whether a vehicle upgrade fits. Most classes only read their fields, base first, and some refuse
 * bad values through reader.Fail. Two completion events also build their own signal streams from
 * the asset they refer to.
 */
#include "game/data/config/tutorial/TutorialWatchKinds.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/config/tutorial/FTUEAnimationHandle.h"
#include "rx/Observable.h"

namespace airport {

// Adds up speed times precision over all passengers and rounds the total. Speeds 0.5 and 0.75 with
// precision 2 give 1.0 + 1.5 = 2.5, so the threshold is 2. No speeds give 0.
int32_t SaturationThreshold(const std::vector<float>& paxSpeeds, int32_t precision) {
    float sum = 0.0f;
    // The products are summed unrounded and rounded once at the end: three speeds of 0.4 with
    // precision 1 give about 1.2, so 1, while rounding each product first would give 0.
    for (float speed : paxSpeeds) sum += speed * static_cast<float>(precision);
    // Ties to the even integer (the default rounding mode): 2.5 gives 2, 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(sum)));
}

// Returns the slot by reference, so the side that knows the simulation assigns its function to it.
// The slot starts empty, and callers must test it before calling.
std::function<std::vector<float>(SaturationSource::Equipment)>& SaturationSource::PaxSpeeds() {
    static std::function<std::vector<float>(Equipment)> source;
    return source;
}
std::function<bool(const EnginePassenger&, SaturationSource::Equipment)>& SaturationSource::NeedsEquipment() {
    static std::function<bool(const EnginePassenger&, Equipment)> source;
    return source;
}

namespace {
// An empty slot counts as no speeds, which gives 0. The whole-number threshold is turned into a
// float only because the trigger's contract returns one.
float Saturation(SaturationSource::Equipment kind, int32_t precision) {
    const auto& speeds = SaturationSource::PaxSpeeds();
    return static_cast<float>(SaturationThreshold(speeds ? speeds(kind) : std::vector<float>(), precision));
}
// With the slot empty no passenger needs the equipment; the test also keeps an empty function from
// being called, which would throw.
bool Needs(const EnginePassenger& pax, SaturationSource::Equipment kind) {
    const auto& needs = SaturationSource::NeedsEquipment();
    return needs && needs(pax, kind);
}
}  // namespace

// The three saturation triggers share Needs and Saturation and differ only in the equipment kind
// they pass. A new kind must pass the same value in both of its methods, or it would count
// passengers for one equipment against the threshold of another.
bool CheckInDesksSaturatedTrigger::IsPassengerNeedingEquipment(const EnginePassenger& pax) {
    return Needs(pax, SaturationSource::Equipment::CheckInDesk);
}
float CheckInDesksSaturatedTrigger::GetSaturationForEquipment() { return Saturation(SaturationSource::Equipment::CheckInDesk, _precision); }
bool SecurityGatesSaturatedTrigger::IsPassengerNeedingEquipment(const EnginePassenger& pax) {
    return Needs(pax, SaturationSource::Equipment::SecurityGate);
}
float SecurityGatesSaturatedTrigger::GetSaturationForEquipment() { return Saturation(SaturationSource::Equipment::SecurityGate, _precision); }
bool PoliceControlsSaturatedTrigger::IsPassengerNeedingEquipment(const EnginePassenger& pax) {
    return Needs(pax, SaturationSource::Equipment::PoliceControl);
}
float PoliceControlsSaturatedTrigger::GetSaturationForEquipment() { return Saturation(SaturationSource::Equipment::PoliceControl, _precision); }

// The end lies at 0 normally and at 1 when inverted, with a margin of 0.05 so that a list stopping
// just short still counts: 0.04 is the end normally, 0.96 when inverted.
bool ScrollViewIsAtEnd(float normalizedPosition, bool invertDirection) {
    return invertDirection ? normalizedPosition >= 0.95f : normalizedPosition <= 0.05f;
}

// The id list holds one id per building, so repeats are what is counted. With ids a, a, b the
// entries a x2 and b x1 hold, while a x3 fails. Each entry is counted on its own: a x1 and a x2
// together need two of a, not three. An empty entry list holds.
bool BuildableCountsHold(const std::vector<BuildableAndCount>& entries, const std::vector<std::string>& buildableIds) {
    for (const BuildableAndCount& entry : entries) {
        // An entry whose building is not set fails the whole list, even if its count is 0.
        if (!entry.Buildable()) return false;
        int32_t count = 0;
        for (const std::string& id : buildableIds)
            if (id == entry.Buildable()->Id()) ++count;
        if (count < entry.Count()) return false;
    }
    return true;
}

namespace {
// The records must stay put once read: their references resolve when the pack does.
void ReadCounts(ConfigReader& reader, std::vector<BuildableAndCount>& out) {
    std::vector<ConfigReader> children = reader.Children("buildables");
    out.clear();
    // Room for all records is made before the first one is read; without it emplace_back could
    // reallocate and move records whose reference fields the reader still has to fill.
    out.reserve(children.size());
    for (ConfigReader& child : children) out.emplace_back().Read(child);
}
}  // namespace

void FunnelCompletedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("funnelInfo", _funnelInfo);
}

void MissionCompletedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("mission", _mission);
}

void AirlineRelationshipReachedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("airline", _airline);
    _relationship = reader.Int("relationship");
}

void ContractCompletedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    // The airline is optional here: without the key the field is left as it was, and no reference
    // is asked for.
    if (reader.Has("airline")) reader.Reference("airline", _airline);
}

void WearValueReachedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _wearToReach = reader.Float("wearToReach", Bound::NonNegative);
    // Both ends are allowed: 0 and 1 pass, 1.01 is refused.
    if (_wearToReach > 1.0f) reader.Fail("wearToReach", "a share of wear is at most 1");
}

void VehicleBoughtTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _vehicleType = reader.Enum<VehicleType>("vehicleType");
}

void FTUEOnAirlineUnlockedEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    reader.Reference("airline", _airline);
}

void FTUEOnBuilderCategoryChanged::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    _buildableCategory = reader.Enum<BuildableCategory>("buildableCategory");
}

void FunnelCompletedAutocompletionEvent::Read(ConfigReader& reader) {
    FTUEAutocompletionEvent::Read(reader);
    reader.Reference("funnelInfo", _funnelInfo);
}

void PlayerLevelTooHighAutocompletionEvent::Read(ConfigReader& reader) {
    FTUEAutocompletionEvent::Read(reader);
    _maximumLevel = reader.Int("maximumLevel", Bound::NonNegative);
}

void AirlineUnlockedAutocompletionEvent::Read(ConfigReader& reader) {
    FTUEAutocompletionEvent::Read(reader);
    _airlineId = reader.String("airlineId");
}

void BuildableIsBuiltAutocompletionEvent::Read(ConfigReader& reader) {
    FTUEAutocompletionEvent::Read(reader);
    // Uses the same reader as BuildableIsBuiltUnlockCondition, so both accept the same
    // "buildables" records.
    ReadCounts(reader, _buildables);
}

void VehicleBoughtAutocompletionEvent::Read(ConfigReader& reader) {
    FTUEAutocompletionEvent::Read(reader);
    _vehicleTypes = reader.EnumList<VehicleType>("vehicleTypes");
}

void MinLevelUnlockCondition::Read(ConfigReader& reader) {
    FTUEUnlockCondition::Read(reader);
    _unlockLevel = reader.Int("unlockLevel", Bound::NonNegative);
}

void MissionCompletedUnlockCondition::Read(ConfigReader& reader) {
    FTUEUnlockCondition::Read(reader);
    reader.Reference("mission", _mission);
}

void GameScreenIsOpenUnlockCondition::Read(ConfigReader& reader) {
    FTUEUnlockCondition::Read(reader);
    // An empty list never holds: refused, so that a funnel cannot wait on it for ever.
    reader.ReferenceList("gameScreenReferences", _gameScreenReferences);
    if (_gameScreenReferences.empty()) reader.Fail("gameScreenReferences", "names no screen: the condition would never hold");
}

void BuildableIsBuiltUnlockCondition::Read(ConfigReader& reader) {
    FTUEUnlockCondition::Read(reader);
    ReadCounts(reader, _buildables);
}

void AirlinePassRankReachedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("airline", _airline);
    reader.Reference("airlinePassConfig", _airlinePassConfig);
    _rank = reader.Int("rank", Bound::NonNegative);
}

void AirlinePartnershipAvailableTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("airline", _airline);
}

void AirlinesContractWithServiceTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _serviceId = reader.String("serviceId");
    if (_serviceId.empty()) reader.Fail("serviceId", "names no service");
}

void ContractTypeInShopTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _service = reader.Enum<ServiceType>("service");
    _haulType = reader.Enum<HaulType>("haulType");
}

void ContractSignedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    if (reader.Has("airline")) reader.Reference("airline", _airline);
}

void FlightCompletedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    reader.Reference("flightAirline", _flightAirline);
}

namespace {
// Shared by the visible trigger and the visible event, so both refuse an empty name, and the
// failure is reported under the caller's own key.
std::string ScreenElementName(ConfigReader& reader, std::string_view key) {
    std::string name = reader.String(key);
    if (name.empty()) reader.Fail(key, "names no screen element");
    return name;
}
}  // namespace

void ScreenElementVisibleTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _screenElementReference = ScreenElementName(reader, "screenElementReference");
}

void PaxSatisfactionEventTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _event = reader.Enum<SatisfactionEvent>("event");
    _operator = reader.Enum<BooleanOperator>("operator");
    _satisfaction = reader.Float("satisfaction");
}

void FTUEOnScrollViewFinishedEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    reader.Reference("funnelComponent", _funnelComponent);
    _invertDirection = reader.Bool("invertDirection", false);
}

rx::Observable<rx::Unit> FTUEOnScrollViewFinishedEvent::CreateCompletionEvent() {
    // Without its list the event never signals, and no report is made.
    if (!_funnelComponent) return rx::Never<rx::Unit>();
    // Copied into a local so that the filter holds the value and not this object; a later change
    // of the field does not reach streams already built.
    const bool inverted = _invertDirection;
    // Only the changes after the subscription: a list already at its end waits for a scroll.
    return _funnelComponent->ScrollPositionChanged.AsObservable()
        .Where([inverted](const float& position) { return ScrollViewIsAtEnd(position, inverted); })
        .AsUnitObservable();
}

void FTUEDragAnimationEndedEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    reader.Reference("handle", _handle);
}

// Waits in two stages, so that a handle that is idle at the start does not end the step. For the
// values false, true, false the first is skipped, the second starts the inner wait and the third
// gives the signal.
rx::Observable<rx::Unit> FTUEDragAnimationEndedEvent::CreateCompletionEvent() {
    if (!_handle) return rx::Never<rx::Unit>();
    // The inner lambda keeps its own copy of this stream, since the second stage subscribes to it
    // again after this method has returned.
    rx::Observable<bool> running(_handle->IsRunning());
    // Running (now or later), then stopped: one signal.
    return running.Where([](const bool& v) { return v; })
        .Take(1)
        .SelectMany([running](const bool&) { return running.Where([](const bool& v) { return !v; }).Take(1).AsUnitObservable(); });
}

void FTUEScreenElementVisibleEvent::Read(ConfigReader& reader) {
    FTUECompletionEvent::Read(reader);
    _screenElement = ScreenElementName(reader, "screenElement");
    _mode = reader.Enum<Mode>("mode");
}

void ServiceVehicleLevelSettings::Read(ConfigReader& reader) {
    reader.Reference("uppgrade", _uppgrade);
    _mode = reader.Enum<ServiceVehicleLevelMode>("mode");
    // The level itself satisfies both modes, as IsValidUprade compares with >= and <=.
    _level = reader.Int("level", Bound::NonNegative);
}

// The id is compared first, so the mode matters only for the matching upgrade. With level 3,
// HigherOrEqual accepts 3 and refuses 2; LowerOrEqual accepts 3 and refuses 4.
bool ServiceVehicleLevelSettings::IsValidUprade(const std::pair<std::string, int32_t>& upgrade) const {
    if (!_uppgrade || upgrade.first != _uppgrade->Id()) return false;
    switch (_mode) {
        case ServiceVehicleLevelMode::HigherOrEqual: return upgrade.second >= _level;
        case ServiceVehicleLevelMode::LowerOrEqual: return upgrade.second <= _level;
    }
    // Reached only when the mode is neither case above; throwing makes a bad value visible instead
    // of passing it off as an upgrade that does not fit.
    throw std::out_of_range("ServiceVehicleLevel mode " + std::to_string(static_cast<int>(_mode)) + " is neither HigherOrEqual nor LowerOrEqual");
}

// One fitting upgrade is enough and ends the search; an empty list gives false.
bool ServiceVehicleLevelSettings::AnyValid(const std::vector<std::pair<std::string, int32_t>>& upgrades) const {
    for (const auto& upgrade : upgrades)
        if (IsValidUprade(upgrade)) return true;
    return false;
}

void UpgradeLevelSettings::Read(ConfigReader& reader) {
    reader.Reference("upgrade", _upgrade);
    _level = reader.Int("level", Bound::NonNegative);
}

}  // namespace airport
