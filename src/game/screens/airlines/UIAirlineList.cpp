/*
 * Builds the partner airlines window and fills it with a cell for each partner, made anew on every
 * opening. CreateInScene runs first: it creates the element, the window shell and the holder, and
 * keeps the element and window in the slot behind U(), which Instance and the O key read. Opening
 * the window leads through OpenActions to Rebuild, which takes the rows from Partners and sets up
 * a cell with its labels, profile button and activation switch. The item and switch vectors are
 * raw views of those cells and are valid until the next Rebuild.
 */
#include "game/screens/airlines/UIAirlineList.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameData.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/framework/ScreenSlot.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIAirlineItem.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;

// An item is 40 narrower than the panel, which leaves 20 on each side of a holder placed at x 20.
constexpr float kPanelWidth = 1000, kPanelHeight = window_layout::kContentHeight, kItemWidth = 960;
const engine::Color kItemColour{0.14f, 0.17f, 0.23f, 1};
const engine::Color kTrackColour{0.3f, 0.32f, 0.38f, 1};

using UiState = ScreenSlot<UIAirlineList, WindowConfig>;
UiState& U() {
    static UiState state;
    return state;
}
// Registers the release of the slot, so that a runtime reset does not leave U() pointing at an old
// window.
const RuntimeReset kReset("screens.UIAirlineList", [] { U().Release(); });

// O opens the partner airlines over the homepage.
class AirlineListKey : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "AirlineListKey"; }

protected:
    // Does nothing until CreateInScene has filled the slot, nor while the window is visible, so O
    // opens the list but does not close it.
    void Update() override {
        if (!engine::Input::GetKeyDown(engine::KeyCode::O) || !U().window || U().window->IsVisible()) return;
        engine::Debug::Log("[Window] Key O: opening the partner airlines");
        UIManager::OpenAirlinePartnershipScreen(true);
    }
};

// Takes the last child until none is left. The loop ends only because DestroyImmediate removes the
// child at once; a deferred destroy would leave ChildCount unchanged and loop for ever.
void DestroyChildren(Transform* holder) {
    if (!holder) return;
    while (holder->ChildCount() > 0) engine::Object::DestroyImmediate(holder->GetChild(holder->ChildCount() - 1)->gameObject());
}

}  // namespace

UIAirlineList* UIAirlineList::Instance() { return U().window; }

// Null records are skipped too, so callers can use each returned pointer unchecked.
std::vector<std::shared_ptr<PlayerAirlineRow>> UIAirlineList::Partners() {
    std::vector<std::shared_ptr<PlayerAirlineRow>> partners;
    for (const std::shared_ptr<PlayerAirlineRow>& row : PlayerAirlinesData::Airlines())
        if (row && row->IsUnlocked() && GameData::GetAirline(row->AirlineId())) partners.push_back(row);
    return partners;
}

void UIAirlineList::OpenActions() { Rebuild(); }

// The vectors are cleared before the cells are destroyed, since they hold raw pointers into them.
// The empty text is settled before the holder check, so it is right even without a holder, in
// which case both vectors stay empty.
void UIAirlineList::Rebuild() {
    _items.clear();
    _switches.clear();
    DestroyChildren(_parts._itemsHolder);
    const std::vector<std::shared_ptr<PlayerAirlineRow>> partners = Partners();
    if (_parts._emptyText) _parts._emptyText->gameObject()->SetActive(partners.empty());
    if (!_parts._itemsHolder) return;
    float top = 0;
    for (const std::shared_ptr<PlayerAirlineRow>& row : partners) {
        // Cells are 68 high on a step of 76, which leaves a gap of 8: the tops are 0, 76, 152 and
        // so on.
        GameObject* cell = stand_in::Box("UIAirlineItem_" + row->AirlineId(), _parts._itemsHolder, 0, top, kItemWidth, kItemHeight - 8);
        cell->AddComponent<engine::ui::Image>()->color = kItemColour;
        Transform* at = cell->transform();
        UIAirlineItem::Parts parts;
        parts._logo = stand_in::Fill("_logo", at, 12, 10, 48, 48, stand_in::kText);
        parts._name = stand_in::Label("_name", at, 72, 8, 260, 28, {}, 20);
        parts._hauls = stand_in::Label("_hauls", at, 72, 38, 260, 24, {}, 15);
        parts._relationship = stand_in::Label("_relationship", at, 320, 8, 180, 26, {}, 16);
        parts._contracts = stand_in::Label("_contracts", at, 320, 38, 360, 24, {}, 15);
        parts._flights = stand_in::Label("_flights", at, 510, 8, 180, 26, {}, 15);
        parts._profileButton = stand_in::MakeButton("_profileButton", at, 820, 16, 120, 36, Localization::Translate("Menus/AirlineList/Profile"));

        // The open/closed switch: green and right while the airline is active.
        engine::ui::Image* track = stand_in::Fill("_activationSwitch", at, 700, 18, 80, 32, kTrackColour, true);
        GameObject* switchObject = track->gameObject();
        switchObject->AddComponent<engine::ui::Button>();
        switchObject->AddComponent<BooleanButton>();
        GameObject* knob = GameObject::Create("_buttonRect", switchObject->transform());
        auto* knobRect = knob->AddComponent<engine::ui::RectTransform>();
        // Anchors and pivot sit in the middle, so the knob's position counts from the track's
        // centre. With the centre 20 to the right, the 26 wide knob spans 7 to 33 and stays 7
        // short of the track's end at 40.
        knobRect->anchorMin = knobRect->anchorMax = knobRect->pivot = {0.5f, 0.5f};
        knobRect->sizeDelta = {26, 26};
        knob->AddComponent<engine::ui::Image>()->color = stand_in::kText;
        auto* switchButton = switchObject->AddComponent<SwitchActivationButton>();
        switchButton->_stateBackgroundImage = track;
        switchButton->_buttonRect = knobRect;
        switchButton->_sliderPositionX = 20.0f;

        auto* item = cell->AddComponent<UIAirlineItem>(row, parts);
        // The switch starts from the item's own flag, after its image, knob and slide distance are
        // set.
        switchButton->Init(item, item->IsActivated());
        // Both vectors grow together, so one index names an item and its switch.
        _items.push_back(item);
        _switches.push_back(switchButton);
        top += kItemHeight;
    }
}

UIAirlineList* UIAirlineList::CreateInScene(Transform* parent) {
    // The element comes first because the canvas and the window below receive its raw pointer; the
    // slot keeps it alive for them.
    U().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIAirlineList");
    const window_layout::WindowShell shell = window_layout::CreateWindowShell("UIAirlineList", parent, 25, kPanelWidth, kPanelHeight);
    GameObject* root = shell.root;
    engine::ui::Canvas* canvas = shell.canvas;
    GameObject* panel = shell.panel;
    Transform* box = panel->transform();
    stand_in::Label("Title", box, 20, 12, 600, 30, Localization::Translate("Menus/AirlineList/Title"), 22);
    UIAirlineList::Parts parts;
    GameObject* holder = stand_in::Box("_itemsHolder", box, 20, 56, kItemWidth, kPanelHeight - 72);
    parts._itemsHolder = holder->transform();
    parts._emptyText = stand_in::Label("_emptyText", box, 20, 60, 600, 26, Localization::Translate("Menus/AirlineList/Empty"), 17);
    // Hidden until Rebuild knows whether there are partners.
    parts._emptyText->gameObject()->SetActive(false);
    root->AddComponent<ElementCanvas>(U().element.get(), canvas, "AirlineListCanvas");
    U().window = root->AddComponent<UIAirlineList>(U().element.get(), &U().config, parts);
    U().window->RegisterAs(UIWindowId::AirlinePartnership);
    root->AddComponent<AirlineListKey>();
    return U().window;
}

}  // namespace airport
