#pragma once
// The airline profile: one airline's header (colour, name, hauls, relationship) over five tabs:
// General (its record: state, relationship, contracts), Pax (its passengers and their
// satisfaction), AirlinePass (the pass's ranks with their rewards, collected here), Relationship
// (the relationship, its all-time high, the thresholds that pay experience, and the contracts
// finished with the airline, each with its collect button) and Revenue (what its contracts
// brought: the signing bonuses, the flights' earnings and the break-down penalties, read from the
// save). Opened through its own Open(airline, tab, inNewFlow), which UIManager::OpenAirlineProfile
// calls (the partner list's profile buttons, the airline-unlock screen, the missions and the
// live-event banner). Each opening and each tab change shows the record as it is then.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "game/screens/framework/TypedScreens.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class AirlinePassRankItem;
class PlayerAirlineRow;
class PlayerContractRow;
class UITrackRecordContractCompleted;

// What the airline's contracts brought, from the save.
struct AirlineRevenue {
    int32_t contracts = 0;
    int64_t signingBonuses = 0;
    int32_t flightsFlown = 0;
    int64_t flightEarnings = 0;
    int64_t breakPenalties = 0;
    int64_t Total() const { return signingBonuses + flightEarnings - breakPenalties; }
    // Over the player's signed contracts with that airline: their signing payments, and per
    // contract its flights' performances (earnings, break-down penalties).
    static AirlineRevenue Of(const std::string& airlineId);
};

class UIAirlineProfile : public TypedUIWindow<WindowConfig> {
public:
    enum class Tab { General = 0, Pax = 1, AirlinePass = 2, Relationship = 3, Revenue = 4 };
    static constexpr int kTabCount = 5;

    struct Parts {
        engine::ui::Image* _logo = nullptr;
        engine::ui::Text* _name = nullptr;
        engine::ui::Text* _hauls = nullptr;
        engine::ui::Text* _relationship = nullptr;
        engine::ui::Button* _tabButtons[kTabCount] = {};
        engine::ui::Image* _tabImages[kTabCount] = {};
        engine::GameObject* _tabPanels[kTabCount] = {};
        // Each tab's rows: a caption and its value, filled at each showing.
        std::vector<engine::ui::Text*> _rows[kTabCount];
        engine::ui::Text* _passEmpty = nullptr;
        engine::Transform* _passHolder = nullptr;
        engine::ui::Text* _contractsEmpty = nullptr;
        engine::Transform* _contractsHolder = nullptr;
    };
    UIAirlineProfile(Orvelle::ScreenElement* element, const WindowConfig* config, Parts parts)
        : TypedUIWindow<WindowConfig>(element, config), _parts(std::move(parts)) {}

    // Nothing for an airline the game data do not know or the player has no record of.
    void Open(const std::string& airlineId, Tab tab, bool inNewFlow);
    bool SetAirlineProfile(const std::string& airlineId, int tab) override;
    void SelectTab(Tab tab);
    Tab CurrentTab() const { return _tab; }
    const std::string& AirlineId() const { return _airlineId; }
    const Parts& GetParts() const { return _parts; }
    // The values of a tab's rows as shown (tests and the screenshot read them).
    std::vector<std::string> RowValues(Tab tab) const;
    const std::vector<AirlinePassRankItem*>& PassItems() const { return _passItems; }
    const std::vector<UITrackRecordContractCompleted*>& ContractEntries() const { return _contractEntries; }

    // The contracts finished with the airline (completed, broken down included), latest end first.
    static std::vector<std::shared_ptr<PlayerContractRow>> FinishedContracts(const std::string& airlineId);

    static UIAirlineProfile* CreateInScene(engine::Transform* parent);
    static UIAirlineProfile* Instance();

protected:
    void OpenActions() override;

private:
    PlayerAirlineRow* Record() const;
    void Refresh();
    void RefreshHeader(const PlayerAirlineRow& record);
    void FillRows(Tab tab, const std::vector<std::string>& values);
    void RefreshPass(const PlayerAirlineRow& record);
    void RefreshContracts();

    Parts _parts;
    std::string _airlineId;
    Tab _tab = Tab::General;
    std::vector<AirlinePassRankItem*> _passItems;
    std::vector<UITrackRecordContractCompleted*> _contractEntries;
};

}  // namespace airport
