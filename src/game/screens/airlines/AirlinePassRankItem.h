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
#include "game/services/liveops/AirlinePassDataRetriever.h"

namespace airport {
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class Airline;
class PlayerAirlineRow;
class Reward;

// What the rank grants, for the player.
std::string AirlinePassRankRewardName(const AirlinePassRankItemData& item);
// The record's rank items (its pass's GetCurrentData); empty without a pass.
std::vector<AirlinePassRankItemData> AirlinePassRankItems(const PlayerAirlineRow& record);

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
    // model, the rank shown collected, then the reward popup opened. False when nothing was
    // collected.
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
