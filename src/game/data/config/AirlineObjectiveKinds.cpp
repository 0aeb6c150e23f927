/*
 * Reads the reference fields of the airline-unlock kinds and builds their titles and descriptions.
 * Read runs the base reader first and then hands the kind's own reference field to the reader; the
 * text methods later pass the goal and the referenced object's name as placeholder values to
 * DescribeWith or TitleWith. A null reference becomes an empty name, and a missing translation
 * leaves the description without a text.
 */
#include "game/data/config/AirlineObjectiveKinds.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/PAXAircraftType.h"

namespace airport {
namespace {
// Uses the culture that is current at the call, so a text built after a culture change follows the
// new one.
std::string Goal(float goal) { return NumberFormat::Format(goal, {}, CultureInfo::CurrentCulture()); }
}  // namespace

void AircraftTypeCertifiedUnlockData::Read(ConfigReader& reader) {
    AirlineObjectiveData::Read(reader);
    reader.Reference("aircraftTypeNeeded", _aircraftTypeNeeded);
}
std::optional<std::string> AircraftTypeCertifiedUnlockData::Title() const {
    return TitleWith("#TYPE", _aircraftTypeNeeded ? _aircraftTypeNeeded->LocalizedName() : std::string());
}
std::optional<std::string> AircraftTypeCertifiedUnlockData::Description(const std::string&) const {
    return DescribeWith({{"#COUNT", Goal(Variable())}, {"#TYPE", _aircraftTypeNeeded ? _aircraftTypeNeeded->LocalizedName() : std::string()}});
}

void OtherAirlineUnlockData::Read(ConfigReader& reader) {
    AirlineObjectiveData::Read(reader);
    reader.Reference("otherAirline", _otherAirline);
}
// The null test keeps the title and descriptions usable when no airline is set: #AIRLINE is then
// replaced by nothing.
std::string OtherAirlineUnlockData::OtherAirlineName() const { return _otherAirline ? _otherAirline->ToString() : std::string(); }
std::optional<std::string> OtherAirlineUnlockData::Title() const { return TitleWith("#AIRLINE", OtherAirlineName()); }

std::optional<std::string> CompleteContractsWithOtherAirlineUnlockData::Description(const std::string&) const {
    return DescribeWith({{"#COUNT", Goal(Variable())}, {"#AIRLINE", OtherAirlineName()}});
}

std::optional<std::string> GlobalSatisfactionUnlockData::Description(const std::string&) const {
    return DescribeWith({{"#VALUE", Goal(Variable())}});
}

void PlacedBuildableUnlockData::Read(ConfigReader& reader) {
    AirlineObjectiveData::Read(reader);
    reader.ReferenceList("buildables", _buildables);
}
// The empty list makes this the plain translation, so a #COUNT in the text would stay as it is.
std::optional<std::string> PlacedBuildableUnlockData::Description(const std::string&) const { return DescribeWith({}); }

std::optional<std::string> RelationshipWithOtherAirlineUnlockData::Description(const std::string&) const {
    return DescribeWith({{"#AIRLINE", OtherAirlineName()}, {"#VALUE", Goal(Variable())}});
}

std::optional<std::string> SignContractsWithOtherAirlineUnlockData::Description(const std::string&) const {
    return DescribeWith({{"#AIRLINE", OtherAirlineName()}, {"#COUNT", Goal(Variable())}});
}

}  // namespace airport
