#pragma once
// One rank of an airline's pass in the airline profile: the rank, its reward and its state. A
// rank the player has reached and not yet collected shows a collect button, which grants the
// reward, stores it as collected ("airline_pass_reward", id "<pass id>_RANK_<rank>") and, for an
// aircraft model, draws that model's new offers of the airline.
#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/config/AirlinePassConfig.h"

namespace airport {
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class Airline;
class PlayerAirlineRow;
class Reward;

enum class AirlinePassRankItemStatus { AirlineLocked = 0, AirlineUnlocked = 1, ReadyToCollect = 2, Collected = 3 };

struct AirlinePassRankItemData {
    std::string PassId;
    std::string RewardId;
    std::string Title;
    int32_t Rank = 0;
    AirlinePassRankItemStatus Status = AirlinePassRankItemStatus::AirlineLocked;
    AirlinePassReward PassReward;

    // "<pass id>_RANK_<rank>".
    static std::string MakeRewardId(const std::string& passId, int32_t rank);
    // The pass's ranks in its rewards' order, each with its state for the record: AirlineLocked
    // while the airline is locked, else Collected when the save holds the reward id, else
    // ReadyToCollect when the player's pass rank reaches it, else AirlineUnlocked. Empty without a
    // pass. One read of the save.
    static std::vector<AirlinePassRankItemData> ForAirline(const PlayerAirlineRow& record);
    // The reward the rank grants, made to be collected (none for a rank that names nothing).
    std::unique_ptr<Reward> MakeReward() const;
    // What the rank grants, for the player.
    std::string RewardName() const;
};

class AirlinePassRankItem : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Text* _title = nullptr;
        engine::ui::Text* _reward = nullptr;
        engine::ui::Text* _status = nullptr;
        engine::ui::Button* _collectButton = nullptr;
    };
    AirlinePassRankItem(AirlinePassRankItemData data, std::string airlineId, Parts parts)
        : _data(std::move(data)), _airlineId(std::move(airlineId)), _parts(parts) {}

    const AirlinePassRankItemData& Data() const { return _data; }
    const Parts& GetParts() const { return _parts; }
    // Only a rank ready to collect: the reward granted, stored, its offers drawn for an aircraft
    // model, and the rank shown collected. False when nothing was collected.
    bool CollectReward();
    void Refresh();
    std::string TypeName() const override { return "AirlinePassRankItem"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AirlinePassRankItemData _data;
    std::string _airlineId;
    Parts _parts;
    int _collectListener = -1;
};

}  // namespace airport
