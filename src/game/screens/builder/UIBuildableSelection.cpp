/*
 * Runs the panel that shows the selected buildable's name and its row of action buttons, and
 * builds its layout in code. SetContent rebuilds the row from the action table: the table gives
 * the actions, BuildableActions picks the visual, and a template for the kind makes the button. A
 * click runs the action first and then calls back into the panel, which closes itself. Opening and
 * closing go through the popup container when there is one. SetContent has to come before
 * OpenThroughContainer, which shows whatever was set last.
 */
#include "game/screens/builder/UIBuildableSelection.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;

std::string ReplaceValue(std::string text, const std::string& value) {
    // Only the first marker is replaced, and 6 is its length: "Level #VALUE" with "5" gives "Level
    // 5". A text without the marker comes back unchanged.
    if (const size_t at = text.find("#VALUE"); at != std::string::npos) text.replace(at, 6, value);
    return text;
}

void SetShown(GameObject* object, bool shown) {
    // Accepts null, and leaves an object that is already in the wanted state alone so that it is
    // not activated again for nothing.
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

// ---- buttons ----

void UIBuildableSelectionButton::OnEnable() {
    // A handle of 0 or more means the click listener is registered, so enabling twice does not
    // make one click count twice.
    if (!_button || _listener >= 0) return;
    engine::Ref<UIBuildableSelectionButton> self(this);
    _listener = _button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void UIBuildableSelectionButton::OnDisable() {
    if (_button && _listener >= 0) _button->onClick.RemoveListener(_listener);
    // Reset even when the button is already gone; otherwise the next OnEnable would take the
    // listener for registered and the button would stay dead.
    _listener = -1;
}

void UIBuildableSelectionButton::Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) {
    // The buildable is held through a Ref, so it may be destroyed while the button is up. The info
    // is a plain pointer and has to outlive the button.
    _buildable = engine::Ref<Buildable>(buildable);
    _info = info;
    // The tutorial's handle on the button and its click sound, as the action names them.
    _funnelReference = info ? info->Id() : std::string();
    _audioEvent = info ? info->AudioEvent() : std::string();
}

void UIBuildableSelectionButton::OnClick() {
    const BuildableActionButtonInfo* info = _info;
    if (!info) return;
    // The action comes before the callback because the callback closes the panel, and closing
    // unselects the buildable.
    BuildableActions::Execute(*info, _buildable.Get(), this);
    if (_onButtonClicked) _onButtonClicked(info);
}

void UIBuildableSelectionButtonSimple::Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) {
    UIBuildableSelectionButton::Initialize(buildable, info);
    if (!info) return;
    // The asset holds a localization key, not the text itself. Without an info the method has
    // already returned, and the title and icon stay as the template made them.
    if (_title) _title->SetText(Localization::Translate(info->Title()));
    if (_icon) _icon->sprite = info->Icon();
}

// Joins the translated caption, the amount with its separators and the currency's sprite tag into
// one line. A buildable that is not a worksite gives an empty text.
std::string UIWorksiteSelectionAvailableButton::PriceText(const Buildable& buildable) {
    const auto* worksite = dynamic_cast<const Worksite*>(&buildable);
    if (!worksite) return {};
    const CurrencyInfo* currency = CurrencyManager::GetInfo(worksite->Twin().CurrencyType());
    // The cost comes from the worksite's twin. If the currency has no info, the tag falls back to
    // sprite index 0.
    return Localization::Translate("BaseTranslation/RemoveWorksite") + " " +
           Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(static_cast<int64_t>(worksite->Twin().CurrencyAmount())) +
           SpriteAtlasExtensions::ToSpriteTag(currency ? currency->SpriteAtlasIndex() : 0, true);
}

void UIWorksiteSelectionAvailableButton::Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) {
    UIBuildableSelectionButton::Initialize(buildable, info);
    if (!buildable) return;
    if (_price) _price->SetText(PriceText(*buildable));
    const int32_t workers = buildable->WorkersNeeded();
    // A worksite that needs no workers hides both the number and its icon. The text is still set
    // to "0", but on a hidden object.
    const bool shown = workers >= 1;
    if (_workersNeeded) {
        SetShown(_workersNeeded->gameObject(), shown);
        _workersNeeded->SetText(std::to_string(workers));
    }
    SetShown(_workersNeededIcon, shown);
}

std::string UIWorksiteSelectionUnavailableButton::ReasonText(const Buildable& buildable) {
    const auto* worksite = dynamic_cast<const Worksite*>(&buildable);
    if (!worksite) return {};
    const UnlockableState state = worksite->GetUnlockableState();
    // Empty for a worksite that can be removed, and also for one that is locked without a stated
    // reason.
    if (state.unlockable || !state.reason) return {};
    switch (*state.reason) {
    case WorksiteUnavailableReason::LevelTooLow:
        // The level is put in place of the translation's marker, so an unlock level of 12 appears
        // as "12" wherever the language wants it.
        return ReplaceValue(Localization::Translate("UI/BuilderUI/BuildableItem/Recto/LockedBuildable"), std::to_string(worksite->Twin().UnlockLevel()));
    case WorksiteUnavailableReason::PrerequisiteWorksiteStillExists: return Localization::Translate("GenericFeedback/PrerequisiteMissing/Worksite");
    case WorksiteUnavailableReason::IsExteriorWorksite: return Localization::Translate("GenericFeedback/Linked/Worksite");
    }
    return {};
}

void UIWorksiteSelectionUnavailableButton::Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) {
    UIBuildableSelectionButton::Initialize(buildable, info);
    if (buildable && _title) _title->SetText(ReasonText(*buildable));
    // This button only explains why the worksite cannot be removed, so it is never pressable, even
    // when there is no buildable to explain.
    if (_button) _button->interactable = false;
}

// ---- the panel ----

UIBuildableSelection::UIBuildableSelection(Orvelle::ScreenElement* element, Parts parts) : UIPopup(element), _parts(std::move(parts)) {}

UIBuildableSelection::~UIBuildableSelection() {
    // Unregisters only itself. If a newer panel has taken the place in the meantime, destroying
    // this one must not clear it. OnDestroy does the same, and whichever of the two runs second
    // finds nothing left to do.
    if (UIManager::BuildableSelectionPopup() == this) UIManager::SetBuildableSelectionPopup(nullptr);
}

void UIBuildableSelection::Awake() {
    UIPopup::Awake();
    // Awake leaves the panel registered but hidden; OpenThroughContainer is what turns the canvas
    // on.
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
    UIManager::SetBuildableSelectionPopup(this);
}

void UIBuildableSelection::Update() {
    if (!IsInStack()) return;
    const bool info = engine::Input::GetKeyDown(engine::KeyCode::I), parking = engine::Input::GetKeyDown(engine::KeyCode::P);
    if (!info && !parking) return;
    // Works on a copy, because a press runs the action and may lead to SetContent, which empties
    // _buttons during the loop.
    for (UIBuildableSelectionButton* button : std::vector<UIBuildableSelectionButton*>(_buttons)) {
        if (!engine::IsAlive(button) || !button->Info() || !button->Button()) continue;
        const BuildableActionKind kind = button->Info()->Kind();
        const bool wanted = info ? kind == BuildableActionKind::OpenInfoPopup && button->Info()->Tab() != BuildableInfoPopupTab::Parking
                                 : kind == BuildableActionKind::OpenParkingTab ||
                                       (kind == BuildableActionKind::OpenInfoPopup && button->Info()->Tab() == BuildableInfoPopupTab::Parking);
        if (wanted) {
            engine::Debug::Log(std::string("[Window] Key ") + (info ? "I" : "P") + ": the selection panel's " +
                               button->gameObject()->Name() + " button");
            // Pressing the button instead of calling Execute keeps the key on the same path as a
            // click, with the callback that closes the panel. Only the first match is pressed.
            button->Button()->Press();
            return;
        }
    }
}

void UIBuildableSelection::OnDestroy() {
    if (UIManager::BuildableSelectionPopup() == this) UIManager::SetBuildableSelectionPopup(nullptr);
    UIPopup::OnDestroy();
}

const BuildableSelectionActionButtonInfoTable* UIBuildableSelection::Table() const {
    // A table given with the parts takes precedence over the content pack's. With neither, the
    // result is null and the panel gets no buttons.
    if (_parts.table) return _parts.table;
    const ContentPack* pack = ContentPack::Current();
    return pack ? pack->Get<BuildableSelectionActionButtonInfoTable>() : nullptr;
}

const BuildableActionButtonInfo* UIBuildableSelection::DetailsAction(const BuildableSelectionActionButtonInfoTable& table,
                                                                     const std::string& buildableId) {
    // The first match in the table's order wins. Information actions for other tabs are passed
    // over.
    for (const BuildableActionButtonInfo* action : table.GetActions(buildableId))
        if (action && action->Kind() == BuildableActionKind::OpenInfoPopup && action->Tab() == BuildableInfoPopupTab::Details) return action;
    return nullptr;
}

void UIBuildableSelection::SetContent(Buildable* buildable) {
    // Set first, because CreateButtons reads the buildable from this field. With null the panel
    // ends up with an empty name, no buttons and no skin button.
    _selectedBuildable = engine::Ref<Buildable>(buildable);
    if (_parts.buildableName) _parts.buildableName->SetText(buildable ? buildable->BuildableName() : std::string());
    Clear();
    CreateButtons();
    EnableSkinSelection(buildable && BuildableExtensions::HasAvailableSkins(*buildable));
}

void UIBuildableSelection::Clear() {
    // The old buttons must be gone at once: NextX counts the row's children to place a new button,
    // so with a deferred destruction the new row would start to the right of the old one. Buttons
    // destroyed elsewhere are skipped.
    for (UIBuildableSelectionButton* button : _buttons)
        if (engine::IsAlive(button)) engine::Object::DestroyImmediate(button->gameObject());
    _buttons.clear();
}

void UIBuildableSelection::CreateButtons() {
    Buildable* buildable = _selectedBuildable.Get();
    const BuildableSelectionActionButtonInfoTable* table = Table();
    if (!buildable || !table) return;
    // The table's order is the order on screen, as each button is placed after those already in
    // the row.
    for (const BuildableActionButtonInfo* action : table->GetActions(buildable->BuildableId())) {
        if (!action) continue;
        // An unavailable action in this mode leaves no gap, because nothing is created for it.
        if (action->Mode() == ButtonVisualMode::ConditionalHidden && !BuildableActions::IsEnabled(*action, buildable)) continue;
        if (UIBuildableSelectionButton* button = CreateButton(*action)) _buttons.push_back(button);
    }
}

const UIBuildableSelection::Templates& UIBuildableSelection::TemplatesOf(BuildableActionKind kind) const {
    // Kinds without templates of their own share the fallback set.
    const auto found = _parts.templates.find(kind);
    return found != _parts.templates.end() ? found->second : _parts.fallback;
}

UIBuildableSelectionButton* UIBuildableSelection::CreateButton(const BuildableActionButtonInfo& info) {
    Buildable* buildable = _selectedBuildable.Get();
    const Templates& templates = TemplatesOf(info.Kind());
    const ButtonTemplate* make = nullptr;
    switch (BuildableActions::GetVisual(info, buildable)) {
    case BuildableActions::Visual::None: return nullptr;
    case BuildableActions::Visual::Plain: make = &templates.plain; break;
    case BuildableActions::Visual::Unlocked: make = &templates.unlocked; break;
    case BuildableActions::Visual::Locked: make = &templates.locked; break;
    }
    // A set may leave one of its templates empty. The action then gets no button, where calling an
    // empty function would throw.
    if (!make || !*make) return nullptr;
    UIBuildableSelectionButton* button = (*make)(_parts.buttonParent, info);
    if (!button) return nullptr;
    // Initialize comes before the interactable flag below, so that flag has the last word.
    button->Initialize(buildable, &info);
    engine::Ref<UIBuildableSelection> self(this);
    // The callback holds a Ref to the panel, so a click that arrives after the panel is destroyed
    // does nothing.
    button->SetCallback([self](const BuildableActionButtonInfo* clicked) {
        if (self) self->OnButtonClick(clicked);
    });
    // In this mode an unavailable action stays in the row but cannot be pressed: a depot with 0
    // trucks would show its parking button greyed out.
    if (info.Mode() == ButtonVisualMode::ConditionalInteractable && button->Button())
        button->Button()->interactable = BuildableActions::IsEnabled(info, buildable);
    return button;
}

void UIBuildableSelection::EnableSkinSelection(bool enable) {
    if (_parts.skinSelectionButton) SetShown(_parts.skinSelectionButton->gameObject(), enable);
}

// Every action closes the panel, whatever it did.
void UIBuildableSelection::OnButtonClick(const BuildableActionButtonInfo* /*info*/) { CloseThroughContainer(); }

void UIBuildableSelection::OnSkinSelectionButtonClicked() {
    if (Buildable* buildable = _selectedBuildable.Get()) UIManager::OpenBuildableSkinSelectionPopup(buildable);
}

void UIBuildableSelection::OpenThroughContainer() {
    UIPopupContainer* container = Container();
    if (IsInStack()) {
        // Already up with its new content: the other popups close, this one stays.
        if (!container) return;
        // The popups are collected before any is closed, because closing changes the container's
        // list and would shift the indices under the loop.
        std::vector<UIPopup*> others;
        for (int i = 0; i < container->ActivePopupCount(); ++i)
            if (UIPopup* popup = container->ActivePopups()[i]; popup != this) others.push_back(popup);
        for (UIPopup* popup : others) container->CloseUiPopup(popup);
        if (_parts.canvas) _parts.canvas->SetEnabled(true);
        return;
    }
    if (container)
        container->OpenUiPopup(this, true);
    else
        Open();
    // CloseActions turns the canvas off, so each opening has to turn it on again.
    if (_parts.canvas) _parts.canvas->SetEnabled(true);
}

void UIBuildableSelection::CloseThroughContainer() {
    // An action may already have closed the panel by opening another popup. The callback that
    // follows then ends here.
    if (!IsInStack()) return;
    if (UIPopupContainer* container = Container())
        container->CloseUiPopup(this);
    else
        Close();
}

void UIBuildableSelection::InitializeActions() {
    UIPopup::InitializeActions();
    if (!_parts.skinSelectionButton) return;
    engine::Ref<UIBuildableSelection> self(this);
    _parts.skinSelectionButton->onClick.AddListener([self] {
        // The skin button does not go through BuildableActions and does not close the panel
        // itself; it only asks for the skin popup.
        if (self) self->OnSkinSelectionButtonClicked();
    });
}

void UIBuildableSelection::CloseActions() {
    UIPopup::CloseActions();
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
    // The buildable may have been sold or stashed by the very action that closes the panel, so
    // both the reference and its object are checked before it is unselected.
    if (Buildable* buildable = _selectedBuildable.Get(); buildable && engine::IsAlive(buildable->gameObject())) {
        buildable->UnselectBuildable();
        UIElementsDisplayer::ShowGreyModeBuildableInfoBubble(false, buildable, false);
    }
    // Back in every case: a buildable sold or stashed from the panel is gone, yet the homepage's
    // buttons must not stay out of the screen.
    UIManager::ShowBottomHomepageButtons();
}

// ---- the stand-in layout ----

namespace {

constexpr float kPanelWidth = 640, kPanelHeight = 132;
// Each step along the row is 110 + 8 = 118 from a start of 12, so buttons of this width begin at
// 12, 130, 248 and so on. The fifth ends at 594, the last that fits the panel's 640.
constexpr float kButtonWidth = 110, kButtonHeight = 44, kButtonGap = 8;

// Places the next button of the row: the row's buttons stand side by side, left to right.
float NextX(Transform* parent) { return 12 + static_cast<float>(parent ? parent->ChildCount() : 0) * (kButtonWidth + kButtonGap); }

// Owns the screen element that the panel knows only by plain pointer. It sits on the panel's own
// object, so the element lives as long as that object keeps its components.
class ElementHolder : public engine::MonoBehaviour {
public:
    ElementHolder() : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIBuildableSelection")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "ElementHolder"; }
};

}  // namespace

UIBuildableSelection::Templates UIBuildableSelectionUi::SimpleTemplates() {
    // A plain lambda copied into each template (copying one std::function trips GCC's release
    // maybe-uninitialized warning).
    const auto plain = [](Transform* parent, const BuildableActionButtonInfo& info) -> UIBuildableSelectionButton* {
        // NextX is evaluated before the button is created, so it counts only the buttons already
        // there: 0 children give x 12, 1 child gives 130.
        engine::ui::Button* button =
            builder_ui::MakeButton(BuildableActions::ButtonName(info.Kind()), parent, NextX(parent), 0, kButtonWidth, kButtonHeight, "");
        // The title is the "Label" child that MakeButton adds. It stays empty until Initialize
        // translates the action's title into it.
        auto* title = button->gameObject()->GetComponentInChildren<engine::ui::Text>();
        // No icon sprites exist yet: the stand-in buttons show their title only.
        if (info.Kind() == BuildableActionKind::OpenParkingTab)
            return button->gameObject()->AddComponent<UIBuildableSelectionButtonParking>(button, title, nullptr);
        return button->gameObject()->AddComponent<UIBuildableSelectionButtonSimple>(button, title, nullptr);
    };
    // All three visuals get the same template, so with this set a locked action looks just like an
    // unlocked one.
    return {UIBuildableSelection::ButtonTemplate(plain), UIBuildableSelection::ButtonTemplate(plain), UIBuildableSelection::ButtonTemplate(plain)};
}

UIBuildableSelection::Templates UIBuildableSelectionUi::WorksiteTemplates() {
    UIBuildableSelection::Templates templates;
    templates.unlocked = [](Transform* parent, const BuildableActionButtonInfo& info) -> UIBuildableSelectionButton* {
        // Two button widths and the gap between them, 228, make room for the price and the worker
        // count.
        engine::ui::Button* button = builder_ui::MakeButton(BuildableActions::ButtonName(info.Kind()), parent, NextX(parent), 0,
                                                            kButtonWidth * 2 + kButtonGap, kButtonHeight, "");
        GameObject* object = button->gameObject();
        // Looked up before the workers label is added, while the button has only one text, so the
        // price cannot be mistaken for the other.
        auto* price = object->GetComponentInChildren<engine::ui::Text>();
        // The icon spans x 168 to 188 and the number 192 to 222, both inside the button's 228.
        GameObject* icon = builder_ui::Box("WorkersIcon", object->transform(), kButtonWidth * 2 - 52, 12, 20, 20, builder_ui::kTextColor);
        engine::ui::Text* workers = builder_ui::Label("WorkersNeeded", object->transform(), kButtonWidth * 2 - 28, 10, 30, 24);
        return object->AddComponent<UIWorksiteSelectionAvailableButton>(button, price, workers, icon);
    };
    templates.locked = [](Transform* parent, const BuildableActionButtonInfo& info) -> UIBuildableSelectionButton* {
        // The same size as the available button but grey, with its only text used for the reason.
        engine::ui::Button* button = builder_ui::MakeButton(BuildableActions::ButtonName(info.Kind()), parent, NextX(parent), 0,
                                                            kButtonWidth * 2 + kButtonGap, kButtonHeight, "", {0.3f, 0.3f, 0.32f, 1});
        return button->gameObject()->AddComponent<UIWorksiteSelectionUnavailableButton>(button,
                                                                                         button->gameObject()->GetComponentInChildren<engine::ui::Text>());
    };
    templates.plain = SimpleTemplates().plain;
    return templates;
}

UIBuildableSelection* UIBuildableSelectionUi::Create(Transform* parent) {
    engine::ui::Canvas* canvas = nullptr;
    GameObject* root = builder_ui::CanvasRoot("UIBuildableSelection", parent, 26, &canvas);
    // Added before the panel component, whose constructor takes the element from it.
    auto* holder = root->AddComponent<ElementHolder>();
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    // Anchor and pivot at the bottom centre keep the panel in the middle of the screen's lower
    // edge at any width, raised by 16.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, 16};
    rect->sizeDelta = {kPanelWidth, kPanelHeight};
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = builder_ui::kPanelColor;
    // The background takes the pointer too, so a press between the buttons does not go through to
    // what lies behind the panel.
    image->raycastTarget = true;

    UIBuildableSelection::Parts parts;
    parts.canvas = canvas;
    parts.buildableName = builder_ui::Label("BuildableName", panel->transform(), 14, 10, kPanelWidth - 160, 30, {}, 22);
    // The row's box has no colour and so no image. It must hold nothing but action buttons, since
    // NextX counts its children.
    parts.buttonParent = builder_ui::Box("Buttons", panel->transform(), 0, 70, kPanelWidth, kButtonHeight)->transform();
    parts.skinSelectionButton = builder_ui::MakeButton("Skins", panel->transform(), kPanelWidth - 124, 10, 110, 40,
                                                       Localization::Translate("UI/BuilderUI/SkinSelection/Open"));
    parts.fallback = SimpleTemplates();
    // Only worksite removal differs from the fallback, as it shows a price when available and a
    // reason when not.
    parts.templates[BuildableActionKind::RemoveWorksite] = WorksiteTemplates();
    // Comes last because the parts are moved into the panel and must be complete by then.
    auto* selection = root->AddComponent<UIBuildableSelection>(holder->element.get(), std::move(parts));

    // The information popup's details tab reads its title and icon from the same table.
    BuildablePopupInfo::DetailsTabSource() = [](const std::string& buildableId) -> std::optional<BuildablePopupInfo::DetailsTabInfo> {
        // The pack is looked up at each call instead of being captured, so the source follows a
        // change of pack. It reads the pack's table directly, not one given through Parts, and
        // gives no value when the buildable has no details action.
        const ContentPack* pack = ContentPack::Current();
        const auto* table = pack ? pack->Get<BuildableSelectionActionButtonInfoTable>() : nullptr;
        const BuildableActionButtonInfo* action = table ? UIBuildableSelection::DetailsAction(*table, buildableId) : nullptr;
        if (!action) return std::nullopt;
        return BuildablePopupInfo::DetailsTabInfo{action->Title(), action->Icon()};
    };
    return selection;
}

}  // namespace airport
