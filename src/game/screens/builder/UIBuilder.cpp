/*
 * Builds the builder window in code and runs it: choosing a category fills the row of filters,
 * choosing a filter sets the title and its figures, and both end in a filtered and sorted list
 * that the adapter shows as recycled cards. Control enters through OpenActions, a button's click
 * or a subscription made in Start, and passes from SelectCategory to SelectSubCategory to
 * UpdateViewList, each relying on the fields the one before has set. Refresh is the lighter path:
 * it binds the same cards again and recounts the workers without choosing the kinds anew. The live
 * window, the reset request, the last chosen model and the published category are kept for the
 * process, outside the window object. CreateInScene makes the objects from the outside in and adds
 * the window component last, once its parts are complete.
 */
#include "game/screens/builder/UIBuilder.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/builder/BuildableReactiveVariable.h"
#include "game/scene/placement/BuilderContentManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/builder/UIBuildableSelection.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/builder/UIBuildableSkinSelection.h"
#include "game/screens/builder/UIBuilderEditMode.h"
#include "game/screens/builder/UIBuilderNotifications.h"
#include "game/screens/builder/UIBuilderItem.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/localization/Localization.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/screens/kit/recycler/TypedAdapter.h"
#include "game/screens/kit/recycler/ZelReactiveViewHolder.h"

namespace airport {
namespace {

// Null until Start has run and again once the window is destroyed. It returns a reference, so the
// callers assign through it.
UIBuilder*& Live() {
    static UIBuilder* live = nullptr;
    return live;
}
// A one-shot request, cleared by OpenActions only when that open really starts from the default
// category. An open that keeps its category leaves the request standing for a later one.
bool& ResetOnOpen() {
    static bool reset = false;
    return reset;
}
// The catalogue model last chosen on a card, shared by the window and every card (kept for the
// process, as a designer asset would be).
BuildableReactiveVariable& LastSelected() {
    // The release gives up ownership and nothing deletes the object, so the pointer BuildCard
    // hands to each card stays valid however often the window is rebuilt.
    static BuildableReactiveVariable* kept = engine::ScriptableObject::CreateInstance<BuildableReactiveVariable>().release();
    return *kept;
}
// The category the builder shows, for the tutorial to watch (None until one is chosen).
rx::ReactiveProperty<BuildableCategory>& PublishedCategory() {
    static rx::ReactiveProperty<BuildableCategory> category{BuildableCategory::None};
    return category;
}
// Puts the four process-wide values back to how they start. The variable behind LastSelected is
// emptied rather than replaced, because cards hold its address.
const RuntimeReset kReset("screens.UIBuilder", [] {
    Live() = nullptr;
    ResetOnOpen() = false;
    PublishedCategory().SetValue(BuildableCategory::None);
    LastSelected().SetValue(nullptr);
});

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.92f};
const engine::Color kButton{0.2f, 0.32f, 0.5f, 1};
const engine::Color kSelected{1.0f, 0.9216f, 0.0157f, 1};
// The selected category's background (its label turns yellow).
const engine::Color kSelectedCategory{0.1f, 0.16f, 0.28f, 1};
const engine::Color kDisabled{0.3f, 0.3f, 0.32f, 1};
const engine::Color kText{0.92f, 0.94f, 0.96f, 1};
// Must hold the rows above the list and the cards: the list starts 130 below the panel's top and a
// card is 150 high, so the cards end at 280 of the 300.
constexpr float kPanelHeight = 300;
constexpr float kCardWidth = 180, kCardHeight = 150;
constexpr float kCardSpacing = 10;
// The list's one cell template.
constexpr uint32_t kCardViewType = 0;

// Declared ahead because CardTemplate and MakeCard use it before its body, which stands further
// down in the same unnamed namespace.
UIBuilderItem* BuildCard(GameObject& root, float x, float y, Orvelle::ScreenElement* viewedOn);

using ui_shapes::AddImage;
using ui_shapes::Place;
using ui_shapes::AddLabel;

// The screen's buttons: the kit's, at the screen's label size.
engine::ui::Button* AddButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                              const std::string& text, engine::Color color, engine::ui::Image** image = nullptr) {
    return ui_shapes::AddButton(parent, name, anchor, at, size, text, color, 15, image);
}

// The filter buttons' row: their narrowest width, the gap between them and the room the panel has.
constexpr float kFilterWidth = 122, kFilterGap = 8, kFilterRowWidth = 1270;

// The filter buttons' icons: a square at the button's left, its label moved right of it.
std::string SubCategorySprite(BuildableSubCategory sub) {
    // The two filters that are not ordinary sub-categories have sprites of their own. The others
    // take their path from the enumerator's name, so renaming an enumerator also changes the
    // sprite that is looked for.
    if (sub == BuildableSubCategory::None) return "Icons/SP_Icon_Filter_All";
    if (sub == BuildableSubCategory::Stash) return "Icons/SP_Icon_Stash_In";
    return "Icons/SP_Icon_Filter_" + std::string(Tinkerholt::Extensions::EnumNames<BuildableSubCategory>::Name(sub));
}
// Call it once per button: a second call would add another icon and move the label again. The
// label is moved right by 26 and narrowed by the same 26, so it makes room without growing; a
// button with no child called "Label" only gets the icon.
engine::ui::Image* AddIcon(GameObject* button) {
    GameObject* icon = GameObject::Create("Icon", button->transform());
    Place(icon, {0, 1}, {6, -5}, {22, 22});
    engine::ui::Image* image = AddImage(icon, kText, false);
    if (auto* label = button->transform()->Find("Label"))
        if (auto* rect = label->gameObject()->GetComponent<RectTransform>()) {
            rect->anchoredPosition.x += 26;
            rect->sizeDelta.x -= 26;
        }
    return image;
}

void DestroyChildren(engine::Transform* holder) {
    if (!holder) return;
    // Goes from the last child to the first so that a removal does not shift the indices still to
    // be visited. The removal is immediate because the callers fill the holder again at once and
    // then walk its children by name, where old buttons would be found too.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(holder->GetChild(i)->gameObject());
}

// These names serve twice: as the ends of localization keys and as the names of the button
// objects, which SelectCategory and SelectSubCategory compare to find the chosen one.
std::string EnumName(BuildableCategory category) { return Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(category); }
std::string EnumName(BuildableSubCategory sub) { return Tinkerholt::Extensions::EnumNames<BuildableSubCategory>::Name(sub); }

bool FunnelInProgress() {
    // With no funnel manager the answer is no, so the builder then opens as it does outside a
    // tutorial.
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

GameEngineBuildableManager* Manager() {
    // Null while there is no engine. The callers here test for it and then show zeros or find no
    // ramp.
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

std::string Replace(std::string text, std::string_view key, const std::string& value) {
    // Replaces the first occurrence only and returns a text without the key unchanged. A line with
    // two icons therefore needs a different key for each.
    if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

std::string SpriteTag(int index) { return "<sprite=" + std::to_string(index) + " tint=1>"; }

// A number in its shortest form, no fixed decimals ("{0}").
std::string FloatText(float value) {
    char buffer[32];
    // The characters written are not null-terminated, so the string's end comes from the returned
    // pointer. 120 gives "120" and 7.5 gives "7.5".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Line(const char* key, const std::string& value, int icon) {
    // Translates first and fills in afterwards, so each language can put the value and the icon
    // where it likes. A translation without one of the keys simply shows no such part.
    return Replace(Replace(platform::Localization::Translate(key), UIBuilder::ValueLocalizationKey, value), UIBuilder::SpriteLocalizationKey,
                   SpriteTag(icon));
}

// The passengers a minute of the placed equipment of a kind at the time.
template <class List>
float SummedPaxSpeed(const List& list, int64_t time) {
    // Works for a list of pointers to anything whose Twin() has a PAXSpeed. Null entries are
    // skipped and an empty list gives 0.
    float perMinute = 0;
    for (auto* equipment : list)
        if (equipment) perMinute += equipment->Twin().PAXSpeed(time);
    return perMinute;
}

// A category or sub-category the builder has no filters or line for.
class SubCategoryOutOfRange : public CustomException {
public:
    // Created to be passed to DebugUtils::ReportIssue, not thrown here: the window carries on with
    // an empty details line or with the two fixed filters. The stack is taken at construction, so
    // create it where the trouble is found.
    explicit SubCategoryOutOfRange(const std::string& message) : CustomException(message, nullptr, StackTraces::Current()) {}
};

}  // namespace

// What the running window keeps between calls. wasEditMode is the edit mode seen by the previous
// Update, which is how the end of an edit is noticed.
struct UIBuilder::State {
    rx::CompositeDisposable subscriptions;
    bool wasEditMode = false;
};

UIBuilder::UIBuilder(Orvelle::ScreenElement* element, Parts parts)
    : UIWindow(element, ScreenLayer::WindowWithHeader), _parts(parts), _state(std::make_unique<State>()) {
    // The layer is the one for windows with a header, but neither the header nor the shared
    // background is wanted: the panel made in CreateInScene draws its own.
    ShowHeader = false;
    ShowBackground = false;
    // The builder closes itself (and the container after it): it is not one of the container's windows.
    JoinsWindowContainer = false;
}

// Repeats the clean-up of OnDestroy for a window that goes without it. The comparison matters when
// a newer builder has already started: the old one must not clear the newer one's entry.
UIBuilder::~UIBuilder() {
    if (Live() == this) Live() = nullptr;
    _state->subscriptions.Dispose();
}

UIBuilder* UIBuilder::Instance() { return Live(); }

// Only leaves a request. It takes effect at an open during a running funnel, or is used up by an
// open that has no category to keep.
void UIBuilder::ResetBuilderCategoriesOnNextOpen() { ResetOnOpen() = true; }

void UIBuilder::Start() {
    Live() = this;
    // The callbacks hold this reference instead of the bare pointer and test it first, since a
    // signal may arrive after the window has been destroyed.
    engine::Ref<UIBuilder> self(this);
    // Take(1) lets the wiring run for the first ready signal only. A second run would add the
    // toggle's listener and the subscriptions again, and each change would then be handled twice.
    _state->subscriptions.Add(GameInitializationStatus::ObserveGameReady().Take(1).Subscribe([self](const rx::Unit&) {
        if (!self) return;
        // The blueprint toggle is left alone while a tutorial funnel runs.
        if (FunnelManager* funnels = FunnelManager::Instance(); funnels && self->_parts.blueprintFilter)
            self->_state->subscriptions.Add(funnels->AFunnelIsInProgress().Subscribe([self](const bool& inProgress) {
                // Only the player's access is switched. The toggle keeps its value, and
                // ApplyFilters goes on reading it during the funnel.
                if (self && self->_parts.blueprintFilter) self->_parts.blueprintFilter->interactable = !inProgress;
            }));
        if (self->_parts.blueprintFilter)
            self->_parts.blueprintFilter->onValueChanged.AddListener([self](bool) {
                // The category and the filter stay as they are; only the list is worked out again,
                // with ApplyFilters reading the new value.
                if (self) self->UpdateViewList();
            });
        self->_state->subscriptions.Add(UIManager::IsExteriorView().Subscribe([self](const bool&) {
            // Forgetting the category makes the next OpenActions start from the default of the new
            // view, with the filter reset as well. The published value follows, so that a watcher
            // does not see a category of the other view.
            if (self) self->_currentCategory = BuildableCategory::None;
            if (self) PublishedCategory().SetValue(BuildableCategory::None);
        }));
        self->_state->subscriptions.Add(BuildablePlacer::OnBuildablePlaced().Subscribe([self](const rx::Unit&) {
            // Binding the cards again is enough here, as the kinds in the list are left as they
            // were. The worker count is renewed too.
            if (self) self->Refresh();
        }));
    }));
}

void UIBuilder::Update() {
    // The world takes the touches while edit mode is on: the bar stands over the window.
    BuildablePlacer* placer = BuildablePlacer::Instance();
    // No placer counts as not editing.
    const bool editing = placer && placer->EditModeOn().Value();
    // Set every frame, so this line has the last word over what OpenActions and CloseActions did
    // to the canvas.
    if (_parts.canvas) _parts.canvas->SetEnabled(IsVisible() && !editing);
    // True for a single frame, when edit mode was on in the last Update and is off in this one.
    // The field is stored right after, whether or not the window is visible, so an edit that ends
    // while it is hidden causes no late refresh.
    if (_state->wasEditMode && !editing && IsVisible()) Refresh();
    _state->wasEditMode = editing;
    if (_parts.moveToRamp) {
        // The search runs each frame, but only for a visible window in the interior view. In all
        // other cases the ramp is null, which hides the button below.
        Ramp* ramp = IsVisible() && !UIManager::IsExteriorView().Value() ? RampWithoutBoardingDesk() : nullptr;
        _parts.moveToRamp->SetRamp(ramp);
        // Compares first, so the object is switched only when the answer changes and not on every
        // frame.
        if (_parts.moveToRamp->gameObject()->ActiveSelf() != (ramp != nullptr)) _parts.moveToRamp->gameObject()->SetActive(ramp != nullptr);
    }
}

// Takes the first match in the manager's order. A ramp whose status is not Active is passed over,
// so one without a desk is not offered before it has become active.
Ramp* UIBuilder::RampWithoutBoardingDesk() {
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return nullptr;
    for (Ramp* ramp : std::as_const(manager->Ramps()))
        if (ramp && ramp->CurrentBuilderStatus() == BuilderStatus::Active && ramp->BoardingDesks().empty()) return ramp;
    return nullptr;
}

void UIBuilder::OnDestroy() {
    _state->subscriptions.Dispose();
    if (Live() == this) Live() = nullptr;
    UIWindow::OnDestroy();
}

void UIBuilder::InitializeActions() {
    UIWindow::InitializeActions();
    // Starts with no chosen model, and ScrollToLastSelected does nothing until there is one.
    LastSelected().SetValue(nullptr);
}

BuildableReactiveVariable& UIBuilder::LastSelectedBuildable() { return LastSelected(); }

void UIBuilder::ScrollToLastSelected() {
    Buildable* last = LastSelected().Value();
    // Without a configuration there is no category to open, so the window is left as it is.
    if (!last || !last->Configuration()) return;
    // Asked for before the category is chosen, which works because the adapter only queues the
    // scroll: it looks up the position after its next update, when SelectCategory has filled the
    // list. The filter is reset in that call, since a narrower one could leave the model out.
    if (_parts.adapter) _parts.adapter->ScrollTo(last);
    SelectCategory(last->Configuration()->Category(), true);
}

void UIBuilder::OpenActions() {
    UIWindow::OpenActions();
    // The skin panel may still be up from an earlier visit and would stand in the way of the
    // cards.
    if (UIBuilderSkinSelection* skins = UIBuilderSkinSelection::Instance()) skins->Hide();
    engine::Debug::Log("[Builder] Builder screen opened");
    // Has to come before SelectCategory, which colours the buttons it finds under the holder.
    CreateCategoryButtons();
    const bool exterior = UIManager::IsExteriorView().Value();
    // The default category is taken when none is set, as on the first open or after a change of
    // view, and when a tutorial has asked for a known starting point. Otherwise the player returns
    // to the last category and filter.
    if (_currentCategory == BuildableCategory::None || (FunnelInProgress() && ResetOnOpen())) {
        ResetOnOpen() = false;
        SelectCategory(exterior ? BuildableCategory::Tarmac : BuildableCategory::TerminalService, true);
    } else {
        // A kept category must fit the view, because only the view's own categories have buttons.
        // Outside, an interior category gives way to Tarmac; inside, an exterior one gives way to
        // TerminalService.
        if (exterior && IsInteriorCategory(_currentCategory)) _currentCategory = BuildableCategory::Tarmac;
        if (!exterior && IsExteriorCategory(_currentCategory)) _currentCategory = BuildableCategory::TerminalService;
        SelectCategory(_currentCategory, false);
    }
    if (_parts.canvas) _parts.canvas->SetEnabled(true);
    if (_parts.animations) _parts.animations->Open(false);
}

// Takes the skin panel down together with the window and turns the canvas off at once instead of
// at the next Update. The category and filter fields are kept for the next open.
void UIBuilder::CloseActions() {
    UIWindow::CloseActions();
    if (UIBuilderSkinSelection* skins = UIBuilderSkinSelection::Instance()) skins->Hide();
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
}

// The two worksite categories are refused before the view is looked at, so they get no button in
// either view.
bool UIBuilder::IsActiveCategory(BuildableCategory category) {
    if (category == BuildableCategory::Worksite || category == BuildableCategory::WorksiteExterior) return false;
    return UIManager::IsExteriorView().Value() ? IsExteriorCategory(category) : IsInteriorCategory(category);
}

// Rebuilds the row from nothing, since the view decides which categories it holds. The workers are
// counted again for the same reason.
void UIBuilder::CreateCategoryButtons() {
    DestroyChildren(_parts.categoryButtonsHolder);
    _categoryButtons.clear();
    UpdateWorkersCount();
    const auto all = GameData::AllBuildables();
    int index = 0;
    // Walks the enumeration by number, so it depends on WorksiteExterior being its last value. A
    // category added after it would not be reached.
    for (int value = 0; value <= static_cast<int>(BuildableCategory::WorksiteExterior); ++value) {
        const auto category = static_cast<BuildableCategory>(value);
        if (!IsActiveCategory(category)) continue;
        // A category without a configured kind still gets its button, but in the disabled look, so
        // the row keeps its shape.
        const bool used = std::any_of(all.begin(), all.end(), [&](const BuildableConfiguration* c) { return c && c->Category() == category; });
        engine::ui::Image* image = nullptr;
        // The index counts the buttons made, not the values visited, so skipped categories leave
        // no gap. The left edges are 10, 200, 390 and so on: 180 for the button and 10 between
        // two. The object's name must stay the category's name, as SelectCategory finds it by
        // that.
        engine::ui::Button* button =
            AddButton(_parts.categoryButtonsHolder, EnumName(category), {0, 1}, {10.0f + 190.0f * static_cast<float>(index), -8}, {180, 34},
                      std::string(), used ? kButton : kDisabled, &image);
        GameObject* object = button->gameObject();
        auto* text = object->GetComponentInChildren<engine::ui::Text>();
        engine::ui::Image* icon = AddIcon(object);
        auto* style = object->AddComponent<BuilderUICategoryButton>(icon, text, button, image, "SelectedCategory", "DisabledCategory");
        engine::Ref<UIBuilder> self(this);
        style->SetButton(category, BuildableCategoryMethods::GetAssociatedSprite(category),
                         platform::Localization::Translate("UI/BuilderUI/BuildableCategory/" + EnumName(category)),
                         [self, category] {
                             // A click, even on the category already shown, goes back to the
                             // unfiltered list.
                             if (self) self->SelectCategory(category, true);
                         },
                         !used);
        // Made a child of the button and as large as it, so it is removed with the button when the
        // row is rebuilt.
        GameObject* holder = GameObject::Create("BadgePath", object->transform());
        Place(holder, {0, 1}, {0, 0}, {180, 34});
        holder->AddComponent<BuilderCategoryNotificationPathHolder>();
        AddBuilderBadge(holder);
        _categoryButtons.push_back(category);
        ++index;
    }
}

// Everything after the first assignment reads the new category from the field: the filters, the
// title and the test in ApplyCategory. With resetSubCategory false the current filter is applied
// again instead of the full list.
void UIBuilder::SelectCategory(BuildableCategory category, bool resetSubCategory) {
    _currentCategory = category;
    PublishedCategory().SetValue(category);
    if (_parts.categoryButtonsHolder)
        for (int i = 0; i < _parts.categoryButtonsHolder->ChildCount(); ++i) {
            GameObject* child = _parts.categoryButtonsHolder->GetChild(i)->gameObject();
            auto* button = child->GetComponent<engine::ui::Button>();
            auto* image = child->GetComponent<engine::ui::Image>();
            // A disabled button keeps its look.
            if (button && image && button->IsInteractable()) image->color = child->Name() == EnumName(category) ? kSelectedCategory : kButton;
            if (auto* style = child->GetComponent<BuilderUICategoryButton>()) style->CheckSelectedStyle(category);
        }
    // The filter buttons must exist before SelectSubCategory runs, since it highlights one of
    // them. That call also rebuilds the list, so nothing more is needed here for the cards.
    SetSubCategoryButtons();
    SelectSubCategory(resetSubCategory ? BuildableSubCategory::None : _currentSubCategory);
    // Back to the top of the list.
    if (_parts.builderItemsHolder)
        if (auto* rect = _parts.builderItemsHolder->gameObject()->GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
}

void UIBuilder::SetSubCategoryButtons() {
    DestroyChildren(_parts.subCategoryButtonsHolder);
    _subCategoryButtons.clear();
    // The row starts with the filter that shows everything and ends with the stash, whatever lies
    // between. With no category chosen it has just these two.
    std::vector<BuildableSubCategory> subs{BuildableSubCategory::None};
    if (_currentCategory != BuildableCategory::None) {
        // Compares by number: the categories up to Public have filters, and any value after it is
        // reported. The row is still built in that case.
        if (static_cast<int>(_currentCategory) > static_cast<int>(BuildableCategory::Public)) {
            // Only the shown categories get a button; a worksite or unknown category lists no filter.
            DebugUtils::ReportIssue(SubCategoryOutOfRange(DebugUtils::CreateDebugMessage("No sub-category filters for the category " +
                                                                                        EnumName(_currentCategory))));
        } else {
            const auto all = GameData::AllBuildables();
            // Starts at 1 and stops before Stash because None and Stash are added by hand at the
            // two ends.
            for (int value = 1; value < static_cast<int>(BuildableSubCategory::Stash); ++value) {
                const auto sub = static_cast<BuildableSubCategory>(value);
                if (!SubCategoryBelongsTo(sub, _currentCategory)) continue;
                // A filter is offered only if at least one configured kind carries it, so a
                // sub-category without any content does not lead to an empty page.
                if (std::any_of(all.begin(), all.end(), [&](const BuildableConfiguration* c) { return c && c->SubCategory() == sub; }))
                    subs.push_back(sub);
            }
        }
    }
    subs.push_back(BuildableSubCategory::Stash);
    // Each filter as wide as its label wants (its icon, the label at about 8.5 pixels a letter)
    // while the row fits the panel; past that all of them at the narrow width, the labels drawn
    // smaller to fit.
    std::vector<std::string> labels;
    std::vector<float> widths;
    float rowWidth = 10;
    for (BuildableSubCategory sub : subs) {
        labels.push_back(sub == BuildableSubCategory::None ? "All" : platform::Localization::Translate("UI/BuilderUI/BuildableSubCategory/" + EnumName(sub)));
        // A label of 8 bytes asks for 50 + 68 = 118 and is raised to 122; one of 16 gets 186; one
        // of 23 asks for 245.5 and is held at 244. The size counts bytes, so a letter stored in
        // two bytes counts twice.
        widths.push_back(std::clamp(50.0f + 8.5f * static_cast<float>(labels.back().size()), kFilterWidth, 2 * kFilterWidth));
        rowWidth += widths.back() + kFilterGap;
    }
    // It is all or nothing, so that the row looks even. Seven filters of 186 need 10 + 7 x 194 =
    // 1368, more than the 1270 there are, and all drop to 122: 10 + 7 x 130 = 920.
    if (rowWidth > kFilterRowWidth) std::fill(widths.begin(), widths.end(), kFilterWidth);
    int index = 0;
    float left = 10;
    for (BuildableSubCategory sub : subs) {
        const std::string& label = labels[static_cast<std::size_t>(index)];
        const float width = widths[static_cast<std::size_t>(index)];
        // Placed 50 down, below the category buttons that end at 42, and ending at 80 above the
        // title at 88. The prefix "Filter" is part of the name SelectSubCategory compares, so
        // change both together.
        engine::ui::Button* button = AddButton(_parts.subCategoryButtonsHolder, "Filter" + EnumName(sub), {0, 1}, {left, -50}, {width, 30}, label, kButton);
        left += width + kFilterGap;
        engine::Ref<UIBuilder> self(this);
        UIButtonSelector selector;
        selector.selected.buttonColor = kSelected;
        selector.normal.buttonColor = kText;
        engine::ui::Image* icon = AddIcon(button->gameObject());
        auto* style = button->gameObject()->AddComponent<BuilderUISubCategoryButton>(icon, button, selector);
        // The filter is captured by value, as the loop's variable is gone by the time of a click.
        style->SetButton(sub, SubCategorySprite(sub), [self, sub] {
            if (self) self->SelectSubCategory(sub);
        });
        _subCategoryButtons.push_back(sub);
        ++index;
    }
}

// Sets the filter and everything that shows it, then rebuilds the list last, because ApplyCategory
// reads the field set here. A filter that has no button in the row leaves all of them in the
// normal colour.
void UIBuilder::SelectSubCategory(BuildableSubCategory sub) {
    _currentSubCategory = sub;
    std::string title = platform::Localization::Translate("UI/BuilderUI/BuildableSubCategory/" + EnumName(sub));
    // The word for "no filter" says little alone, so the category's name is added to it.
    if (sub == BuildableSubCategory::None)
        title += " " + platform::Localization::Translate("UI/BuilderUI/BuildableCategory/" + EnumName(_currentCategory));
    if (_parts.subCategoryText) _parts.subCategoryText->SetText(title);
    if (_parts.subCategoryDetailsText)
        _parts.subCategoryDetailsText->SetText(sub == BuildableSubCategory::None || sub == BuildableSubCategory::Stash ? std::string()
                                                                                                                        : ComputeSubCategoryDetails(sub));
    if (_parts.subCategoryButtonsHolder)
        for (int i = 0; i < _parts.subCategoryButtonsHolder->ChildCount(); ++i) {
            GameObject* child = _parts.subCategoryButtonsHolder->GetChild(i)->gameObject();
            // The background is coloured by the object's name, while the style component below
            // decides by the sub-category it was given. Both have to agree on the chosen button.
            if (auto* image = child->GetComponent<engine::ui::Image>()) image->color = child->Name() == "Filter" + EnumName(sub) ? kSelected : kButton;
            if (auto* style = child->GetComponent<BuilderUISubCategoryButton>()) style->ChangeButtonStyle(style->AssociatedSubCategory() == sub);
        }
    UpdateViewList();
}

// The number of flights that fit in a day of 86400 seconds at the mean delay, to the nearest whole
// one. Delays of 1200 and 2400 have a mean of 1800 and give 48. Without a content pack or its info
// the answer is 0.
int32_t UIBuilder::GeneralAviationFlightsPerDay() {
    const ContentPack* pack = ContentPack::Current();
    const GeneralAviationInfo* info = pack ? pack->Get<GeneralAviationInfo>() : nullptr;
    if (!info) return 0;
    const float mean = static_cast<float>(info->MinDelta() + info->MaxDelta()) * 0.5f;
    // A mean delay of 0 or below gives no flights rather than a division by zero.
    if (mean <= 0) return 0;
    return static_cast<int32_t>(std::nearbyint(86400.0f / mean));
}

// Turns what is placed now into one line of text, through the same Line helper for each
// sub-category that has a figure. Without a manager the sums are 0 and the line is still shown.
std::string UIBuilder::ComputeSubCategoryDetails(BuildableSubCategory sub) {
    GameEngineBuildableManager* manager = Manager();
    // Read once, so that all the equipment in a sum is measured at the same moment.
    const int64_t now = GameEngine::GetTime();
    // Passengers an hour: 60 x the summed speeds (passengers a minute).
    auto paxPerHour = [](float perMinute) { return Line("UI/BuilderUI/BuildableSubCategory/Details/PaxPerHour", FloatText(60.0f * perMinute), 11); };
    switch (sub) {
    case BuildableSubCategory::CheckIn: return paxPerHour(manager ? SummedPaxSpeed(manager->CheckInDesks(), now) : 0.0f);
    case BuildableSubCategory::Boarding: return paxPerHour(manager ? SummedPaxSpeed(manager->BoardingDesks(), now) : 0.0f);
    case BuildableSubCategory::Security:
        // This figure covers two kinds of equipment, security gates and police controls, added
        // into one rate.
        return paxPerHour(manager ? SummedPaxSpeed(manager->SecurityGates(), now) + SummedPaxSpeed(manager->PoliceControls(), now) : 0.0f);
    case BuildableSubCategory::Ramp: {
        float total = 0;
        if (manager) {
            for (Ramp* ramp : manager->Ramps()) {
                if (!ramp) continue;
                const HaulType haul = ramp->RampHaul();
                // The longer the haul, the fewer aircraft a ramp is counted for in a day: 4 for
                // long, 6 for medium and 8 for any other. One long, two medium and one other ramp
                // make 4 + 12 + 8 = 24.
                total += haul == HaulType::LongHaul ? 4.0f : haul == HaulType::MediumHaul ? 6.0f : 8.0f;
            }
            // Each general aviation ramp adds the same number of flights. With 48 a day, two such
            // ramps bring the 24 of the example above to 120.
            total += static_cast<float>(manager->GeneralAviationRamps().size()) * static_cast<float>(GeneralAviationFlightsPerDay());
        }
        // The cast only drops the decimals from the text: every amount added is a whole number.
        return Line("UI/BuilderUI/BuildableSubCategory/Details/AircraftPerDay", std::to_string(static_cast<int64_t>(total)), 2);
    }
    case BuildableSubCategory::Fuel: {
        // Summed as a 64-bit whole number, apart from the passenger speeds, which are fractions.
        // Null depots are skipped.
        int64_t capacity = 0;
        if (manager)
            for (FuelDepot* depot : std::as_const(manager->FuelDepots()))
                if (depot) capacity += depot->Twin().Capacity(now);
        return Line("UI/BuilderUI/BuildableSubCategory/Details/Capacity", std::to_string(capacity), 3);
    }
    case BuildableSubCategory::Catering: {
        int64_t capacity = 0;
        if (manager)
            for (CateringBuilding* building : std::as_const(manager->CateringBuildings()))
                if (building) capacity += building->Twin().Capacity(now);
        // Shares its sentence with the fuel depots; only the icon differs.
        return Line("UI/BuilderUI/BuildableSubCategory/Details/Capacity", std::to_string(capacity), 8);
    }
    case BuildableSubCategory::Shop:
    case BuildableSubCategory::Restaurant:
    case BuildableSubCategory::Fashion:
    case BuildableSubCategory::Luxury: return GetLocalizedShopRevenueDetails(sub);
    case BuildableSubCategory::Worksite:
    case BuildableSubCategory::WorksiteExterior:
        // No filter button leads here, so reaching it is reported. The empty text leaves the
        // details line blank.
        DebugUtils::ReportIssue(SubCategoryOutOfRange(DebugUtils::CreateDebugMessage("subCategorySelected has no details: " + EnumName(sub))));
        return {};
    // Reached by sub-categories without a figure, which quietly get an empty line, and by numbers
    // that are no enumerator at all, which are reported as well.
    default:
        // A value outside the enumeration is out of range like the worksites.
        if (static_cast<int>(sub) < 0 || static_cast<int>(sub) > static_cast<int>(BuildableSubCategory::Stash)) {
            DebugUtils::ReportIssue(SubCategoryOutOfRange(DebugUtils::CreateDebugMessage("subCategorySelected is out of range: " +
                                                                                        std::to_string(static_cast<int>(sub)))));
        }
        return {};
    }
}

// Sums the income per passenger over the placed shops whose configuration has exactly this
// sub-category. Shops without a configuration are left out, and no shop at all gives 0.
std::string UIBuilder::GetLocalizedShopRevenueDetails(BuildableSubCategory sub) {
    int64_t income = 0;
    if (GameEngineBuildableManager* manager = Manager())
        for (Shop* shop : std::as_const(manager->Shops()))
            if (shop && shop->Configuration() && shop->Configuration()->SubCategory() == sub) income += shop->Twin().IncomeByPaxAmount();
    std::string text = Line("UI/BuilderUI/BuildableSubCategory/Details/RevenuePerPax", std::to_string(income), 0);
    // Line has filled the first icon only. The second has its own key and takes icon 11, the one
    // used by the passengers-an-hour line.
    return Replace(text, SecondSpriteLocalizationKey, SpriteTag(11));
}

// Decides whether a model belongs on the current page. A null model or one without a configuration
// is refused, and UpdateViewList counts on that when it sorts.
bool UIBuilder::ApplyCategory(Buildable* buildable) const {
    const BuildableConfiguration* c = buildable ? buildable->Configuration() : nullptr;
    if (!c) return false;
    // The stash is still bound to the category: it shows the kinds of the chosen category that are
    // in the inventory, not the whole inventory.
    if (_currentSubCategory == BuildableSubCategory::Stash) return c->Category() == _currentCategory && BuildableExtensions::ExistInInventory(*buildable);
    if (_currentSubCategory == BuildableSubCategory::None) return c->Category() == _currentCategory;
    // A kind of this category with no sub-category of its own passes under every ordinary filter;
    // otherwise it could be found only in the unfiltered list.
    return c->SubCategory() == _currentSubCategory || (c->Category() == _currentCategory && c->SubCategory() == BuildableSubCategory::None);
}

bool UIBuilder::ApplyFilters(Buildable* buildable) const {
    const BuildableConfiguration* c = buildable ? buildable->Configuration() : nullptr;
    // Hides a kind only if it needs a blueprint, the blueprint is not unlocked and the toggle is
    // off. The test of the configuration must stay first: it is null for a null model too, and the
    // later calls dereference the model.
    return !c || !c->NeedsBlueprint() || BuildableExtensions::IsBlueprintUnlocked(*buildable) ||
           (_parts.blueprintFilter && _parts.blueprintFilter->isOn());
}

void UIBuilder::UpdateViewList() {
    // The list is emptied before the content manager is looked for, so without one the window
    // shows no cards rather than the previous page.
    _viewList.clear();
    if (BuilderContentManager* content = BuilderContentManager::Instance())
        for (Buildable* buildable : content->Available())
            if (ApplyCategory(buildable) && ApplyFilters(buildable)) _viewList.push_back(buildable);
    // The order compares unlock level, then currency, then price, then construction time, each
    // deciding only when those before it are equal. A kind of level 2 at 900 stands before one of
    // level 3 at 100. Without levelling data the level counts as 1, without a currency its place
    // is 0. The dereferences rely on ApplyCategory having refused models without a configuration.
    auto key = [](Buildable* b) {
        const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(*b);
        const BuildableConfiguration& c = *b->Configuration();
        const CurrencyInfo* currency = c.Price().Currency();
        return std::make_tuple(leveling ? leveling->UnlockLevel() : 1, currency ? static_cast<int>(currency->Type()) : 0, c.Price().Value(),
                               b->ConstructionTime());
    };
    // Stable, so kinds with equal keys keep the content manager's order and do not change places
    // between two rebuilds.
    std::stable_sort(_viewList.begin(), _viewList.end(), [&](Buildable* a, Buildable* b) { return key(a) < key(b); });
    Rebuild();
}

void UIBuilder::Rebuild() {
    if (_parts.adapter) _parts.adapter->SetContent(_viewList);
}

// Gives the cards now showing a kind, from the start of the list to its end. Cells are reused, so
// the order of the child objects says nothing about the list: cells at positions 5, 3 and 4 come
// back as 3, 4 and 5.
std::vector<UIBuilderItem*> UIBuilder::Cards() const {
    std::vector<std::pair<int, UIBuilderItem*>> shown;
    if (_parts.builderItemsHolder)
        for (int i = 0; i < _parts.builderItemsHolder->ChildCount(); ++i) {
            GameObject* child = _parts.builderItemsHolder->GetChild(i)->gameObject();
            // Inactive cells and cells with no kind or no position are left out, as they may be
            // waiting for reuse.
            auto* cell = child->GetComponent<QuenbyRV::ViewHolder>();
            auto* card = child->GetComponent<UIBuilderItem>();
            if (child->ActiveSelf() && cell && card && card->GetBuildable() && cell->AdapterPosition() != QuenbyRV::NoPosition)
                shown.emplace_back(cell->AdapterPosition(), card);
        }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UIBuilderItem*> cards;
    for (const auto& [position, card] : shown) cards.push_back(card);
    return cards;
}

// ---- the list ----

void UIBuilderAdapter::SetContent(const std::vector<Buildable*>& content) {
    // Changes the adapter's own list in place instead of swapping it for another, because that
    // list is the object DelayedStart attaches to the view.
    _viewList.Clear();
    for (Buildable* buildable : content) _viewList.Add(buildable);
}

// Reports every position as changed while the list itself stays the same, so the cards read their
// models afresh in the same order.
void UIBuilderAdapter::Refresh() { NotifyItemRangeChanged(0, Count()); }

// Does nothing if the object has no recycler view. The model is used only to look up its position,
// and one that is not in the list causes no scroll.
void UIBuilderAdapter::ScrollTo(Buildable* item) {
    auto* list = GetComponent<QuenbyRV::RecyclerView>();
    if (!list) return;
    engine::Ref<UIBuilderAdapter> self(this);
    engine::Ref<QuenbyRV::RecyclerView> view(list);
    // The index is taken inside the queued call, not before it, because the list may be replaced
    // between the request and the update.
    list->AddPostUpdateViewsCall([self, view, item] {
        if (!self || !view) return;
        const int index = self->_viewList.IndexOf(item);
        if (index >= 0) view->ScrollToPosition(index);
    });
    // Asks for an update, so that the queued call also gets its turn when the content has not
    // changed.
    list->SetViewsDirty();
}

// One type for all positions lets any free cell serve any kind. It must equal the type
// CardTemplate writes into the cell's view holder.
uint32_t UIBuilderAdapter::GetItemViewType(int /*position*/) { return kCardViewType; }

const engine::Prefab& UIBuilderAdapter::GetPrefabForType(uint32_t /*viewType*/) { return _itemPrefab; }

void UIBuilderAdapter::OnBindViewHolder(QuenbyRV::ViewHolder& holder, int position) {
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position);
    // The any holds the element type of the list, and whoever reads it must ask for exactly that
    // type: a cast to a base pointer would not match. GetItemAt wraps its result in the same way.
    holder.Bind(std::any(_viewList.Get(position)));
}

std::any UIBuilderAdapter::GetItemAt(int position) { return std::any(_viewList.Get(position)); }

void UIBuilderAdapter::DelayedStart() {
    Adapter::DelayedStart();
    // Lets go of an earlier attachment first, so that a repeated start would not leave two
    // followers announcing each change.
    _attached.Dispose();
    _attached = QuenbyRV::RecyclerViewReactiveExtensions::AttachToAdapter(_viewList, *this);
    // Kinds set before the list followed them reached no card.
    NotifyDataSetChanged();
}

// The prefab carries a function that builds a card on the object it is given, so each cell gets
// parts of its own. The element is captured as a bare pointer and has to outlive the prefab;
// CreateInScene keeps its elements for the process.
engine::Prefab UIBuilder::CardTemplate(Orvelle::ScreenElement* viewedOn) {
    return engine::Prefab("Card", [viewedOn](GameObject& root) {
        // The list sets the cell's place; the card brings its size.
        BuildCard(root, 0, 0, viewedOn);
        root.AddComponent<QuenbyRV::MultiViewReactiveViewHolder>()->_viewType._value = kCardViewType;
    });
}

// Makes a card that stands alone, such as the skin panel's copy. It has no view holder, so it
// takes no part in the recycling.
UIBuilderItem* UIBuilder::MakeCard(engine::Transform* parent, float x, float y, Orvelle::ScreenElement* viewedOn) {
    return BuildCard(*GameObject::Create("Card", parent), x, y, viewedOn);
}

namespace {

// Creates the objects first and collects them in the parts, because the item component receives
// them at its construction. The cell of the list and the single card share this one layout.
UIBuilderItem* BuildCard(GameObject& root, float x, float y, Orvelle::ScreenElement* viewedOn) {
    GameObject* card = &root;
    Place(card, {0, 1}, {x, y}, {kCardWidth, kCardHeight});
    UIBuilderItem::Parts parts;
    parts.background = AddImage(card, {0.16f, 0.22f, 0.32f, 0.95f}, true);
    parts.button = card->AddComponent<engine::ui::Button>();
    parts.name = AddLabel(card->transform(), "Name", {10, -8}, {kCardWidth - 20, 24}, "", 17);
    parts.cost = AddLabel(card->transform(), "Cost", {10, -38}, {kCardWidth - 20, 22}, "");
    parts.details = AddLabel(card->transform(), "Details", {10, -64}, {kCardWidth - 20, 22}, "");
    parts.limit = AddLabel(card->transform(), "Limit", {10, -90}, {kCardWidth - 20, 22}, "");
    // Only 90 wide, from 10 to 100, to stay clear of the buttons at the right edge, which begin at
    // 112.
    parts.unlockCondition = AddLabel(card->transform(), "UnlockCondition", {10, -116}, {kCardWidth - 90, 22}, "");
    GameObject* miniature = GameObject::Create("Miniature", card->transform());
    Place(miniature, {1, 1}, {-8, -36}, {40, 40});
    parts.miniature = AddImage(miniature, {0.3f, 0.36f, 0.44f, 1}, false);
    parts.skinButton = AddButton(card->transform(), "SkinButton", {1, 1}, {-8, -82}, {60, 26}, "Skins", kButton);
    parts.closeSkinButton = AddButton(card->transform(), "CloseSkin", {1, 1}, {-8, -8}, {60, 26}, "Close", kButton);
    // The back: the kind's figures, a line each, and the button that turns the card over.
    parts.infoToggle = AddButton(card->transform(), "InfoToggle", {1, 1}, {-8, -116}, {60, 26}, "Info", kButton);
    // The lines lie over the front's labels, so they start hidden. They begin at 34, 56, 78, 100
    // and 122 from the top, and the last ends at 142 within the card's 150.
    for (int line = 0; line < 5; ++line) {
        engine::ui::Text* text =
            AddLabel(card->transform(), "InfoLine" + std::to_string(line), {10, -34.0f - 22.0f * static_cast<float>(line)}, {kCardWidth - 84, 20}, "", 12);
        text->gameObject()->SetActive(false);
        parts.infoLines.push_back(text);
    }
    card->AddComponent<BuilderItemPathHolder>();
    AddBuilderBadge(card, viewedOn);
    auto* item = card->AddComponent<UIBuilderItem>(parts);
    // Every card gets the address of the same variable, so a choice on one is seen by the window
    // and by the others.
    card->AddComponent<UIBuilderItemSelectable>(&LastSelected());
    return item;
}

}  // namespace

// Use it when the state of the kinds has changed but not which of them belong on the page. For the
// latter, UpdateViewList has to run.
void UIBuilder::Refresh() {
    UpdateWorkersCount();
    if (_parts.adapter) _parts.adapter->Refresh();
}

// Shows the free workers and the total for the current view. Of 10 workers with 4 busy it says
// "6/10"; if the sites ask for 12, the free number stops at 0 and the text is "0/10".
void UIBuilder::UpdateWorkersCount() {
    const bool exterior = UIManager::IsExteriorView().Value();
    const int32_t total = exterior ? BuilderEngine::TotalOutsideWorkers() : BuilderEngine::TotalInsideWorkers();
    int32_t busy = 0;
    for (Buildable* b : exterior ? BuilderEngine::ExteriorBuildablesInConstruction() : BuilderEngine::InteriorBuildablesInConstruction())
        if (b) busy += b->WorkersNeeded();
    if (_parts.totalCurrentWorkersCount)
        _parts.totalCurrentWorkersCount->SetText(std::to_string(std::max(0, total - busy)) + "/" + std::to_string(total));
}

// ---- the window's objects ----

namespace {

// The key shortcuts of the window: V switches the view, B opens the builder.
class BuilderKeys : public engine::MonoBehaviour {
protected:
    // This component sits on the window's root, whose canvas is switched off while its object
    // stays active, so the keys also work with the builder closed. Each press acts once, and B
    // does nothing while the builder is open.
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::V)) {
            engine::Debug::Log("[Window] Key V: switching the view");
            UIManager::SwitchGameView();
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::B) && !UIManager::IsBuilderScreenOpened()) {
            engine::Debug::Log("[Window] Key B: opening the builder");
            UIManager::OpenBuilderScreen();
        }
    }
};

// The HUD's builder button, shown with the homepage.
class OpenBuilderButton : public engine::MonoBehaviour {
public:
    explicit OpenBuilderButton(engine::ui::Canvas* canvas) : canvas_(canvas) {}

protected:
    // Follows the homepage by checking each frame, and hides as soon as the builder is open. The
    // offset is a share of the screen's height: 0.1 on a screen 1080 high moves the button 108
    // down.
    void Update() override {
        const bool shown = UIManager::HomePageElement().IsVisible().Value() && !UIManager::IsBuilderScreenOpened();
        if (canvas_ && canvas_->Enabled() != shown) canvas_->SetEnabled(shown);
        // It stands on the homepage's bar: it slides down and back with the bar's buttons.
        if (canvas_)
            if (auto* rect = canvas_->gameObject()->GetComponent<RectTransform>())
                rect->anchoredPosition.y = -UIManager::BottomHomepageButtonsOffset() * static_cast<float>(engine::ui::Screen::height());
    }

private:
    engine::ui::Canvas* canvas_;
};

}  // namespace

UIBuilder* UIBuilder::CreateInScene() {
    // The tutorial watches the category the builder shows.
    UIManager::TutorialSources().builderCategory = [] { return rx::Observable<BuildableCategory>(PublishedCategory()); };
    // The screen stack may still point at the element while the scene goes down: elements are kept
    // for the process.
    static auto* kept = new std::vector<std::unique_ptr<Orvelle::ScreenElement>>();
    // Each element is allocated on its own, so its address stays the same when a later scene adds
    // another one and the vector grows.
    kept->push_back(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIBuilder"));
    Orvelle::ScreenElement* element = kept->back().get();
    GameObject* root = GameObject::Create("BuilderScreen");
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    Parts parts;
    parts.canvas = root->AddComponent<engine::ui::Canvas>();
    // One above the HUD button's canvas, which has 11, so the window is drawn over it.
    parts.canvas->sortingOrder = 12;
    // Starts hidden; only the canvas is off, and the objects and their components are there from
    // the beginning.
    parts.canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    // Anchored to the bottom edge over the full width, with the pivot at the bottom, so the 300 of
    // height grow upwards from the screen's edge.
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 0};
    panelRect->pivot = {0.5f, 0};
    panelRect->sizeDelta = {0, kPanelHeight};
    engine::ui::Image* background = AddImage(panel, kPanel, true);
    GameObject* categories = GameObject::Create("Categories", panel->transform());
    engine::ui::RectTransform* categoriesRect = Place(categories, {0, 1}, {0, 0}, {800, 90});
    parts.categoryButtonsHolder = categories->transform();
    GameObject* filters = GameObject::Create("Filters", panel->transform());
    engine::ui::RectTransform* filtersRect = Place(filters, {0, 1}, {0, 0}, {1200, 90});
    parts.subCategoryButtonsHolder = filters->transform();
    parts.subCategoryText = AddLabel(panel->transform(), "Title", {10, -88}, {360, 26}, "", 18);
    parts.subCategoryDetailsText = AddLabel(panel->transform(), "Details", {380, -88}, {420, 26}, "");
    parts.totalCurrentWorkersCount = AddLabel(panel->transform(), "Workers", {820, -88}, {120, 26}, "");
    GameObject* toggle = GameObject::Create("BlueprintFilter", panel->transform());
    Place(toggle, {1, 1}, {-110, -10}, {100, 30});
    AddImage(toggle, kButton, true);
    parts.blueprintFilter = toggle->AddComponent<engine::ui::Toggle>();
    AddLabel(toggle->transform(), "Label", {8, -6}, {90, 22}, "Blueprints", 14);
    GameObject* close = nullptr;
    {
        engine::ui::Button* closeButton = AddButton(panel->transform(), "CloseBuilder", {1, 1}, {-220, -10}, {100, 30}, "Close", kButton);
        // Goes through the UI manager, the counterpart of the HUD button and the B key, which open
        // the window there.
        closeButton->onClick.AddListener([] { UIManager::CloseBuilderScreen(); });
        close = closeButton->gameObject();
    }
    (void)close;
    {
        engine::ui::Button* toRamp = AddButton(panel->transform(), "MoveToRamp", {1, 1}, {-380, -10}, {150, 30}, "Ramp needs desk", kButton);
        parts.moveToRamp = toRamp->gameObject()->AddComponent<OpenBuilderAndMoveToRampButton>();
        // Hidden from the start; the window's Update shows it when a ramp without a desk is found.
        toRamp->gameObject()->SetActive(false);
    }
    // The recycled list of cards below the filters, built inactive so that its parts are set
    // before they wake.
    GameObject* list = GameObject::Create("ItemList", panel->transform());
    list->SetActive(false);
    engine::ui::RectTransform* itemsRect = Place(list, {0, 1}, {kCardSpacing, -130}, {2000, kCardHeight});
    // Cuts off the cards that reach past the list's rectangle while it is scrolled.
    list->AddComponent<engine::ui::RectMask2D>();
    GameObject* items = GameObject::Create("Items", list->transform());
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->content = items->AddComponent<RectTransform>();
    scroll->inertia = false;
    parts.builderItemsHolder = items->transform();
    // Created with the window's element, which each card passes on to its badge.
    parts.adapter = list->AddComponent<UIBuilderAdapter>(CardTemplate(element));
    auto* layout = list->AddComponent<QuenbyRV::LinearLayout>();
    layout->_spacing = kCardSpacing;
    layout->_orientation = QuenbyRV::Axis::Horizontal;
    layout->_expandingDirection = QuenbyRV::Direction::End;
    list->AddComponent<QuenbyRV::RecyclerView>();
    // From here the list's components wake together, with the adapter, the layout and the scroll
    // content all in place.
    list->SetActive(true);
    UIBuilderAnimations::Parts animation;
    animation.backgroundFade = background;
    animation.scrollRectTransform = itemsRect;
    animation.categoriesRectTransform = categoriesRect;
    animation.filtersRectTransform = filtersRect;
    animation.filtersCanvasGroup = filters->AddComponent<engine::ui::CanvasGroup>();
    parts.animations = panel->AddComponent<UIBuilderAnimations>(animation);
    // The parts are handed over by value, so anything set in them after this line would not reach
    // the window.
    auto* builder = root->AddComponent<UIBuilder>(element, parts);
    builder->RegisterAs(UIWindowId::Builder);
    root->AddComponent<BuilderKeys>();

    // The HUD's builder button on the homepage's bar, left of its settings button (the bar's
    // buttons are 160 x 48, 8 from its edges).
    GameObject* buttonRoot = GameObject::Create("OpenBuilderButtonCanvas");
    auto* buttonRect = buttonRoot->AddComponent<RectTransform>();
    buttonRect->anchorMin = {0, 0};
    buttonRect->anchorMax = {1, 1};
    buttonRect->sizeDelta = {0, 0};
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    // The 176 from the right edge are the settings button's 160, the 8 at the edge and a gap of 8
    // between the two.
    engine::ui::Button* open = ui_shapes::AddBarButton(buttonRoot->transform(), "OpenBuilderButton", {1, 0}, {-176, 8}, {160, 48}, "Build", kButton);
    open->onClick.AddListener([] { UIManager::OpenBuilderScreen(); });
    open->gameObject()->AddComponent<HomepageBuilderNotificationPathHolder>();
    AddBuilderBadge(open->gameObject());
    buttonRoot->AddComponent<UIBuilderNotificationManager>();
    buttonRoot->AddComponent<OpenBuilderButton>(buttonCanvas);

    UIBuilderEditMode::CreateInScene();
    UIBuildableSelectionUi::Create(nullptr);
    // The panel is given a way to make cards instead of a card, and can create its copy when it
    // needs one. The position is inside the parent that the panel passes in.
    UIBuildableSkinSelectionUi::CreateBuilderPanel([](engine::Transform* parent) { return MakeCard(parent, 10, -40); });
    UIBuildableSkinSelectionUi::CreatePopup();
    // The buildable menu's three buttons run the placer's operations.
    UIElementBuildableInteractiveMenu::Actions& actions = UIElementBuildableInteractiveMenu::PlacerActions();
    // The three actions look the placer up at each press and do nothing without one, so they hold
    // no pointer that could outlast it.
    actions.rotate = [] {
        if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->RotateBuildableInDegrees(90);
    };
    actions.cancel = [] {
        if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->CancelPlacingBuildable();
    };
    actions.confirm = [] {
        if (BuildablePlacer* placer = BuildablePlacer::Instance()) placer->TryToPlaceCurrentBuildable();
    };
    return builder;
}

}  // namespace airport
