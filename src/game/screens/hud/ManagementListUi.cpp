#include "game/screens/hud/ManagementListUi.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/ManagementListToggle.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/kit/DrawingKit.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using ui_shapes::AddImage;
using ui_shapes::AddLabel;
using ui_shapes::Place;

const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kRowColor{0.08f, 0.1f, 0.14f, 0.9f};
const engine::Color kToggleColor{0.25f, 0.4f, 0.3f, 1};

}  // namespace

void ManagementListKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::L)) return;
    if (auto* toggle = gameObject()->GetComponent<ShowManagementListToggle>()) toggle->Trigger();
}

ShowManagementListToggle* ManagementListUi::Create(engine::Transform* bar, engine::Transform* uiRoot, float rightOffset, float rowBottom) {
    // The tutorial watches whether the list is unfolded.
    UIManager::TutorialSources().managementListOpened = [] { return rx::Observable<bool>(ShowManagementListToggle::IsOpened()); };
    using platform::Localization;
    ShowManagementListToggle::Parts parts;
    parts.normalToggle = kNormalSprite;
    parts.pressedToggle = kPressedSprite;

    // The toggle: its box with the word on the left, the fold chevron (the sprite it swaps) at its
    // right end below the star in the corner. A sprite draws as a glyph alone, so the chevron is an
    // image of its own, not the box's.
    GameObject* toggle = GameObject::Create("ShowManagementListToggle", bar);
    Place(toggle, {1, 0}, {-rightOffset, kMargin}, {kToggleWidth, kButtonHeight});
    AddImage(toggle, kToggleColor, true);
    toggle->AddComponent<engine::ui::Toggle>();
    AddLabel(toggle->transform(), "Label", {12, -12}, {kToggleWidth - 48, kButtonHeight - 16}, Localization::Translate("Menus/Homepage/Manage"),
             ui_shapes::kHomepageFontSize);
    GameObject* chevron = GameObject::Create("Chevron", toggle->transform());
    Place(chevron, {1, 0}, {-6, 4}, {kChevronSize, kChevronSize});
    parts.toggleImage = AddImage(chevron, ShowManagementListToggle::kWhite);
    parts.toggleImage->sprite = kNormalSprite;
    GameObject* star = GameObject::Create("Star", toggle->transform());
    Place(star, {1, 1}, {-6, -6}, {16, 16});
    parts.starImage = AddImage(star, ShowManagementListToggle::kWhite);
    parts.starImage->sprite = kStarSprite;

    // The row: its own canvas (shown only while unfolded) under the bar's, so the toggle stays
    // over the touch blocker.
    GameObject* row = GameObject::Create("ManagementList", uiRoot);
    auto* rowRect = row->AddComponent<RectTransform>();
    rowRect->anchorMin = {0, 0};
    rowRect->anchorMax = {1, 1};
    rowRect->sizeDelta = {0, 0};
    parts.managementListCanvas = row->AddComponent<engine::ui::Canvas>();
    parts.managementListCanvas->sortingOrder = 9;
    parts.managementListCanvas->SetEnabled(false);
    GameObject* blocker = GameObject::Create("RaycastBlocker", row->transform());
    auto* blockerRect = blocker->AddComponent<RectTransform>();
    blockerRect->anchorMin = {0, 0};
    blockerRect->anchorMax = {1, 1};
    blockerRect->sizeDelta = {0, 0};
    parts.managementListRaycastBlocker = AddImage(blocker, {0, 0, 0, 0}, true);
    parts.managementListRaycastBlocker->SetEnabled(false);

    // The mask opens leftwards from the row's right end, above the toggle's right edge.
    GameObject* mask = GameObject::Create("Mask", row->transform());
    parts.maskRect = Place(mask, {1, 0}, {-rightOffset, rowBottom}, {0, kRowHeight});
    mask->AddComponent<engine::ui::RectMask2D>();
    AddImage(mask, kRowColor);

    // The buttons, right to left in the order they pop in.
    struct Entry {
        const char* name;
        const char* key;
        void (*open)();
    };
    std::vector<Entry> entries;
    // The first place is a slot: the maintenance screens put their button (icon and label by view)
    // in it when they are made (MaintenanceScreensUi), as this folder cannot include theirs.
    entries.push_back({kMaintenanceSlot, nullptr, nullptr});
    entries.push_back({"OpenFinancesButton", "Menus/Homepage/Finances", [] { UIManager::OpenFinanceOverviewScreen(true); }});
    entries.push_back({"OpenAirlinesButton", "Menus/Homepage/Airlines", [] { UIManager::OpenAirlineUnlockScreen(true); }});
    entries.push_back({"OpenContractsButton", "Menus/Homepage/Contracts", [] { UIManager::OpenContractScreen(true); }});
    // The track record's button opens its window through its own component (OpenTrackRecordButton).
    entries.push_back({"OpenTrackRecordButton", "Menus/TrackRecord/Open", nullptr});
    for (size_t i = 0; i < entries.size(); ++i) {
        GameObject* button = GameObject::Create(entries[i].name, mask->transform());
        RectTransform* rect = Place(button, {1, 0}, {-(kMargin + static_cast<float>(i) * (kButtonWidth + kMargin)), kMargin},
                                    {kButtonWidth, kButtonHeight});
        parts.managementListButtonsRects.push_back(rect);
        if (!entries[i].key) continue;
        AddImage(button, kButtonColor, true);
        auto* pressed = button->AddComponent<engine::ui::Button>();
        if (entries[i].open)
            pressed->onClick.AddListener(entries[i].open);
        else
            button->AddComponent<OpenTrackRecordButton>();
        AddLabel(button->transform(), "Label", {12, -12}, {kButtonWidth - 24, kButtonHeight - 16}, Localization::Translate(entries[i].key));
    }
    const float width = kMargin + static_cast<float>(entries.size()) * (kButtonWidth + kMargin);
    parts.visibleMaskSizeDelta = {width, kRowHeight};
    parts.hiddenMaskSizeDelta = {0, kRowHeight};

    auto* result = toggle->AddComponent<ShowManagementListToggle>(parts);
    toggle->AddComponent<ManagementListKey>();
    return result;
}

}  // namespace airport
