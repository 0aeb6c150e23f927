#pragma once
// The builder's catalogue window: the category buttons of the side shown (the terminal's four
// inside, the airfield's four outside), the sub-category filters of the selected category (all
// first, Stash last, unused ones absent), a title, the capacity line, the free workers of that side,
// the blueprint toggle and the list of catalogue cards. A tap on a card asks the placer for the
// kind (UIBuilderItem). While edit mode is on the edit-mode bar stands over the window and the
// world takes the touches. UIManager opens and closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "game/data/core/BuildableCategory.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/kit/recycler/Adapter.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"

namespace airport {

class Buildable;
class BuildableReactiveVariable;
class OpenBuilderAndMoveToRampButton;
class Ramp;
class UIBuilderItem;
class UIBuilderAnimations;
namespace engine::ui {
class Canvas;
class Text;
class Toggle;
class Button;
}  // namespace engine::ui

// The catalogue's recycled list: one card a kind, in the window's order. The cards are copies of
// one template; a card scrolled out of view is bound again to the kind that comes in.
class UIBuilderAdapter : public QuenbyRV::Adapter {
public:
    explicit UIBuilderAdapter(engine::Prefab itemPrefab) : _itemPrefab(std::move(itemPrefab)) {}
    ~UIBuilderAdapter() override { _attached.Dispose(); }

    // Empties the list, then appends the kinds in order.
    void SetContent(const std::vector<Buildable*>& content);
    // Every visible card is bound again.
    void Refresh();
    // After the list's next view update, it scrolls to the first position holding this very kind
    // (nowhere for a kind not listed).
    void ScrollTo(Buildable* item);
    const rx::ReactiveCollection<Buildable*>& ViewList() const { return _viewList; }

    int Count() const override { return _viewList.Count(); }
    uint32_t GetItemViewType(int position) override;
    const engine::Prefab& GetPrefabForType(uint32_t viewType) override;
    void OnBindViewHolder(QuenbyRV::ViewHolder& holder, int position) override;
    std::any GetItemAt(int position) override;

protected:
    // The list follows the kinds' collection for the adapter's life.
    void DelayedStart() override;
    void OnDestroy() override { _attached.Dispose(); }

private:
    engine::Prefab _itemPrefab;
    rx::ReactiveCollection<Buildable*> _viewList;
    rx::Disposable _attached;
};

class UIBuilder : public UIWindow {
public:
    static constexpr const char* ValueLocalizationKey = "#VALUE";
    static constexpr const char* SpriteLocalizationKey = "#SPRITE";
    static constexpr const char* SecondSpriteLocalizationKey = "#SECOND_SPRITE";

    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        engine::Transform* categoryButtonsHolder = nullptr;
        engine::Transform* subCategoryButtonsHolder = nullptr;
        // The content of the recycled list of cards, and its adapter.
        engine::Transform* builderItemsHolder = nullptr;
        UIBuilderAdapter* adapter = nullptr;
        engine::ui::Text* subCategoryText = nullptr;
        engine::ui::Text* subCategoryDetailsText = nullptr;
        engine::ui::Text* totalCurrentWorkersCount = nullptr;
        engine::ui::Toggle* blueprintFilter = nullptr;
        // The opening slide and fade (none: the window opens in place).
        UIBuilderAnimations* animations = nullptr;
        // Shown inside while a placed ramp waits for its boarding desk: takes the player there.
        OpenBuilderAndMoveToRampButton* moveToRamp = nullptr;
    };

    UIBuilder(Orvelle::ScreenElement* element, Parts parts);
    ~UIBuilder() override;
    // Makes the window with its element, registered as the builder window, and the edit-mode bar.
    static UIBuilder* CreateInScene();
    static UIBuilder* Instance();
    // A catalogue card at `at` under the parent (not yet given its kind): name, picture, cost,
    // details, limit, lock text, the skin button and the skin panel's close button. With a screen,
    // its badge is marked seen once shown there.
    static UIBuilderItem* MakeCard(engine::Transform* parent, float x, float y, Orvelle::ScreenElement* viewedOn = nullptr);
    // The same card as the list's template: a recycled cell that shows the kind bound to it.
    static engine::Prefab CardTemplate(Orvelle::ScreenElement* viewedOn);

    void SelectCategory(BuildableCategory category, bool resetSubCategory);
    void SelectSubCategory(BuildableSubCategory subCategorySelected);
    void Refresh();
    void UpdateWorkersCount();
    static void ResetBuilderCategoriesOnNextOpen();
    // The catalogue model a card last asked to place (emptied the first time the window shows).
    static BuildableReactiveVariable& LastSelectedBuildable();
    // With a last selected kind: the list scrolls to it and its category is selected.
    void ScrollToLastSelected();

    static bool IsActiveCategory(BuildableCategory category);
    bool ApplyCategory(Buildable* buildable) const;
    bool ApplyFilters(Buildable* buildable) const;
    // The capacity line of a sub-category over the placed airport at the current game time;
    // empty for one without a line. The worksites and a value outside the enumeration are
    // reported and give the empty text.
    static std::string ComputeSubCategoryDetails(BuildableSubCategory subCategory);
    // The summed income a passenger of the placed shops of that sub-category.
    static std::string GetLocalizedShopRevenueDetails(BuildableSubCategory subCategory);
    // The general-aviation flights a ramp receives a day (0 for a mean delay of 0 or below).
    static int32_t GeneralAviationFlightsPerDay();
    // The first active ramp without a boarding desk; none when every ramp has one.
    static Ramp* RampWithoutBoardingDesk();

    BuildableCategory CurrentCategory() const { return _currentCategory; }
    BuildableSubCategory CurrentSubCategory() const { return _currentSubCategory; }
    const std::vector<Buildable*>& ViewList() const { return _viewList; }
    const std::vector<BuildableSubCategory>& SubCategoryButtons() const { return _subCategoryButtons; }
    const std::vector<BuildableCategory>& CategoryButtons() const { return _categoryButtons; }
    // The cards the list shows now, in list order.
    std::vector<UIBuilderItem*> Cards() const;

protected:
    void Start() override;
    void Update() override;
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;
    void OnDestroy() override;

private:
    void CreateCategoryButtons();
    void SetSubCategoryButtons();
    void UpdateViewList();
    void Rebuild();

    Parts _parts;
    BuildableCategory _currentCategory = BuildableCategory::None;
    BuildableSubCategory _currentSubCategory = BuildableSubCategory::None;
    std::vector<BuildableCategory> _categoryButtons;
    std::vector<BuildableSubCategory> _subCategoryButtons;
    std::vector<Buildable*> _viewList;
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace airport
