#pragma once
// The kinds of airline-unlock condition, one class a "$type". Goals (Variable): ramps, contracts,
// a global satisfaction, placed buildables, a relationship, signed contracts.
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/AirlineObjectiveData.h"

namespace airport {

class BuildableConfiguration;
class PAXAircraftType;

// Ramps that can receive the type's haul and have a boarding desk. Field "aircraftTypeNeeded".
class AircraftTypeCertifiedUnlockData : public AirlineObjectiveData {
public:
    void Read(ConfigReader& reader) override;
    const PAXAircraftType* AircraftTypeNeeded() const { return _aircraftTypeNeeded; }
    std::optional<std::string> Title() const override;
    std::optional<std::string> Description(const std::string& variableReplacement) const override;

private:
    PAXAircraftType* _aircraftTypeNeeded = nullptr;
};

// Kinds about another airline. Field "otherAirline".
class OtherAirlineUnlockData : public AirlineObjectiveData {
public:
    void Read(ConfigReader& reader) override;
    const Airline* TargetAirline() const { return _otherAirline; }
    std::optional<std::string> Title() const override;

protected:
    std::string OtherAirlineName() const;
    Airline* _otherAirline = nullptr;
};

// Contracts completed with the other airline after the objective's creation.
class CompleteContractsWithOtherAirlineUnlockData : public OtherAirlineUnlockData {
public:
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
};

// The player's global satisfaction.
class GlobalSatisfactionUnlockData : public AirlineObjectiveData {
public:
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
};

// Placed buildables of the listed configurations. Field "buildables".
class PlacedBuildableUnlockData : public AirlineObjectiveData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<BuildableConfiguration*>& Buildables() const { return _buildables; }
    std::optional<std::string> Description(const std::string& variableReplacement) const override;

private:
    std::vector<BuildableConfiguration*> _buildables;
};

// The relationship with the other airline, from its first change after the objective's creation.
class RelationshipWithOtherAirlineUnlockData : public OtherAirlineUnlockData {
public:
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
};

// Contracts signed with the other airline (those signed already count).
class SignContractsWithOtherAirlineUnlockData : public OtherAirlineUnlockData {
public:
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
};

}  // namespace airport
