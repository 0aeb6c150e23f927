#include "game/data/config/tutorial/TutorialWatchKinds.h"

#include <cmath>

#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/MissionData.h"

namespace airport {

int32_t SaturationThreshold(const std::vector<float>& paxSpeeds, int32_t precision) {
    float sum = 0.0f;
    for (float speed : paxSpeeds) sum += speed * static_cast<float>(precision);
    // Ties to the even integer (the default rounding mode): 2.5 gives 2, 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(sum)));
}

std::function<std::vector<float>(SaturationSource::Equipment)>& SaturationSource::PaxSpeeds() {
    static std::function<std::vector<float>(Equipment)> source;
    return source;
}
std::function<bool(const EnginePassenger&, SaturationSource::Equipment)>& SaturationSource::NeedsEquipment() {
    static std::function<bool(const EnginePassenger&, Equipment)> source;
    return source;
}

namespace {
float Saturation(SaturationSource::Equipment kind, int32_t precision) {
    const auto& speeds = SaturationSource::PaxSpeeds();
    return static_cast<float>(SaturationThreshold(speeds ? speeds(kind) : std::vector<float>(), precision));
}
bool Needs(const EnginePassenger& pax, SaturationSource::Equipment kind) {
    const auto& needs = SaturationSource::NeedsEquipment();
    return needs && needs(pax, kind);
}
}  // namespace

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

bool ScrollViewIsAtEnd(float normalizedPosition, bool invertDirection) {
    return invertDirection ? normalizedPosition >= 0.95f : normalizedPosition <= 0.05f;
}

bool BuildableCountsHold(const std::vector<BuildableAndCount>& entries, const std::vector<std::string>& buildableIds) {
    for (const BuildableAndCount& entry : entries) {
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
    if (reader.Has("airline")) reader.Reference("airline", _airline);
}

void WearValueReachedTrigger::Read(ConfigReader& reader) {
    FTUETrigger::Read(reader);
    _wearToReach = reader.Float("wearToReach", Bound::NonNegative);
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

}  // namespace airport
