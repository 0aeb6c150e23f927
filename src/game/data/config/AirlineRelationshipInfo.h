#pragma once
// The game-wide rules by which a finished contract changes the player's relationship with its
// airline: the contract's results become rankings (thresholds that move with a relationship
// coefficient k) and each ranking a relationship change, by relationship range. The airlines'
// factors and contract variables and the service requirements read its bounds and influence.
//
// A matrix array that is empty, or a matrix that lacks a level for a ranking its array can be
// asked for (A to F for the percentage rankings, A+ to F for timeliness), is refused when the pack
// loads; the relationship influence is a divisor and must not be 0.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/core/RankingByFloats.h"
#include "game/data/core/Ranking.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class RelationshipLevel {
public:
    RelationshipLevel() = default;
    explicit RelationshipLevel(airport::Ranking requirement) : _requirement(requirement) {}
    RelationshipLevel(airport::Ranking requirement, int32_t relationshipChange)
        : _requirement(requirement), _relationshipChange(relationshipChange) {}
    airport::Ranking Requirement() const { return _requirement; }
    int32_t RelationshipChange() const { return _relationshipChange; }

private:
    airport::Ranking _requirement = airport::Ranking::APlus;
    int32_t _relationshipChange = 0;
};

// One relationship range (both bounds inclusive) with the change of each ranking in it.
class RelationshipMatrix {
public:
    static constexpr const char* kRankingNotFound = "Couldn't find Ranking ";

    RelationshipMatrix() { _level.reserve(6); }
    RelationshipMatrix(int32_t minRelationship, int32_t maxRelationship, std::vector<RelationshipLevel> levels)
        : _minRelationship(minRelationship), _maxRelationship(maxRelationship), _level(std::move(levels)) {}

    int32_t MinRelationship() const { return _minRelationship; }
    int32_t MaxRelationship() const { return _maxRelationship; }
    const std::vector<RelationshipLevel>& Level() const { return _level; }

    // The change of the first level of that ranking; std::out_of_range ("Couldn't find Ranking B")
    // when there is none, which a loaded pack never has.
    int32_t GetRelationshipByRanking(Ranking ranking) const;
    bool HasRanking(Ranking ranking) const;
    // x <= value <= y, compared as 32-bit reals.
    bool IsWithinBounds(float value) const;

    // Authoring: the range starts right after the previous matrix's (lastMaxRelationship + 1, -1
    // before the first) and the levels are brought to rowCount.
    void Validate(int32_t lastMaxRelationship, int32_t rowCount);
    // Appends levels up to rowCount, the one at position i asking for the ranking of value i.
    void InitLevels(int32_t rowCount);
    // Removes the levels beyond rowCount, from the end.
    void TruncateLevels(int32_t rowCount);

private:
    int32_t _minRelationship = 0;
    int32_t _maxRelationship = 0;
    std::vector<RelationshipLevel> _level;
};

class AirlineRelationshipInfo : public ServerUpdatableConfig {
public:
    static constexpr const char* kNoRankingFound = "No ranking found!!";
    static constexpr const char* kBoundsNotFound = "Couldn't find bounds for relationship level ";

    // The rules in use (PlayerAirlinesData::RelationshipInfo): those set by SetInUse, else the
    // content pack's; null before a pack is loaded.
    static const AirlineRelationshipInfo* InUse();
    static void SetInUse(const AirlineRelationshipInfo* info);

    const std::vector<RelationshipMatrix>& ComfortMatrix() const { return _comfortMatrix; }
    const std::vector<RelationshipMatrix>& ObjectiveMatrix() const { return _mandatoryCompletionMatrix; }
    const std::vector<RelationshipMatrix>& TimelinessMatrix() const { return _timelinessMatrix; }
    const std::vector<RelationshipMatrix>& ServicesMatrix() const { return _mandatoryServicesMatrix; }
    int32_t MinRelationship() const { return _minRelationship; }
    int32_t MaxRelationship() const { return _maxRelationship; }
    float MoneyToExperienceFactor() const { return _moneyToExperienceFactor; }
    float ExperienceMultiplierForPoorOrWorse() const { return _experienceMultiplierForPoorOrWorse; }
    float KRelationshipOffsetTimeliness() const { return _kRelationshipOffsetTimeliness; }
    float RelationshipInfluence() const { return _relationshipInfluence; }

    // The percentage thresholds A..F (six, in that order), built anew on every call.
    static std::vector<RankingByFloats> GenerateRankings(float kRelationship);
    // The delay thresholds F..A+ (seven, in that order, in seconds), built anew on every call.
    std::vector<RankingByFloats> GenerateRankingsForTardiness(float kRelationship) const;
    // The ranking of the first position whose minimum the value reaches and whose predecessor's
    // minimum it does not; the last position when none qualifies (NaN included).
    static Ranking GetRankingByValue(float value, const std::vector<RankingByFloats>& intervals);

    Ranking GetRankingByWear(float wear, float kRelationship) const;
    Ranking GetRankingByCompletion(float completion, float kRelationship) const;
    Ranking GetRankingByService(float completion, float kRelationship) const;
    Ranking GetRankingByPassengerPercentage(float passengerPercentage, float kRelationship) const;
    // F when cancelled, else by the average delay in seconds.
    Ranking GetRankingByTardiness(float tardiness, bool cancelled, float kRelationship) const;

    // The minimum of the ranking in GenerateRankings(k); logs kNoRankingFound and gives 0 for A+.
    static float GetRankingMinimumValueForRanking(float kRelationship, Ranking ranking);
    // The minimum delay of the ranking in GenerateRankingsForTardiness(k) (the entry at 6 - ranking).
    float GetTimelinessByRanking(float kRelationship, Ranking ranking) const;

    int32_t GetComfortChange(float currentRelationship, Ranking ranking) const;
    int32_t GetMandatoryCompletionChange(float currentRelationship, Ranking ranking) const;
    int32_t GetServicesChange(float currentRelationship, Ranking ranking) const;
    int32_t GetTimelinessChange(float currentRelationship, Ranking ranking) const;
    // The relationship is clamped into the bounds (the minimum wins when they cross) and served by
    // the first matrix whose range holds it; when none does, the error is logged and the matrix
    // with the greatest upper bound serves it.
    int32_t GetRelationshipChangeByMatrix(float currentRelationship, Ranking ranking,
                                          const std::vector<RelationshipMatrix>& relationshipMatrix) const;

    void Read(ConfigReader& reader) override;

    // The authoring tool's validation: each array's ranges made to follow one another and its
    // matrices given one level per ranking it can be asked for (six, seven for timeliness).
    void OnValidate();

private:
    // Tests build rules without a content pack.
    friend struct AirlineRelationshipInfoTestAccess;

    std::vector<RelationshipMatrix> _comfortMatrix;
    std::vector<RelationshipMatrix> _mandatoryCompletionMatrix;
    std::vector<RelationshipMatrix> _timelinessMatrix;
    std::vector<RelationshipMatrix> _mandatoryServicesMatrix;
    int32_t _minRelationship = 0;
    int32_t _maxRelationship = 0;
    float _moneyToExperienceFactor = 1.0f;
    float _experienceMultiplierForPoorOrWorse = 1.0f;
    float _kRelationshipOffsetTimeliness = 0.0f;
    float _relationshipInfluence = 0.0f;
};

}  // namespace airport
