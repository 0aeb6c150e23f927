/*
 * Loads the scoring assets and derives the maximum scores from them. Each Read runs its base class
 * first, then fills its own fields. A flight's maximum is added up at each call from the category
 * assets it points to, while a whole contract's maximum is a configured number of its own. Sums
 * are built in 64 bits and pass through ClampedSum, which brings them back to 32.
 */
#include "game/data/config/ContractScoreInfo.h"

#include <cstdint>
#include <limits>

#include "base/Rounding.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

// The clamp helps only if the caller already adds in 64 bits, which is why callers cast their
// first operand. For example, 2000000000 + 2000000000 arrives as 4000000000 and comes back as
// 2147483647.
int32_t ContractScoreInfo::ClampedSum(int64_t sum) { return Rounding::SaturateToInt32(sum); }

// The six concrete score types here all call this first, so each of them needs a positive
// relationshipEffect.
void ContractScoreInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The minimum penalty score divides the relationship by it.
    _relationshipEffect = reader.Int("relationshipEffect", Bound::Positive);
}

void ObjectiveComputerInfo::Read(ConfigReader& reader) {
    ContractScoreInfo::Read(reader);
    _objectiveCompletionScore = reader.Int("objectiveCompletionScore", Bound::NonNegative);
}

void ServiceComputerInfo::Read(ConfigReader& reader) {
    ContractScoreInfo::Read(reader);
    _serviceCompletionScore = reader.Int("serviceCompletionScore", Bound::NonNegative);
}

int32_t ComfortComputerInfo::PartialMaxScore() const {
    // Read demands a positive count, but the field starts at 0, so an object that was never read
    // can get here. The issue is reported and 0 returned instead of dividing by zero.
    if (_equipmentTypes == 0) {
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("ComfortComputerInfo " + Id() + " has no equipment type: its partial maximum counts 0"),
            nullptr, ""));
        return 0;
    }
    // The division is done in float and widened only afterwards; dividing in double could round
    // differently near a half. A score of 100 over 3 types gives 33, and 25 over 2 gives 12.5,
    // which goes to the even 12.
    const float share = static_cast<float>(_comfortCompletionScore) / static_cast<float>(_equipmentTypes);
    return Rounding::SaturateToInt32(Rounding::Round(static_cast<double>(share)));
}

void ComfortComputerInfo::Read(ConfigReader& reader) {
    ContractScoreInfo::Read(reader);
    _comfortCompletionScore = reader.Int("comfortCompletionScore", Bound::NonNegative);
    _equipmentTypes = reader.Int("equipmentTypes", Bound::Positive);
    _wearAdjustment = reader.Float("wearAdjustment", 0.0f);
}

// The cast on the first score makes the whole left-to-right chain 64-bit, so seven 32-bit scores
// cannot overflow before the clamp.
int32_t TimelinessComputerInfo::MaxScore() const {
    return ClampedSum(static_cast<int64_t>(_landingScore) + _parkingScore + _takeOffScore + _paxOutScore + _checkInScore +
                      _securityScore + _boardingScore);
}

void TimelinessComputerInfo::Read(ConfigReader& reader) {
    ContractScoreInfo::Read(reader);
    _landingScore = reader.Int("landingScore", Bound::NonNegative);
    _parkingScore = reader.Int("parkingScore", Bound::NonNegative);
    _takeOffScore = reader.Int("takeOffScore", Bound::NonNegative);
    _paxOutScore = reader.Int("paxOutScore", Bound::NonNegative);
    _checkInScore = reader.Int("checkInScore", Bound::NonNegative);
    _securityScore = reader.Int("securityScore", Bound::NonNegative);
    _boardingScore = reader.Int("boardingScore", Bound::NonNegative);
    // The time scores divide by them.
    _maxLandingTime = reader.Int("maxLandingTime", Bound::Positive);
    _maxParkingTime = reader.Int("maxParkingTime", Bound::Positive);
    _maxTakeoffTime = reader.Int("maxTakeoffTime", Bound::Positive);
    _paxRateAdjustment = reader.Float("paxRateAdjustment", 0.0f);
}

// A category that is not set counts as 0, here and in the three getters below, so the sums also
// work on a partly filled asset.
int32_t FlightPenaltyInfo::ObjectiveCompletionScore() const {
    return _objectiveComputerInfo ? _objectiveComputerInfo->MaxScore() : 0;
}
int32_t FlightPenaltyInfo::ServiceCompletionScore() const { return _serviceComputerInfo ? _serviceComputerInfo->MaxScore() : 0; }
int32_t FlightPenaltyInfo::TimelinessScore() const {
    return _timelinessComputerInfo ? _timelinessComputerInfo->MaxScore() : 0;
}
int32_t FlightPenaltyInfo::ComfortScore() const { return _comfortComputerInfo ? _comfortComputerInfo->MaxScore() : 0; }

int32_t FlightPenaltyInfo::MaxScore() const {
    return ClampedSum(static_cast<int64_t>(ObjectiveCompletionScore()) + ServiceCompletionScore() + TimelinessScore() +
                      ComfortScore());
}

// Without services the three other maxima are added afresh, not taken as MaxScore() less the
// service part, because MaxScore() may already be clamped. With objectives at 2000000000 and
// services at 1000000000, subtracting from the clamped 2147483647 would give 1147483647 instead of
// 2000000000.
int32_t FlightPenaltyInfo::MaxScoreWithServices(bool contractHasServices) const {
    if (contractHasServices) return MaxScore();
    return ClampedSum(static_cast<int64_t>(ObjectiveCompletionScore()) + TimelinessScore() + ComfortScore());
}

void FlightPenaltyInfo::SetCategories(const airport::ObjectiveComputerInfo* objective,
                                      const airport::ServiceComputerInfo* service,
                                      const airport::TimelinessComputerInfo* timeliness,
                                      const airport::ComfortComputerInfo* comfort) {
    // The casts are needed because the fields are non-const for Reference to fill; the public
    // getters hand them out as const again. Only the pointers are kept, so the caller's assets
    // must outlive their use here.
    _objectiveComputerInfo = const_cast<airport::ObjectiveComputerInfo*>(objective);
    _serviceComputerInfo = const_cast<airport::ServiceComputerInfo*>(service);
    _timelinessComputerInfo = const_cast<airport::TimelinessComputerInfo*>(timeliness);
    _comfortComputerInfo = const_cast<airport::ComfortComputerInfo*>(comfort);
}

void FlightPenaltyInfo::Read(ConfigReader& reader) {
    ContractScoreInfo::Read(reader);
    // The content pack resolves references later, so the maxima are meaningful only once that has
    // happened.
    reader.Reference("objectiveComputerInfo", _objectiveComputerInfo);
    reader.Reference("serviceComputerInfo", _serviceComputerInfo);
    reader.Reference("timelinessComputerInfo", _timelinessComputerInfo);
    reader.Reference("comfortComputerInfo", _comfortComputerInfo);
    _dangerValue = reader.Double("dangerValue");
    _warningValue = reader.Double("warningValue");
    _unsatisfyingValue = reader.Double("unsatisfyingValue");
    _needsToBeImprovedValue = reader.Double("needsToBeImprovedValue");
}

int32_t MasterContractScoreInfo::MaxScoreWithServices(bool contractHasServices) const {
    if (contractHasServices) return MaxScore();
    const int32_t service = _serviceComputer ? _serviceComputer->MaxScore() : 0;
    // The configured completion score includes the service share, so it is subtracted: 2000 with a
    // service maximum of 300 leaves 1700.
    return ClampedSum(static_cast<int64_t>(MaxScore()) - service);
}

void MasterContractScoreInfo::SetServiceComputer(const ServiceComputerInfo* serviceComputer) {
    _serviceComputer = const_cast<ServiceComputerInfo*>(serviceComputer);
}

void MasterContractScoreInfo::Read(ConfigReader& reader) {
    ContractScoreInfo::Read(reader);
    _contractCompletionScore = reader.Int("contractCompletionScore", kDefaultContractCompletionScore, Bound::NonNegative);
    reader.Reference("serviceComputer", _serviceComputer);
}

}  // namespace airport
