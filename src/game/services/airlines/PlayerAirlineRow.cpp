/*
 * Keeps one airline's progress with the player: relationship, pass experience, contract count, and
 * the objectives that make it unlockable. Each followed objective calls back into the record,
 * which then recomputes its unlockable flag. A relationship change is clamped, raises the all-time
 * high, pays newly reached thresholds and is then broadcast. Experience for the airline's pass
 * goes through UpdatePassExperience, which ignores locked or non-farmable airlines, so an unlock
 * must set its flag before paying its reward.
 */
#include "game/services/airlines/PlayerAirlineRow.h"

#include "game/services/liveops/AirlinePassDataRetriever.h"

#include <algorithm>
#include <cmath>

#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/AirlineObjective.h"
#include "game/services/airlines/AirlineRecording.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/ProgressRecording.h"

namespace airport {

// _airline is set in the initialiser list because InitializeUnlockObjective reads the unlock
// conditions from it.
PlayerAirlineRow::PlayerAirlineRow(const airport::Airline& airline) : _airlineId(airline.Id()), _airline(&airline) {
    isUnlocked.SetValue(AirlineExtensions::IsDefaultAirline(airline));
    InitializeUnlockObjective();
    // A new record writes nothing by itself: the new game's insert writes the whole row.
    _isActive = isUnlocked.Value();
}

// The retriever gets pointers to the record's own members, so it sees live values but is valid
// only while the record stays at the same address. A record without configuration has its airline
// looked up by id.
std::shared_ptr<AirlinePassDataRetriever> AirlinePassDataRetriever::FromAirlineData(const PlayerAirlineRow& record) {
    const airport::Airline* airline = record.Airline() ? record.Airline() : GameData::GetAirline(record.AirlineId());
    const AirlinePassConfig* pass = airline ? GameData::GetAirlinePass(airline->Id()) : GameData::GetAirlinePass(record.AirlineId());
    return std::make_shared<AirlinePassDataRetriever>(pass, &record._passExperience, &record.isUnlocked);
}

AirlinePassDataRetriever& PlayerAirlineRow::PassData() const {
    // Made again after a move, and when the airline's pass changed (downloaded content adds passes).
    const airport::Airline* airline = Airline() ? Airline() : GameData::GetAirline(AirlineId());
    const AirlinePassConfig* pass = GameData::GetAirlinePass(airline ? airline->Id() : AirlineId());
    // A default move copies _passDataOwner unchanged, so in the new record it still holds the old
    // address and differs from `this`. That mismatch forces a new retriever instead of one
    // pointing into the moved-from record.
    if (!_passData || _passDataOwner != this || _passData->Pass() != pass) {
        _passData = AirlinePassDataRetriever::FromAirlineData(*this);
        _passDataOwner = this;
    }
    return *_passData;
}

PlayerAirlineRow::~PlayerAirlineRow() {
    // The callbacks hold `this`, so they must be cut before the members go. The pointer is null
    // when no objective was followed or the row was moved from.
    if (subscriptions_) subscriptions_->Dispose();
}

PlayerAirlineRow PlayerAirlineRow::Snapshot() const {
    // Starts from the bare constructor, which follows nothing, then copies the rest field by
    // field: a new stored column must be added here too, or the snapshot carries its default. The
    // unlockable flag is not copied and reads false.
    PlayerAirlineRow copy(_airlineId, IsUnlocked(), Relationship());
    copy._relationshipAllTimeHigh = _relationshipAllTimeHigh;
    copy._isActive = _isActive;
    copy._contractCount = _contractCount;
    copy._successfulContractCount = _successfulContractCount;
    copy._failedContractCount = _failedContractCount;
    copy._passExperience.SetValue(PassExperience());
    copy._airlineTotalPax = _airlineTotalPax;
    copy._averagePaxSatisfaction = _averagePaxSatisfaction;
    copy._airlineTotalFlights = _airlineTotalFlights;
    copy._favoriteAirline.SetValue(FavoriteAirline());
    copy._airline = _airline;
    return copy;
}

std::string PlayerAirlineRow::ToString() const {
    return "- AirlineId: " + _airlineId + " | Relationship: " + std::to_string(Relationship());
}

void PlayerAirlineRow::FollowObjective(const std::shared_ptr<AirlineObjective>& objective) {
    if (!subscriptions_) subscriptions_ = std::make_shared<rx::CompositeDisposable>();
    // The objective joins the list only after subscribing, so an update fired during Subscribe
    // would not count it yet; the final update in InitializeUnlockObjective does.
    subscriptions_->Add(objective->IsCompleted().Subscribe([this](bool) { UpdateUnlockableStatus(); }));
    _objectives.push_back(objective);
}

void PlayerAirlineRow::InitializeUnlockObjective() {
    // Objectives are appended, never cleared, so this is meant to run once per record. Null
    // conditions are skipped.
    if (_airline)
        for (const AirlineObjectiveData* condition : _airline->UnlockConditions())
            if (condition) FollowObjective(AirlineObjective::Create(*condition, *_airline));
    // Needed even without objectives: no callback would ever come, and the flag would stay at its
    // initial false.
    UpdateUnlockableStatus();
}

void PlayerAirlineRow::SetActive(bool active) {
    _isActive = active;
    AirlineRecording::Write(*this, AirlineRecording::Columns::Active);
}

void PlayerAirlineRow::UpdateUnlockableStatus() {
    // Checks the whole list each time rather than counting completions, so an objective that stops
    // being completed takes the flag back.
    const bool all = std::all_of(_objectives.begin(), _objectives.end(),
                                 [](const std::shared_ptr<AirlineObjective>& o) { return o->IsCompleted().Value(); });
    _isUnlockable.SetValue(all);
}

void PlayerAirlineRow::UpdateLastRelationshipSeenInUI() {
    // Kept in PlayerPrefs under one key per airline, not in the record's columns.
    engine::PlayerPrefs::SetInt(std::string(PlayerPrefsLastRelationshipKey) + _airlineId, Relationship());
}

int32_t PlayerAirlineRow::LastRelationshipSeenInUI() const {
    // An airline whose relationship was never stored this way reads as 0.
    return engine::PlayerPrefs::GetInt(std::string(PlayerPrefsLastRelationshipKey) + _airlineId, 0);
}

void PlayerAirlineRow::UpdatePassExperience(int64_t experience) {
    if (!IsUnlocked()) return;
    const std::vector<airport::Airline*> farmable = GameData::FarmableAirlines();
    const bool isFarmable = std::any_of(farmable.begin(), farmable.end(),
                                        [this](const airport::Airline* a) { return a && a->Id() == _airlineId; });
    if (!isFarmable) return;
    // The amount is added, not set. The value changes in memory even when the write below is held
    // back.
    _passExperience.SetValue(_passExperience.Value() + experience);
    if (GameInitializationStatus::SaveFileLoaded().Value() && !ProgressRecording::OfflineRunning())
        AirlineRecording::Write(*this, AirlineRecording::Columns::PassExperience);
}

void PlayerAirlineRow::LogNewContract(const airport::Airline& airline) {
    // Tested before the increment, so the reward is paid only when the count goes from 0 to 1.
    // Player experience is granted even for a locked airline; the pass part is not.
    if (_contractCount == 0) {
        const int32_t reward = airline.FirstContractSignedExperienceReward();
        PlayerLevelManager::GrantExperience(reward, LevelingOperation::AirlineFirstContract);
        UpdatePassExperience(reward);
    }
    ++_contractCount;
    AirlineRecording::Write(*this, AirlineRecording::Columns::ContractCount);
}

void PlayerAirlineRow::OnUnlock() {
    SetActive(true);
    // Must come before the reward: UpdatePassExperience returns at once while the airline is
    // locked, and the unlock experience would be lost.
    isUnlocked.SetValue(true);
    if (_airline) UpdatePassExperience(_airline->UnlockExperienceReward());
}

void PlayerAirlineRow::SetFavorite(bool favorite) {
    _favoriteAirline.SetValue(favorite);
    AirlineRecording::Write(*this, AirlineRecording::Columns::Favorite);
}

void PlayerAirlineRow::AddRelationship(int32_t change) {
    if (change == 0) return;
    const AirlineRelationshipInfo* info = PlayerAirlinesData::RelationshipInfo();
    // Added in 64 bits so that a large change cannot overflow before the clamp brings it back into
    // range.
    int64_t value = int64_t{Relationship()} + change;
    // The minimum wins when the bounds cross, as the matrices' lookup does.
    if (info) value = std::max<int64_t>(std::min<int64_t>(value, info->MaxRelationship()), info->MinRelationship());
    // Set before the rewards, which read Relationship(), and before the broadcast, so listeners
    // see the new value and the updated all-time high.
    _relationship.SetValue(static_cast<int32_t>(value));
    ProcessRelationshipThresholdRewards();
    platform::Messenger::Broadcast(BroadcastEvents::AirlineRelationshipChanged, this);
}

// Pays by all-time high rather than current value, so falling and climbing back does not pay a
// threshold twice. With a high of 40, a drop to 20 and a return to 40 pays nothing; reaching 45
// pays only thresholds between 40 and 45.
void PlayerAirlineRow::ProcessRelationshipThresholdRewards() {
    const int32_t old = _relationshipAllTimeHigh;
    const int32_t current = Relationship();
    // Raised before the early return, so the high is kept even when there is no airline
    // configuration to pay from.
    _relationshipAllTimeHigh = std::max(old, current);
    if (current <= old || !_airline) return;
    const RelationshipThresholdRewardList& rewards = _airline->RelationshipThresholdRewards();
    const int32_t from = rewards.GetThresholdIndex(old);
    const int32_t to = rewards.GetThresholdIndex(_relationshipAllTimeHigh);
    if (from >= to) return;
    int64_t experience = 0;
    // Starts after the index already paid and includes the new one: going from index 1 to 3 pays
    // items 2 and 3. One jump over several thresholds thus pays them all in a single grant.
    for (int32_t i = from + 1; i <= to; ++i) experience += rewards.Item(static_cast<size_t>(i));
    PlayerLevelManager::GrantExperience(experience, LevelingOperation::AirlineRelationshipThresholdReached);
    UpdatePassExperience(experience);
}

int64_t PlayerAirlineRow::CurrentAirlineWorth(float airlineWorthVariance) const {
    const double v = airlineWorthVariance;
    const double r = Relationship();
    const int32_t threshold = _airline ? _airline->WorthRelationshipThreshold() : airport::Airline::kDefaultWorthRelationshipThreshold;
    const double t = threshold;
    // Without configuration the base is 0, so the worth is 0 whatever the factor.
    const int64_t base = _airline ? _airline->BaseValue() : 0;
    // Two curves that meet at 1 on paper when r equals t. With v = 1 and t = 100, r = 50 gives
    // about 0.41 and r = 200 gives about 1.31. Inputs such as v = 0 with r = 0 produce NaN, which
    // must be caught before the integer cast because that conversion is undefined.
    double factor = 0.0;
    if (r < t)
        factor = v * (std::exp(std::log(1.0 / v + 1.0) / t * r) - 1.0);
    else
        factor = v / (std::exp(std::log(0.375 * v) / t * r) + 0.625 * v);
    // Truncated toward zero, as the worth is defined: the curve then gives 0 below the threshold
    // and 1 from it on (for variances under 8/3).
    if (!std::isfinite(factor)) return 0;
    // The factor is truncated before multiplying, so the worth is a whole multiple of the base:
    // 1.31 with a base of 1000 gives 1000, not 1310.
    return static_cast<int64_t>(std::trunc(factor)) * base;
}

}  // namespace airport
