/*
 * Reads a passenger aircraft model and checks its values as they come in. The base class reads
 * first, then this class adds capacity, rewards, truck hook points and performance figures. Fields
 * read here have defaults, so an entry may leave them out, but the range checks run on the
 * defaults too. The description is stored as a key and turned into text on request.
 */
#include "foundation/config/AircraftModel.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/PAXAircraftType.h"
#include "foundation/lingwell/LocalizedString.h"

namespace airport {
namespace {

// A missing vector gives the default one and a missing component gives 0, so an entry with only x
// = 2 reads as (2, 0, 0).
engine::Vector3 ReadVector(ConfigReader& reader, const char* key) {
    if (!reader.Has(key)) return {};
    ConfigReader child = reader.Child(key);
    return engine::Vector3(child.Float("x", 0.0f), child.Float("y", 0.0f), child.Float("z", 0.0f));
}

AircraftModelHookPoint ReadHookPoint(ConfigReader& reader, const char* key) {
    AircraftModelHookPoint point;
    // A missing hook point is accepted and stays at its default, so its absence cannot be told
    // from the stored value.
    if (!reader.Has(key)) return point;
    ConfigReader child = reader.Child(key);
    point._hookPosition = ReadVector(child, "hookPosition");
    point._hookOrientation = ReadVector(child, "hookOrientation");
    return point;
}

uint32_t ReadUnsigned(ConfigReader& reader, const char* key) {
    // Read as 64 bits so that the range is checked before narrowing; 4294967296 would otherwise
    // turn into 0 unnoticed.
    const int64_t value = reader.Long(key, 0);
    if (value < 0 || value > 0xFFFFFFFFLL) reader.Fail(key, "must be an unsigned 32-bit number");
    return static_cast<uint32_t>(value);
}

}  // namespace

// Looked up on each call, since only the key is kept.
std::string AircraftModel::Description() const { return Lingwell::LocalizedString::FromKey(_descriptionKey).ToString(); }

// Without an aircraft type the capacity is 0, so callers need no null check of their own.
int32_t AircraftModel::DataCapacity() const { return AircraftType() ? AircraftType()->InspectionDataAmount() : 0; }

void AircraftModel::Read(ConfigReader& reader) {
    GenericAircraftModel<PAXAircraftType>::Read(reader);
    _pax = reader.Int("pax", 0);
    if (_pax < 0) reader.Fail("pax", "must not be negative");
    _minDisembarkationDuration = reader.Float("minDisembarkationDuration", 0.0f);
    _maxDisembarkationDuration = reader.Float("maxDisembarkationDuration", 0.0f);
    // Together the two tests also keep the maximum from being negative. Equal values pass, and so
    // does leaving out both.
    if (_minDisembarkationDuration < 0.0f || _maxDisembarkationDuration < _minDisembarkationDuration)
        reader.Fail("maxDisembarkationDuration", "needs 0 <= minDisembarkationDuration <= maxDisembarkationDuration");
    _minRewardPerPax = reader.Float("minRewardPerPax", 0.0f);
    _maxRewardPerPax = reader.Float("maxRewardPerPax", 0.0f);
    // Only the order is checked, not the sign. A config that gives just a minimum of 5 is
    // rejected, because the missing maximum reads as 0. The take-off rewards below follow the same
    // rule.
    if (_maxRewardPerPax < _minRewardPerPax) reader.Fail("maxRewardPerPax", "is below minRewardPerPax");
    _needsStairTruck = reader.Bool("needsStairTruck", false);
    _minRewardPerTakeOff = reader.Int("minRewardPerTakeOff", 0);
    _maxRewardPerTakeOff = reader.Int("maxRewardPerTakeOff", 0);
    if (_maxRewardPerTakeOff < _minRewardPerTakeOff) reader.Fail("maxRewardPerTakeOff", "is below minRewardPerTakeOff");
    _catering = reader.Int("catering", 0);
    if (_catering < 0) reader.Fail("catering", "must not be negative");
    _fuelTruckHookPoint = ReadHookPoint(reader, "fuelTruckHookPoint");
    _cateringTruckHookPoint = ReadHookPoint(reader, "cateringTruckHookPoint");
    _inspectionCarHookPoint = ReadHookPoint(reader, "inspectionCarHookPoint");
    _stairTruckHookPoint = ReadHookPoint(reader, "stairTruckHookPoint");
    _pushbackTruckHookPoint = ReadHookPoint(reader, "pushbackTruckHookPoint");
    _maxAltitude = ReadUnsigned(reader, "maxAltitude");
    _maxSpeed = ReadUnsigned(reader, "maxSpeed");
    _maxRange = ReadUnsigned(reader, "maxRange");
    _descriptionKey = reader.String("descriptionKey", "");
}

}  // namespace airport
