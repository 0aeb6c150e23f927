#pragma once
// The read model of one airline's pass for the player: ranks from the record's pass experience,
// the rank items (status, experience still needed, the gauge's fill), completion, the rewards to
// collect and the ranks at which buildables, skins and blueprints unlock. Each player airline
// record holds one as its PassData (FromAirlineData, defined with the record). An airline without
// a pass has no rank, no items and nothing to collect.
//
// The save's "airline_pass_reward" rows are read through AirlinePassSaveHooks (a blocking read
// each time the items are built, and once at construction for RewardsCollected).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/AirlinePassConfig.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class Airline;
class AirlinePassDataRetriever;
class Blueprint;
class BuildableConfiguration;
class BuildableSkin;
class PlayerAirlineRow;

enum class AirlinePassRankItemStatus { AirlineLocked = 0, AirlineUnlocked = 1, ReadyToCollect = 2, Collected = 3 };

// One rank of a pass as the airline profile shows it.
struct AirlinePassRankItemData {
    std::string PassId;
    std::string RewardId;
    std::string Title;
    int32_t Rank = 0;
    AirlinePassRankItemStatus Status = AirlinePassRankItemStatus::AirlineLocked;
    AirlinePassReward PassReward;
    int64_t XpNeeded = 0;
    float DisplayExperienceFill = 0.0f;
    const AirlinePassDataRetriever* DataRetriever = nullptr;

    // "<pass id>_RANK_<rank>".
    static std::string MakeRewardId(const std::string& passId, int32_t rank);
};

struct AirlinePassSaveHooks {
    // The reward ids of the pass's "airline_pass_reward" rows (a blocking read).
    std::function<std::vector<std::string>(const std::string& passId)> collectedRewardIds;
    // The pass data of the player's record of the airline, or null (the player airline records).
    std::function<const AirlinePassDataRetriever*(std::string_view airlineId)> recordPassData;
    static AirlinePassSaveHooks& Hooks();
};

class AirlinePassDataRetriever {
public:
    static constexpr const char* Value = "#VALUE";
    static constexpr const char* kRankTitleKey = "Menus/AirlineProfile/AirlinePass/Rank";
    static constexpr const char* kMissingReward = "! {0} Airline Pass doesnt not contain a reward for Rank {1} >> aborting !";

    // For a record: its pass experience and unlocked flag are read as they change.
    AirlinePassDataRetriever(const AirlinePassConfig* pass, const rx::ReactiveProperty<int64_t>* passExperience,
                             const rx::ReactiveProperty<bool>* isUnlocked);
    // The airline's pass, read with the player's record of the airline when there is one (else
    // experience 0, locked): the unlock-rank queries of the catalogues.
    explicit AirlinePassDataRetriever(const Airline& airline);
    // The record's retriever (defined with PlayerAirlineRow).
    static std::shared_ptr<AirlinePassDataRetriever> FromAirlineData(const PlayerAirlineRow& record);

    const AirlinePassConfig* Pass() const { return _pass; }
    const AirlinePassConfig* GetAirlinePassConfig() const { return _pass; }
    // The rewards of this pass collected: counted from the save at construction, raised by one by
    // the screen at each collection.
    rx::ReactiveProperty<int32_t>& RewardsCollected() const { return _rewardsCollected; }
    std::string PassId() const;
    // 0 without a pass.
    int32_t MaxRank() const;

    int32_t GetRankFromXp(int64_t experience) const;
    int32_t GetCurrentRank() const;
    bool Completed() const;
    bool HasReachedRank(int32_t rank) const { return GetCurrentRank() >= rank; }
    int64_t GetTargetRankThresholdExperience(int32_t targetRank) const;
    float GetProgressRatioToSpecificRank(int64_t experience, int32_t currentRank, int32_t targetRank) const;
    int32_t RewardsToCollect(int32_t currentRank) const;
    // Current rank over the last threshold's level as a whole percentage ("25 %" in invariant
    // form); empty without a pass.
    std::string GetPassCompletionAsString() const;

    // The rank items, in threshold order, cut short (with the error log) at a rank without a
    // reward; none without a pass.
    std::optional<std::vector<AirlinePassRankItemData>> GetCurrentData(int64_t experience, bool airlineUnlocked) const;
    std::optional<std::vector<AirlinePassRankItemData>> GetCurrentData() const;
    template <class T>
    std::vector<AirlinePassRankItemData> GetCurrentDataOf() const {
        std::vector<AirlinePassRankItemData> out;
        if (auto items = GetCurrentData())
            for (AirlinePassRankItemData& item : *items)
                if (item.PassReward.GetReward<T>()) out.push_back(std::move(item));
        return out;
    }

    // The rank of the first buildable reward whose buildable has that id; 0 when none.
    int32_t GetUnlockRank(const BuildableConfiguration& buildable) const;
    // The rank of the first skin reward whose skin has that id; 0 when none.
    int32_t GetUnlockRank(const BuildableSkin& skin) const;
    // The rank of the first blueprint reward whose blueprint has that id; none when none.
    std::optional<int32_t> GetUnlockRank(const Blueprint& blueprint) const;

    // The player's current pass rank with the airline (its record's pass data); 0 without one.
    static int32_t CurrentRank(std::string_view airlineId);

    int64_t PassExperience() const;
    bool AirlineUnlocked() const;

private:
    int64_t ThresholdExperience(int32_t rank) const;

    const AirlinePassConfig* _pass = nullptr;
    const rx::ReactiveProperty<int64_t>* _passExperience = nullptr;
    const rx::ReactiveProperty<bool>* _isUnlocked = nullptr;
    const AirlinePassDataRetriever* _record = nullptr;  // the record's retriever (Airline form)
    mutable rx::ReactiveProperty<int32_t> _rewardsCollected{0};
};

}  // namespace airport
