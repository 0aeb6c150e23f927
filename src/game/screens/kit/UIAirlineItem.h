#pragma once
// An airline's item in the airline lists: the player's record of the airline, its activated flag
// (which the item's open/closed switch flips and writes to the record) and what the item shows of
// the record: the airline's name and colour, its hauls, the relationship, the contracts signed,
// succeeded and failed, flights and passengers. Its profile button opens the airline's profile on
// the General tab, in the current flow. Here, below the list and the buildables' switch, so that
// both may reach it.
#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/services/airlines/PlayerAirlineRow.h"

namespace airport {
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class UIAirlineItem : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* _logo = nullptr;  // the airline's colour
        engine::ui::Text* _name = nullptr;
        engine::ui::Text* _hauls = nullptr;
        engine::ui::Text* _relationship = nullptr;
        engine::ui::Text* _contracts = nullptr;
        engine::ui::Text* _flights = nullptr;
        engine::ui::Button* _profileButton = nullptr;
    };

    explicit UIAirlineItem(PlayerAirlineRow* record = nullptr) : _record(record), _activated(record && record->IsActive()) {}
    UIAirlineItem(std::shared_ptr<PlayerAirlineRow> record, Parts parts);

    PlayerAirlineRow* Record() const { return _record; }
    bool IsActivated() const { return _activated; }
    // The flag, written to the airline's record.
    void SetActivated(bool activated) {
        _activated = activated;
        if (_record) _record->SetActive(activated);
    }
    const Parts& GetParts() const { return _parts; }
    // The record's figures, shown again.
    void Refresh();
    // The airline's profile, General tab, current flow.
    void OpenProfile();

    // "SH", "SH MH", ...: the hauls the airline flies, in haul order.
    static std::string HaulsText(const Airline& airline);
    // "signed (succeeded / failed)".
    static std::string ContractsText(const PlayerAirlineRow& record);
    std::string TypeName() const override { return "UIAirlineItem"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PlayerAirlineRow> _owned;  // keeps the list's record while the item shows it
    PlayerAirlineRow* _record = nullptr;
    bool _activated = false;
    Parts _parts;
    int _profileListener = -1;
};

}  // namespace airport
