/*
 * Fills a passenger aircraft model from a config reader and derives two answers that depend on
 * other data. Read lets the generic base read first, then takes its own fields and compares each
 * maximum with its minimum once both are in. Description and DataCapacity look up their source on
 * every call and cache nothing.
 */
#include "game/data/config/AircraftModel.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {
namespace {

// A missing key gives a default vector, and a missing component counts 0, so an entry with y = 2
// alone becomes (0, 2, 0).
engine::Vector3 ReadVector(ConfigReader& reader, const char* key) {
    if (!reader.Has(key)) return {};
    ConfigReader child = reader.Child(key);
    return engine::Vector3(child.Float("x", 0.0f), child.Float("y", 0.0f), child.Float("z", 0.0f));
}

// Goes one level deeper than ReadVector: position and orientation are read from the child entry,
// and either may be left out without affecting the other.
AircraftModelHookPoint ReadHookPoint(ConfigReader& reader, const char* key) {
    AircraftModelHookPoint point;
    if (!reader.Has(key)) return point;
    ConfigReader child = reader.Child(key);
    point._hookPosition = ReadVector(child, "hookPosition");
    point._hookOrientation = ReadVector(child, "hookOrientation");
    return point;
}

}  // namespace

std::string AircraftModel::Description() const { return Lingwell::LocalizedString::FromKey(_descriptionKey).ToString(); }

int32_t AircraftModel::DataCapacity() const { return AircraftType() ? AircraftType()->InspectionDataAmount() : 0; }

void AircraftModel::Read(ConfigReader& reader) {
    GenericAircraftModel<PAXAircraftType>::Read(reader);
    _pax = reader.Int("pax", 0, Bound::NonNegative);
    _minDisembarkationDuration = reader.Float("minDisembarkationDuration", 0.0f, Bound::NonNegative);
    _maxDisembarkationDuration = reader.Float("maxDisembarkationDuration", 0.0f, Bound::NonNegative);
    // Equal bounds pass, which also covers leaving both out (0 and 0). A minimum of 30 with no
    // maximum is reported, because the absent maximum reads as 0.
    if (_maxDisembarkationDuration < _minDisembarkationDuration)
        reader.Fail("maxDisembarkationDuration", "is below minDisembarkationDuration");
    _minRewardPerPax = reader.Float("minRewardPerPax", 0.0f, Bound::NonNegative);
    _maxRewardPerPax = reader.Float("maxRewardPerPax", 0.0f, Bound::NonNegative);
    if (_maxRewardPerPax < _minRewardPerPax) reader.Fail("maxRewardPerPax", "is below minRewardPerPax");
    _needsStairTruck = reader.Bool("needsStairTruck", false);
    _minRewardPerTakeOff = reader.Int("minRewardPerTakeOff", 0, Bound::NonNegative);
    _maxRewardPerTakeOff = reader.Int("maxRewardPerTakeOff", 0, Bound::NonNegative);
    if (_maxRewardPerTakeOff < _minRewardPerTakeOff) reader.Fail("maxRewardPerTakeOff", "is below minRewardPerTakeOff");
    _catering = reader.Int("catering", 0, Bound::NonNegative);
    _fuelTruckHookPoint = ReadHookPoint(reader, "fuelTruckHookPoint");
    _cateringTruckHookPoint = ReadHookPoint(reader, "cateringTruckHookPoint");
    _inspectionCarHookPoint = ReadHookPoint(reader, "inspectionCarHookPoint");
    _stairTruckHookPoint = ReadHookPoint(reader, "stairTruckHookPoint");
    _pushbackTruckHookPoint = ReadHookPoint(reader, "pushbackTruckHookPoint");
    _maxAltitude = reader.UInt("maxAltitude", 0);
    _maxSpeed = reader.UInt("maxSpeed", 0);
    _maxRange = reader.UInt("maxRange", 0);
    // Keeps the key and not the text, so Description translates when it is called.
    _descriptionKey = reader.String("descriptionKey", "");
}

}  // namespace airport
