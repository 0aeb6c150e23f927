#pragma once
// The shared arithmetic of the contract scoring: the four category scores of a flight
// (objectives, services, comfort, timeliness), the time and passenger sub-scores, the minimum
// penalty score, the barometer and the grade of a score (ContractStatus). Each score computer is a
// scene singleton over its configuration asset (ContractScoreComputer<T, Self>).
//
// Scores are 32-bit integers: fractional scores are computed in single precision in the stated
// order and rounded half to even. Sums and products of 32-bit values are taken in 64 bits and
// clamped to the 32-bit range (the same result whenever nothing overflows), and a float becomes
// an integer by saturation (NaN gives 0), so every score stays a finite 32-bit value. A divisor of
// 0 (disembarked passengers, a maximum time, the relationship effect) makes its term 0 and is
// reported as an issue. Grades compare in double precision.
#include <cstdint>
#include <string>

#include "game/services/airlines/ContractStatus.h"
#include "engine/GameObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport {

class Airline;
class ContractInfo;
class FlightPerformanceRow;
class PlayerContractRow;
class TimelinessComputerInfo;

class ContractScoreArithmetic {
public:
    // round(x): x (single precision) widened to double, rounded half to even, saturated to 32 bits.
    static int32_t Round(float value);
    static int32_t Clamp(int64_t value);

    // earnedPoints − flightCount × penaltyScore, through single precision before it is rounded.
    static int32_t GetFlightBarometer(int32_t earnedPoints, int32_t flightCount, int32_t penaltyScore);

    // Each gives 0 for a cancelled flight. A flight without objective entries is logged and earns
    // the full objective score.
    static int32_t CalculateObjectiveCompletion(const FlightPerformanceRow& flightSave, int32_t maxCompletionScore);
    // Over the number of services the record's contract needs (0 when it needs none; 0 and an issue
    // when the registry does not hold the contract).
    static int32_t CalculateServiceCompletion(const FlightPerformanceRow& flightSave, int32_t maxCompletionScore);
    // The contract record is not used.
    static int32_t CalculateComfort(const FlightPerformanceRow& flightSave, const PlayerContractRow* playerContractSave,
                                    int32_t maxScore);
    // (maxScore / maxTime) × (maxTime − delay), not clamped: a longer delay scores below 0.
    static float GetTimeScore(int64_t maxScore, int64_t maxTime, int64_t delay);
    static float GetPAXScore(int32_t maxScore, float paxPercentage);
    static int32_t CalculateTimeliness(const FlightPerformanceRow& flightSave, const TimelinessComputerInfo& timelinessConfig);

    // The grade of a score against the expected level k × max (see the rules in the source). None
    // is never returned.
    static ContractStatus GetStatus(const Airline& airline, float flightBarometer, float scoreAverage, int32_t scoreMax,
                                    double kSatisfaction);

    // round((1 − r / relationshipEffect) × (pf × maxScore)) with r the player's current
    // relationship with the airline and pf the contract's penalty factor.
    static int32_t MinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract, int32_t relationshipEffect,
                                       int32_t maxScore);

    // The grade of one category score of a stored flight: the barometer is the contract's whole
    // score sum against the flight's number × the category's minimum penalty.
    static ContractStatus GetCategoryFlightStatus(const Airline& airline, const PlayerContractRow& contract,
                                                  const FlightPerformanceRow& flight, int32_t penaltyScore, int32_t score,
                                                  int32_t scoreMax, double kSatisfaction);
    // The airline of the record's contract terms; null, reported, when there is none.
    static const Airline* ContractAirline(const PlayerContractRow& contract);

    // A contract that needs at least one service.
    static bool HasServices(const ContractInfo& contractInfo);

    // Reports an unexpected state of the scoring; the caller goes on with its safe default.
    static void ReportIssue(const std::string& reason);
};

// The scene-singleton base of a score computer over its configuration T (a ContractScoreInfo).
template <class T, class Self>
class ContractScoreComputer : public Tinkerholt::Singleton<Self>, public ContractScoreArithmetic {
public:
    // A new scene object named after the computer, holding the configuration (the current content
    // pack's first T when none is given).
    static Self* CreateInScene(const T* config = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(Tinkerholt::TypeNames::ShortName<Self>());
        object->SetActive(false);
        Self* computer = object->template AddComponent<Self>();
        computer->_config = config;
        object->SetActive(true);
        return computer;
    }

    // Null only when neither the creator nor the content pack gave one.
    const T* Config() const { return _config; }
    void SetConfig(const T* config) { _config = config; }

    // The base version: the minimum penalty score over the configuration's MaxScore().
    virtual int32_t GetMinimumPenaltyScore(const Airline* airline, const PlayerContractRow& contract) const {
        if (!_config) return 0;
        return MinimumPenaltyScore(airline, contract, _config->RelationshipEffect(), _config->MaxScore());
    }

protected:
    void Awake() override {
        Tinkerholt::Singleton<Self>::Awake();
        if (Tinkerholt::Singleton<Self>::Instance() != static_cast<Self*>(this)) return;
        if (!_config)
            if (ContentPack* pack = ContentPack::Current()) _config = pack->Get<T>();
    }

    const T* _config = nullptr;
};

// The configuration a computer in the scene holds, else the content pack's first T: the master
// computer reads the category maxima through it.
template <class Computer, class T>
const T* ScoreConfigOf() {
    if (Computer* computer = Computer::Instance())
        if (const T* config = computer->Config()) return config;
    if (ContentPack* pack = ContentPack::Current()) return pack->Get<T>();
    return nullptr;
}

}  // namespace airport
