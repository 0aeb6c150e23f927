#pragma once
// The score configuration of the contract scoring: the maximum score of each category of a flight
// (objectives, services, timeliness, comfort), the thresholds of the flight penalty and the score
// of a whole contract. The score computers (simulation/scoring/) read them at every call.
//
// The pack refuses negative scores and a zero or negative divisor (relationship effect, equipment
// types, maximum times), so the loaded values never divide by zero; the computers still guard
// each divisor for assets built another way.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ContractInfo;

class ContractScoreInfo : public ServerUpdatableConfig {
public:
    int32_t RelationshipEffect() const { return _relationshipEffect; }
    virtual int32_t MaxScore() const = 0;

    void Read(ConfigReader& reader) override;

protected:
    // Sums of maxima are kept within 32 bits instead of wrapping.
    static int32_t ClampedSum(int64_t sum);

    int32_t _relationshipEffect = 0;
};

class ObjectiveComputerInfo : public ContractScoreInfo {
public:
    int32_t MaxScore() const override { return _objectiveCompletionScore; }
    void Read(ConfigReader& reader) override;

private:
    friend struct ScoreConfigTestAccess;
    int32_t _objectiveCompletionScore = 0;
};

class ServiceComputerInfo : public ContractScoreInfo {
public:
    int32_t MaxScore() const override { return _serviceCompletionScore; }
    void Read(ConfigReader& reader) override;

private:
    friend struct ScoreConfigTestAccess;
    int32_t _serviceCompletionScore = 0;
};

class ComfortComputerInfo : public ContractScoreInfo {
public:
    int32_t MaxScore() const override { return _comfortCompletionScore; }
    int32_t EquipmentTypes() const { return _equipmentTypes; }
    float WearAdjustment() const { return _wearAdjustment; }
    // The comfort maximum over the equipment types in single precision, halves to even: the share
    // one kind of equipment stands for. With no equipment type it is 0 (and reported).
    int32_t PartialMaxScore() const;
    void Read(ConfigReader& reader) override;

private:
    friend struct ScoreConfigTestAccess;
    int32_t _comfortCompletionScore = 0;
    int32_t _equipmentTypes = 0;
    float _wearAdjustment = 0.0f;
};

class TimelinessComputerInfo : public ContractScoreInfo {
public:
    int32_t LandingScore() const { return _landingScore; }
    int32_t ParkingScore() const { return _parkingScore; }
    int32_t TakeOffScore() const { return _takeOffScore; }
    int32_t PaxOutScore() const { return _paxOutScore; }
    int32_t CheckInScore() const { return _checkInScore; }
    int32_t SecurityScore() const { return _securityScore; }
    int32_t BoardingScore() const { return _boardingScore; }
    // Game seconds, the unit of the delays they are compared with.
    int32_t MaxLandingTime() const { return _maxLandingTime; }
    int32_t MaxParkingTime() const { return _maxParkingTime; }
    int32_t MaxTakeoffTime() const { return _maxTakeoffTime; }
    // Read by no computation.
    float PaxRateAdjustment() const { return _paxRateAdjustment; }
    // The seven scores added.
    int32_t MaxScore() const override;
    void Read(ConfigReader& reader) override;

private:
    friend struct ScoreConfigTestAccess;
    int32_t _landingScore = 0;
    int32_t _parkingScore = 0;
    int32_t _takeOffScore = 0;
    int32_t _paxOutScore = 0;
    int32_t _checkInScore = 0;
    int32_t _securityScore = 0;
    int32_t _boardingScore = 0;
    int32_t _maxLandingTime = 0;
    int32_t _maxParkingTime = 0;
    int32_t _maxTakeoffTime = 0;
    float _paxRateAdjustment = 0.0f;
};

class FlightPenaltyInfo : public ContractScoreInfo {
public:
    int32_t ObjectiveCompletionScore() const;
    int32_t ServiceCompletionScore() const;
    int32_t TimelinessScore() const;
    int32_t ComfortScore() const;
    const airport::TimelinessComputerInfo* TimelinessComputerInfo() const { return _timelinessComputerInfo; }
    const airport::ObjectiveComputerInfo* ObjectiveComputerInfo() const { return _objectiveComputerInfo; }
    const airport::ServiceComputerInfo* ServiceComputerInfo() const { return _serviceComputerInfo; }
    const airport::ComfortComputerInfo* ComfortComputerInfo() const { return _comfortComputerInfo; }
    double DangerValue() const { return _dangerValue; }
    double WarningValue() const { return _warningValue; }
    double UnsatisfyingValue() const { return _unsatisfyingValue; }
    double NeedsToBeImprovedValue() const { return _needsToBeImprovedValue; }

    // The four maxima added.
    int32_t MaxScore() const override;
    // MaxScore() for a contract that needs services, else without the service maximum (by contract
    // terms: MaxScoreByContract, simulation/scoring/ScoreConfigByContract.h).
    int32_t MaxScoreWithServices(bool contractHasServices) const;

    // The four category assets, for tests and tools that build one without a content pack.
    void SetCategories(const airport::ObjectiveComputerInfo* objective, const airport::ServiceComputerInfo* service,
                       const airport::TimelinessComputerInfo* timeliness, const airport::ComfortComputerInfo* comfort);
    void Read(ConfigReader& reader) override;

private:
    friend struct ScoreConfigTestAccess;
    airport::ObjectiveComputerInfo* _objectiveComputerInfo = nullptr;
    airport::ServiceComputerInfo* _serviceComputerInfo = nullptr;
    airport::TimelinessComputerInfo* _timelinessComputerInfo = nullptr;
    airport::ComfortComputerInfo* _comfortComputerInfo = nullptr;
    double _dangerValue = 0.0;
    double _warningValue = 0.0;
    double _unsatisfyingValue = 0.0;
    double _needsToBeImprovedValue = 0.0;
};

class MasterContractScoreInfo : public ContractScoreInfo {
public:
    static constexpr int32_t kDefaultContractCompletionScore = 2000;

    int32_t MaxScore() const override { return _contractCompletionScore; }
    const ServiceComputerInfo* ServiceComputer() const { return _serviceComputer; }
    // MaxScore() for a contract that needs services, else MaxScore() less the service maximum.
    int32_t MaxScoreWithServices(bool contractHasServices) const;

    // For tests and tools that build one without a content pack.
    void SetServiceComputer(const ServiceComputerInfo* serviceComputer);
    void Read(ConfigReader& reader) override;

private:
    friend struct ScoreConfigTestAccess;
    int32_t _contractCompletionScore = kDefaultContractCompletionScore;
    ServiceComputerInfo* _serviceComputer = nullptr;
};

// An empty asset type with no behaviour.
class FlightScoreInfo : public ServerUpdatableConfig {};

}  // namespace airport
