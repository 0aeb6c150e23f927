/*
 * Reads the fields of tutorial actions from the content pack and tells the two view-switching
 * actions whether their view is already shown. An action's Read starts with its base's and then
 * takes its own fields; nested contracts and rewards go through a child reader. Limits beyond the
 * reader's own bounds are tested after the value is read and reported with Fail. Both view actions
 * ask one shared function, which is empty until something assigns it.
 */
#include "game/data/config/tutorial/TutorialActionKinds.h"

#include <limits>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/MissionData.h"

namespace airport {

// The function lives in a local static, created on the first call, and is returned by reference so
// that the caller can assign it. An assignment is seen by both view actions from then on.
std::function<bool()>& TutorialViewSource::IsExteriorView() {
    static std::function<bool()> source;
    return source;
}

// Without the scene's UI state no view is shown: the action asks for the switch.
bool FTUEGoToExteriorAction::IsAlreadyAtWantedPosition() {
    const auto& source = TutorialViewSource::IsExteriorView();
    return source && source();
}

bool FTUEGoToInteriorAction::IsAlreadyAtWantedPosition() {
    const auto& source = TutorialViewSource::IsExteriorView();
    // Not simply the opposite of the exterior test: with no source set, both answer false. The
    // source is tested before the call because calling an empty std::function throws.
    return source && !source();
}

void FTUEBuildableConfigAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.Reference("buildableConfig", _buildableConfig);
}

void FTUESelectBuildableAction::Read(ConfigReader& reader) {
    FTUEBuildableConfigAction::Read(reader);
    _isLastConstructed = reader.Bool("isLastConstructed", false);
    _needsToBeActive = reader.Bool("needsToBeActive", false);
    _needsToBeInConstruction = reader.Bool("needsToBeInConstruction", false);
}

void FTUEPutAirlineFirstInAirlineUnlockAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.Reference("airline", _airline);
}

void FTUESkipTimeAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    _secondsToSkip = reader.Int("secondsToSkip", Bound::NonNegative);
}

void FTUEForceSpeedUpAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.Reference("buildableType", _buildableType);
}

void FTUEGiveCurrencyReward::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    ConfigReader reward = reader.Child("currencyReward");
    _currencyReward.Read(reward);
    // Zero is refused as well as negative amounts, so a reward step cannot be loaded that pays
    // nothing.
    if (_currencyReward.Amount() <= 0) reward.Fail("amount", "a tutorial reward pays a positive amount");
}

void FTUEGrantAirlineRelationship::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.Reference("airline", _airline);
    // Read at 32 bits so that the range can be tested before narrowing; cast directly, 40000 would
    // become -25536. Negative points within the range are accepted.
    const int32_t points = reader.Int("relationship");
    if (points < std::numeric_limits<int16_t>::min() || points > std::numeric_limits<int16_t>::max())
        reader.Fail("relationship", "relationship points are a 16-bit value (-32768..32767)");
    _relationship = static_cast<int16_t>(points);
}

// Takes the reader of the nested contract object, not the action's own; the planning ghost and
// contract generation actions both use this form. With the optional numbers left out, the contract
// is for one flight and pays nothing. An absent contract type leaves the member as it was.
void PremadeContractSettings::Read(ConfigReader& reader) {
    reader.Reference("airline", airline);
    reader.Reference("aircraftModel", aircraftModel);
    if (reader.Has("contractType")) contractType = reader.Enum<ContractType>("contractType");
    flightCount = reader.Int("flightCount", 1, Bound::Positive);
    paymentPerTakeOff = reader.Int("paymentPerTakeOff", 0, Bound::NonNegative);
    paymentPerPax = reader.Float("paymentPerPax", 0.0f, Bound::NonNegative);
    paymentAtContractSigning = reader.Long("paymentAtContractSigning", 0, Bound::NonNegative);
}

namespace {
// Fractions are allowed, so 13.5 is 13:30. Both 0 and 24 pass, which gives midnight two accepted
// forms.
float HourOfDay(ConfigReader& reader, std::string_view key) {
    const float hour = reader.Float(key, Bound::NonNegative);
    if (hour > 24.0f) reader.Fail(key, "an hour of the day is at most 24");
    return hour;
}
}  // namespace

void FTUEShowPlanningGhostAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    ConfigReader contract = reader.Child("contractInfo");
    _contractInfo.Read(contract);
    _startingHour = HourOfDay(reader, "startingHour");
}

void FTUEForcePlanFlightAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    _targetTime = HourOfDay(reader, "targetTime");
}

void FTUEShowBuildableConstructionZoneAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    _zone = reader.String("zone");
    if (_zone.empty()) reader.Fail("zone", "names no scene template");
    constexpr float kWorldLimit = 100000.0f;
    _position = reader.Vector3("position", kWorldLimit);
    _rotation = reader.Vector3("rotation", kWorldLimit);
    _scale = reader.Vector3("scale", kWorldLimit);
}

// The fields of UIElementRelatedAction come from the action's own object, while the contract's
// come from its "contractInfo" child.
void FTUEGenerateContractAction::Read(ConfigReader& reader) {
    UIElementRelatedAction::Read(reader);
    ConfigReader contract = reader.Child("contractInfo");
    _contractInfo.Read(contract);
}

void FTUERefreshAdAction::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    _ad = reader.Enum<AdOrigin>("ad");
}

void FTUEForceCollectMission::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    // Optional: without the field the member keeps its value and no reference is requested.
    if (reader.Has("missionType")) reader.Reference("missionType", _missionType);
}

// The two fields are read independently: giving one neither requires nor excludes the other, and
// an entry with neither is accepted here.
void FTUESetTrackRecordAirlineFilter::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    _allAirlines = reader.Bool("allAirlines", false);
    if (reader.Has("airline")) reader.Reference("airline", _airline);
}

}  // namespace airport
