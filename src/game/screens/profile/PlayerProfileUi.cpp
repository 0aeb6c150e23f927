// The player profile window's layout, built in code with stand-in shapes until the designers'
// artwork exists: the player panel on the left, the airport panel on the right, the coupon row
// under both, and the U key that opens the window from the homepage.
#include <memory>
#include <type_traits>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/ScreenSlot.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/profile/PlayerProfile.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using ui_shapes::AddImage;
using ui_shapes::Place;

const engine::Color kPanelColor{0.1f, 0.12f, 0.16f, 0.96f};
const engine::Color kBoxColor{0.16f, 0.19f, 0.25f, 1};
const engine::Color kFieldColor{0.05f, 0.06f, 0.09f, 1};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kBarColor{0.25f, 0.28f, 0.34f, 1};
const engine::Color kFillColor{0.35f, 0.7f, 0.95f, 1};
const engine::Color kMarkColor{1, 0.83f, 0, 1};
// Two columns of 560 stand side by side: the first covers 16 to 576 and the second 592 to 1152,
// inside the 1160 wide panel.
constexpr float kPanelWidth = 1160, kPanelHeight = window_layout::kContentHeight, kColumnWidth = 560, kItemSize = 56;

using UiState = ScreenSlot<PlayerProfile, WindowConfig>;
// The window's shared state: its screen element, configuration and pointer. As a local static it
// is built on the first call and keeps its address, so the window can hold a pointer to the
// configuration inside it.
UiState& U() {
    static UiState state;
    return state;
}
const RuntimeReset kReset("screens.PlayerProfile", [] { U().Release(); });

engine::ui::Text* Label(Transform* parent, const std::string& name, float x, float y, float width, const std::string& text, int size = 16) {
    return ui_shapes::AddLabel(parent, name, {x, y}, {width, 24}, text, size);
}

// Positions count from the parent's top left corner, the anchor (0, 1), with y going negative
// downwards. The image is added before the object is returned; License and Item rely on this when
// they fetch it with GetComponent.
GameObject* Box(const std::string& name, Transform* parent, float x, float y, float width, float height, engine::Color color) {
    GameObject* object = GameObject::Create(name, parent);
    Place(object, {0, 1}, {x, y}, {width, height});
    AddImage(object, color, false);
    return object;
}

// The text is a child inset by 8 on the left and right, so a field 300 wide leaves 284 for it.
// Unlike Box, this passes true to AddImage, since a field has to receive the pointer to gain
// focus.
engine::ui::InputField* Field(const std::string& name, Transform* parent, float x, float y, float width) {
    GameObject* object = GameObject::Create(name, parent);
    Place(object, {0, 1}, {x, y}, {width, 30});
    AddImage(object, kFieldColor, true);
    auto* field = object->AddComponent<engine::ui::InputField>();
    field->textComponent = ui_shapes::AddLabel(object->transform(), "Text", {8, -4}, {width - 16, 24}, "", 18);
    return field;
}

// A caption on the left of a row and its value on the right.
engine::ui::Text* Row(Transform* parent, const std::string& name, const char* key, float y) {
    Label(parent, name + "Label", 16, y, 300, Localization::Translate(key));
    return Label(parent, name, 330, y, 210, "");
}

// Two nested boxes make the frame: the contour is 120 by 64 and the picture 112 by 56 at an offset
// of 4, which leaves a border of 4 on each side.
PlayerProfileFlightLicense* License(Transform* parent, const std::string& name, const char* key, float x, float y) {
    GameObject* contour = Box(name, parent, x, y, 120, 64, {1, 1, 1, 1});
    auto* license = contour->AddComponent<PlayerProfileFlightLicense>();
    license->contourImage = contour->GetComponent<engine::ui::Image>();
    GameObject* inner = Box("HaulType", contour->transform(), 4, -4, 112, 56, {1, 1, 1, 1});
    license->haulTypeImage = inner->GetComponent<engine::ui::Image>();
    // The haul's name over a dark strip of the picture, so the label reads on white.
    Box("Caption", inner->transform(), 0, -32, 112, 24, kPanelColor);
    Label(inner->transform(), "Name", 6, -32, 100, Localization::Translate(key), 14);
    // Added to the contour after the picture, so the mark is drawn over the picture.
    license->obtainedImage = Box("Obtained", contour->transform(), 96, -6, 16, 16, kMarkColor);
    return license;
}

// The row's items: a square image each, side by side.
template <class T>
T* Item(Transform* holder, int index, const char* name) {
    // The place follows from the index alone, in steps of 56 + 8 = 64: index 2 is at 128. Eight
    // items end at 504, within the 524 wide holders.
    GameObject* object = Box(name, holder, static_cast<float>(index) * (kItemSize + 8), 0, kItemSize, kItemSize, kBoxColor);
    auto* item = object->AddComponent<T>();
    GameObject* picture = Box("Image", object->transform(), 4, -4, kItemSize - 8, kItemSize - 8, {1, 1, 1, 1});
    // The two item types name their image field differently. A plain if would need both branches
    // to compile for each T; if constexpr drops the one that doesn't fit. A further item type
    // would take the else branch and need an operationalServiceImage.
    if constexpr (std::is_same_v<T, PlayerProfileNextLevelUnlock>)
        item->nextLevelUnlockImage = picture->GetComponent<engine::ui::Image>();
    else
        item->operationalServiceImage = picture->GetComponent<engine::ui::Image>();
    return item;
}

// U opens the profile over the homepage (P is the selection bar's parking key). A focused text
// field keeps the keys from here.
class ProfileKey : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "ProfileKey"; }

protected:
    void Update() override {
        // The key test comes first, so the others are evaluated just on a frame where U goes down.
        // The window pointer is tested before IsVisible because it may be null.
        if (!engine::Input::GetKeyDown(engine::KeyCode::U) || !U().window || U().window->IsVisible()) return;
        engine::Debug::Log("[Window] Key U: opening the player profile");
        UIManager::OpenProfileScreen(true);
    }
};

}  // namespace

PlayerProfile* PlayerProfileUi::Window() { return U().window; }

// Builds the objects from the root down and gathers in parts the pointers the window will work
// with. The slot has room for one window: a further call replaces both the element and the window
// pointer.
PlayerProfile* PlayerProfileUi::CreateInScene(Transform* parent) {
    // The slot owns the element, while the canvas component and the window get its bare address,
    // so it has to exist before them and outlive them.
    U().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "PlayerProfileWindow");
    GameObject* root = GameObject::Create("PlayerProfileWindow", parent);
    auto* rootRect = root->AddComponent<engine::ui::RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 25;
    // Just the canvas is switched off and the root object stays active, so that ProfileKey on this
    // same root goes on receiving Update while the window is hidden.
    canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(panel, kPanelWidth, kPanelHeight);
    AddImage(panel, kPanelColor, true);
    Transform* box = panel->transform();
    Label(box, "Title", 16, -12, 400, Localization::Translate("Menus/Profile/Title"), 22);
    // No close of its own: the window header's X leaves for the airport.

    PlayerProfile::Parts parts;
    // The player panel.
    Transform* player = Box("PlayerPanel", box, 16, -52, kColumnWidth, 420, kBoxColor)->transform();
    Label(player, "PlayerTitle", 16, -8, 300, Localization::Translate("Menus/Profile/Player"), 18);
    parts._playerInfoNameInput = Field("_playerInfoNameInput", player, 16, -38, 300);
    GameObject* badge = Box("LevelBadge", player, 330, -36, 48, 34, kMarkColor);
    parts._playerInfoLevelBadge = Label(badge->transform(), "_playerInfoLevelBadge", 6, -6, 40, "", 18);
    parts._playerInfoLevelBadge->color = {0.1f, 0.1f, 0.1f, 1};
    parts._playerInfoUniqueId = Label(player, "_playerInfoUniqueId", 390, -42, 150, "");
    parts._playerInfoLevel = Label(player, "_playerInfoLevel", 16, -78, 200, "");
    parts._playerInfoXp = Label(player, "_playerInfoXp", 220, -78, 320, "");
    GameObject* bar = Box("_playerInfoXpSlider", player, 16, -106, 524, 14, kBarColor);
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    GameObject* fill = Box("Fill", bar->transform(), 0, 0, 524, 14, kFillColor);
    slider->fillRect = fill->GetComponent<engine::ui::RectTransform>();
    // Empty until the first opening sets the ratio (a value of 0 set on a 0 slider changes nothing).
    slider->fillRect->anchorMin = {0, 0};
    slider->fillRect->anchorMax = {0, 1};
    // Box gave the fill a width of 524. With both x anchors at 0, sizeDelta is the whole width, so
    // it has to be zeroed for the fill to start empty; otherwise it would also add to any width
    // set through the anchors.
    slider->fillRect->sizeDelta = {0, 0};
    slider->fillRect->anchoredPosition = {0, 0};
    slider->interactable = false;
    parts._playerInfoXpSlider = slider;
    Label(player, "LicensesLabel", 16, -130, 200, Localization::Translate("Menus/Profile/Licenses"));
    parts._playerInfoHauls = Label(player, "_playerInfoHauls", 220, -130, 320, "");
    parts._shortHaulLicense = License(player, "_shortHaulLicense", "Menus/Profile/ShortHaul", 16, -160);
    parts._mediumHaulLicense = License(player, "_mediumHaulLicense", "Menus/Profile/MediumHaul", 152, -160);
    parts._longHaulLicense = License(player, "_longHaulLicense", "Menus/Profile/LongHaul", 288, -160);
    Label(player, "NextLevelUnlocksLabel", 16, -240, 300, Localization::Translate("Menus/Profile/NextLevelUnlocks"));
    GameObject* unlocks = GameObject::Create("_playerInfoNextLevelUnlocksHolder", player);
    Place(unlocks, {0, 1}, {16, -270}, {524, kItemSize});
    parts._playerInfoNextLevelUnlocksHolder = unlocks->transform();
    // The window gets a function instead of finished items, so it can make as many as it needs
    // later. The lambda captures nothing and stays valid after this function returns.
    parts._nextLevelUnlockObject = [](Transform* holder, int index) { return Item<PlayerProfileNextLevelUnlock>(holder, index, "NextLevelUnlock"); };

    // The airport panel.
    Transform* airport = Box("AirportPanel", box, 32 + kColumnWidth, -52, kColumnWidth, 420, kBoxColor)->transform();
    Label(airport, "AirportTitle", 16, -8, 300, Localization::Translate("Menus/Profile/Airport"), 18);
    parts._airportInfoNameInput = Field("_airportInfoNameInput", airport, 16, -38, 300);
    // The nine rows go down in steps of 26, from -78 to -286, with labels 24 high. A row added
    // here has to push down the services label at -318 and the holder under it.
    parts._airportInfoTotalFlights = Row(airport, "_airportInfoTotalFlights", "Menus/Profile/TotalFlights", -78);
    parts._airportInfoCommercialFlights = Row(airport, "_airportInfoCommercialFlights", "Menus/Profile/CommercialFlights", -104);
    parts._airportInfoGaFlights = Row(airport, "_airportInfoGaFlights", "Menus/Profile/GaFlights", -130);
    parts._airportInfoTotalPassengers = Row(airport, "_airportInfoTotalPassengers", "Menus/Profile/TotalPassengers", -156);
    parts._airportInfoPaxSaturationLimit = Row(airport, "_airportInfoPaxSaturationLimit", "Menus/Profile/PaxCapacity", -182);
    parts._airportInfoOutsideConstructionsLimit = Row(airport, "_airportInfoOutsideConstructionsLimit", "Menus/Profile/OutsideWorkers", -208);
    parts._airportInfoInsideConstrutionsLimit = Row(airport, "_airportInfoInsideConstrutionsLimit", "Menus/Profile/InsideWorkers", -234);
    parts._airportInfoAirlinesSatisfaction = Row(airport, "_airportInfoAirlinesSatisfaction", "Menus/Profile/AirlinesSatisfaction", -260);
    parts._airportInfoPaxSatisfaction = Row(airport, "_airportInfoPaxSatisfaction", "Menus/Profile/PaxSatisfaction", -286);
    Label(airport, "ServicesLabel", 16, -318, 300, Localization::Translate("Menus/Profile/Services"));
    GameObject* services = GameObject::Create("_airportInfoServicesHolder", airport);
    Place(services, {0, 1}, {16, -346}, {524, kItemSize});
    parts._airportInfoServicesHolder = services->transform();
    parts._operationalServiceObject = [](Transform* holder, int index) { return Item<PlayerProfileOperationalService>(holder, index, "OperationalService"); };

    // The coupon row.
    Transform* coupon = Box("CouponPanel", box, 16, -484, kPanelWidth - 32, 60, kBoxColor)->transform();
    Label(coupon, "CouponLabel", 16, -18, 200, Localization::Translate("Menus/Profile/Coupons/Title"), 18);
    parts._couponInput = Field("_couponInput", coupon, 220, -15, 400);
    GameObject* send = Box("_couponButton", coupon, 640, -13, 140, 34, kButtonColor);
    // Box adds its image without raycasts, so they are switched on here for the button to receive
    // clicks.
    send->GetComponent<engine::ui::Image>()->raycastTarget = true;
    parts._couponButton = send->AddComponent<engine::ui::Button>();
    Label(send->transform(), "Label", 12, -6, 120, Localization::Translate("Menus/Profile/Coupons/Send"));

    root->AddComponent<ElementCanvas>(U().element.get(), canvas, "ProfileCanvas");
    // parts has to be complete by this line, where the window receives it. Storing the window in
    // the slot is what lets Window() and the U key find it.
    U().window = root->AddComponent<PlayerProfile>(U().element.get(), &U().config, parts);
    U().window->RegisterAs(UIWindowId::Profile);
    root->AddComponent<ProfileKey>();
    return U().window;
}

}  // namespace airport
