#include "game/screens/hud/WindowHeaderUi.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/progression/StandInShapes.h"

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
    // The buttons' row, inset by the margin on each side.
    stand_in::Box("Buttons", strip->transform(), kMargin, 4, 0, kHeight - 8);
    // The current window's icon, at the strip's height on the right.
    engine::ui::Image* icon = stand_in::Fill("CurrentScreenIcon", root->transform(), 0, kTop + 2, 40, 40, {0.9f, 0.75f, 0.2f, 1});
    if (auto* rect = icon->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
        rect->anchoredPosition = {-kMargin, -(kTop + 2)};
    }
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

}  // namespace airport::WindowHeaderUi
