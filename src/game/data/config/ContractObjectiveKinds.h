#pragma once
// The definitions of the contract objective kinds, one class a "$type". Each holds the designer's
// values and turns a progress into a completion; what a kind measures of a flight, shows on the
// screens and follows at run time is its behaviour (simulation/objectives/), registered for the
// class (ContractObjectiveKind).
//
// Goals (Variable), by kind: the delays and the disembarkation time in minutes; the boarding,
// check-in and flight-completion rates as shares 0..1; wear as a condition in percent; the
// passenger counts as passengers per flight (a share of the seats with variableIsPercentageOfPax);
// general satisfaction as a share of the airline's satisfaction points; density as passengers
// around one; speed in minutes.
#include <memory>
#include <optional>
#include <string>

#include "game/data/config/ContractObjectiveData.h"
#include "game/data/core/Area.h"

namespace airport {

class BuildableViewInfo;
class EngineBuildableInfo;
class PaxServiceConfig;

// Kinds whose progress is already a completion: min(progress, 1).
class ProgressIsCompletionObjectiveData : public ContractObjectiveData {
public:
    float GetCompletion(float progress) const override { return progress < 1.0f ? progress : 1.0f; }
};

#define AIRPORT_OBJECTIVE_KIND_CLONE(Kind)                                 \
    std::unique_ptr<ContractObjectiveData> Clone() const override {       \
        auto copy = engine::ScriptableObject::CreateInstance<Kind>();      \
        copy->CopyContractObjectiveFields(*this);                          \
        CopyOwnFields(*copy);                                              \
        return copy;                                                       \
    }

// ---- Timing, rates, completion and wear ----
class LandingDelayObjectiveData : public ProgressIsCompletionObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(LandingDelayObjectiveData)
private:
    void CopyOwnFields(LandingDelayObjectiveData&) const {}
};
class TakeOffDelayObjectiveData : public ProgressIsCompletionObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(TakeOffDelayObjectiveData)
private:
    void CopyOwnFields(TakeOffDelayObjectiveData&) const {}
};
class DisembarkationDurationObjectiveData : public ProgressIsCompletionObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(DisembarkationDurationObjectiveData)
private:
    void CopyOwnFields(DisembarkationDurationObjectiveData&) const {}
};
// The rates and flight completion keep the contract base: min(progress / goal, 1).
class BoardingRateObjectiveData : public ContractObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(BoardingRateObjectiveData)
private:
    void CopyOwnFields(BoardingRateObjectiveData&) const {}
};
class CheckInRateObjectiveData : public ContractObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(CheckInRateObjectiveData)
private:
    void CopyOwnFields(CheckInRateObjectiveData&) const {}
};
class FlightCompletionObjectiveData : public ContractObjectiveData {
public:
    static constexpr const char* YesKey = "BaseTranslation/Yes";
    static constexpr const char* NoKey = "BaseTranslation/No";
    AIRPORT_OBJECTIVE_KIND_CLONE(FlightCompletionObjectiveData)
private:
    void CopyOwnFields(FlightCompletionObjectiveData&) const {}
};
// The progress is a condition fraction and the goal a percentage: min(progress × 100 / goal, 1).
class WearObjectiveData : public ContractObjectiveData {
public:
    float GetCompletion(float progress) const override { return ObjectiveData::GetCompletion(progress); }
    // The percentage text of a wear fraction.
    static std::string GetWearText(float wear);
    AIRPORT_OBJECTIVE_KIND_CLONE(WearObjectiveData)
private:
    void CopyOwnFields(WearObjectiveData&) const {}
};

// ---- Passenger counts, satisfaction, speed and density ----
// Counts the departing passengers that meet the kind's condition; the progress is the contract's
// average stored completion.
class PaxCountObjectiveData : public ProgressIsCompletionObjectiveData {
protected:
    // "#VARIABLE" := the goal (unless it is a share of the seats: the caller's text), then the
    // kind's own placeholder.
    std::optional<std::string> DescribeWith(const std::string& variableReplacement, const char* placeholder,
                                            const std::string& value) const;
};

class PaxCountOverSatisfactionObjectiveData : public PaxCountObjectiveData {
public:
    // The base's fields, then "targetScore" (a share 0..1).
    void Read(ConfigReader& reader) override;
    float TargetScore() const { return _targetScore; }
    AIRPORT_OBJECTIVE_KIND_CLONE(PaxCountOverSatisfactionObjectiveData)
protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
private:
    void CopyOwnFields(PaxCountOverSatisfactionObjectiveData& copy) const { copy._targetScore = _targetScore; }
    float _targetScore = 0.0f;
};

// Density and speed counts share their fields: an area and the satisfaction its record must give.
class PaxCountPerAreaObjectiveData : public PaxCountObjectiveData {
public:
    // The base's fields, then "area" and "targetSatisfaction".
    void Read(ConfigReader& reader) override;
    Area GetArea() const { return _area; }
    float TargetSatisfaction() const { return _targetSatisfaction; }
protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
    void CopyAreaFields(PaxCountPerAreaObjectiveData& copy) const {
        copy._area = _area;
        copy._targetSatisfaction = _targetSatisfaction;
    }
    Area _area = Area::CheckIn;
    float _targetSatisfaction = 0.0f;
};
class PaxCountPerAreaDensityObjectiveData : public PaxCountPerAreaObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(PaxCountPerAreaDensityObjectiveData)
private:
    void CopyOwnFields(PaxCountPerAreaDensityObjectiveData& copy) const { CopyAreaFields(copy); }
};
class PaxCountPerAreaSpeedObjectiveData : public PaxCountPerAreaObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(PaxCountPerAreaSpeedObjectiveData)
private:
    void CopyOwnFields(PaxCountPerAreaSpeedObjectiveData& copy) const { CopyAreaFields(copy); }
};

class PaxCountPerServiceObjectiveData : public PaxCountObjectiveData {
public:
    // The base's fields, then "paxService" (a PaxServiceConfig id) and "targetScore".
    void Read(ConfigReader& reader) override;
    const PaxServiceConfig* PaxService() const { return _paxService; }
    float TargetScore() const { return _targetScore; }
    AIRPORT_OBJECTIVE_KIND_CLONE(PaxCountPerServiceObjectiveData)
protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
private:
    void CopyOwnFields(PaxCountPerServiceObjectiveData& copy) const {
        copy._paxService = _paxService;
        copy._targetScore = _targetScore;
    }
    PaxServiceConfig* _paxService = nullptr;
    float _targetScore = 0.0f;
};

class PaxThroughPreferredBuildableObjectiveData : public PaxCountObjectiveData {
public:
    // The base's fields, then "buildable" (an EngineBuildableInfo id) and "buildableViewInfo".
    void Read(ConfigReader& reader) override;
    const EngineBuildableInfo* Buildable() const { return _buildable; }
    const BuildableViewInfo* ViewInfo() const { return _buildableViewInfo; }
    AIRPORT_OBJECTIVE_KIND_CLONE(PaxThroughPreferredBuildableObjectiveData)
protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
private:
    void CopyOwnFields(PaxThroughPreferredBuildableObjectiveData& copy) const {
        copy._buildable = _buildable;
        copy._buildableViewInfo = _buildableViewInfo;
    }
    EngineBuildableInfo* _buildable = nullptr;
    BuildableViewInfo* _buildableViewInfo = nullptr;
};

// The boarded passengers' average satisfaction against the airline's points; keeps the contract
// base's completion, min(progress / goal, 1).
class GeneralPAXSSatisfactionObjectiveData : public ContractObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(GeneralPAXSSatisfactionObjectiveData)
private:
    void CopyOwnFields(GeneralPAXSSatisfactionObjectiveData&) const {}
};

// Density and speed averages: an area; their description shows the goal and the area's name.
class AreaAverageObjectiveData : public ProgressIsCompletionObjectiveData {
public:
    // The base's fields, then "area".
    void Read(ConfigReader& reader) override;
    Area GetArea() const { return _area; }
protected:
    std::optional<std::string> DescribeArea(const std::string& goal) const;
    Area _area = Area::CheckIn;
};
class DensityAveragePerAreaObjectiveData : public AreaAverageObjectiveData {
public:
    AIRPORT_OBJECTIVE_KIND_CLONE(DensityAveragePerAreaObjectiveData)
protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
private:
    void CopyOwnFields(DensityAveragePerAreaObjectiveData& copy) const { copy._area = _area; }
};
// Refused by the reader for an area without equipment times (Gate): its flights could not be
// measured.
class SpeedAveragePerAreaObjectiveData : public AreaAverageObjectiveData {
public:
    void Read(ConfigReader& reader) override;
    AIRPORT_OBJECTIVE_KIND_CLONE(SpeedAveragePerAreaObjectiveData)
protected:
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
private:
    void CopyOwnFields(SpeedAveragePerAreaObjectiveData& copy) const { copy._area = _area; }
};

#undef AIRPORT_OBJECTIVE_KIND_CLONE

}  // namespace airport
