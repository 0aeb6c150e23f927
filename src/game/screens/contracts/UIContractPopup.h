#pragma once
// The contract popup: an offer's terms (airline, aircraft and haul type, contract type and days,
// slot time with its hours, flights, payments per take-off and per passenger, signing bonus,
// each required service and prerequisite met or missing) and the sign button. The sign button
// runs the sign checks (ContractDesk::Sign); a failed check shows the feedback popup naming what
// is missing; a signed contract closes the popup, shows the signing bonus's micro message and opens
// the planning window on it. Opened through UIManager::OpenContractPopup (set, then the popup
// container, every other popup closed). Stand-in shapes until the designers' artwork exists.
#include <string>

#include "game/data/config/ScreenConfig.h"
#include "game/screens/framework/TypedScreens.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui
}  // namespace engine

class ContractInfo;

class UIContractPopup : public TypedUIPopup<PopupConfig> {
public:
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _aircraft = nullptr;
    engine::ui::Text* _contractType = nullptr;
    engine::ui::Text* _slotTime = nullptr;
    engine::ui::Text* _flights = nullptr;
    engine::ui::Text* _payments = nullptr;
    engine::ui::Text* _bonus = nullptr;
    engine::ui::Text* _services = nullptr;
    engine::ui::Text* _prerequisites = nullptr;
    engine::ui::Button* _signButton = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    engine::ui::Canvas* _canvas = nullptr;  // on while the popup shows

    UIContractPopup(Orvelle::ScreenElement* element, const PopupConfig* config) : TypedUIPopup(element, config) {}
    ~UIContractPopup() override;
    // Fills the popup with the offer (kept by id: a refresh may take the offer away).
    void SetContent(const ContractInfo& contract);
    const std::string& ContractId() const { return _contractId; }
    // The sign button: the checks, then the signing and the planning window; false when refused.
    bool Sign();
    static UIContractPopup* Instance();
    // The popup under `parent`, set on the UI manager as its contract popup.
    static UIContractPopup* CreateInScene(engine::Transform* parent);
    std::string TypeName() const override { return "UIContractPopup"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    std::string _contractId;
    int _signListener = 0, _closeListener = 0;
};

}  // namespace airport
