/*
 * Turns the results of a contract into rankings and the rankings into relationship changes. In the
 * first step a threshold list is built from the coefficient k and searched for the value; in the
 * second the current relationship picks a matrix by its range, and the ranking picks a level in
 * it. Read checks that the levels needed by the second step exist, so that a lookup does not throw
 * in play. Apart from the loaded rules, the file keeps one shared pointer, the override that InUse
 * prefers to the content pack.
 */
#include "game/data/config/AirlineRelationshipInfo.h"

#include <algorithm>
#include <stdexcept>

#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"

namespace airport {
namespace {

// Returns a reference to the pointer, so that InUse, SetInUse and the reset below all work on the
// same variable. Being local to the function, it is initialised before any use, even one during
// static initialisation. The object pointed to is not owned and must outlive its time in use.
const AirlineRelationshipInfo*& InUseHeld() {
    static const AirlineRelationshipInfo* inUse = nullptr;
    return inUse;
}
// Clearing the override sends InUse back to the content pack, so no pointer to earlier rules is
// left behind.
const RuntimeReset kInUseReset("airlines.PlayerAirlinesData.RelationshipInfo", [] { InUseHeld() = nullptr; });

using RankingNames = Tinkerholt::Extensions::EnumNames<Ranking>;

// In seconds, so 75 minutes: the delay at which F begins, and the scale for the E, D, C and B
// thresholds.
constexpr float kTardinessBase = 4500.0f;

// The rankings each array can be asked for: the percentage lists give A to F, the delay list A+ to F.
constexpr Ranking kPercentageRankings[] = {Ranking::A, Ranking::B, Ranking::C, Ranking::D, Ranking::E, Ranking::F};
constexpr Ranking kTimelinessRankings[] = {Ranking::APlus, Ranking::A, Ranking::B, Ranking::C,
                                           Ranking::D,     Ranking::E, Ranking::F};

// N is deduced from the array passed, so the check always covers the full list of needed rankings.
// Ranges are stored as read; only the levels are checked against the list.
template <size_t N>
std::vector<RelationshipMatrix> ReadMatrices(ConfigReader& reader, std::string_view key, const Ranking (&needed)[N],
                                             const std::string& assetId) {
    std::vector<RelationshipMatrix> matrices;
    std::vector<ConfigReader> entries = reader.Children(key, Entries::AtLeastOne);
    for (size_t i = 0; i < entries.size(); ++i) {
        ConfigReader& entry = entries[i];
        const std::vector<int32_t> range = entry.IntList("relationship");
        if (range.size() != 2) entry.Fail("relationship", "expected [lowest, highest]");
        std::vector<RelationshipLevel> levels;
        for (ConfigReader& level : entry.Children("level")) {
            const Ranking requirement = level.Enum<Ranking>("requirement");
            levels.emplace_back(requirement, level.Int("relationshipChange"));
            level.CheckNoUnknownFields();
        }
        RelationshipMatrix matrix(range[0], range[1], std::move(levels));
        // Finding a gap here, with the asset named, replaces an exception from
        // GetRelationshipByRanking at the moment a contract is settled.
        for (Ranking ranking : needed)
            if (!matrix.HasRanking(ranking)) entry.Fail("level", "asset '" + assetId + "' has no level for the ranking " + RankingNames::Name(ranking));
        entry.CheckNoUnknownFields();
        matrices.push_back(std::move(matrix));
    }
    return matrices;
}

}  // namespace

int32_t RelationshipMatrix::GetRelationshipByRanking(Ranking ranking) const {
    for (const RelationshipLevel& level : _level)
        if (level.Requirement() == ranking) return level.RelationshipChange();
    // Reached when a ranking outside the checked list is asked for, for example A+ in a percentage
    // matrix that has no such level.
    throw std::out_of_range(kRankingNotFound + RankingNames::Name(ranking));
}

bool RelationshipMatrix::HasRanking(Ranking ranking) const {
    for (const RelationshipLevel& level : _level)
        if (level.Requirement() == ranking) return true;
    return false;
}

bool RelationshipMatrix::IsWithinBounds(float value) const {
    return static_cast<float>(_minRelationship) <= value && value <= static_cast<float>(_maxRelationship);
}

// Only the lower bound is rewritten; the upper one stays as authored. Of the two level steps at
// most one acts: 4 levels are filled up to 6 rows, 8 are cut to 6.
void RelationshipMatrix::Validate(int32_t lastMaxRelationship, int32_t rowCount) {
    _minRelationship = lastMaxRelationship + 1;
    InitLevels(rowCount);
    TruncateLevels(rowCount);
}

void RelationshipMatrix::InitLevels(int32_t rowCount) {
    // Levels already present are left alone, and an added one carries a change of 0.
    for (int32_t i = static_cast<int32_t>(_level.size()); i < rowCount; ++i) _level.emplace_back(static_cast<Ranking>(i));
}

void RelationshipMatrix::TruncateLevels(int32_t rowCount) {
    // A negative count would become a huge size_t and keep everything, so it is raised to 0 first.
    const size_t kept = static_cast<size_t>(std::max(rowCount, 0));
    if (_level.size() > kept) _level.resize(kept);
}

void AirlineRelationshipInfo::OnValidate() {
    constexpr int32_t kPercentageRows = 6;
    constexpr int32_t kTimelinessRows = 7;
    const auto validate = [](std::vector<RelationshipMatrix>& matrices, int32_t rowCount) {
        // Starting at -1 puts the first lower bound at 0. Upper bounds of 20, 50 and 100 give 0 to
        // 20, 21 to 50 and 51 to 100. The variable is local to each call, so every array starts
        // again at 0, and an upper bound not above the previous one leaves an empty range.
        int32_t lastMaxRelationship = -1;
        for (RelationshipMatrix& matrix : matrices) {
            matrix.Validate(lastMaxRelationship, rowCount);
            lastMaxRelationship = matrix.MaxRelationship();
        }
    };
    validate(_comfortMatrix, kPercentageRows);
    validate(_mandatoryCompletionMatrix, kPercentageRows);
    validate(_timelinessMatrix, kTimelinessRows);
    validate(_mandatoryServicesMatrix, kPercentageRows);
}

// k is a fraction and the thresholds are percentages. For k = 0.6 they are 95, 77.5, 60, 40, 20
// and 0. They fall from A to F while p lies between 0 and 95, the order GetRankingByValue searches
// in.
std::vector<RankingByFloats> AirlineRelationshipInfo::GenerateRankings(float kRelationship) {
    const float p = kRelationship * 100.0f;
    return {
        {Ranking::A, 95.0f},
        {Ranking::B, (p + 95.0f) * 0.5f},
        {Ranking::C, p},
        {Ranking::D, 2.0f * p / 3.0f},
        {Ranking::E, p / 3.0f},
        {Ranking::F, 0.0f},
    };
}

std::vector<RankingByFloats> AirlineRelationshipInfo::GenerateRankingsForTardiness(float kRelationship) const {
    const float k = kRelationship;
    const float o = _kRelationshipOffsetTimeliness;
    return {
        {Ranking::F, kTardinessBase},
        {Ranking::E, (1.0f - k / 3.0f) * kTardinessBase},
        {Ranking::D, (1.0f - 2.0f * (k / 3.0f)) * kTardinessBase},
        {Ranking::C, (1.0f - (k - o)) * kTardinessBase},
        {Ranking::B, (1.0f + (k + 0.92f) * -0.5f) * kTardinessBase},
        {Ranking::A, 300.0f},
        {Ranking::APlus, 0.0f},
    };
}

Ranking AirlineRelationshipInfo::GetRankingByValue(float value, const std::vector<RankingByFloats>& intervals) {
    if (intervals.empty()) return Ranking::F;  // never built so; the worst ranking is the safe answer
    for (size_t i = 0; i < intervals.size(); ++i) {
        // Written as a negated comparison so that NaN is skipped at every position. With k = 0.6 a
        // percentage of 70 misses 95 and 77.5, then reaches 60 and is ranked C.
        if (!(intervals[i].MinValue() <= value)) continue;
        if (i == 0 || intervals[i - 1].MinValue() > value) return intervals[i].Ranking();
    }
    // A value below every minimum ends here: a negative percentage becomes F, while a negative
    // delay, an early finish, becomes A+.
    return intervals.back().Ranking();
}

// This and the next three share one scale: the value is expected in percent, 0 to 100 with higher
// being better, but k as a fraction.
Ranking AirlineRelationshipInfo::GetRankingByWear(float wear, float kRelationship) const {
    return GetRankingByValue(wear, GenerateRankings(kRelationship));
}
Ranking AirlineRelationshipInfo::GetRankingByCompletion(float completion, float kRelationship) const {
    return GetRankingByValue(completion, GenerateRankings(kRelationship));
}
Ranking AirlineRelationshipInfo::GetRankingByService(float completion, float kRelationship) const {
    return GetRankingByValue(completion, GenerateRankings(kRelationship));
}
Ranking AirlineRelationshipInfo::GetRankingByPassengerPercentage(float passengerPercentage, float kRelationship) const {
    return GetRankingByValue(passengerPercentage, GenerateRankings(kRelationship));
}

Ranking AirlineRelationshipInfo::GetRankingByTardiness(float tardiness, bool cancelled, float kRelationship) const {
    if (cancelled) return Ranking::F;
    return GetRankingByValue(tardiness, GenerateRankingsForTardiness(kRelationship));
}

float AirlineRelationshipInfo::GetRankingMinimumValueForRanking(float kRelationship, Ranking ranking) {
    for (const RankingByFloats& entry : GenerateRankings(kRelationship))
        if (entry.Ranking() == ranking) return entry.MinValue();
    engine::Debug::LogError(kNoRankingFound);
    return 0.0f;
}

float AirlineRelationshipInfo::GetTimelinessByRanking(float kRelationship, Ranking ranking) const {
    const std::vector<RankingByFloats> rankings = GenerateRankingsForTardiness(kRelationship);
    // Relies on the numeric order of Ranking matching the reversed list: F as 6 gives position 0,
    // A+ as 0 gives position 6. Reordering either one breaks the lookup.
    const int position = 6 - static_cast<int>(ranking);
    if (position < 0 || position >= static_cast<int>(rankings.size())) {
        engine::Debug::LogError(kNoRankingFound);
        return 0.0f;
    }
    return rankings[static_cast<size_t>(position)].MinValue();
}

// The ranking must come from the scale that belongs to the matrix. Only the timeliness matrices
// are checked at load for an A+ level.
int32_t AirlineRelationshipInfo::GetComfortChange(float currentRelationship, Ranking ranking) const {
    return GetRelationshipChangeByMatrix(currentRelationship, ranking, _comfortMatrix);
}
int32_t AirlineRelationshipInfo::GetMandatoryCompletionChange(float currentRelationship, Ranking ranking) const {
    return GetRelationshipChangeByMatrix(currentRelationship, ranking, _mandatoryCompletionMatrix);
}
int32_t AirlineRelationshipInfo::GetServicesChange(float currentRelationship, Ranking ranking) const {
    return GetRelationshipChangeByMatrix(currentRelationship, ranking, _mandatoryServicesMatrix);
}
int32_t AirlineRelationshipInfo::GetTimelinessChange(float currentRelationship, Ranking ranking) const {
    return GetRelationshipChangeByMatrix(currentRelationship, ranking, _timelinessMatrix);
}

int32_t AirlineRelationshipInfo::GetRelationshipChangeByMatrix(float currentRelationship, Ranking ranking,
                                                               const std::vector<RelationshipMatrix>& relationshipMatrix) const {
    float value = currentRelationship;
    // With bounds 0 to 100 a relationship of 130 is looked up as 100 and finds the top range
    // instead of taking the error path below.
    if (value > static_cast<float>(_maxRelationship)) value = static_cast<float>(_maxRelationship);
    if (value < static_cast<float>(_minRelationship)) value = static_cast<float>(_minRelationship);
    for (const RelationshipMatrix& matrix : relationshipMatrix)
        if (matrix.IsWithinBounds(value)) return matrix.GetRelationshipByRanking(ranking);
    engine::Debug::LogError(kBoundsNotFound + NumberFormat::Format(value));
    const RelationshipMatrix* highest = nullptr;
    // The strict comparison keeps the earlier matrix when two share the greatest upper bound.
    for (const RelationshipMatrix& matrix : relationshipMatrix)
        if (!highest || matrix.MaxRelationship() > highest->MaxRelationship()) highest = &matrix;
    // A loaded pack has no empty array; rules built otherwise change nothing.
    return highest ? highest->GetRelationshipByRanking(ranking) : 0;
}

void AirlineRelationshipInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _comfortMatrix = ReadMatrices(reader, "comfortMatrix", kPercentageRankings, _id);
    _mandatoryCompletionMatrix = ReadMatrices(reader, "mandatoryCompletionMatrix", kPercentageRankings, _id);
    _timelinessMatrix = ReadMatrices(reader, "timelinessMatrix", kTimelinessRankings, _id);
    _mandatoryServicesMatrix = ReadMatrices(reader, "mandatoryServicesMatrix", kPercentageRankings, _id);
    _minRelationship = reader.Int("minRelationship");
    _maxRelationship = reader.Int("maxRelationship");
    _moneyToExperienceFactor = reader.Float("moneyToExperienceFactor", 1.0f, Bound::NonNegative);
    _experienceMultiplierForPoorOrWorse = reader.Float("experienceMultiplierForPoorOrWorse", 1.0f, Bound::NonNegative);
    _kRelationshipOffsetTimeliness = reader.Float("kRelationshipOffsetTimeliness");
    _relationshipInfluence = reader.Float("relationshipInfluence");
    // It divides the relationship in the airlines' factors.
    if (_relationshipInfluence == 0.0f) reader.Fail("relationshipInfluence", "must not be 0");
}

// The pack is asked anew on each call and nothing is cached, so a change of the current pack takes
// effect at once unless an override is set.
const AirlineRelationshipInfo* AirlineRelationshipInfo::InUse() {
    if (InUseHeld()) return InUseHeld();
    const ContentPack* pack = ContentPack::Current();
    return pack ? pack->Get<AirlineRelationshipInfo>() : nullptr;
}

// Passing null removes the override.
void AirlineRelationshipInfo::SetInUse(const AirlineRelationshipInfo* info) { InUseHeld() = info; }

}  // namespace airport
