/*
 * Turns a pass's level thresholds, the player's experience and the save's collected reward ids
 * into ranks, progress and one displayable item per rank. Experience and the unlocked flag come
 * from the two properties handed in or, in the airline form, from the retriever of the player's
 * record; PassExperience and AirlineUnlocked hide which. The unlock-rank queries search the items
 * that GetCurrentData builds. Ranks and items are not cached, so each build of the items reads the
 * save again. The static hooks should be filled before a retriever is constructed, since the
 * constructors consult them.
 */
#include "game/services/liveops/AirlinePassDataRetriever.h"

#include <algorithm>
#include <set>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/core/GameData.h"
#include "game/data/tinkerholt/Strings.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// An unset hook reads as nothing collected, so reached ranks of an unlocked airline then show as
// ReadyToCollect.
std::vector<std::string> CollectedIds(const std::string& passId) {
    const auto& read = AirlinePassSaveHooks::Hooks().collectedRewardIds;
    return read ? read(passId) : std::vector<std::string>();
}

std::string Formatted(std::string text, const std::string& first, const std::string& second) {
    Tinkerholt::Extensions::Strings::ReplaceAll(text, "{0}", first);
    Tinkerholt::Extensions::Strings::ReplaceAll(text, "{1}", second);
    return text;
}

}  // namespace

AirlinePassSaveHooks& AirlinePassSaveHooks::Hooks() {
    static AirlinePassSaveHooks hooks;
    return hooks;
}

// This id ties an item to its row in the save: pass "AB" at rank 3 gives "AB_RANK_3". With another
// form, rewards collected earlier would no longer be recognised.
std::string AirlinePassRankItemData::MakeRewardId(const std::string& passId, int32_t rank) { return passId + "_RANK_" + std::to_string(rank); }

// The pass and both properties are kept as plain pointers, so they must outlive the retriever.
AirlinePassDataRetriever::AirlinePassDataRetriever(const AirlinePassConfig* pass, const rx::ReactiveProperty<int64_t>* passExperience,
                                                   const rx::ReactiveProperty<bool>* isUnlocked)
    : _pass(pass), _passExperience(passExperience), _isUnlocked(isUnlocked) {
    if (_pass) _rewardsCollected.SetValue(static_cast<int32_t>(CollectedIds(_pass->Id()).size()));
}

AirlinePassDataRetriever::AirlinePassDataRetriever(const Airline& airline) : _pass(GameData::GetAirlinePass(airline.Id())) {
    // The record is looked up once, here: one that appears later is not noticed by this object,
    // and the record's retriever must outlive it.
    if (const auto& record = AirlinePassSaveHooks::Hooks().recordPassData) _record = record(airline.Id());
}

int64_t AirlinePassDataRetriever::PassExperience() const {
    if (_record) return _record->PassExperience();
    return _passExperience ? _passExperience->Value() : 0;
}

bool AirlinePassDataRetriever::AirlineUnlocked() const {
    if (_record) return _record->AirlineUnlocked();
    return _isUnlocked && _isUnlocked->Value();
}

std::string AirlinePassDataRetriever::PassId() const { return _pass ? _pass->Id() : std::string(); }

int32_t AirlinePassDataRetriever::MaxRank() const { return _pass ? _pass->MaxRank() : 0; }

// The first threshold still above the experience ends the search, so thresholds must ascend. With
// levels 1, 2, 3 at 100, 250, 600, experience 300 stops at 600 and gives 3 - 1 = 2; exactly 250
// also gives 2, as a threshold counts once it is met.
int32_t AirlinePassDataRetriever::GetRankFromXp(int64_t experience) const {
    if (!_pass) return 0;
    const auto& thresholds = _pass->LevelThresholds();
    // Thresholds past the maximum rank are ignored, and a negative maximum counts as 0 before the
    // unsigned cast.
    const size_t count = std::min(thresholds.size(), static_cast<size_t>(std::max(_pass->MaxRank(), 0)));
    for (size_t i = 0; i < count; ++i)
        if (thresholds[i].value > experience) return thresholds[i].level - 1;
    return _pass->MaxRank();
}

int32_t AirlinePassDataRetriever::GetCurrentRank() const { return GetRankFromXp(PassExperience()); }

// Without the pass check, both ranks would be 0 and the comparison would report a completed pass.
bool AirlinePassDataRetriever::Completed() const { return _pass && GetCurrentRank() >= MaxRank(); }

// Looks thresholds up by position, not by their level field: rank 1 is entry 0. Ranks below 1
// start at 0 experience, and ranks past the list get the pass's maximum experience.
int64_t AirlinePassDataRetriever::ThresholdExperience(int32_t rank) const {
    if (!_pass || rank < 1) return 0;
    const auto& thresholds = _pass->LevelThresholds();
    if (static_cast<size_t>(rank) > thresholds.size()) return _pass->MaxExperience();
    return thresholds[static_cast<size_t>(rank - 1)].value;
}

int64_t AirlinePassDataRetriever::GetTargetRankThresholdExperience(int32_t targetRank) const {
    // The top rank ends at the pass's maximum experience, whatever its own threshold says.
    if (_pass && targetRank >= _pass->MaxRank()) return _pass->MaxExperience();
    return ThresholdExperience(targetRank);
}

// With thresholds 100 and 250 for ranks 1 and 2, experience 175 gives 75 / 150 = 0.5. The result
// is not clamped: it is negative below the current rank's threshold and above 1 past the target.
float AirlinePassDataRetriever::GetProgressRatioToSpecificRank(int64_t experience, int32_t currentRank, int32_t targetRank) const {
    const float start = static_cast<float>(ThresholdExperience(currentRank));
    const float end = static_cast<float>(GetTargetRankThresholdExperience(targetRank));
    // A rank of no width is reached as soon as its experience is.
    if (end == start) return static_cast<float>(experience) >= end ? 1.0f : 0.0f;
    return (static_cast<float>(experience) - start) / (end - start);
}

// Assumes one reward per rank: at rank 5 with 3 collected, 2 are left.
int32_t AirlinePassDataRetriever::RewardsToCollect(int32_t currentRank) const { return _pass ? currentRank - _rewardsCollected.Value() : 0; }

std::string AirlinePassDataRetriever::GetPassCompletionAsString() const {
    if (!_pass || _pass->LevelThresholds().empty()) return {};
    const float ratio = static_cast<float>(GetCurrentRank()) / static_cast<float>(_pass->LevelThresholds().back().level);
    return NumberFormat::Format(ratio, "P0", CultureInfo::CurrentCulture());
}

// Works from the experience and flag passed in, not the player's own, so a caller can build the
// items for other values. Each item points back to this retriever and must not be used after it is
// gone.
std::optional<std::vector<AirlinePassRankItemData>> AirlinePassDataRetriever::GetCurrentData(int64_t experience, bool airlineUnlocked) const {
    if (!_pass) return std::nullopt;
    const std::string passId = _pass->Id();
    const std::vector<std::string> collectedList = CollectedIds(passId);
    const std::set<std::string> collected(collectedList.begin(), collectedList.end());
    const float xp = static_cast<float>(experience);
    std::vector<AirlinePassRankItemData> items;
    items.reserve(static_cast<size_t>(std::max(_pass->MaxRank(), 0)));
    const auto& thresholds = _pass->LevelThresholds();
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const int32_t level = thresholds[i].level;
        // The rank starts where the one before it ended: i is the previous rank's number, and i =
        // 0 gives 0. With thresholds 100 and 250, the second item runs from 100 to 250.
        const int64_t startXp = ThresholdExperience(static_cast<int32_t>(i));
        const int64_t endXp = GetTargetRankThresholdExperience(level);
        const float start = static_cast<float>(startXp);
        const float end = static_cast<float>(endXp);
        // A rank of no width is full once reached, else empty.
        const float progress = end == start ? (xp >= end ? 1.0f : 0.0f) : (xp - start) / (end - start);
        // Worked out in whole numbers, apart from the float progress, and held at 0 once the rank
        // is reached.
        const int64_t needed = std::max<int64_t>(endXp - experience, 0);
        const auto& rewards = _pass->Rewards();
        auto reward = std::find_if(rewards.begin(), rewards.end(), [level](const AirlinePassReward& entry) { return entry._rank == level; });
        // Stopping here keeps the items already built, and the last of them keeps the gauge fill
        // it had, as no next rank completes it.
        if (reward == rewards.end()) {
            engine::Debug::LogError(Formatted(kMissingReward, passId, std::to_string(level)));
            break;
        }
        AirlinePassRankItemData item;
        item.PassId = passId;
        item.RewardId = AirlinePassRankItemData::MakeRewardId(passId, level);
        const bool isCollected = collected.count(item.RewardId) > 0;
        // The order of the tests matters: a locked airline hides even collected rewards, and a
        // collected reward stays Collected whatever the progress.
        if (!airlineUnlocked)
            item.Status = AirlinePassRankItemStatus::AirlineLocked;
        else if (isCollected)
            item.Status = AirlinePassRankItemStatus::Collected;
        else if (progress < 1.0f)
            item.Status = AirlinePassRankItemStatus::AirlineUnlocked;
        else
            item.Status = AirlinePassRankItemStatus::ReadyToCollect;
        item.Title = platform::Localization::Translate(kRankTitleKey);
        Tinkerholt::Extensions::Strings::ReplaceAll(item.Title, Value, std::to_string(level));
        item.Rank = level;
        item.PassReward = *reward;
        item.XpNeeded = needed;
        item.DataRetriever = this;
        items.push_back(std::move(item));
        // Taken after the push, because a push that grows the vector would leave an earlier
        // reference dangling.
        AirlinePassRankItemData& current = items.back();
        // Each item's gauge: the second half of its rank's progress, then the first half of the next.
        if (i == 0)
            current.DisplayExperienceFill = progress * 0.5f;
        else if (progress >= 0.5f) {
            // Each pass of the loop adds one item or leaves the loop, so from i = 1 on the
            // previous item exists. Progress 0.8 fills the previous gauge and gives this one 0.3.
            items[items.size() - 2].DisplayExperienceFill = 1.0f;
            current.DisplayExperienceFill = progress - 0.5f;
            // The last item has no next rank to fill its second half, so at progress 1 it shows
            // 1.0 instead of 0.5.
            if (progress >= 1.0f && i + 1 == thresholds.size()) current.DisplayExperienceFill = progress;
        } else if (progress > 0.0f) {
            // Progress 0.2 gives the previous gauge 0.7 and leaves this one empty.
            items[items.size() - 2].DisplayExperienceFill = 0.5f + progress;
            current.DisplayExperienceFill = 0.0f;
        } else
            current.DisplayExperienceFill = 0.0f;
    }
    return items;
}

std::optional<std::vector<AirlinePassRankItemData>> AirlinePassDataRetriever::GetCurrentData() const {
    return GetCurrentData(PassExperience(), AirlineUnlocked());
}

// Each query builds the full item list, with its blocking save read, so avoid calling it in a
// tight loop. Lock and collection status play no part, but a reward behind a rank without one is
// not found, because the list ends there.
int32_t AirlinePassDataRetriever::GetUnlockRank(const BuildableConfiguration& buildable) const {
    for (const AirlinePassRankItemData& item : GetCurrentDataOf<BuildableReward>()) {
        const BuildableConfiguration* granted = item.PassReward._buildable;
        if (granted && granted->Id() == buildable.Id()) return item.Rank;
    }
    return 0;
}

int32_t AirlinePassDataRetriever::GetUnlockRank(const BuildableSkin& skin) const {
    for (const AirlinePassRankItemData& item : GetCurrentDataOf<BuildableSkinReward>()) {
        const BuildableSkin* granted = item.PassReward._buildableSkin;
        if (granted && granted->Id() == skin.Id()) return item.Rank;
    }
    return 0;
}

// Unlike the other two forms, a blueprint that the pass does not grant gives an empty optional,
// not 0.
std::optional<int32_t> AirlinePassDataRetriever::GetUnlockRank(const Blueprint& blueprint) const {
    for (const AirlinePassRankItemData& item : GetCurrentDataOf<BlueprintReward>()) {
        const Blueprint* granted = item.PassReward._blueprint;
        if (granted && granted->Id() == blueprint.Id()) return item.Rank;
    }
    return std::nullopt;
}

// An unset hook and an airline without a record both end in rank 0.
int32_t AirlinePassDataRetriever::CurrentRank(std::string_view airlineId) {
    const auto& record = AirlinePassSaveHooks::Hooks().recordPassData;
    const AirlinePassDataRetriever* data = record ? record(airlineId) : nullptr;
    return data ? data->GetCurrentRank() : 0;
}

}  // namespace airport
