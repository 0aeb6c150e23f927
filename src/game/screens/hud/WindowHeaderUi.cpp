#include "game/screens/hud/WindowHeaderUi.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/kit/DrawingKit.h"
#include "platform/localization/Localization.h"

namespace airport::WindowHeaderUi {

namespace {
// The header buttons' looks: blue, amber while its window shows, grey when locked.
const UIButtonSelector kStyles{{"", stand_in::kButton, stand_in::kText},
                               {"", {0.95f, 0.75f, 0.2f, 1}, {0.1f, 0.1f, 0.12f, 1}},
                               {"", {0.12f, 0.13f, 0.16f, 1}, {0.5f, 0.5f, 0.55f, 1}}};
}  // namespace

UIWindowHeader* CreateInScene(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("UIWindowHeader", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 30;
    canvas->SetEnabled(false);
    engine::GameObject* strip = stand_in::Box("Background", root->transform(), 0, kTop, 2 * kMargin, kHeight);
    auto* image = strip->AddComponent<engine::ui::Image>();
    image->color = {0.06f, 0.08f, 0.12f, 0.95f};
    image->raycastTarget = true;
    // The buttons' row, inset by the margin on each side; the buttons a window shows stand side
    // by side from its left, whatever group they belong to.
    stand_in::Box("Buttons", strip->transform(), kMargin, 4, 0, kHeight - 8)->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The current window's icon, at the strip's height on the right.
    engine::ui::Image* icon = stand_in::Fill("CurrentScreenIcon", root->transform(), 0, kTop + 2, 40, 40, {0.9f, 0.75f, 0.2f, 1});
    if (auto* rect = icon->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
        rect->anchoredPosition = {-kMargin, -(kTop + 2)};
    }
    // The header's X, left of the icon: every window it shows over leaves for the homepage.
    engine::ui::Button* close = stand_in::MakeButton(kCloseButtonName, root->transform(), 0, kTop + 2, 40, 40, "X");
    if (auto* rect = close->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
        rect->anchoredPosition = {-(2 * kMargin + 40), -(kTop + 2)};
    }
    close->gameObject()->AddComponent<QuitToHomepageButton>();
    auto* header = root->AddComponent<UIWindowHeader>();
    header->_buttonStyleSelector = &kStyles;
    header->_canvas = canvas;
    header->_backgroundRect = strip->GetComponent<engine::ui::RectTransform>();
    header->_currentScreenImage = icon;
    if (auto* container = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer())) container->SetHeader(header);
    return header;
}

HeaderButton* AddButton(UIWindowHeader& header, const std::string& name, const std::string& text, UIWindowId window) {
    engine::Transform* row = header._backgroundRect ? header._backgroundRect->transform()->Find("Buttons") : nullptr;
    if (!row) return nullptr;
    const float left = static_cast<float>(header._allHeaderButtons.size()) * kButtonWidth;
    engine::ui::Button* button = stand_in::MakeButton(name, row, left, 0, kButtonWidth, kHeight - 8, text);
    auto* headerButton = button->gameObject()->AddComponent<HeaderButton>();
    button->onClick.AddListener([window] { UIManager::OpenWindow(window, false); });
    headerButton->InitializeButtonStyles(header._buttonStyleSelector);
    headerButton->SetSelected(false);
    headerButton->SetEnabled(false);
    header._allHeaderButtons.push_back(headerButton);
    return headerButton;
}

namespace {
struct HeaderEntry {
    UIWindowId window;
    const char* icon;
    const char* name;  // its header button's, none when the window has no button of its own
    const char* label;
};
// The windows that lead to each other through the header, in the strip's order, then those
// with their icon alone (the maintenance lists set their own). The event missions' window shows
// its group's buttons with none of them selected.
const std::vector<std::vector<HeaderEntry>>& Groups() {
    static const std::vector<std::vector<HeaderEntry>> groups{
        {{UIWindowId::FinanceOverview, "Icons/SP_Icon_Finances", "FinanceOverviewHeaderButton", "Menus/Homepage/Finances"},
         {UIWindowId::FinanceActivity, "Icons/SP_Icon_Finances", "FinanceActivityHeaderButton", "Finances/Activity/Title"}},
        {{UIWindowId::Missions, "Icons/SP_Icon_Missions", "MissionsHeaderButton", "Menus/Homepage/Missions"},
         {UIWindowId::DailyMissions, "Icons/SP_Icon_Missions", "DailyMissionsHeaderButton", "Menus/Homepage/Daily"},
         {UIWindowId::EventMissions, "Icons/SP_Icon_Missions", nullptr, nullptr}},
        {{UIWindowId::AirlineUnlock, "Icons/SP_Icon_Airlines", "AirlinesHeaderButton", "Menus/Homepage/Airlines"},
         {UIWindowId::AirlinePartnership, "Icons/SP_Icon_Airlines", "PartnersHeaderButton", "Menus/Homepage/Partners"},
         {UIWindowId::ContractShop, "Icons/SP_Icon_Contracts", "ContractsHeaderButton", "Menus/Homepage/Contracts"},
         {UIWindowId::Planning, "Icons/SP_Icon_Contracts", "PlanningHeaderButton", "Menus/Homepage/Planning"},
         {UIWindowId::AirlineProfile, "Icons/SP_Icon_Airlines", nullptr, nullptr}},
        {{UIWindowId::Profile, "Icons/SP_Icon_Profile", nullptr, nullptr}},
        {{UIWindowId::Settings, "Icons/SP_Icon_Settings", nullptr, nullptr}},
        {{UIWindowId::Shop, "Icons/SP_Icon_Shop", nullptr, nullptr}},
        {{UIWindowId::TrackRecord, "Icons/SP_Icon_Contracts", nullptr, nullptr}},
    };
    return groups;
}
}  // namespace

void LinkWindows(UIWindowHeader& header) {
    for (const std::vector<HeaderEntry>& group : Groups()) {
        std::vector<std::pair<UIWindow*, HeaderButton*>> windows;
        std::vector<HeaderButton*> buttons;
        for (const HeaderEntry& entry : group) {
            auto* window = dynamic_cast<UIWindow*>(UIManager::Window(entry.window));
            if (!window) continue;
            HeaderButton* button =
                entry.name ? AddButton(header, entry.name, platform::Localization::Translate(entry.label), entry.window) : nullptr;
            if (button) buttons.push_back(button);
            window->IconName = entry.icon;
            windows.emplace_back(window, button);
        }
        for (auto& [window, button] : windows) {
            window->AssociatedButton = button;
            window->RelatedHeaderButtons = buttons;
        }
    }
}

}  // namespace airport::WindowHeaderUi
